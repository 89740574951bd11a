#pragma once
// The rule-based opponent's standard rules, written from a handful of settings: walking and jumping toward a
// preferable distance, attacking, and blocking attacks by their frame data. The frequencies and accuracies are
// desirability levels 0 (the worst option) to 6 (the best); anything outside is taken as the nearest end.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/AI/Fuzzy/Runtime/AIRule.h"

namespace Ovak3D {

struct AIRulesGenerator
{
    CharacterDistance preferableCombatDistance = CharacterDistance::Any;
    AIDesirability attacksAtPreferableDistance = AIDesirability::VeryDesirable; // not read by the generator
    bool autoMove = false;
    bool restOnLocation = true;
    int32_t moveFrequency = 4;
    bool autoJump = false;
    int32_t jumpBackFrequency = 1;
    int32_t jumpStraightFrequency = 2;
    int32_t jumpForwardFrequency = 3;
    bool autoBlock = false;
    bool obeyHitType = true;
    int32_t standBlockAccuracy = 6;
    int32_t crouchBlockAccuracy = 6;
    int32_t jumpBlockAccuracy = 0; // not read by the generator
    bool autoAttack = false;
    bool obeyPreferableDistances = false;
    int32_t attackFrequency = 5;
    bool debugToggle = false; // editor only

    std::vector<std::string> GenerateRules() const;
    std::string ToDebugInformation() const;

    // 1 to 5 are themselves; 0 and below the worst option, 6 and above the best.
    static AIDesirability GetDesirabilityValue(int32_t value);
    // The highest level whose default break point is at most `value`; below all of them, the worst option.
    static AIDesirability GetDesirabilityValue(float value);

    // "IF 022_Distance_Self IS <distance> THEN <reaction> IS <desirability of frequency>".
    static void addDistanceReaction(std::vector<std::string>& rules, CharacterDistance distance,
                                    const std::string& reaction, int32_t frequency);
    // Five rules, one per distance band, graded by how far each band lies from the preferable one `p`: walking
    // toward it (`multiplier` +1 for forward, −1 for back) is wanted more the farther away it is. With `parabola`
    // the desirability falls off on both sides of `p` instead. Nothing when the frequency is 0.
    static void addSystematicRules(std::vector<std::string>& rules, CharacterDistance p, const std::string& reaction,
                                   int32_t multiplier, int32_t frequency, bool parabola = false);
    // Blocks an attack of the adversary while it is in the given frame data.
    static void addBlockReaction(std::vector<std::string>& rules, CurrentFrameData frameData,
                                 const std::string& reaction, int32_t frequency);
    // Blocks an attack in either frame data; with `obeyHitType` a stand block leaves low hits and sweeps alone
    // and a crouch block high hits and high knock-downs.
    static void addBlockReaction(std::vector<std::string>& rules, CurrentFrameData frameData1,
                                 CurrentFrameData frameData2, const std::string& reaction, int32_t frequency,
                                 bool obeyHitType);

    AIRulesGenerator Clone() const;
    static void Describe(Reflect::Fields<AIRulesGenerator>& f);
};

} // namespace Ovak3D

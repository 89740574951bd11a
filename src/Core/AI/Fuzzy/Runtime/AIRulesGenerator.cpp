/*
 * Turns a few switches and desirability levels into a list of IF ... THEN ... IS rule strings.
 * GenerateRules reads the switches in a fixed sequence, movement with jumps, then attack, then
 * block, and passes one vector through the static add functions, which only append to it. Grades
 * come out of plain arithmetic and may leave the 0 to 6 scale; they are clamped when Desirability
 * turns them into a name. Nothing is cached: each call builds the list anew, and with all four
 * auto switches off, as by default, it is empty.
 */
#include "Core/AI/Fuzzy/Runtime/AIRulesGenerator.h"

#include "Core/AI/Fuzzy/Runtime/AIDefinitions.h"
#include "Core/Definitions/Character/CloneObject.h"

namespace Ovak3D {

namespace {

// Condition for rules that do not depend on distance. It ends in "THEN " so that an output name
// can be appended directly.
constexpr const char* NotDead = "IF 028_HealthStatus_Self IS  NOT Dead THEN ";

// Clamps before looking up the name, so a computed grade such as -1 or 7 still yields the name of
// a real level.
std::string Desirability(int32_t value)
{
    return Reflect::EnumName(AIRulesGenerator::GetDesirabilityValue(value));
}

// Four bands apart weighs 5, not 4: the far ends pull harder.
int32_t Gap(int32_t bands)
{
    // `bands` indexes the table directly and must be 0 to 4. Band numbers 1 to 5 on both sides
    // guarantee that: the widest pair, 1 and 5, gives index 4 and weight 5.
    static constexpr int32_t weights[] = {0, 1, 2, 3, 5};
    return weights[bands];
}

} // namespace

AIDesirability AIRulesGenerator::GetDesirabilityValue(int32_t value)
{
    if (value <= 0)
        return AIDesirability::TheWorstOption;
    if (value >= 6)
        return AIDesirability::TheBestOption;
    // Only 1 to 5 get here, so the cast relies on those levels having the same numbers in the
    // enumeration.
    return static_cast<AIDesirability>(value);
}

AIDesirability AIRulesGenerator::GetDesirabilityValue(float value)
{
    const DesirabilityDefinitions d;
    // Break points of levels 1 to 6, so level n sits at index n - 1.
    const float points[] = {d.veryUndesirable, d.undesirable, d.notBad, d.desirable, d.veryDesirable, d.theBestOption};
    // Searching from the top makes the first match the highest level reached. A NaN fails each
    // comparison and ends as the worst option.
    for (int32_t level = 6; level >= 1; --level)
        if (points[level - 1] <= value)
            return static_cast<AIDesirability>(level);
    return AIDesirability::TheWorstOption;
}

// Unlike addSystematicRules, this writes a rule for frequency 0 too, graded as the worst option.
void AIRulesGenerator::addDistanceReaction(std::vector<std::string>& rules, CharacterDistance distance,
                                           const std::string& reaction, int32_t frequency)
{
    rules.push_back(std::string("IF 022_Distance_Self IS ") + Reflect::EnumName(distance) + " THEN " + reaction +
                    " IS " + Desirability(frequency));
}

void AIRulesGenerator::addSystematicRules(std::vector<std::string>& rules, CharacterDistance p,
                                          const std::string& reaction, int32_t multiplier, int32_t frequency,
                                          bool parabola)
{
    // Frequency 0 means no rules at all for this reaction, which differs from five rules graded
    // worst.
    if (frequency == 0)
        return;
    // Any and Other name no single band to measure from, so `v` stays 0 and all five rules get the
    // worst option.
    const bool open = p == CharacterDistance::Any || p == CharacterDistance::Other;
    const int32_t preferable = static_cast<int32_t>(p);
    // The sign applies to the bands beyond `p` only: +1 continues the slope through `p`, -1 turns
    // it down again to form a peak.
    const int32_t s = parabola ? -1 : 1;
    // With p = 3, multiplier 1 and frequency 4, bands 1 to 5 get 2, 3, 1, 5, 6; multiplier -1
    // mirrors this to 6, 5, 1, 3, 2. The drop of 3 at `p` itself makes moving on unattractive once
    // the distance is right. As a parabola with p = 1 and frequency 5 the grades are 5, 4, 3, 2,
    // 0, the last because a gap of four weighs 5.
    for (int32_t k = 1; k <= 5; ++k) {
        int32_t v = 0;
        if (!open) {
            if (k == preferable)
                v = parabola ? frequency : frequency - 3;
            else if (k < preferable)
                v = frequency - multiplier * Gap(preferable - k);
            else
                v = frequency + s * multiplier * Gap(k - preferable);
        }
        addDistanceReaction(rules, static_cast<CharacterDistance>(k), reaction, v);
    }
}

void AIRulesGenerator::addBlockReaction(std::vector<std::string>& rules, CurrentFrameData frameData,
                                        const std::string& reaction, int32_t frequency)
{
    rules.push_back(std::string("IF 001_AttackingOpponent IS TRUE AND 017_Attacking_CurrentFrameData_Opponent IS ") +
                    Reflect::EnumName(frameData) + " THEN " + reaction + " IS " + Desirability(frequency));
}

void AIRulesGenerator::addBlockReaction(std::vector<std::string>& rules, CurrentFrameData frameData1,
                                        CurrentFrameData frameData2, const std::string& reaction, int32_t frequency,
                                        bool obeyHitType)
{
    std::string hitType;
    // `reaction` is a std::string, so this compares the text, not pointers. Any other reaction
    // leaves `hitType` empty and the rule without a hit type condition.
    if (obeyHitType && reaction == AIReaction::StandBlock)
        hitType = " AND  (009_Attacking_HitType_Opponent IS  NOT Low AND 009_Attacking_HitType_Opponent IS  NOT "
                  "Sweep) ";
    else if (obeyHitType && reaction == AIReaction::CrouchBlock)
        hitType = " AND  (009_Attacking_HitType_Opponent IS  NOT High AND 009_Attacking_HitType_Opponent IS  NOT "
                  "HighKnockdown) ";
    // The parentheses keep the two frame data alternatives together, so that the conditions joined
    // by AND apply to both.
    rules.push_back(std::string("IF 001_AttackingOpponent IS TRUE") + hitType +
                    " AND  (017_Attacking_CurrentFrameData_Opponent IS " + Reflect::EnumName(frameData1) +
                    " OR 017_Attacking_CurrentFrameData_Opponent IS " + Reflect::EnumName(frameData2) + ")  THEN " +
                    reaction + " IS " + Desirability(frequency));
}

std::vector<std::string> AIRulesGenerator::GenerateRules() const
{
    std::vector<std::string> rules;
    const CharacterDistance pcd = preferableCombatDistance;
    if (autoMove) {
        // Resting competes with walking: at the preferable band Idle gets the full moveFrequency,
        // while both walking directions get 3 less there.
        if (restOnLocation)
            addDistanceReaction(rules, pcd, AIReaction::Idle, moveFrequency);
        addSystematicRules(rules, pcd, AIReaction::MoveForward, 1, moveFrequency);
        addSystematicRules(rules, pcd, AIReaction::MoveBackward, -1, moveFrequency);
        if (autoJump) {
            addDistanceReaction(rules, pcd, AIReaction::JumpStraight, jumpStraightFrequency);
            addSystematicRules(rules, pcd, AIReaction::JumpForward, 1, jumpForwardFrequency);
            addSystematicRules(rules, pcd, AIReaction::JumpBackward, -1, jumpBackFrequency);
        }
    } else if (autoJump) {
        // Without movement the jumps are not tied to a distance. Frequencies below 1 are skipped
        // here, so such a jump gets no rule.
        const std::pair<const char*, int32_t> jumps[] = {{AIReaction::JumpStraight, jumpStraightFrequency},
                                                         {AIReaction::JumpBackward, jumpBackFrequency},
                                                         {AIReaction::JumpForward, jumpForwardFrequency}};
        for (const auto& [output, frequency] : jumps)
            if (frequency >= 1)
                rules.push_back(std::string(NotDead) + output + " IS " + Desirability(frequency));
    }
    if (autoAttack) {
        if (!obeyPreferableDistances) {
            // A fighter that does not walk cannot seek a band, so it attacks at any distance with
            // one grade; a walking one attacks most readily around `pcd`.
            if (!autoMove)
                rules.push_back(std::string(NotDead) + AIReaction::PlayMove_RandomAttack + " IS " +
                                Desirability(attackFrequency));
            else
                addSystematicRules(rules, pcd, AIReaction::PlayMove_RandomAttack, 1, attackFrequency, true);
        } else {
            // Each band has an output of its own, peaking at that band, which makes 25 rules
            // unless attackFrequency is 0. With frequency 5, the output of band 2 is graded 4, 5,
            // 4, 3, 2 over bands 1 to 5.
            for (int32_t k = 1; k <= 5; ++k) {
                const auto band = static_cast<CharacterDistance>(k);
                addSystematicRules(rules, band, AIReaction::DistanceOutput(band), 1, attackFrequency, true);
            }
        }
    }
    if (autoBlock) {
        addBlockReaction(rules, CurrentFrameData::StartupFrames, CurrentFrameData::ActiveFrames, AIReaction::StandBlock,
                         standBlockAccuracy, obeyHitType);
        addBlockReaction(rules, CurrentFrameData::StartupFrames, CurrentFrameData::ActiveFrames,
                         AIReaction::CrouchBlock, crouchBlockAccuracy, obeyHitType);
        // Level 0 grades blocking as the worst option once the attack is recovering, whatever the
        // accuracies and the hit type.
        addBlockReaction(rules, CurrentFrameData::RecoveryFrames, AIReaction::StandBlock, 0);
        addBlockReaction(rules, CurrentFrameData::RecoveryFrames, AIReaction::CrouchBlock, 0);
    }
    return rules;
}

std::string AIRulesGenerator::ToDebugInformation() const
{
    // Generates the rules afresh, so the text follows the current settings. Each rule ends in a
    // newline, the last one included.
    std::string text;
    for (const std::string& rule : GenerateRules())
        text += AIRule::ToDebugText(rule) + "\n";
    return text;
}

AIRulesGenerator AIRulesGenerator::Clone() const
{
    return CloneObject::Clone(*this);
}

void AIRulesGenerator::Describe(Reflect::Fields<AIRulesGenerator>& f)
{
    using R = AIRulesGenerator;
    f("preferableCombatDistance", &R::preferableCombatDistance);
    f("attacksAtPreferableDistance", &R::attacksAtPreferableDistance)("autoMove", &R::autoMove);
    f("restOnLocation", &R::restOnLocation)("moveFrequency", &R::moveFrequency)("autoJump", &R::autoJump);
    f("jumpBackFrequency", &R::jumpBackFrequency)("jumpStraightFrequency", &R::jumpStraightFrequency);
    f("jumpForwardFrequency", &R::jumpForwardFrequency)("autoBlock", &R::autoBlock)("obeyHitType", &R::obeyHitType);
    f("standBlockAccuracy", &R::standBlockAccuracy)("crouchBlockAccuracy", &R::crouchBlockAccuracy);
    f("jumpBlockAccuracy", &R::jumpBlockAccuracy)("autoAttack", &R::autoAttack);
    f("obeyPreferableDistances", &R::obeyPreferableDistances)("attackFrequency", &R::attackFrequency);
    f("debugToggle", &R::debugToggle, Reflect::Field::EditorOnly);
}

} // namespace Ovak3D

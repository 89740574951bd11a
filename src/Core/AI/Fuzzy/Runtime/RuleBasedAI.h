#pragma once
// The rule-based computer opponent. Once a rendered frame, when the previous evaluation has finished and the time
// between decisions has passed, it measures 40 facts about both characters and asks its inference system how
// desirable every reaction possible now is (on a worker thread where the configuration allows). Once a fixed step
// it plays a queue of per-frame inputs; when the queue runs dry it weighs every valid reaction (movements, blocks,
// every attack the character can perform now, behaviour changes), keeps only the best ones with the chance of its
// rule compliance, draws one by weight and queues its frames.
//
// Without an inference system (no instruction set, or one that builds none), or with the engine setting on the
// random opponent, it plays exactly as RandomAI. Main thread only, except the evaluation on its worker.
//
// The class is told in three files: RuleBasedAI.cpp (life cycle, instruction sets, frame sequences, the per-frame
// and per-step entries), RuleBasedAIFacts.cpp (measuring and requesting, which reactions are valid) and
// RuleBasedAIChoice.cpp (weighing and drawing the next movement).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Core/AI/Fuzzy/Runtime/InferenceSystemThread.h"
#include "Core/AI/Random/RandomAI.h"
#include <glm/vec3.hpp>

namespace Ovak3D {

class ControlsScript;
struct StageOptions;

class RuleBasedAI : public RandomAI
{
    VELLMOR_COMPONENT(RuleBasedAI)
public:
    using Frame = std::vector<ButtonPress>;   // buttons pressed together in one fixed step
    using FrameSequence = std::vector<Frame>; // one frame per fixed step
    using Outputs = InferenceSystemThread::Outputs;

    // One candidate of a choice: a reaction's output name (or a move's guid), its frames (none for a behaviour
    // change) and its weight.
    struct MovementInfo
    {
        std::string name;
        std::shared_ptr<const FrameSequence> simulatedInput;
        float weight = 0;

        MovementInfo() = default;
        MovementInfo(std::string name, std::shared_ptr<const FrameSequence> simulatedInput, float weight)
            : name(std::move(name)), simulatedInput(std::move(simulatedInput)), weight(weight)
        {}
    };

    // Labels of the variables that grade a move's gauge cost and damage.
    static constexpr const char* gaugeUsageNone = "None";
    static constexpr const char* gaugeUsageQuarter = "Quarter";
    static constexpr const char* gaugeUsageHalf = "Half";
    static constexpr const char* gaugeUsageThreeQuarters = "ThreeQuarters";
    static constexpr const char* gaugeUsageAll = "All";
    static constexpr const char* damageVeryWeak = "VeryWeak";
    static constexpr const char* damageWeak = "Weak";
    static constexpr const char* damageMedium = "Medium";
    static constexpr const char* damageStrong = "Strong";
    static constexpr const char* damageVeryStrong = "VeryStrong";

    // ---- state ------------------------------------------------------------------------------------------------
    std::shared_ptr<AIInfo> ai;        // the instruction set in use
    std::shared_ptr<AIInfo> initialAI; // the set in use at the first fixed step; restored at later rounds
    // Queued frames: entry 0 is the previous frame, entry 1 the current one.
    std::vector<InputDictionary> inputBuffer;
    std::optional<glm::vec3> previousPositionSelf, previousPositionOpponent; // at the previous decision
    std::optional<Outputs> aiOutput;                                         // latest desirabilities by output name
    std::unique_ptr<InferenceSystemThread> inferenceEngine;                  // null: plays as RandomAI
    const Frame noButtonsPressed{};                                          // the empty frame
    std::vector<MovementInfo> movements;                                     // candidates of the current choice

    const Platform::Fuzzy::Variable* gaugeVar = nullptr;
    const Platform::Fuzzy::FuzzySet *gaugeNoneFuzzySet = nullptr, *gaugeQuarterFuzzySet = nullptr,
                                    *gaugeHalfFuzzySet = nullptr, *gaugeThreeQuartersFuzzySet = nullptr,
                                    *gaugeAllFuzzySet = nullptr;
    const Platform::Fuzzy::Variable* damageVar = nullptr;
    const Platform::Fuzzy::FuzzySet *damageVeryWeakFuzzySet = nullptr, *damageWeakFuzzySet = nullptr,
                                    *damageMediumFuzzySet = nullptr, *damageStrongFuzzySet = nullptr,
                                    *damageVeryStrongFuzzySet = nullptr;

    // The basic reactions' frame sequences, built at every game start (null before).
    std::shared_ptr<const FrameSequence> idleSimulatedInput, moveForwardSimulatedInput, moveBackwardSimulatedInput,
        crouchSimulatedInput, crouchBlockSimulatedInput, jumpBackwardSimulatedInput, jumpBlockSimulatedInput,
        jumpForwardSimulatedInput, jumpStraightSimulatedInput, standBlockSimulatedInput;

    // ---- the source's operations --------------------------------------------------------------------------------
    // `inputs` is entry 1 of the buffer (neutral while the buffer holds fewer than two entries).
    InputDictionary& inputs() override;
    void SetInputs(InputDictionary value) override;
    virtual InputDictionary& previousInputs();
    virtual void SetPreviousInputs(InputDictionary value);

    // Subscribes to the round start, resets the buffer to two neutral frames, then RandomAI's steps.
    void Initialize(const InputReferenceList& references) override;
    // Buffer entry 1's value while rule-based; RandomAI's reading otherwise.
    InputEvents ReadInput(const InputReferences* reference) override;
    void DoUpdate() override;
    void DoFixedUpdate() override;
    // Joins a running evaluation at the end of the rendered frame, so that what the opponent does never depends
    // on how fast the worker ran.
    void LateUpdate() override;
    void OnDestroy() override;

    virtual std::shared_ptr<AIInfo> GetAIInformation() const { return ai; }
    // Puts an instruction set in use: builds its inference system (none: plays as RandomAI), subscribes to the
    // game start and initialises again (buffer and decision clock).
    virtual void SetAIInformation(std::shared_ptr<AIInfo> info);
    // The form the hub calls by name: an instruction asset, or anything else (taken as none). The asset is kept
    // alive through the character that holds it when it is one of the player's sets.
    void SetAIInformation(DataAsset* asset);
    // From round 2 on, the initial set comes back unless the behaviour is persistent.
    virtual void OnRoundBegins(int32_t round);
    // Builds the frame sequences of the basic reactions and writes every attack move's simulated inputs.
    virtual void OnGameBegin(ControlsScript* player1, ControlsScript* player2, StageOptions* stage);

    virtual std::optional<MovementInfo> ChooseMovement(ControlsScript& self, ControlsScript& opponent, float deltaTime);
    virtual void AddValidMoves(ControlsScript& self, ControlsScript& opponent, float defaultValue,
                               bool useBestAvailableMove, float deltaTime);
    // `n` entries of the same frame.
    virtual FrameSequence Repeat(const Frame& frame, int32_t n) const;
    virtual void RequestAIUpdate(ControlsScript* self, ControlsScript* opponent, float deltaTime);
    virtual bool ValidateReaction(AIReactionType reactionType, const ControlsScript* self,
                                  const ControlsScript* opponent) const;

    // ---- values a difficulty setting may override ---------------------------------------------------------------
    float TimeBetweenDecisions() const;
    float TimeBetweenActions() const;
    float Aggressiveness() const;
    float RuleCompliance() const;
    float ComboEfficiency() const;

    static void Describe(Reflect::Fields<RuleBasedAI>& f);
    // Makes the opponent findable by the hub's add-on probe.
    static void Register();

private:
    bool RuleBased() const;
    void SetFacts(ControlsScript& self, ControlsScript& opponent, float deltaTime);
    void SetCharacterFacts(const ControlsScript& character, const ControlsScript& other, float speed, bool self);
    InferenceSystemThread::OutputNames RequestedOutputs(const ControlsScript& self,
                                                        const ControlsScript& opponent) const;
    void QueueMovement(const MovementInfo& movement, ControlsScript& self, ControlsScript& opponent);
    InputDictionary NeutralFrame() const;
    std::shared_ptr<const FrameSequence> BasicSequence(AIReactionType type) const;
    float AttackDesirability(const MoveInfo& move, const ControlsScript& opponent, float maxGauge,
                             float defaultValue) const;
    float Output(const char* name) const;
    float MeanOutput(std::initializer_list<const char*> names) const;
    void WriteDebugText(ControlsScript& self) const;
    std::optional<MovementInfo> Draw(ControlsScript& self, int32_t decisionFrames);
    bool ChangeBehaviour(const std::string& output, ControlsScript& self);
    std::shared_ptr<AIInfo> OwnerOf(const AIInfo* info) const;

    InputDictionary noBuffer; // what `inputs` answers while the buffer holds fewer than two entries
};

} // namespace Ovak3D

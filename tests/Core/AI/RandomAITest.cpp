// The random opponent: its distance bands, its choice of behaviour, and decisions that repeat from the seed.
#include <algorithm>

#include "AIFixture.h"
#include "Core/AI/Random/RandomAI.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Random.h"

namespace AITest {

namespace {

// The bounds are on the 0 to 100 scale of `DistanceBand`, the probabilities on 0 to 1. The calls
// below pass bare numbers: Band(0, 100, 1, 0, 1, 0, 1) covers the whole range and always goes
// forward, jumps and attacks.
AIDistanceBehaviour Band(int32_t begins, int32_t ends, float forward, float back, float jump, float crouch,
                         float attack)
{
    AIDistanceBehaviour b;
    b.proximityRangeBegins = begins;
    b.proximityRangeEnds = ends;
    b.movingForwardProbability = forward;
    b.movingBackProbability = back;
    b.jumpingProbability = jump;
    b.crouchProbability = crouch;
    b.attackProbability = attack;
    return b;
}

class RandomAITest : public AIFixture
{
protected:
    void SetUp() override
    {
        AIFixture::SetUp();
        // The base setup has to run first, because it creates both the manager object and the
        // controller used here.
        ai = &manager->AddComponent<RandomAI>();
        ai->SetPlayer(1); // the hub makes each player's sources for that player
        controller->SetCpuController(ai);
        options().distanceBehaviour = {Band(0, 100, 0.5f, 0.3f, 0.2f, 0.4f, 0.5f)};
        options().inputFrequency = 0;
    }
    static AIOptions& options() { return Ovak::config->aiOptions; }

    // One decision for every reference, as text.
    std::string Decide()
    {
        // Each reference gives its axis and then + or - for the button, in the order of
        // `references`: "1+ 1+ 0- 0- 0- 0- " is forward and up with no attack. Reading draws from
        // the shared random generator, so two runs match only if they read in the same order.
        std::string text;
        for (const auto& reference : references) {
            const InputEvents value = ai->ReadInput(reference.get());
            text += std::to_string(static_cast<int64_t>(value.axisRaw)) + (value.button ? "+ " : "- ");
        }
        return text;
    }

    RandomAI* ai = nullptr;
};

TEST(RandomAIBandTest, TheDistanceBandRoundsHalvesToEvenAndIsClamped)
{
    // Distances are fractions and bands are percents. 0.125 gives 12.5 and goes down to 12, 0.375
    // gives 37.5 and goes up to 38, each to its even neighbour; 1.5 and -0.2 are cut to 100 and 0.
    const std::pair<double, int32_t> cases[] = {{0.125, 12}, {0.375, 38}, {0.5, 50}, {1.5, 100}, {-0.2, 0}, {0, 0}};
    for (const auto& [distance, band] : cases)
        EXPECT_EQ(RandomAI::DistanceBand(Fix64(distance)), band) << distance;
}

TEST(RandomAIBandTest, AnUncoveredBandTakesTheLastEntryWithTheLargestUpperBound)
{
    const std::vector<AIDistanceBehaviour> table = {Band(0, 10, 0, 0, 0, 0, 0), Band(20, 60, 0, 0, 0, 0, 0),
                                                    Band(30, 60, 0, 0, 0, 0, 0), Band(70, 80, 0, 0, 0, 0, 0)};
    EXPECT_EQ(RandomAI::BehaviourFor(table, 10), &table[0]);
    EXPECT_EQ(RandomAI::BehaviourFor(table, 40), &table[1]); // the first that covers it
    // 65 lies in the gap between 60 and 70, so the entry with the largest end, 80, steps in.
    EXPECT_EQ(RandomAI::BehaviourFor(table, 65), &table[3]);
    const std::vector<AIDistanceBehaviour> sameEnds = {Band(0, 10, 0, 0, 0, 0, 0), Band(20, 50, 0, 0, 0, 0, 0),
                                                       Band(30, 50, 0, 0, 0, 0, 0)};
    // Both candidates end at 50 and the later one wins the tie, while among entries that cover the
    // band the first one wins.
    EXPECT_EQ(RandomAI::BehaviourFor(sameEnds, 90), &sameEnds[2]);
    EXPECT_EQ(RandomAI::BehaviourFor({}, 10), nullptr);
}

TEST_F(RandomAITest, TheSameSeedGivesTheSameDecisions)
{
    std::vector<std::string> first;
    // The generator is global, so it is seeded again before the second run; otherwise that run
    // would go on from where the first one stopped.
    Platform::Random::InitState(1234);
    for (int i = 0; i < 20; ++i)
        first.push_back(Decide());
    Platform::Random::InitState(1234);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Decide(), first[static_cast<size_t>(i)]) << i;
    // The choices are really random: twenty decisions are not all the same.
    EXPECT_NE(std::count(first.begin(), first.end(), first.front()), 20);
    for (int i = 0; i < 1000; ++i) {
        const float draw = RandomAI::NextUniform();
        ASSERT_GE(draw, 0.0f);
        ASSERT_LT(draw, 1.0f);
    }
}

TEST_F(RandomAITest, ForwardIsAlwaysTowardTheOpponent)
{
    // With probabilities of 1 and 0 the outcome no longer depends on the draws, so no seed is
    // needed.
    options().distanceBehaviour = {Band(0, 100, 1, 0, 1, 0, 1)};
    EXPECT_EQ(ai->ReadInput(horizontal).axisRaw, Fix64(1)); // opponent on the right
    EXPECT_EQ(ai->ReadInput(vertical).axisRaw, Fix64(1));
    EXPECT_TRUE(ai->ReadInput(button1).button);
    EXPECT_FALSE(ai->ReadInput(start).button);               // only Button1 to Button12 attack
    EXPECT_FALSE(ai->ReadInput(references[4].get()).button); // diagonals neither
    // The opponent goes from x 2 to x -5, past player 1 at -2, so forward turns left and the axis
    // changes sign.
    opponent->transform().localPosition.x = -5;
    EXPECT_EQ(ai->ReadInput(horizontal).axisRaw, Fix64(-1));
    options().distanceBehaviour = {Band(0, 100, 0, 1, 0, 1, 0)};
    EXPECT_EQ(ai->ReadInput(horizontal).axisRaw, Fix64(1));
    EXPECT_EQ(ai->ReadInput(vertical).axisRaw, Fix64(-1));
}

TEST_F(RandomAITest, AnOpponentOnTheGroundIsLeftAloneUnlessAllowed)
{
    options().distanceBehaviour = {Band(0, 100, 1, 0, 1, 0, 1)};
    // Moving and attacking are allowed separately: the first option frees only the two axes, the
    // second also Button1 and Button2.
    opponent->currentState = PossibleStates::Down;
    EXPECT_EQ(Decide(), "0- 0- 0- 0- 0- 0- ");
    options().moveWhenEnemyIsDown = true;
    EXPECT_EQ(Decide(), "1+ 1+ 0- 0- 0- 0- ");
    options().attackWhenEnemyIsDown = true;
    EXPECT_EQ(Decide(), "1+ 1+ 0+ 0+ 0- 0- ");
}

TEST_F(RandomAITest, WithoutAnOpponentOrATableEveryInputIsNeutral)
{
    options().distanceBehaviour = {Band(0, 100, 1, 0, 1, 0, 1)};
    fighter->opControlsScript = nullptr;
    EXPECT_EQ(Decide(), "0- 0- 0- 0- 0- 0- ");
    // The opponent is put back before the table is emptied, so that each cause is seen on its own.
    fighter->opControlsScript = opponent;
    options().distanceBehaviour.clear();
    EXPECT_EQ(Decide(), "0- 0- 0- 0- 0- 0- ");
}

TEST_F(RandomAITest, ADecisionIsHeldForOneRenderedFrameEveryInputFrequency)
{
    options().distanceBehaviour = {Band(0, 100, 1, 0, 0, 0, 0)};
    options().inputFrequency = 0.25f;
    ai->Initialize(references);
    std::vector<int> pressedFrames;
    for (int frame = 0; frame < 40; ++frame) {
        // A sixteenth of a second is exact in binary, so four ticks make exactly 0.25 s and no
        // rounding shifts the expected frames.
        Platform::Engine::Tick(0.0625); // 16 rendered frames per second of real time
        controller->DoUpdate();
        if (ai->inputs().GetOrDefault(horizontal).axisRaw == Fix64(1))
            pressedFrames.push_back(frame);
    }
    // The first update only starts the clock; then one decision every fourth frame.
    EXPECT_EQ(pressedFrames, (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 32, 36}));
    EXPECT_EQ(ai->inputs().size(), references.size());
}

TEST_F(RandomAITest, AZeroFrequencyDecidesEveryFrameAndALockedMatchNever)
{
    options().distanceBehaviour = {Band(0, 100, 1, 0, 0, 0, 0)};
    for (int frame = 0; frame < 3; ++frame) {
        Platform::Engine::Tick(0.05);
        Step();
        EXPECT_EQ(controller->inputs().GetOrDefault(horizontal).axisRaw, Fix64(1)) << frame;
    }
    // The last decision is wiped by hand, so a forward axis after the lock could only come from a
    // new decision.
    ai->inputs().Set(horizontal, InputEvents::Default);
    match->lockInputs = true;
    Platform::Engine::Tick(0.05);
    Step();
    EXPECT_EQ(controller->inputs().GetOrDefault(horizontal).axisRaw, Fix64(0));
}

} // namespace

} // namespace AITest

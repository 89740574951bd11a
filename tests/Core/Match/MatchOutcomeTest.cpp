// Whole matches through the real frame loop: random opponents to the end in every gameplay type, and the outcomes
// of a round (knock-out, double knock-out, time over), the finisher window and the end of the match.
#include "Arena.h"

#include "Core/Manager/FinisherButton.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Scene/Engine.h"

using FPLibrary::Fix64;
using Ovak3D::CharacterInputSource;
using Ovak3D::ControlsScript;
using Ovak3D::GameplayType;
using Ovak3D::MatchState;

namespace {

std::vector<std::string>& Alerts()
{
    static std::vector<std::string> alerts;
    return alerts;
}
void HearAlert(const std::string& text, ControlsScript*)
{
    Alerts().push_back(text);
}

int& RoundEnds()
{
    static int ends = 0;
    return ends;
}
void HearRoundEnd(ControlsScript*, ControlsScript*)
{
    ++RoundEnds();
}

// Stands in for the game layer's companion on "Charactersref".
class FakeCompanion : public Platform::Component, public Ovak3D::FinisherButton
{
    VELLMOR_COMPONENT(FakeCompanion)
public:
    int shown = 0;
    void enablefinisherButton() override { ++shown; }
    static void Describe(Reflect::Fields<FakeCompanion>& f) { f.Base<Platform::Component>(); }
};

class Outcome : public ArenaTest::Arena
{
protected:
    void SetUp() override
    {
        Arena::SetUp();
        Alerts().clear();
        RoundEnds() = 0;
        Ovak::OnNewAlert += HearAlert;
        Ovak::OnRoundEnds += HearRoundEnd;
    }
    static Ovak3D::MatchManager& Match() { return *Ovak::MatchManager; }
    static const Ovak3D::LanguageOptions& Texts() { return *Ovak::config->selectedLanguage; }
    static void KnockOut(ControlsScript& cs) { cs.isDead = cs.DamageMe(cs.lifeInfo.currentValue); }
    // Ticks until the round's number changes or the game stops.
    void PlayToTheNextRound()
    {
        const int32_t round = Match().currentRound;
        for (int i = 0; i < 600 && Match().currentRound == round && Ovak::gameRunning; ++i)
            Platform::Engine::Tick();
    }
};

TEST_F(Outcome, RandomOpponentsPlayAWholeMatchToItsEndInEveryGameplayType)
{
    for (const GameplayType type : {GameplayType::_2DFighter, GameplayType::_3DFighter, GameplayType::_3DArena}) {
        SCOPED_TRACE(Reflect::EnumName(type));
        auto config = VersusConfig(CharacterInputSource::RandomAI, CharacterInputSource::RandomAI);
        config->gameplayType = type;
        StartHub(config);
        const int played = PlayUntilTheGameEnds(60 * 60 * 10);
        EXPECT_FALSE(Ovak::gameRunning) << "the match ended within ten minutes of play (" << played << " frames)";
        ASSERT_EQ(ArenaTest::LastGameEnd().count, 1);
        ControlsScript* winner = ArenaTest::LastGameEnd().winner;
        ASSERT_TRUE(winner);
        EXPECT_EQ(ArenaTest::LastGameEnd().loser, winner == &P1() ? &P2() : &P1());
        EXPECT_GE(winner->roundsWon, 2) << "best of three";
        EXPECT_LT(ArenaTest::LastGameEnd().loser->roundsWon, 2);
        TearDown();
        SetUp();
    }
}

TEST_F(Outcome, AKnockOutWinsTheRoundAndTwoWinTheMatch)
{
    StartFight();
    KnockOut(P2());
    Platform::Engine::Tick();
    EXPECT_EQ(Match().matchState, MatchState::RoundEnd);
    EXPECT_EQ(Alerts().back(), Texts().ko);
    EXPECT_TRUE(Ovak::IsTimerPaused());
    PlayToTheNextRound();
    EXPECT_EQ(Match().currentRound, 2);
    EXPECT_EQ(P1().roundsWon, 1);
    EXPECT_EQ(P2().roundsWon, 0);
    EXPECT_EQ(P2().lifeInfo.currentValue, Fix64(100)) << "life comes back for the new round";
    EXPECT_FALSE(P2().isDead);

    Ticks(80);
    KnockOut(P2());
    const int played = PlayUntilTheGameEnds(900);
    EXPECT_FALSE(Ovak::gameRunning) << played;
    EXPECT_EQ(ArenaTest::LastGameEnd().winner, &P1());
    EXPECT_EQ(ArenaTest::LastGameEnd().loser, &P2());
    EXPECT_EQ(P1().roundsWon, 2);
    EXPECT_EQ(Match().matchState, MatchState::EndMatch);
    EXPECT_TRUE(P1().outroPlayed);
}

// The end of the round waits out the survivor's move when that is longer than the configured delay (1 s here,
// without the knock-out's slow motion).
TEST_F(Outcome, AKnockedOutPlayerOneLosesTheRoundOnceTheSurvivorsMoveHasRunItsCourse)
{
    for (const int32_t moveFrames : {0, 150}) {
        SCOPED_TRACE(moveFrames);
        StartFight([](Ovak3D::GlobalInfo& config) { config.roundOptions.slowMotionKO = false; });
        if (moveFrames > 0)
            P2().CastMove(Move("Taunt", moveFrames), true, false, false);
        KnockOut(P1());
        int ticks = 0;
        while (RoundEnds() == 0 && ticks < 600) {
            Platform::Engine::Tick();
            ++ticks;
        }
        const int expected = moveFrames > 0 ? moveFrames - 1 : 60; // the move has played one frame at the test
        EXPECT_NEAR(ticks, expected, 2);
        EXPECT_EQ(P2().roundsWon, 1);
        EXPECT_EQ(P1().roundsWon, 0);
        PlayToTheNextRound();
        EXPECT_EQ(Match().currentRound, 2);
        TearDown();
        SetUp();
    }
}

// Without movement after the knock-out both fighters are held from the knock-out on, not only from the round's end;
// without reset positions the next round starts where the fighters stand; in training nobody wins a round.
TEST_F(Outcome, WhatAKnockOutHoldsAndWhereTheNextRoundStartsFollowTheRoundOptions)
{
    struct Case
    {
        const char* name;
        void (*adjust)(Ovak3D::GlobalInfo&);
        bool heldAtTheKnockOut;
        bool backOnTheMarks;
        int winnersRounds;
    };
    const Case cases[] = {
        {"as configured", nullptr, false, true, 1},
        {"no movement after the knock-out", [](Ovak3D::GlobalInfo& c) { c.roundOptions.allowMovementEnd = false; },
         true, true, 1},
        {"positions kept", [](Ovak3D::GlobalInfo& c) { c.roundOptions.resetPositions = false; }, false, false, 1},
        {"training",
         [](Ovak3D::GlobalInfo& c) { c.deploymentOptions.deploymentType = Ovak3D::DeploymentType::TrainingMode; },
         false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFight(c.adjust);
        const Fix64 mark = P1().initialRoundPosition.x;
        P1().SetPosition(FPLibrary::FPVector(mark + 3, 0, P1().worldTransform._position.z));
        KnockOut(P2());
        Platform::Engine::Tick();
        EXPECT_EQ(Match().lockInputs, c.heldAtTheKnockOut);
        EXPECT_EQ(Match().lockMovements, c.heldAtTheKnockOut);
        PlayToTheNextRound();
        ASSERT_EQ(Match().currentRound, 2);
        EXPECT_EQ(P1().roundsWon, c.winnersRounds);
        EXPECT_EQ(P2().roundsWon, 0);
        EXPECT_FALSE(P2().isDead);
        EXPECT_NEAR(double(P1().worldTransform._position.x), double(c.backOnTheMarks ? mark : mark + 3), 0.01);
        TearDown();
        SetUp();
    }
}

TEST_F(Outcome, ADoubleKnockOutAndAnEvenTimeOverAreDrawsAndAnUnevenTimeOverGoesToTheHealthier)
{
    StartFight();
    KnockOut(P1());
    KnockOut(P2());
    PlayToTheNextRound();
    EXPECT_EQ(Match().currentRound, 2);
    EXPECT_EQ(Alerts().back(), Texts().draw);
    EXPECT_EQ(P1().roundsWon + P2().roundsWon, 0);

    Ticks(80);
    Ovak::SetTimer(Fix64(1) / 10);
    PlayToTheNextRound();
    EXPECT_EQ(Match().currentRound, 3);
    EXPECT_EQ(Alerts().back(), Texts().draw) << "full life each: even";
    EXPECT_EQ(P1().roundsWon + P2().roundsWon, 0);

    Ticks(80);
    P1().DamageMe(Fix64(30));
    Ovak::SetTimer(Fix64(1) / 10);
    PlayToTheNextRound();
    EXPECT_EQ(Match().currentRound, 4);
    EXPECT_EQ(P2().roundsWon, 1);
    EXPECT_EQ(P1().roundsWon, 0);
}

// When the clock runs out with a fighter in the air, the end of the round waits for it to land; a blow landing
// meanwhile leaves life alone but reports its target dead. The round is over by time all the same: it ends once,
// and the next round is played like any other.
TEST_F(Outcome, ABlowAfterTheClockRanOutNeitherEndsTheRoundAgainNorLocksTheNextOne)
{
    StartFight();
    P1().DamageMe(Fix64(30));
    P2().Physics().AddForce(FPLibrary::FPVector(0, 20, 0), 1);
    Ovak::SetTimer(Fix64(1) / 20);
    for (int i = 0; i < 60 && Ovak::timer != Fix64(0); ++i)
        Platform::Engine::Tick();
    ASSERT_EQ(Ovak::timer, Fix64(0));
    ASSERT_FALSE(P2().Physics().IsGrounded()) << "the end of the round waits for the fighter in the air";
    ASSERT_EQ(RoundEnds(), 0);
    KnockOut(P2());
    ASSERT_TRUE(P2().isDead);
    EXPECT_EQ(P2().lifeInfo.currentValue, Fix64(100));

    PlayToTheNextRound();
    ASSERT_EQ(Match().currentRound, 2);
    EXPECT_EQ(RoundEnds(), 1);
    EXPECT_EQ(P2().roundsWon, 1) << "won on time, with more life left";
    EXPECT_EQ(P1().roundsWon, 0);
    Ticks(600); // longer than anything the first round's end could still have pending
    EXPECT_EQ(RoundEnds(), 1);
    EXPECT_EQ(Match().matchState, MatchState::Fight);
    EXPECT_FALSE(Match().lockMovements);
    EXPECT_FALSE(Match().lockInputs);
}

TEST_F(Outcome, TheFinisherWindowHoldsTheLoserUpOnceAndEitherBlowOrTimeOutEndsTheMatch)
{
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished off" : "timed out");
        StartFight([](Ovak3D::GlobalInfo& c) {
            c.roundOptions.allowFinishingMove = true;
            c.roundOptions._dizzyTime = 2;
        });
        FakeCompanion& companion = Platform::SceneObject::Create(std::string(Ovak3D::FinisherButton::objectName))
                                       .AddComponent<FakeCompanion>();
        P1().roundsWon = 1;
        KnockOut(P2());
        for (int i = 0; i < 300 && Match().finisherPlayed == false; ++i)
            Platform::Engine::Tick();
        ASSERT_TRUE(Match().finisherPlayed);
        EXPECT_EQ(Match().matchState, MatchState::Fight) << "the window is open: the knock-out test runs again";
        EXPECT_EQ(P2().lifeInfo.currentValue, Fix64(1));
        EXPECT_FALSE(P2().isDead);
        EXPECT_GT(P2().dizzyTime, Fix64(0));
        EXPECT_FALSE(Match().lockInputs);
        EXPECT_EQ(companion.shown, 1);
        EXPECT_EQ(P1().roundsWon, 2);
        const size_t alerts = Alerts().size();

        if (finished)
            KnockOut(P2());
        const int played = PlayUntilTheGameEnds(900);
        EXPECT_FALSE(Ovak::gameRunning) << played;
        EXPECT_EQ(ArenaTest::LastGameEnd().winner, &P1());
        EXPECT_EQ(P1().roundsWon, 3) << "the window's round counts once more, as it always has";
        EXPECT_TRUE(P2().isDead);
        EXPECT_EQ(Alerts().size(), alerts) << "no second knock-out call";
        EXPECT_EQ(companion.shown, 1) << "the window opens once";
        TearDown();
        SetUp();
    }
}

} // namespace

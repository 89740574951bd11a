// The match through the real game-step order: the round clock, the round's opening, the finisher window's
// time-out, and spawned objects shown and retired by their frames.

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Utils/OvakBehaviour.h"
#include "Core/fixtures/Templates.h"
#include "HubFixture.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Template.h"

using FPLibrary::Fix64;
using Ovak3D::InputDictionary;
using Ovak3D::MatchManager;
using Ovak3D::MatchState;

namespace {

// Writes each call with the frame it came in.
struct Stepped : Ovak3D::OvakBehaviour
{
    VELLMOR_COMPONENT(Stepped)
public:
    void OvakStart() override { Note("start"); }
    void OvakFixedUpdate() override { Note("step"); }
    void OvakOnDestroy() override { Note("destroy"); }
    // Stamps the call with the hub's current frame, so a test can check both the order of calls
    // and the exact frame of each.
    void Note(const char* what)
    {
        HubTest::Journal().push_back(std::string(what) + "@" + std::to_string(Ovak::currentFrame));
    }
    static void Describe(Reflect::Fields<Stepped>& f) { f.Base<Ovak3D::OvakBehaviour>(); }
};

// A hub with a match manager and a spawn pool but no fighters. Rounds and alerts announced by the
// hub go into the same journal as the Stepped calls, which shows their order relative to each
// other.
class Match : public HubTest::HubFixture
{
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        config = UseConfig();
        config->selectedLanguage = std::make_shared<Ovak3D::LanguageOptions>();
        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::GameEngine = &game;
        // The pool hangs below the game's root; spawned objects become its children.
        Ovak::SpawnPool = &Platform::SceneObject::Create("SpawnPool", &game.transform());
        match = &game.AddComponent<MatchManager>();
        Ovak::MatchManager = match;
        Ovak::OnRoundBegins.Subscribe(Ovak::IntHandler(this, &Match::RoundBegan));
        Ovak::OnNewAlert.Subscribe(Ovak::StringHandler(this, &Match::Alert));
    }

    // One frame as the game step orders it: the match step, then the synchronized delayed actions.
    void Frame()
    {
        match->UpdateMatchState(Ovak::currentFrame, none, none, none, none);
        Ovak::ExecuteSynchronizedDelayedActions();
        // Advanced last, so that the match step and the delayed actions of one frame see the same
        // number. After Frames(4) from frame 10 the counter stands at 14, and frame 13 was the
        // last one run.
        ++Ovak::currentFrame;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    void RoundBegan(int32_t round) { HubTest::Journal().push_back("round " + std::to_string(round)); }
    void Alert(const std::string& text, Ovak3D::ControlsScript*) { HubTest::Journal().push_back(text); }

    // The template has a name and no components, so a test adds just the behaviour it wants to
    // watch.
    std::shared_ptr<Platform::Template> Effect(const std::string& path)
    {
        return Fixtures::TemplateOf(path, {{"name", "Effect"}});
    }

    std::shared_ptr<Ovak3D::GlobalInfo> config;
    MatchManager* match = nullptr;
    InputDictionary none;
};

// The first step takes 99 to about 98.98, shown as 98. Because 1/60 is truncated in fixed point,
// 60 steps take away slightly less than 1, so the clock is still just above 98; the 61st step
// takes it to about 97.98, shown as 97.
TEST_F(Match, TheRoundClockRunsOneSecondPerSixtyFramesAndShowsWholeSeconds)
{
    Ovak::gameRunning = true;
    Ovak::SetTimer(Fix64(99));
    Frame();
    EXPECT_EQ(Ovak::intTimer, 98) << "the whole seconds drop as soon as the clock leaves 99";
    Frames(59);
    EXPECT_EQ(Ovak::intTimer, 98);
    EXPECT_GT(Ovak::timer, Fix64(98)) << "60 truncated steps fall just short of a second";
    Frame();
    EXPECT_EQ(Ovak::intTimer, 97);
    EXPECT_LT(Ovak::timer, Fix64(98));

    // Thirty running frames would take off about half a second, so an unchanged value shows that
    // the clock stood still. The game pause is lifted before the round clock is paused, so each is
    // tested alone.
    const Fix64 before = Ovak::timer;
    Ovak::PauseGame(true);
    Frames(30);
    EXPECT_EQ(Ovak::timer, before) << "a paused game runs no clock";
    Ovak::PauseGame(false);
    Ovak::PauseTimer();
    Frames(30);
    EXPECT_EQ(Ovak::timer, before) << "nor does a paused round clock";
}

// Each case runs 60 frames, about one second, from 10. Versus mode counts only with hasTimer,
// training mode ignores hasTimer and obeys freezeTime, and challenge mode leaves the clock alone
// even with hasTimer set.
TEST_F(Match, TheClockCountsByModeAndItsSpeed)
{
    struct Case
    {
        Ovak3D::GameMode mode;
        bool hasTimer;
        bool freezeTime;
        int timerSpeed;
        Fix64 after60Frames;
    };
    // The speed is a percentage: 100 takes 1 s off in 60 frames and leaves 9, while 50 takes off
    // 0.5 s and leaves 9.5, written as the raw value of 9 plus HALF.
    const Case cases[] = {
        {Ovak3D::GameMode::VersusMode, true, false, 100, Fix64(9)},
        {Ovak3D::GameMode::VersusMode, true, false, 50, Fix64::FromRaw(Fix64(9).RawValue() + Fix64::HALF)},
        {Ovak3D::GameMode::VersusMode, false, false, 100, Fix64(10)},
        {Ovak3D::GameMode::TrainingMode, false, false, 100, Fix64(9)},
        {Ovak3D::GameMode::TrainingMode, true, true, 100, Fix64(10)},
        {Ovak3D::GameMode::ChallengeMode, true, false, 100, Fix64(10)},
    };
    for (const Case& c : cases) {
        Ovak::gameMode = c.mode;
        config->roundOptions.hasTimer = c.hasTimer;
        config->trainingModeOptions.freezeTime = c.freezeTime;
        config->roundOptions._timerSpeed = Fix64(c.timerSpeed);
        Ovak::gameRunning = true;
        // Starts every case from 10 again, so that no case depends on the one before it.
        Ovak::SetTimer(Fix64(10));
        Frames(60);
        // The step of 1/60 s and 0.01 are both truncated: allow the last few raw steps.
        EXPECT_NEAR(double(Ovak::timer), double(c.after60Frames), 1e-6)
            << "mode " << int(c.mode) << " timer " << c.hasTimer << " freeze " << c.freezeTime << " speed "
            << c.timerSpeed;
    }
}

// With 1/120 s left, a full step of 1/60 s would take the clock below zero. It has to stop at
// exactly 0, and the same frame locks inputs and movements.
TEST_F(Match, TimeOverLocksTheFightersOnceTheClockReachesZero)
{
    Ovak::gameRunning = true;
    Ovak::SetTimer(Fix64::FromRaw(Fix64::ONE / 120)); // half a frame
    Frame();
    EXPECT_EQ(Ovak::timer, Fix64(0));
    EXPECT_EQ(Ovak::intTimer, 0);
    EXPECT_TRUE(match->lockInputs);
    EXPECT_TRUE(match->lockMovements);
}

// The round is announced at once, but the fight waits for the start delay: 1 s at 60 fps is 60
// steps. Only then are the locks released and the round clock resumed.
TEST_F(Match, ARoundOpensThenTheFightStartsAfterTheMatchStartDelay)
{
    config->roundOptions._matchStartDelay = Fix64(1);
    match->currentRound = 1;
    // Locked and paused beforehand, so that the checks at the end can only pass if the start of
    // the fight undoes all three.
    match->lockInputs = match->lockMovements = true;
    Ovak::PauseTimer();
    match->CastNewRound();
    EXPECT_EQ(match->matchState, MatchState::RoundBegin);
    EXPECT_EQ(HubTest::Journal(), (std::vector<std::string>{"round 1"}));

    Frames(60); // a synchronized action of 60 steps runs in the 61st frame
    EXPECT_EQ(match->matchState, MatchState::RoundBegin);
    Frame();
    EXPECT_EQ(match->matchState, MatchState::Fight);
    EXPECT_FALSE(match->lockInputs);
    EXPECT_FALSE(match->lockMovements);
    EXPECT_FALSE(Ovak::IsTimerPaused());
    EXPECT_EQ(HubTest::Journal(), (std::vector<std::string>{"round 1", "Fight!"}));
}

// Calls the time-out directly, as if it fell due after the match had ended. The match state
// decides whether it still applies; in EndMatch it must neither lock the fighters nor log
// anything.
TEST_F(Match, AFinisherTimeOutIsWithdrawnOnceTheWindowHasClosed)
{
    match->matchState = MatchState::EndMatch; // the loser was finished off: the round and the match are over
    match->lockInputs = match->lockMovements = false;
    Log::Capture capture;
    match->FinisherTimeOut();
    EXPECT_FALSE(match->lockInputs) << "nothing of the time-out runs";
    EXPECT_TRUE(capture.lines.empty());
}

TEST_F(Match, KnockOutSlowMotionReturnsToTheGameSpeed)
{
    Ovak::timeScale = Fix64(0.2);
    match->ReturnTimeScale();
    EXPECT_EQ(Ovak::timeScale, config->_gameSpeed);
}

// Spawned in frame 10 with a life of 3 frames, so the destruction frame is 10 + 3 = 13. The
// behaviour still gets its step in frame 13, and its destroy call follows in that same frame.
TEST_F(Match, ASpawnedObjectIsShownAndRetiredByItsFramesAndItsBehavioursFollowThem)
{
    auto effect = Effect("effects/Spark.json");
    Ovak::currentFrame = 10;
    Platform::SceneObject* spark =
        Ovak::SpawnGameObject(*effect, glm::vec3(1, 2, 0), glm::quat(1, 0, 0, 0), int64_t(3), true, "");
    ASSERT_NE(spark, nullptr);
    // Added after the spawn but before the first frame runs, which is early enough for its start
    // to come in frame 10.
    spark->AddComponent<Stepped>();
    EXPECT_EQ(spark->name, "Spark10") << "the template's name and the frame";
    EXPECT_EQ(spark->transform().parent(), &Ovak::SpawnPool->transform());
    ASSERT_EQ(Ovak::instantiatedObjects.size(), 1u);
    EXPECT_EQ(Ovak::instantiatedObjects[0]->destructionFrame, 13);

    Frames(4); // frames 10 to 13
    EXPECT_EQ(HubTest::Journal(), (std::vector<std::string>{"start@10", "step@11", "step@12", "step@13", "destroy@13"}))
        << "started in its creation frame, destroyed exactly in its destruction frame";
    EXPECT_FALSE(spark->activeSelf()) << "retired from frame 13, not destroyed";
    Frames(2);
    EXPECT_EQ(HubTest::Journal().size(), 5u) << "a retired object is not stepped";

    // A restored earlier frame shows it again; a creation frame in the future keeps it hidden.
    Ovak::currentFrame = 12;
    // Frame 12 lies between creation in 10 and destruction in 13, so the step makes the object
    // active again. Visibility follows the frame number in both directions, which is why retiring
    // must not destroy the object.
    Frame();
    EXPECT_TRUE(spark->activeSelf());
    Ovak::instantiatedObjects[0]->creationFrame = 20;
    Frame();
    EXPECT_FALSE(spark->activeSelf());
}

// Spawning again under a known id moves the existing object and renews its frames instead of
// making a second one. The copy from frame 5 gets creation frame 9 and, with a life of 2 frames,
// destruction frame 9 + 2 = 11.
TEST_F(Match, SpawningByIdReusesTheFirstCopyAndTimersBecomeFrames)
{
    auto effect = Effect("effects/Dust.json");
    Ovak::currentFrame = 5;
    Platform::SceneObject* first =
        Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), {}, false, "dust");
    Ovak::currentFrame = 9;
    Platform::SceneObject* again =
        Ovak::SpawnGameObject(*effect, glm::vec3(4, 0, 0), glm::quat(1, 0, 0, 0), int64_t(2), false, "dust");
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->transform().position(), glm::vec3(4, 0, 0));
    ASSERT_EQ(Ovak::instantiatedObjects.size(), 1u);
    EXPECT_EQ(Ovak::instantiatedObjects[0]->creationFrame, 9);
    EXPECT_EQ(Ovak::instantiatedObjects[0]->destructionFrame, 11);
    EXPECT_FALSE(Ovak::instantiatedObjects[0]->mrFusion);

    // These calls give the life in seconds and no id. The second finds the object of the first,
    // and its 0 s replaces the destruction frame that 0.5 s had set.
    Platform::SceneObject* a = Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), false, Fix64(0.5));
    Platform::SceneObject* b = Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), false, Fix64(0));
    EXPECT_EQ(a, b) << "the same template in the same frame is one id";
    EXPECT_EQ(Ovak::instantiatedObjects[1]->destructionFrame, std::nullopt) << "0 s means no destruction frame";
    Ovak::currentFrame = 10;
    // One frame later the same template makes a new object. Its life is 0.5 * 60 = 30 frames, and
    // 10 + 30 = 40.
    Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), false, Fix64(0.5));
    EXPECT_EQ(Ovak::instantiatedObjects[2]->destructionFrame, 40) << "0.5 s at 60 frames per second";

    Ovak::DestroyGameObject(first);
    EXPECT_EQ(Ovak::instantiatedObjects[0]->destructionFrame, 10) << "retired in the current frame";
    // A later call replaces the destruction frame already set, even when it moves it further away.
    Ovak::DestroyGameObject(first, int64_t(25));
    EXPECT_EQ(Ovak::instantiatedObjects[0]->destructionFrame, 25);
}

TEST_F(Match, TheSpawnBufferDropsTheOldestObjectOnePerStep)
{
    config->networkOptions.spawnBuffer = 2;
    auto effect = Effect("effects/Smoke.json");
    // These references turn empty once their object is destroyed, which is how the test tells a
    // retired object from one that is gone.
    std::vector<Platform::Ref<Platform::SceneObject>> made;
    for (int i = 0; i < 4; ++i)
        made.emplace_back(Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), {}, false,
                                                "smoke" + std::to_string(i)));
    Frame();
    EXPECT_EQ(Ovak::instantiatedObjects.size(), 3u);
    ASSERT_TRUE(made[0]) << "retired, not destroyed: a rollback to an earlier frame takes it back";
    EXPECT_FALSE(made[0]->activeSelf());
    EXPECT_EQ(Ovak::retiredObjects.size(), 1u);
    // Four objects exceed the buffer of 2 by two, and each step retires one: 4, 3, 2. With smoke0
    // and smoke1 gone, smoke2 is the oldest left.
    Frame();
    EXPECT_EQ(Ovak::instantiatedObjects.size(), 2u);
    EXPECT_EQ(Ovak::instantiatedObjects[0]->id, "smoke2");
    // Beyond twice the buffer the oldest retired objects are destroyed for good.
    for (int i = 4; i < 9; ++i) {
        Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), {}, false, "smoke" + std::to_string(i));
        Frame();
    }
    // Each of the five passes adds one object and retires one, so 2 + 5 = 7 have been retired. The
    // limit is 2 * 2 = 4, so the three oldest, smoke0 among them, are destroyed.
    EXPECT_EQ(Ovak::retiredObjects.size(), 4u);
    EXPECT_FALSE(made[0]) << "destroyed for good";
}

TEST_F(Match, ChallengeDataOutOfRangeIsOneErrorLineAndChangesNothing)
{
    Ovak3D::ChallengeModeOptions challenge;
    challenge.stageIndex = 3; // no stage 3
    config->challengeModeOptions.push_back(challenge);
    Log::Capture capture;
    // Index 1 lies beyond the single entry and gives the first error. Challenge 0 exists but asks
    // for a stage that does not, which gives the second and leaves the selected stage unset.
    EXPECT_EQ(Ovak::GetChallenge(1), nullptr);
    Ovak::SetChallengeVariables(0);
    EXPECT_EQ(config->selectedStage, nullptr);
    EXPECT_EQ(capture.lines.size(), 2u);
    EXPECT_NE(capture.lines[0].text.find("Challenge Not Found"), std::string::npos);

    Ovak::currentChallenge = 0;
    Ovak::NextChallenge();
    EXPECT_EQ(Ovak::currentChallenge, 0) << "no challenge after the last";
    // An index of -1 is answered with an entry rather than an error; the current challenge is 0,
    // and that entry is returned.
    EXPECT_EQ(Ovak::GetChallenge(-1), &config->challengeModeOptions[0]);
}

} // namespace

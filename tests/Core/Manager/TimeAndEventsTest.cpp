// The hub's clock (step length, pause, round clock) and its events.
#include "HubFixture.h"

#include "Core/Definitions/Global/StageOptions.h"
#include "Core/Physics/ControlsScript.h"

using FPLibrary::Fix64;

namespace {

// Works on the hub's static state with a configuration but without running start-up, so a test
// sets values such as `timeScale` itself.
class TimeAndEventsTest : public HubTest::HubFixture
{
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        config = UseConfig();
    }
    std::shared_ptr<Ovak3D::GlobalInfo> config;
};

// Records what the events deliver, in order of arrival, so that tests can check both the values
// and how often an event was raised.
struct Listener
{
    std::vector<bool> paused;
    std::vector<Fix64> times;
    std::vector<Fix64> lifeValues;
    int gameBegins = 0;
    Ovak3D::StageOptions* stage = nullptr;
    void OnPaused(bool p) { paused.push_back(p); }
    void OnTimer(Fix64 t) { times.push_back(t); }
    void OnLife(Fix64 v, Ovak3D::ControlsScript*) { lifeValues.push_back(v); }
    void OnGameBegin(Ovak3D::ControlsScript*, Ovak3D::ControlsScript*, Ovak3D::StageOptions* s)
    {
        ++gameBegins;
        stage = s;
    }
};

TEST_F(TimeAndEventsTest, PauseStopsSimulatedTimeAndIsAnnouncedOnce)
{
    config->_gameSpeed = Fix64(0.5);
    Ovak::timeScale = config->_gameSpeed;
    EXPECT_EQ(Ovak::fixedDeltaTime(), (Fix64(1) / Fix64(60)) * Fix64(0.5));
    EXPECT_FALSE(Ovak::IsPaused());

    Listener listener;
    Ovak::OnGamePaused.Subscribe(&listener, &Listener::OnPaused);
    Ovak::PauseGame(true);
    Ovak::PauseGame(true); // already stopped: nothing at all
    EXPECT_TRUE(Ovak::IsPaused());
    EXPECT_EQ(Ovak::fixedDeltaTime(), Fix64(0));
    Ovak::PauseGame(false);
    Ovak::PauseGame(false); // announced even when not paused, and the speed is restored each time
    // Four calls give three announcements: the second pause is ignored, but both resumes are
    // announced. Listeners must therefore cope with a resume that follows no pause.
    EXPECT_EQ(listener.paused, (std::vector<bool>{true, false, false}));
    // Resuming returns to the configured speed, 0.5 here, and not to full speed.
    EXPECT_EQ(Ovak::timeScale, Fix64(0.5));
    EXPECT_EQ(Ovak::fixedDeltaTime(), (Fix64(1) / Fix64(60)) * Fix64(0.5));
}

TEST_F(TimeAndEventsTest, FpsReadsSixtyWithoutAConfiguration)
{
    config->fps = 30;
    EXPECT_EQ(Ovak::fps(), 30);
    // This drops the hub's reference while the fixture keeps its own. The first check read 30, so
    // the 60 that follows comes from the fallback and isn't a remembered value.
    Ovak::config.reset();
    EXPECT_EQ(Ovak::fps(), 60);
}

TEST_F(TimeAndEventsTest, TheRoundClockRoundsToWholeSecondsAndResetPassesThroughAFloat)
{
    Listener listener;
    Ovak::OnTimer.Subscribe(&listener, &Listener::OnTimer);
    // The upper 32 bits hold the whole seconds and the lower 32 the fraction: 0x9999999A divided
    // by 2^32 is about 0.6. The whole-second clock then shows 42, where cutting off the fraction
    // would give 41.
    const Fix64 t = Fix64::FromRaw((int64_t(41) << 32) + 0x9999999A); // 41.6
    Ovak::SetTimer(t);
    EXPECT_EQ(Ovak::GetTimer(), t);
    EXPECT_EQ(Ovak::intTimer, 42);

    config->roundOptions._timer = Fix64::FromRaw((int64_t(99) << 32) + 0x1999999A); // 99.1, not a float value
    Ovak::ResetTimer();
    EXPECT_EQ(Ovak::GetTimer(), config->roundOptions._timer);
    EXPECT_EQ(Ovak::intTimer, 99);
    // `SetTimer` and `ResetTimer` each announced the time once.
    ASSERT_EQ(listener.times.size(), 2u);
    EXPECT_EQ(listener.times[0], t);
    // After a reset the clock keeps the exact 99.1, but listeners get it by way of a float, whose
    // 24 significant bits can't hold it. Code comparing the announced time with `GetTimer` must
    // allow for that difference.
    EXPECT_EQ(listener.times[1], Fix64(float(config->roundOptions._timer)));
    EXPECT_NE(listener.times[1], config->roundOptions._timer);

    Ovak::PauseTimer();
    EXPECT_TRUE(Ovak::IsTimerPaused());
    Ovak::PlayTimer();
    EXPECT_FALSE(Ovak::IsTimerPaused());
}

TEST_F(TimeAndEventsTest, TheGameRunsOnlyWhenSomeoneHearsItBegin)
{
    config->selectedStage = std::make_shared<Ovak3D::StageOptions>();
    // With no listener the event has nobody to reach, and the game isn't marked as running even
    // though a stage is selected.
    Ovak::FireGameBegins();
    EXPECT_FALSE(Ovak::gameRunning);

    Listener listener;
    Ovak::OnGameBegin.Subscribe(&listener, &Listener::OnGameBegin);
    Ovak::FireGameBegins();
    EXPECT_TRUE(Ovak::gameRunning);
    EXPECT_EQ(listener.gameBegins, 1);
    EXPECT_EQ(listener.stage, config->selectedStage.get());

    // Once the listener has gone, the next battle is not marked running.
    Ovak::OnGameBegin.Unsubscribe(&listener, &Listener::OnGameBegin);
    // The flag is still true from the battle before, so it is cleared by hand. Otherwise the last
    // check couldn't tell a new mark from the old one.
    Ovak::gameRunning = false;
    Ovak::FireGameBegins();
    EXPECT_FALSE(Ovak::gameRunning);
}

TEST_F(TimeAndEventsTest, MeterValuesReachListenersThroughSinglePrecision)
{
    Listener listener;
    Ovak::FireLifePoints(Fix64(1) / Fix64(3), nullptr); // nobody listens: nothing happens
    Ovak::OnLifePointsChange.Subscribe(&listener, &Listener::OnLife);
    const Fix64 third = Fix64(1) / Fix64(3);
    Ovak::FireLifePoints(third, nullptr);
    ASSERT_EQ(listener.lifeValues.size(), 1u);
    // One third has more significant bits than a float keeps, so the listener's value is slightly
    // off the one passed in. A value such as 0.5 would survive the trip and prove nothing.
    EXPECT_EQ(listener.lifeValues[0], Fix64(float(third)));
    EXPECT_NE(listener.lifeValues[0], third);
}

} // namespace

namespace {

struct EndListener
{
    int ends = 0;
    void OnEnds(Ovak3D::ControlsScript*, Ovak3D::ControlsScript*) { ++ends; }
};

TEST_F(TimeAndEventsTest, AGameEndWithoutALoserStillRecordsWhetherAHumanWon)
{
    Platform::SceneObject& fighters = Platform::SceneObject::Create("Fighters");
    fighters.SetActive(false); // plain records here: never stepped
    Ovak3D::ControlsScript& winner = fighters.AddComponent<Ovak3D::ControlsScript>();
    Ovak3D::ControlsScript& loser = fighters.AddComponent<Ovak3D::ControlsScript>();
    winner.playerNum = 1;
    EndListener listener;
    Ovak::OnGameEnds.Subscribe(&listener, &EndListener::OnEnds);

    Ovak::FireGameEnds(&winner, nullptr); // no controller for player 1: not computer-controlled
    EXPECT_TRUE(Ovak::playerWonLastStoryBattle);
    // The event needs both a winner and a loser, but the win flag is updated before or without it.
    // Story progress can therefore rely on the flag even when no listener is told.
    EXPECT_EQ(listener.ends, 0);
    // Without a winner the flag turns false, which also shows that it is written again at every
    // end and not just set once.
    Ovak::FireGameEnds(nullptr, &loser);
    EXPECT_FALSE(Ovak::playerWonLastStoryBattle);
    Ovak::FireGameEnds(&winner, &loser);
    EXPECT_EQ(listener.ends, 1);
}

} // namespace

namespace {

TEST_F(TimeAndEventsTest, AllCharacterControllersComeTeamByTeamEachFollowedByItsAssists)
{
    Platform::SceneObject& fighters = Platform::SceneObject::Create("Fighters");
    fighters.SetActive(false);
    auto& a = fighters.AddComponent<Ovak3D::ControlsScript>();
    auto& aAssist = fighters.AddComponent<Ovak3D::ControlsScript>();
    auto& b = fighters.AddComponent<Ovak3D::ControlsScript>();
    auto& c = fighters.AddComponent<Ovak3D::ControlsScript>();
    auto& cAssist = fighters.AddComponent<Ovak3D::ControlsScript>();
    a.assists = {&aAssist};
    c.assists = {&cAssist};
    Ovak::p1TeamControlsScripts = {&a, &b};
    Ovak::p2TeamControlsScripts = {&c};
    using List = std::vector<Ovak3D::ControlsScript*>;
    // Within a team the fighters come first and the assists after them: a and b, then a's assist.
    // The second team follows in the same way, so an assist doesn't stand directly behind its
    // fighter when the team has more members.
    EXPECT_EQ(Ovak::GetAllControlsScripts(), (List{&a, &b, &aAssist, &c, &cAssist}));
    EXPECT_EQ(Ovak::GetAllControlsScriptsByPlayer(2), (List{&c, &cAssist}));
    // An unknown player gives an empty list here but a null team in the next check, so callers of
    // the two need different tests.
    EXPECT_TRUE(Ovak::GetAllControlsScriptsByPlayer(3).empty());
    EXPECT_EQ(Ovak::GetControlsScriptTeam(0), nullptr);

    // The position counts from 0, so 1 makes b, the second of the team, the main fighter.
    Ovak::SetMainControlsScript(1, 1);
    EXPECT_EQ(Ovak::GetPlayer1ControlsScript(), &b);
    // The second team has one member, at position 0. Asking for position 1 throws instead of
    // returning null, unlike the lookup of a team by an unknown player number.
    EXPECT_THROW(Ovak::GetControlsScriptTeamMember(2, 1), std::out_of_range);
}

} // namespace

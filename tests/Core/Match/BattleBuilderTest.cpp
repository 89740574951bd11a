// Building a battle from the configuration's selection: what stands where, who plays whom, the intros and the
// first round, assists waiting off-stage, the mode's set-ups and tools, and what a broken selection does.
#include "Arena.h"

#include <nlohmann/json.hpp>

#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Network/Netcode/ReplayMode.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"

using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Ovak3D::CharacterInputSource;
using Ovak3D::ControlsScript;
using Ovak3D::MatchState;

namespace {

// Battles start here in two ways. After QuietHub a test edits the selection and starts the build
// itself, while a configuration from VersusConfig is built inside StartHub's first tick. Tests
// that loop over cases end each pass with TearDown and SetUp, so the next case gets a clean engine
// and gtest's own TearDown still finds a fixture that is set up.
class Builder : public ArenaTest::Arena
{
protected:
    // A hub that shows no menu (none is configured), so that a test builds the battle itself.
    std::shared_ptr<Ovak3D::GlobalInfo> QuietHub()
    {
        auto config = LoadConfig();
        StartHub(config);
        // The selection is made after the hub has started, on the very object the hub holds. For
        // the same reason a test can go on changing the returned configuration until it starts the
        // game.
        config->selectedStage = config->stages[0];
        config->player1Character = LoadFighter("Brawler");
        config->player2Character = LoadFighter("Boxer");
        return config;
    }

    // The steps left before the first scheduled synchronized `action`, or -1 when none is scheduled.
    static Fix64 StepsBefore(const Ovak::Action& action)
    {
        // An Action is compared by its object and its member function together, so the PlayIntro
        // of player 1 and that of player 2 count as different entries.
        for (const Ovak3D::DelayedAction& d : Ovak::delayedSynchronizedActions)
            if (d.action == action)
                return d.steps;
        return -1;
    }
    // Seconds become whole steps at 60 a second, rounded down: 0.52 s gives 31.2 and so 31 steps.
    // Callers add up their seconds first and round once, since rounding each part could lose a
    // step.
    static Fix64 StepsOf(Fix64 seconds) { return Fix64::Floor(seconds * Fix64(60)); }
    // Error lines of the battle, leaving out the platform's note that the arena's input names have no keys.
    static size_t BattleErrors(const Log::Capture& log)
    {
        size_t count = 0;
        // The condition adds 1 or 0 for each line.
        for (const Log::Capture::Line& line : log.lines)
            count += line.level == Log::Level::Error && line.text.find("input map") == std::string::npos;
        return count;
    }
};

TEST_F(Builder, ADeploymentSetOnTheCommandLineStartsAFightWithNoMenus)
{
    // The override has to be in place before the scene loads config.json. The inner quotes belong
    // to the value, which is a string.
    Platform::AssetDatabase::Main().AddOverride("config.json:deploymentOptions.deploymentType=\"VersusMode\"");
    Log::Capture log;
    // The hub comes from the scene file here and not from StartHub, so the listeners must be added
    // by hand before the tick that builds the battle.
    ListenToTheGame();
    Platform::SceneManager::LoadSceneNow("scenes/Arena.json");
    Platform::Engine::Tick();

    EXPECT_EQ(Ovak::gameMode, Ovak3D::GameMode::VersusMode);
    EXPECT_FALSE(Ovak::currentScreen) << "no menu on the way";
    ASSERT_TRUE(Ovak::GameEngine);
    EXPECT_EQ(Ovak::GameEngine->name, "Game");
    for (const char* path : {"Game/SpawnPool", "Game/Yard", "Game/Player1/Model", "Game/Player2/Model"})
        EXPECT_TRUE(Platform::Find(path)) << path;
    ASSERT_TRUE(Ovak::p1ControlsScript && Ovak::p2ControlsScript);
    EXPECT_EQ(P1().myInfo->characterName, "Brawler");
    EXPECT_EQ(P2().myInfo->characterName, "Boxer");
    EXPECT_NE(P1().myInfo, Ovak::config->deploymentOptions.activeCharacters[0]) << "the battle plays its own copy";
    EXPECT_EQ(Ovak::config->player1Character, P1().myInfo);
    EXPECT_EQ(P1().mirror, -1);
    EXPECT_EQ(P2().mirror, 1);
    EXPECT_EQ(P1().worldTransform._position, FPVector(-5, 0, 0));
    EXPECT_EQ(P2().worldTransform._position, FPVector(5, 0, 0));
    EXPECT_EQ(P1().opControlsScript.Get(), &P2());
    EXPECT_EQ(P2().opControlsScript.Get(), &P1());
    EXPECT_EQ(P1().lifeInfo.currentValue, Fix64(100));
    EXPECT_TRUE(Ovak::GetCPU(1) && Ovak::GetCPU(2)) << "both deployed as random opponents";
    EXPECT_TRUE(log.Contains("Battle GUI not found!", Log::Level::Error));
    ASSERT_TRUE(Ovak::battleGUI);
    EXPECT_EQ(Ovak::battleGUI->gameObject().name, "BattleGUI") << "a bare overlay stands in";

    Ovak3D::MatchManager& match = *Ovak::MatchManager;
    EXPECT_EQ(match.currentRound, 1);
    EXPECT_TRUE(match.lockInputs && match.lockMovements);
    EXPECT_EQ(Ovak::GetTimer(), Fix64(30));
    EXPECT_TRUE(Ovak::IsTimerPaused());
    EXPECT_TRUE(Ovak::gameRunning);

    // 90 ticks are 1.5 s, past the roughly 1.1 s at which the fight opens, so the clock has had
    // time to leave 30.
    Ticks(90); // no intros: the round opens after the intro delay and the fight a second later
    EXPECT_EQ(match.matchState, MatchState::Fight);
    EXPECT_FALSE(match.lockInputs || match.lockMovements);
    EXPECT_LT(Ovak::GetTimer(), Fix64(30)) << "the clock runs";
}

// Both players get the same character object, so any difference between them comes from the
// builder. The second pass, without a costume, shows that player 2 then keeps the normal model and
// isn't marked as alternative.
TEST_F(Builder, PlayerTwoOnTheSameCharacterWearsTheFirstAlternativeCostumeWhenThereIsOne)
{
    for (const bool hasCostume : {true, false}) {
        SCOPED_TRACE(hasCostume ? "with a costume" : "without one");
        auto config = QuietHub();
        auto brawler = LoadFighter("Brawler");
        // Whatever costumes the data file lists are dropped, so each pass decides alone whether
        // there is one.
        brawler->alternativeCostumes.clear();
        if (hasCostume) {
            brawler->alternativeCostumes.resize(1);
            brawler->alternativeCostumes[0].prefab =
                Platform::AssetDatabase::Main().Load<Platform::Template>("fighters/FighterAlt.json");
        }
        config->player1Character = config->player2Character = brawler;
        Ovak::_StartGame(0);
        ASSERT_TRUE(Ovak::p2ControlsScript);
        EXPECT_EQ(P2().isAlt, hasCostume);
        EXPECT_EQ(P2().character->name, hasCostume ? "AltModel" : "Model");
        EXPECT_FALSE(P1().isAlt);
        TearDown();
        SetUp();
    }
}

// The intros last 2 s for player 1 and 3 s for player 2. Played together, both start at the intro
// delay and the round waits for the longer one, 3 s. Played in turn, player 2 starts after 2 s and
// the round after 2 + 3 = 5 s. The different lengths matter: with equal ones, waiting for the
// wrong intro would go unnoticed.
TEST_F(Builder, IntrosPlayTogetherOrInTurnAndTheFirstRoundWaitsForThem)
{
    struct Row
    {
        bool together;
        Fix64 p2IntroAfter, roundAfter; // seconds past the intro delay
    };
    for (const Row& row : {Row{true, 0, 3}, Row{false, 2, 5}}) {
        SCOPED_TRACE(row.together ? "together" : "in turn");
        auto config = QuietHub();
        config->roundOptions.playIntrosAtSameTime = row.together;
        const Fix64 delay = config->roundOptions._playIntroDelay;
        for (auto [character, seconds] :
             {std::pair{config->player1Character, 2.0f}, {config->player2Character, 3.0f}}) {
            // Each character gets a cloned move set, so its clip can't end up in a set that
            // someone else holds.
            auto moves = Ovak3D::CloneObject::Clone(character->moveSetReferences[0].reference);
            auto clip = std::make_shared<Platform::AnimationClip>();
            // The clip holds nothing but a length, which is enough for the schedule tested here.
            clip->length = seconds;
            moves->basicMoves.intro.animData[0].clip = clip;
            character->moveSetReferences[0].reference = moves;
        }
        Ovak::_StartGame(0);
        // No tick runs between the start and these checks, so the steps left are still the full
        // delays.
        EXPECT_EQ(StepsBefore(Ovak::Action(&P1(), &ControlsScript::PlayIntro)), StepsOf(delay));
        EXPECT_EQ(StepsBefore(Ovak::Action(&P2(), &ControlsScript::PlayIntro)), StepsOf(row.p2IntroAfter + delay));
        EXPECT_EQ(StepsBefore(Ovak::Action(Ovak::MatchManager.Get(), &Ovak3D::MatchManager::CastNewRound)),
                  StepsOf(row.roundAfter + delay));
        TearDown();
        SetUp();
    }

    // The last pass of the loop ended with SetUp, so another hub can be started here. This time
    // the characters keep the intros of the arena data, and the round waits for the intro delay
    // alone.
    QuietHub();
    Ovak::_StartGame(0);
    EXPECT_EQ(StepsBefore(Ovak::Action(&P1(), &ControlsScript::PlayIntro)), Fix64(-1)) << "no intro clip, no intro";
    EXPECT_EQ(StepsBefore(Ovak::Action(Ovak::MatchManager.Get(), &Ovak3D::MatchManager::CastNewRound)),
              StepsOf(Ovak::config->roundOptions._playIntroDelay));
}

// The build finds the assist through a move that names it, makes it ahead of time and parks it
// inactive far from the stage. A later SpawnCharacter for the same character must wake that one,
// and the unchanged size of `assists` confirms it.
TEST_F(Builder, AnAssistWaitsOffStageInactiveAndIsReusedWhenCalledAgain)
{
    auto config = QuietHub();
    auto moves = Ovak3D::CloneObject::Clone(config->player1Character->moveSetReferences[0].reference);
    // The move is never played; it exists to carry the assist's character. It must be in the set
    // before _StartGame, because the assist is created during the build.
    auto call = std::make_shared<Ovak3D::MoveInfo>();
    call->moveName = "Call";
    call->characterAssist.resize(1);
    call->characterAssist[0].characterInfo = LoadFighter("Boxer");
    moves->attackMoves.push_back(call);
    config->player1Character->moveSetReferences[0].reference = moves;
    Log::Capture log;
    // The preload message is checked through the log, so info lines are switched on for the build
    // and off again right after it.
    Log::SetInfoEnabled(true);
    config->debugOptions.preloadedObjects = true;
    Ovak::_StartGame(0);
    Log::SetInfoEnabled(false);

    ASSERT_EQ(P1().assists.size(), 1u);
    ControlsScript& assist = *P1().assists[0];
    EXPECT_EQ(assist.gameObject().name, "Player1_Assist");
    EXPECT_TRUE(assist.isAssist);
    EXPECT_EQ(assist._owner.Get(), &P1());
    EXPECT_FALSE(assist.GetActive());
    EXPECT_EQ(assist.worldTransform._position, FPVector(-999, -999, 0));
    EXPECT_EQ(assist.opControlsScript.Get(), &P2());
    EXPECT_TRUE(log.Contains("Call - Boxer Assist Preloaded"));

    ControlsScript* called =
        Ovak::SpawnCharacter(LoadFighter("Boxer"), 1, 1, FPVector(2, 0, 0), true, nullptr, nullptr, -1);
    EXPECT_EQ(called, &assist) << "the waiting assist comes, no second one";
    EXPECT_TRUE(assist.GetActive());
    EXPECT_EQ(assist.worldTransform._position, FPVector(2, 0, 0));
    EXPECT_EQ(P1().assists.size(), 1u);
    // Brawler is player 1's own character but not one of his assists, so the search finds nothing.
    EXPECT_EQ(Ovak::FindSpawnedAssist(&P1(), LoadFighter("Brawler")), nullptr);
}

// A second spawn for a seat that is taken must return the existing fighter with its state reset,
// not create another. Life and position are changed first so that the reset shows.
TEST_F(Builder, SpawningAPlayersCharacterAgainResetsTheOneThatIsThere)
{
    auto config = QuietHub();
    config->player1Character->gaugeOptions.resize(1);
    config->player1Character->gaugeOptions[0].initialValue = 150; // above its band: clamped
    Ovak::_StartGame(0);
    ControlsScript& first = P1();
    EXPECT_EQ(first.gaugeInfos[0].currentValue, Fix64(100));
    first.lifeInfo.currentValue = 3;
    first.SetPosition(FPVector(7, 0, 0));
    // The fifth argument is false here, where the assist test passes true: this asks for the
    // player's own fighter.
    ControlsScript* again =
        Ovak::SpawnCharacter(config->player1Character, 1, -1, FPVector(-5, 0, 0), false, nullptr, nullptr, -1);
    EXPECT_EQ(again, &first);
    EXPECT_EQ(first.lifeInfo.currentValue, Fix64(100));
    EXPECT_EQ(first.worldTransform._position, FPVector(-5, 0, 0));
}

// Each row spoils one part of a valid selection, and the count of one error shows that the build
// stops there without follow-up errors. The missing model is tested apart because more has to be
// absent afterwards: both fighters, their objects and the match manager.
TEST_F(Builder, ABrokenSelectionOrAMissingModelStopsTheBuildWithOneLine)
{
    struct Row
    {
        const char* what;
        void (*breakIt)(Ovak3D::GlobalInfo&);
        const char* line;
    };
    for (const Row& row :
         {Row{"player 1", [](Ovak3D::GlobalInfo& c) { c.player1Character = nullptr; },
              "No character selected for player 1."},
          Row{"player 2", [](Ovak3D::GlobalInfo& c) { c.player2Character = nullptr; },
              "No character selected for player 2."},
          Row{"stage", [](Ovak3D::GlobalInfo& c) { c.selectedStage = nullptr; }, "No stage selected."}}) {
        SCOPED_TRACE(row.what);
        auto config = QuietHub();
        // The selection is broken after QuietHub, which would otherwise fill it in again.
        row.breakIt(*config);
        // Capturing starts once the hub is up, so that lines from its start don't enter the count.
        Log::Capture log;
        Ovak::_StartGame(0);
        EXPECT_TRUE(log.Contains(row.line, Log::Level::Error));
        EXPECT_EQ(BattleErrors(log), 1u);
        EXPECT_FALSE(Ovak::p1ControlsScript || Ovak::p2ControlsScript);
        EXPECT_TRUE(Ovak::GameEngine) << "the battle root stays";
        TearDown();
        SetUp();
    }

    auto config = QuietHub();
    // Player 1 is complete and only player 2 lacks a model, which shows that one failing side
    // takes the other with it.
    config->player2Character->characterPrefab = nullptr;
    Log::Capture log;
    Ovak::_StartGame(0);
    EXPECT_TRUE(log.Contains("Character prefab for Player2 not found.", Log::Level::Error));
    EXPECT_FALSE(Ovak::p1ControlsScript || Ovak::p2ControlsScript) << "nobody to fight: no fighter stays";
    EXPECT_FALSE(Platform::Find("Game/Player1") || Platform::Find("Game/Player2"));
    EXPECT_FALSE(Ovak::MatchManager);
    // 200 ticks are over 3 s, well past the moment the fight would have opened, so anything left
    // half built would have had time to log more errors.
    Ticks(200);
    EXPECT_EQ(BattleErrors(log), 1u) << "and nothing fails frame after frame";
}

// These faults lie in the deployment options and are met in the hub's first tick, before a battle
// root exists. That is why GameEngine is null here, while a broken selection passed to _StartGame
// leaves the root standing.
TEST_F(Builder, DeploymentIndicesOutOfRangeAreOneLineAndNoBattle)
{
    struct Row
    {
        const char* what;
        void (*breakIt)(Ovak3D::DeploymentOptions&);
        const char* line;
    };
    for (const Row& row :
         {Row{"stage", [](Ovak3D::DeploymentOptions& d) { d.selectedStageIndex = 7; }, "stage index 7 is out of range"},
          Row{"characters", [](Ovak3D::DeploymentOptions& d) { d.activeCharacters.resize(1); },
              "two active characters"}}) {
        SCOPED_TRACE(row.what);
        auto config = VersusConfig();
        row.breakIt(config->deploymentOptions);
        // The capture must be open before StartHub, since the error is logged inside it.
        Log::Capture log;
        StartHub(config);
        EXPECT_TRUE(log.Contains(row.line, Log::Level::Error));
        EXPECT_EQ(BattleErrors(log), 1u);
        EXPECT_FALSE(Ovak::GameEngine);
        // No check follows: the hub merely has to survive further frames without a battle.
        Ticks(3);
        TearDown();
        SetUp();
    }
}

// An empty stage list is handled differently from a bad index. The deployment logs its error but
// still sets characters and controllers and starts the game, and the builder then stops with an
// error of its own, so two lines are expected.
TEST_F(Builder, ADeploymentWithoutStagesGoesOnUntilTheBuilderFindsNoStage)
{
    auto config = VersusConfig(CharacterInputSource::RandomAI, CharacterInputSource::Dummy);
    config->stages.clear();
    Log::Capture log;
    StartHub(config);
    EXPECT_TRUE(log.Contains("No stage found.", Log::Level::Error));
    EXPECT_EQ(Ovak::config->player1Character, config->deploymentOptions.activeCharacters[0]);
    EXPECT_EQ(Ovak::config->player2Character, config->deploymentOptions.activeCharacters[1]);
    EXPECT_TRUE(Ovak::GetCPU(1) && Ovak::GetCPU(2)) << "the controllers are deployed all the same";
    EXPECT_TRUE(log.Contains("No stage selected.", Log::Level::Error)) << "the start went on to the builder";
    EXPECT_FALSE(Ovak::p1ControlsScript || Ovak::MatchManager);
    Ticks(3);
}

// The replay controls appear when the mode is training or when they aren't limited to training.
// Versus with the limit is therefore the one row without them. The same rows show that the
// training life setting of 50 percent turns a life of 100 into 50 in training and leaves it at 100
// in versus.
TEST_F(Builder, TrainingTakesItsMeterSettingsAndTheReplayToolShowsItsControlsOnlyWhereAllowed)
{
    struct Row
    {
        Ovak3D::GameMode mode;
        bool onlyInTraining;
        bool controls;
    };
    for (const Row& row :
         {Row{Ovak3D::GameMode::TrainingMode, true, true}, Row{Ovak3D::GameMode::VersusMode, true, false},
          Row{Ovak3D::GameMode::VersusMode, false, true}}) {
        SCOPED_TRACE(testing::Message() << Reflect::EnumName(row.mode) << " only in training " << row.onlyInTraining);
        auto config = QuietHub();
        // The template is called Replay but the object built from it must be called ReplayTools,
        // so the builder does the naming.
        config->gameGUI.replayTools = TemplateNamed(
            "ui/Replay.json", {{"name", "Replay"}, {"components", nlohmann::json::array({{{"type", "ReplayMode"}}})}});
        config->debugOptions.displayReplayInTraining = row.onlyInTraining;
        // Both tools are switched on in each row, leaving mode and limit as the two things that
        // decide about the controls.
        config->debugOptions.stateTrackerTest = true;
        config->debugOptions.recordMatchTools = true;
        config->trainingModeOptions.p1Settings.lifeInfo.maxPercentage = 50;
        // QuietHub starts no mode, so the mode is set by hand, and before the build that reads it.
        Ovak::gameMode = row.mode;
        Ovak::_StartGame(0);
        ASSERT_TRUE(Ovak::ReplayMode);
        EXPECT_EQ(Ovak::ReplayMode->gameObject().name, "ReplayTools");
        EXPECT_EQ(Ovak::ReplayMode->enableStateTrackerControls, row.controls);
        EXPECT_EQ(Ovak::ReplayMode->enableRecordingControls, row.controls);
        const bool training = row.mode == Ovak3D::GameMode::TrainingMode;
        EXPECT_EQ(P1().lifeInfo.currentValue, Fix64(training ? 50 : 100)) << "training clamps life to its band";
        TearDown();
        SetUp();
    }
}

// The warm-up runs without a battle. Two hit types share one template object, so three settings
// must give two copies.
TEST_F(Builder, TheWarmUpCopiesEachEffectOnceOffStageForItsTime)
{
    auto config = QuietHub();
    auto spark = TemplateNamed("effects/Spark.json", {{"name", "Spark"}});
    config->hitOptions.weakHit.hitParticle = spark;
    config->hitOptions.heavyHit.hitParticle = spark;
    config->groundBounceOptions.bouncePrefab = TemplateNamed("effects/Guard.json", {{"name", "Guard"}});
    Ovak::PreloadBattle(0.5f);
    std::vector<Platform::SceneObject*> copies;
    for (Platform::SceneObject* root : Platform::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->name == "Spark" || root->name == "Guard")
            copies.push_back(root);
    ASSERT_EQ(copies.size(), 2u) << "one spark although two hits name it, and the bounce";
    EXPECT_EQ(copies[0]->transform().position(), glm::vec3(-999, -999, 0));
    EXPECT_TRUE(Ovak::memoryDump.empty());
    // Half a second is 30 steps; 40 leave a margin. The scene is searched again afterwards because
    // the pointers in `copies` may belong to destroyed objects by now.
    Ticks(40); // 0.5 s of game time
    for (Platform::SceneObject* root : Platform::SceneManager::GetActiveScene()->GetRootGameObjects())
        EXPECT_NE(root->name, "Spark");
}

TEST_F(Builder, RestartingAMatchBuildsAFreshBattle)
{
    QuietHub();
    Ovak::_StartGame(0);
    // A Ref turns false once its object is destroyed, so it can be tested after the restart where
    // a plain pointer could not.
    Platform::Ref<ControlsScript> before = Ovak::p1ControlsScript;
    // 100 ticks bring the first battle into its fight, so the restart replaces a match in
    // progress. The new one is checked without another tick, which means RestartMatch has to build
    // it before it returns.
    Ticks(100);
    Ovak::RestartMatch();
    EXPECT_FALSE(before) << "the old battle is gone";
    ASSERT_TRUE(Ovak::p1ControlsScript);
    EXPECT_EQ(Ovak::MatchManager->currentRound, 1);
    EXPECT_FALSE(Ovak::IsPaused());
}

// The server plays in seat 1 and the client in seat 2. player1AI is set on both sides, yet a
// computer player may appear on the server alone, because on the client seat 1 belongs to the
// remote player.
TEST_F(Builder, ANetworkGameSeatsTheServerAsPlayerOneAndGivesTheComputerOnlyTheServersFirstPlayer)
{
    for (const bool server : {true, false}) {
        SCOPED_TRACE(server ? "server" : "client");
        auto config = QuietHub();
        config->networkOptions.player1AI = true;
        Ovak::StartNetworkGame(server, true);
        EXPECT_EQ(Ovak::localPlayerController->player(), server ? 1 : 2);
        EXPECT_EQ(Ovak::remotePlayerController->player(), server ? 2 : 1);
        // The local player uses the human controller of p1Controller in either seat, so a client
        // sitting in seat 2 still plays with the first player's controls.
        EXPECT_EQ(Ovak::localPlayerController->humanController(), Ovak::p1Controller->humanController());
        EXPECT_EQ(Ovak::gameMode, Ovak3D::GameMode::NetworkGame);
        EXPECT_TRUE(Ovak::ConnectionHandler);
        EXPECT_EQ(Ovak::GetCPU(1), server);
        EXPECT_FALSE(Ovak::GetCPU(2));
        EXPECT_TRUE(Ovak::p1ControlsScript) << "started at once: the battle is built";
        TearDown();
        SetUp();
    }
}

} // namespace

/*
 * Sets up and drives whole battles for the match tests, with engine, statics, assets and stored
 * settings reset around each one. SetUp points the asset database at the arena data, then a test
 * loads a configuration, changes it if it needs to, and hands it to StartHub or StartFight. From
 * there time passes through Platform::Engine::Tick, one step per call. The end of a game reaches
 * the tests through GameEnded, which fills the record LastGameEnd returns and SetUp empties.
 */
#include "Arena.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Registration.h"
#include "Core/fixtures/Templates.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"

namespace ArenaTest {

namespace {

void GameBegan(Ovak3D::ControlsScript*, Ovak3D::ControlsScript*, Ovak3D::StageOptions*) {}

void GameEnded(Ovak3D::ControlsScript* winner, Ovak3D::ControlsScript* loser)
{
    LastGameEnd().winner = winner;
    LastGameEnd().loser = loser;
    // Counting tells one event from a repeated one, which the two pointers alone could not show.
    ++LastGameEnd().count;
}

void RegisterOnce()
{
    // A static local is initialized once per process, so the types are registered a single time
    // although SetUp runs for each test and again inside tests that loop over cases.
    static const bool registered = [] {
        Platform::RegisterSceneComponents();
        Platform::RegisterRenderComponents();
        Platform::Ui::RegisterComponents();
        Platform::RegisterAnimationComponents();
        Ovak3D::RegisterCoreTypes();
        return true;
    }();
    (void)registered;
}

} // namespace

GameEnd& LastGameEnd()
{
    static GameEnd last;
    return last;
}

void Arena::SetUp()
{
    RegisterOnce();
    Platform::Engine::Reset();
    Ovak::ResetStatics();
    LastGameEnd() = {};
    Platform::AssetDatabase& assets = Platform::AssetDatabase::Main();
    assets.Release();
    assets.ClearOverrides();
    assets.SetRoot(std::filesystem::path(VELLMOR_SOURCE_DIR) / "tests/Core/Match/data");
    // Process id and test name keep test processes running side by side out of each other's
    // settings.
    settingsFolder =
        std::filesystem::temp_directory_path() / ("vellmor-arena-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier process with the same id may have left a folder behind; the test must start
    // without stored settings.
    std::filesystem::remove_all(settingsFolder);
    Platform::StoredSettings::Open(settingsFolder);
}

void Arena::TearDown()
{
    Ovak::ResetStatics();
    Platform::Engine::Reset();
    Platform::AssetDatabase::Main().Release();
    Platform::AssetDatabase::Main().ClearOverrides();
    Platform::StoredSettings::Close();
    std::filesystem::remove_all(settingsFolder);
}

std::shared_ptr<Ovak3D::GlobalInfo> Arena::LoadConfig()
{
    return Platform::AssetDatabase::Main().Load<Ovak3D::GlobalInfo>("config.json");
}

std::shared_ptr<Ovak3D::CharacterInfo> Arena::LoadFighter(const std::string& name)
{
    return Platform::AssetDatabase::Main().Load<Ovak3D::CharacterInfo>("fighters/" + name + ".json");
}

std::shared_ptr<Ovak3D::GlobalInfo> Arena::VersusConfig(Ovak3D::CharacterInputSource p1,
                                                        Ovak3D::CharacterInputSource p2)
{
    auto config = LoadConfig();
    config->deploymentOptions.deploymentType = Ovak3D::DeploymentType::VersusMode;
    config->deploymentOptions.controllers = {p1, p2};
    return config;
}

void Arena::StartHub(const std::shared_ptr<Ovak3D::GlobalInfo>& config)
{
    Platform::SceneObject& camera = Platform::SceneObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Platform::Camera>();
    Platform::SceneObject& object = Platform::SceneObject::Create("Ovak Manager");
    // The object stays inactive while the component is added, so Ovak_Config is in place before
    // the hub is first activated.
    object.SetActive(false);
    object.AddComponent<Ovak>().Ovak_Config = config;
    object.SetActive(true);
    ListenToTheGame();
    Platform::Engine::Tick();
}

void Arena::StartFight(void (*adjust)(Ovak3D::GlobalInfo&))
{
    auto config = VersusConfig();
    if (adjust)
        adjust(*config);
    StartHub(config);
    // At 60 steps a second the fight opens after about 66 steps (0.1 s and then 1 s), so 80 leave
    // some room.
    Ticks(80);
    // A failing ASSERT returns from this helper, not from the test that called it.
    ASSERT_EQ(Ovak::MatchManager->matchState, Ovak3D::MatchState::Fight);
}

void Arena::AddMoves(Ovak3D::CharacterInfo& character, const std::vector<std::shared_ptr<Ovak3D::MoveInfo>>& moves)
{
    // The set is cloned before it grows, so other holders of the loaded set don't see the added
    // moves. The character needs at least one move set reference.
    auto set = Ovak3D::CloneObject::Clone(character.moveSetReferences[0].reference);
    set->attackMoves.insert(set->attackMoves.end(), moves.begin(), moves.end());
    character.moveSetReferences[0].reference = set;
}

std::shared_ptr<Ovak3D::MoveInfo> Arena::Move(const char* name, int32_t totalFrames)
{
    auto move = std::make_shared<Ovak3D::MoveInfo>();
    move->guid = std::string("guid-") + name;
    move->moveName = name;
    move->totalFrames = totalFrames;
    return move;
}

std::shared_ptr<Platform::Template> Arena::TemplateNamed(const std::string& path, const nlohmann::json& tree)
{
    return Fixtures::TemplateOf(path, tree);
}

void Arena::ListenToTheGame()
{
    Ovak::OnGameBegin += GameBegan;
    Ovak::OnGameEnds += GameEnded;
}

void Arena::Ticks(int count)
{
    for (int i = 0; i < count; ++i)
        Platform::Engine::Tick();
}

int Arena::PlayUntilTheGameEnds(int limit)
{
    int played = 0;
    // A result equal to `limit` can mean that the game is still running; 0 means that it wasn't
    // running at the call or that `limit` was not positive.
    while (played < limit && Ovak::gameRunning) {
        Platform::Engine::Tick();
        ++played;
    }
    return played;
}

} // namespace ArenaTest

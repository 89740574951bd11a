// Speed of the fight itself: one simulated frame (the game step's UpdateGameState) of a busy match between two
// shipped fighters with baked hit-box maps, two random opponents trading blows, nothing drawn. Each iteration is
// one frame; a minute of play is measured, so the average covers whole rounds with their openings and ends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Registration.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Effects/ParticleSystemRenderer.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Scripts/GameLayer.h"
#include "Scripts/SceneTypes.h"
#ifdef VELLMOR_BENCH_DEVICES
#include "Devices/Audio/OpenAlOutput.h"
#include "Devices/Gfx/Images.h"
#endif

namespace {

void GameBegan(Ovak3D::ControlsScript*, Ovak3D::ControlsScript*, Ovak3D::StageOptions*) {}

// Moves started, and blows that landed or were blocked, while measuring: the match was busy.
int moves = 0;
int contacts = 0;
void Moved(Ovak3D::MoveInfo* move, Ovak3D::ControlsScript*)
{
    moves += move ? 1 : 0;
}
void Contact(Ovak3D::HitBox*, Ovak3D::MoveInfo*, Ovak3D::Hit*, Ovak3D::ControlsScript*)
{
    ++contacts;
}

// The shipped configuration deployed as a versus match of two random opponents, built and past its opening.
class ShippedFight
{
public:
    ShippedFight()
    {
        static const bool registered = [] {
            Platform::AssetDatabase& assets = Platform::AssetDatabase::Main();
            assets.SetRoot(std::filesystem::path(VELLMOR_SOURCE_DIR) / "assets");
            GameLayer::RegisterSceneTypes();
#ifdef VELLMOR_BENCH_DEVICES
            Devices::RegisterTextureLoaders(assets);
            Devices::RegisterAudioLoader(assets);
#endif
            return true;
        }();
        (void)registered;
        Log::SetInfoEnabled(false);
        Platform::StoredSettings::Open(std::filesystem::temp_directory_path() / "vellmor-bench");
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        GameLayer::ResetStatics();
        // The program's named axes and buttons: both players' controllers read them every rendered frame.
        Platform::Input::SetMap(*Platform::AssetDatabase::Main().Load<Platform::InputMap>("input.json"));

        auto config = Platform::AssetDatabase::Main().Load<Ovak3D::GlobalInfo>("config.json");
        config->deploymentOptions.deploymentType = Ovak3D::DeploymentType::VersusMode;
        config->deploymentOptions.controllers = {Ovak3D::CharacterInputSource::RandomAI,
                                                 Ovak3D::CharacterInputSource::RandomAI};
        config->deploymentOptions.skipLoadingScreen = true;
        // Busy: a fresh decision every few frames, pressing on and attacking at every distance.
        config->aiOptions.inputFrequency = 0.05f;
        Ovak3D::AIDistanceBehaviour everywhere;
        everywhere.proximityRangeEnds = 100;
        everywhere.movingForwardProbability = 0.6f;
        everywhere.movingBackProbability = 0.1f;
        everywhere.jumpingProbability = 0.1f;
        everywhere.crouchProbability = 0.1f;
        everywhere.attackProbability = 0.5f;
        config->aiOptions.distanceBehaviour = {everywhere};
        // Within reach of each other from the start of every round.
        config->roundOptions._p1XPosition = FPLibrary::FPVector(-2, 0, 0);
        config->roundOptions._p2XPosition = FPLibrary::FPVector(2, 0, 0);

        Platform::SceneObject& camera = Platform::SceneObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Platform::Camera>();
        Platform::SceneObject& hub = Platform::SceneObject::Create("Ovak Manager");
        hub.SetActive(false);
        hub.AddComponent<Ovak>().Ovak_Config = config;
        hub.SetActive(true);
        Ovak::OnGameBegin += GameBegan; // as the battle overlay listens, so that the game runs
        Ovak::OnMove += Moved;
        Ovak::OnHit += Contact;
        Ovak::OnBlock += Contact;
        for (int i = 0; i < 180; ++i) // the opening of the first round
            Platform::Engine::Tick();
        // From here the bench steps the game itself; the frame loop only lets the opponents decide.
        Platform::Time::timeScale = 0;
    }
    ~ShippedFight()
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
        Platform::StoredSettings::Close();
    }
    ShippedFight(const ShippedFight&) = delete;
    ShippedFight& operator=(const ShippedFight&) = delete;

    // One rendered frame in which the opponents read their inputs, then the game step's frame, timed alone.
    double Frame()
    {
        Platform::Engine::Tick(1.0 / 60.0);
        const auto start = std::chrono::steady_clock::now();
        Ovak::GameManager->UpdateGameState(Ovak::currentFrame);
        const auto end = std::chrono::steady_clock::now();
        if (!Ovak::gameRunning) // the match is over: a fresh one
            Ovak::_StartGame(0);
        return std::chrono::duration<double>(end - start).count();
    }
};

void FightFrame(benchmark::State& state)
{
    ShippedFight fight;
    moves = contacts = 0;
    for (auto _ : state)
        state.SetIterationTime(fight.Frame());
    state.counters["moves"] = double(moves);
    state.counters["contacts"] = double(contacts);
}
BENCHMARK(FightFrame)->UseManualTime()->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);

} // namespace

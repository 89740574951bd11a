// vellmor_soak: plays seeded matches of the configuration's fighters on its stages, headless and without any
// device, on random and special-move inputs, in each of the three gameplay types in turn. Every frame it checks
// that life and gauges stay in range, that the fighters stay inside the stage and that no error is logged; every
// match must end. With --rollback it also goes back 1 to 10 frames at every frame, simulates them again and
// compares every value of the simulated state with the first run, naming the first field that differs.
//
//     vellmor_soak [--matches 3] [--seed 1] [--rollback] [--round-seconds S] [--assets DIR]
//
// --round-seconds puts S seconds on the round clock instead of the configured time (a short soak).
// The last line is "matches N frames F hash H", H covering every frame's simulated state: it is the same with and
// without --rollback. Exit status 0 when every match was sound, 1 on a failure, 2 on bad options or data.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Registration.h"
#include "Platform/Animation/Model.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Effects/ParticleSystemRenderer.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Scripts/GameLayer.h"
#include "Scripts/SceneTypes.h"
#include "Soak.h"
#include "UI_Templates/Registration.h"

namespace {

using namespace Ovak3D;

const GameplayType kGameplayTypes[] = {GameplayType::_2DFighter, GameplayType::_3DFighter, GameplayType::_3DArena};

struct Options
{
    int matches = 3;
    uint64_t seed = 1;
    bool rollback = false;
    int roundSeconds = 0; // 0: the configured round time
    bool trace = false;
    int only = 0; // plays only this match (1-based) of the cycle; 0: all
    std::filesystem::path assets;
};

// What the hub's events tell about the match being played.
struct Watch
{
    bool began = false;
    bool ended = false;
    int ticksRunning = 0;
    Platform::Ref<DummyInputController> hands[2];
} watch;

void OnGameEnds(ControlsScript*, ControlsScript*)
{
    watch.ended = true;
}

// Both players are played through sources that read no device: the soak writes their inputs.
void OnGameBegin(ControlsScript*, ControlsScript*, StageOptions*)
{
    watch.began = true;
    for (int p = 1; p <= 2; ++p) {
        Ovak::SetCPU(p, false);
        OvakController* controller = Ovak::GetController(p);
        if (!controller)
            continue; // a battle that could not be built; its error line fails the match
        Platform::SceneObject& object = Platform::SceneObject::Create("Soak hands " + std::to_string(p));
        auto& source = object.AddComponent<DummyInputController>();
        controller->SetHumanController(&source);
        watch.hands[p - 1] = Platform::Ref<DummyInputController>(&source);
    }
}

class Runner
{
public:
    explicit Runner(const Options& options) : options(options)
    {
        database.SetRoot(options.assets);
        Platform::RegisterModelLoaders(database);
        Platform::RegisterTemplateLoader(database);
        config = database.Load<GlobalInfo>("config.json");
        Reflect::ReadJsonText(inputMap, database.ReadText("input.json"), {"input.json"});
        if (config->stages.empty())
            throw std::runtime_error("the configuration has no stage");
        for (const std::shared_ptr<CharacterInfo>& character : config->characters)
            if (character)
                fighters.push_back(character);
        if (fighters.empty())
            throw std::runtime_error("the configuration has no fighter");
    }

    // Plays match `m`; returns its failure, if any. Frames and hash add up in `watcher`.
    std::optional<std::string> Play(int m, Soak::Watcher& watcher)
    {
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Platform::Input::SetMap(inputMap);
        GameLayer::RegisterSceneTypes();

        Soak::Dice dice(options.seed * 1000003u + uint64_t(m));
        auto matchConfig = std::make_shared<GlobalInfo>(CloneObject::Clone(*config));
        matchConfig->gameplayType = kGameplayTypes[m % 3];
        if (options.roundSeconds > 0)
            matchConfig->roundOptions._timer = options.roundSeconds;
        std::shared_ptr<CharacterInfo> characters[2];
        for (auto& character : characters)
            character = std::make_shared<CharacterInfo>(
                CloneObject::Clone(*fighters[size_t(dice.Below(int32_t(fighters.size())))]));
        matchConfig->player1Character = characters[0];
        matchConfig->player2Character = characters[1];
        matchConfig->selectedStage = matchConfig->stages[size_t(dice.Below(int32_t(matchConfig->stages.size())))];
        matchConfig->deploymentOptions.deploymentType = DeploymentType::VersusMode;
        matchConfig->deploymentOptions.skipLoadingScreen = true;
        matchConfig->deploymentOptions.activeCharacters = {characters[0], characters[1]};
        matchConfig->deploymentOptions.controllers = {CharacterInputSource::Player, CharacterInputSource::Player};
        description = characters[0]->characterName + " against " + characters[1]->characterName + " on " +
                      matchConfig->selectedStage->stageName + ", " + Reflect::EnumName(matchConfig->gameplayType);

        watch = Watch();
        Ovak::OnGameEnds.Subscribe(&OnGameEnds);
        Ovak::OnGameBegin.Subscribe(&OnGameBegin);
        Platform::SceneObject::Create("Main Camera").AddComponent<Platform::Camera>(); // the hub's audio sits on it
        Platform::SceneObject& object = Platform::SceneObject::Create("Ovak Manager");
        object.SetActive(false);
        object.AddComponent<Ovak>().Ovak_Config = matchConfig;
        object.SetActive(true);

        // A configuration without a battle overlay is told so once per battle; that is not a fault of the fight.
        const bool noOverlay = !matchConfig->gameGUI.battleGUI;
        std::optional<std::string> error;
        const int listener = Log::AddListener([&](Log::Level level, std::string_view text) {
            if (noOverlay && text.rfind("Battle GUI not found!", 0) == 0)
                return;
            if (level == Log::Level::Error && !error)
                error = "an error was logged: " + std::string(text);
        });
        const std::optional<std::string> failure = Fight(*matchConfig, dice.Next(), watcher, error);
        Log::RemoveListener(listener);
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        return failure;
    }

    std::string description;

private:
    std::optional<std::string> Fight(const GlobalInfo& matchConfig, uint64_t seed, Soak::Watcher& watcher,
                                     const std::optional<std::string>& error)
    {
        Soak::Hands hands[2] = {Soak::Hands(seed), Soak::Hands(seed ^ 0x5bd1e995u)};
        watcher.Forget();
        // Three rounds of the full clock with their intros and ends, twice over, is more than any match lasts.
        const int64_t limit = int64_t(matchConfig.fps) * 99 * 3 * 2;
        for (int64_t tick = 0; tick < limit && !watch.ended; ++tick) {
            if (error)
                return error;
            // The battle's components take their first step (Start) in the tick after they were made: the
            // fight is watched from the tick after that.
            if (watch.began && Ovak::gameRunning && ++watch.ticksRunning > 2) {
                if (auto fault = watcher.Frame())
                    return fault;
                for (int p = 0; p < 2; ++p)
                    if (DummyInputController* source = watch.hands[p].Get())
                        source->SetInput(hands[p].Next(Ovak::GetControlsScript(p + 1), *source));
            }
            Platform::Engine::Tick();
            if (tick == 60 * 30 && !watch.began)
                return std::string("the battle did not begin within 30 seconds");
        }
        if (error)
            return error;
        if (!watch.ended)
            return std::string("the match did not end within ") + std::to_string(limit) + " frames";
        return std::nullopt;
    }

    const Options& options;
    Platform::AssetDatabase& database = Platform::AssetDatabase::Main(); // the hub loads stages through it
    std::shared_ptr<GlobalInfo> config;
    std::vector<std::shared_ptr<CharacterInfo>> fighters; // the configuration's, in its order
    Platform::InputMap inputMap;
};

std::optional<Options> Parse(int argc, char** argv)
{
    Options o;
    const char* source = std::getenv("VELLMOR_SOURCE_DIR");
    o.assets = std::filesystem::path(source ? source : VELLMOR_SOURCE_DIR) / "assets";
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--rollback")
            o.rollback = true;
        else if (flag == "--matches" && hasValue)
            o.matches = std::atoi(argv[++i]);
        else if (flag == "--seed" && hasValue)
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (flag == "--trace")
            o.trace = true;
        else if (flag == "--only" && hasValue)
            o.only = std::atoi(argv[++i]);
        else if (flag == "--round-seconds" && hasValue)
            o.roundSeconds = std::atoi(argv[++i]);
        else if (flag == "--assets" && hasValue)
            o.assets = argv[++i];
        else
            return std::nullopt;
    }
    if (o.matches < 1)
        return std::nullopt;
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: vellmor_soak [--matches N] [--seed S] [--rollback] [--round-seconds S] [--assets DIR]\n");
        return 2;
    }
    const auto settings = std::filesystem::temp_directory_path() / ("vellmor-soak-" + std::to_string(getpid()));
    Platform::StoredSettings::Open(settings);
    int failures = 0;
    Soak::Watcher watcher(options->rollback, options->seed,
                          [](int64_t frame) { GameManager().UpdateGameState(frame); });
    try {
        Runner runner(*options);
        watcher.trace = options->trace;
        for (int m = 0; m < options->matches; ++m) {
            if (options->only && m + 1 != options->only)
                continue;
            const std::optional<std::string> failure = runner.Play(m, watcher);
            if (failure) {
                ++failures;
                std::fprintf(stderr, "soak: match %d (%s): %s\n", m + 1, runner.description.c_str(), failure->c_str());
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: a match can't be played: %s\n", e.what());
        Platform::StoredSettings::Close();
        std::filesystem::remove_all(settings);
        return 2;
    }
    Platform::StoredSettings::Close();
    std::filesystem::remove_all(settings);
    if (options->rollback)
        std::printf("rollbacks %" PRId64 " frames simulated again %" PRId64 "\n", watcher.rollbacks,
                    watcher.resimulated);
    std::printf("matches %d frames %" PRId64 " hash %016" PRIx64 "\n", options->matches, watcher.frames, watcher.hash);
    return failures ? 1 : 0;
}

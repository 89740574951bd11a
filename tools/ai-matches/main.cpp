// ai-matches: plays seeded computer-against-computer matches headless, on the shipped configuration, fighters and
// instruction sets, and tabulates who wins. A pairing sets two opponents against each other, each a level (its
// values go into that side's own instruction sets, since the difficulty setting is global) or the random opponent;
// every fighter of the configuration meets every fighter and the sides are swapped on every other match.
//
//     ai-matches [--matches 200] [--seed 1] [--offset 0] [--pairing NAME]... [--only FIGHTER] [--assets DIR]
//
// --offset starts at that match of the cycle (so that shards run side by side: tools/ai-matches/run.sh); besides
// the table, "count" lines give the raw numbers for adding shards up. --only plays just the matches of the cycle
// that the fighter takes part in (for tuning one fighter; the bounds then speak of those matches alone). A fighter is
// named by the last part of its guid ("fighter-sefa" is sefa).
// Pairings: hard-random (Hard against the random opponent), impossible-veryeasy, normal (Normal against Normal).
// Each is also reported per fighter: the first side's wins by its fighter, at Normal every fighter's wins in the
// matches between two different fighters. Exit status 0 when every figure is within its bound, 1 when one is not, 2
// when a match can't be played. AI_MATCHES_MOVES=1 adds, for every move played, how often it was started, struck,
// was blocked and was parried ("move" lines), and AI_MATCHES_TRACE=N prints both sides every N frames.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Core/AI/Fuzzy/Runtime/RuleBasedAI.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/MoveSetScript.h"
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
#include "UI_Templates/Registration.h"

namespace {

using namespace Ovak3D;

constexpr const char* kRandom = "Random";

// One side of a match: a fighter and a difficulty level, or the random opponent.
struct Side
{
    std::string fighter;
    std::string level;
};

struct Tally
{
    int matches = 0, wins = 0, losses = 0, draws = 0;
    double Rate() const { return matches ? double(wins) / matches : 0; }
};

// Per move name: how often it was started, struck, was blocked and was parried.
struct MoveCount
{
    int started = 0, struck = 0, blocked = 0, parried = 0;
};
std::map<std::string, MoveCount> moveCounts;

struct MatchResult
{
    int winner = 0; // 1 or 2; 0 for a draw or a match that did not end
    int rounds = 0;
    int timeOvers = 0;
};

// What the hub's events tell about the match being played.
struct Watch
{
    MatchResult result;
    bool began = false;
    bool ended = false;
    uint32_t seed = 0;
    std::shared_ptr<AIInfo> sets[2]; // each side's first set
    bool random[2] = {};
} watch;

void OnRoundEnds(ControlsScript*, ControlsScript*)
{
    ++watch.result.rounds;
}
void OnTimeOver()
{
    ++watch.result.timeOvers;
}
void OnMove(MoveInfo* move, ControlsScript*)
{
    if (move)
        ++moveCounts[move->moveName].started;
}
void OnHit(HitBox*, MoveInfo* move, Hit*, ControlsScript*)
{
    if (move)
        ++moveCounts[move->moveName].struck;
}
void OnBlock(HitBox*, MoveInfo* move, Hit*, ControlsScript*)
{
    if (move)
        ++moveCounts[move->moveName].blocked;
}
void OnParry(HitBox*, MoveInfo* move, Hit*, ControlsScript*)
{
    if (move)
        ++moveCounts[move->moveName].parried;
}
void OnGameEnds(ControlsScript* winner, ControlsScript*)
{
    watch.result.winner = winner ? winner->playerNum : 0;
    watch.ended = true;
}

// Each side gets its source once the fighters stand: the rule-based opponent with its level's sets (and its frames
// built), or the random one. The seed moves the frame count on which the platform's draws are based, so each seed
// plays a match of its own.
void OnGameBegin(ControlsScript* player1, ControlsScript* player2, StageOptions* stage)
{
    watch.began = true;
    Ovak::currentFrame += int64_t(watch.seed) * 7919;
    for (int p = 1; p <= 2; ++p) {
        Ovak::SetCPU(p, true);
        if (watch.random[p - 1]) {
            Ovak::SetRandomAI(p);
            continue;
        }
        Ovak::SetFuzzyAI(p, watch.sets[p - 1]);
        if (auto* ai = dynamic_cast<RuleBasedAI*>((p == 1 ? Ovak::p1FuzzyAI : Ovak::p2FuzzyAI).Get()))
            ai->OnGameBegin(player1, player2, stage);
    }
}

class Runner
{
public:
    explicit Runner(const std::filesystem::path& assets)
    {
        database.SetRoot(assets);
        Platform::RegisterModelLoaders(database);
        Platform::RegisterTemplateLoader(database);
        config = database.Load<GlobalInfo>("config.json");
        // The human sources still read their keys while the computer plays.
        Platform::InputMap map;
        Reflect::ReadJsonText(map, database.ReadText("input.json"), {"input.json"});
        inputMap = map;
        for (const std::shared_ptr<CharacterInfo>& character : config->characters)
            if (character) {
                const std::string& guid = character->guid;
                fighters.emplace_back(guid.substr(guid.find('-') + 1), character);
            }
        if (fighters.empty())
            throw std::runtime_error("the configuration has no fighter");
        for (const char* level : {"VeryEasy", "Easy", "Normal", "Hard", "VeryHard", "Impossible"})
            levels[level] = database.Load<AIDifficultySettings>(std::string("ai/difficulty/") + level + ".json");
    }

    // One match; `a` plays player 1 unless `swapped`.
    MatchResult Play(const Side& a, const Side& b, bool swapped, uint32_t seed)
    {
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Platform::Input::SetMap(inputMap);
        GameLayer::RegisterSceneTypes();

        const Side& p1 = swapped ? b : a;
        const Side& p2 = swapped ? a : b;
        auto matchConfig = std::make_shared<GlobalInfo>(CloneObject::Clone(*config));
        matchConfig->aiOptions.engine = AIEngine::FuzzyAI;
        matchConfig->aiOptions.difficultySettings.clear(); // each side's level is in its own sets
        matchConfig->aiOptions.selectedDifficulty = nullptr;
        if (matchConfig->aiOptions.distanceBehaviour.empty()) {
            AIDistanceBehaviour anywhere; // the random opponent needs a table to press anything
            anywhere.proximityRangeEnds = 100;
            anywhere.movingForwardProbability = 0.5f;
            anywhere.movingBackProbability = 0.3f;
            anywhere.jumpingProbability = 0.1f;
            anywhere.crouchProbability = 0.2f;
            anywhere.attackProbability = 0.4f;
            matchConfig->aiOptions.distanceBehaviour = {anywhere};
        }
        watch = Watch();
        watch.seed = seed;
        const Side* sides[2] = {&p1, &p2};
        std::shared_ptr<CharacterInfo> characters[2];
        for (int i = 0; i < 2; ++i) {
            characters[i] = Character(*sides[i]);
            watch.random[i] = sides[i]->level == kRandom;
            if (!watch.random[i] && !characters[i]->aiInstructionsSet.empty())
                watch.sets[i] = characters[i]->aiInstructionsSet.front().aiInfo;
        }
        matchConfig->player1Character = characters[0];
        matchConfig->player2Character = characters[1];
        if (!matchConfig->stages.empty())
            matchConfig->selectedStage = matchConfig->stages[seed % matchConfig->stages.size()];
        matchConfig->deploymentOptions.deploymentType = DeploymentType::VersusMode;
        matchConfig->deploymentOptions.skipLoadingScreen = true;
        matchConfig->deploymentOptions.activeCharacters = {characters[0], characters[1]};
        matchConfig->deploymentOptions.controllers = {CharacterInputSource::FuzzyAI, CharacterInputSource::FuzzyAI};

        Ovak::OnRoundEnds.Subscribe(&OnRoundEnds);
        Ovak::OnTimeOver.Subscribe(&OnTimeOver);
        Ovak::OnGameEnds.Subscribe(&OnGameEnds);
        Ovak::OnGameBegin.Subscribe(&OnGameBegin);
        if (countMoves) {
            Ovak::OnMove.Subscribe(&OnMove);
            Ovak::OnHit.Subscribe(&OnHit);
            Ovak::OnBlock.Subscribe(&OnBlock);
            Ovak::OnParry.Subscribe(&OnParry);
        }
        Platform::SceneObject::Create("Main Camera").AddComponent<Platform::Camera>(); // the hub's audio sits on it
        Platform::SceneObject& object = Platform::SceneObject::Create("Ovak Manager");
        object.SetActive(false);
        object.AddComponent<Ovak>().Ovak_Config = matchConfig;
        object.SetActive(true);

        // Three rounds of the full clock with their intros and ends, twice over, is more than any match lasts.
        const int64_t limit = int64_t(matchConfig->fps) * 99 * 3 * 2;
        // AI_MATCHES_TRACE=N prints the state of both sides every N frames (30 when N is not a number).
        const char* traceEvery = std::getenv("AI_MATCHES_TRACE");
        const int64_t every = !traceEvery ? 0 : std::atoll(traceEvery) > 0 ? std::atoll(traceEvery) : 30;
        const bool trace = every > 0;
        for (int64_t frame = 0; frame < limit && !watch.ended; ++frame) {
            Platform::Engine::Tick();
            if (trace && frame % every == 0)
                Trace(frame);
            if (frame == 60 * 30 && !watch.began)
                throw std::runtime_error("the battle did not begin within 30 seconds");
        }
        MatchResult result = watch.result;
        if (swapped && result.winner)
            result.winner = 3 - result.winner;
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        return result;
    }

private:
    static void Trace(int64_t frame)
    {
        std::string line = std::to_string(frame);
        for (int p = 1; p <= 2; ++p) {
            const ControlsScript* c = Ovak::GetControlsScript(p);
            if (!c)
                continue;
            const auto* ai = dynamic_cast<const RuleBasedAI*>((p == 1 ? Ovak::p1FuzzyAI : Ovak::p2FuzzyAI).Get());
            OvakController* controller = Ovak::GetController(p);
            line += " | P" + std::to_string(p) + " x=" + std::to_string(float(c->worldTransform._position.x)) +
                    " life=" + std::to_string(float(c->lifeInfo.currentValue)) +
                    " move=" + (c->currentMove ? c->currentMove->moveName : "-") +
                    " state=" + Reflect::EnumName(c->currentState) + "/" + Reflect::EnumName(c->currentSubState) +
                    (c->myMoveSetScript ? std::string("/") + Reflect::EnumName(c->myMoveSetScript->currentCombatStance)
                                        : "") +
                    " cpu=" +
                    (controller && controller->cpuController() ? controller->cpuController()->Type().name : "none") +
                    " ai=" + (ai && ai->inferenceEngine ? "rules" : "none") +
                    " out=" + (ai && ai->aiOutput ? std::to_string(ai->aiOutput->size()) : "-") +
                    " d=" + std::to_string(float(c->normalizedDistance)) + " block=" + (c->isBlocking ? "yes" : "no") +
                    (c->potentialBlock ? "/ready" : "");
            if (controller)
                for (const auto& [reference, event] : controller->inputs())
                    if (reference && event.axisRaw != 0)
                        line += " in:" + reference->inputButtonName + "=" +
                                std::to_string(static_cast<int>(static_cast<float>(event.axisRaw)));
            if (ai)
                for (size_t i = 0; i < std::min<size_t>(3, ai->movements.size()); ++i)
                    line += " [" + ai->movements[i].name + " " + std::to_string(ai->movements[i].weight) + "]";
        }
        std::printf("%s\n", line.c_str());
    }

    // A private copy of the fighter with private copies of its sets, the values of `level` copied into each.
    std::shared_ptr<CharacterInfo> Character(const Side& side) const
    {
        std::shared_ptr<CharacterInfo> shipped;
        for (const auto& [name, character] : fighters)
            if (name == side.fighter)
                shipped = character;
        if (!shipped)
            throw std::runtime_error("no fighter " + side.fighter + " in the configuration");
        auto copy = std::make_shared<CharacterInfo>(CloneObject::Clone(*shipped));
        for (AIInstructionsSet& entry : copy->aiInstructionsSet)
            if (entry.aiInfo)
                entry.aiInfo = std::make_shared<AIInfo>(*entry.aiInfo);
        if (side.level != kRandom)
            ApplyLevel(*copy, *levels.at(side.level));
        return copy;
    }

public:
    // Copies a level's values into every set of the fighter's copy.
    static void ApplyLevel(CharacterInfo& character, const AIDifficultySettings& level)
    {
        for (AIInstructionsSet& entry : character.aiInstructionsSet) {
            if (!entry.aiInfo)
                continue;
            AIAdvancedOptions& o = entry.aiInfo->advancedOptions;
            if (level.overrideTimeBetweenDecisions)
                o.timeBetweenDecisions = level.timeBetweenDecisions;
            if (level.overrideTimeBetweenActions)
                o.timeBetweenActions = level.timeBetweenActions;
            if (level.overrideAggressiveness)
                o.aggressiveness = level.aggressiveness;
            if (level.overrideRuleCompliance)
                o.ruleCompliance = level.ruleCompliance;
            if (level.overrideComboEfficiency)
                o.comboEfficiency = level.comboEfficiency;
        }
    }

    Platform::AssetDatabase& database = Platform::AssetDatabase::Main(); // the hub loads stages through it
    std::shared_ptr<GlobalInfo> config;
    Platform::InputMap inputMap;
    const bool countMoves = std::getenv("AI_MATCHES_MOVES") != nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<CharacterInfo>>>
        fighters; // by name, in the configuration's order
    std::map<std::string, std::shared_ptr<AIDifficultySettings>> levels;
};

struct Options
{
    int matches = 200;
    int offset = 0;
    uint32_t seed = 1;
    std::vector<std::string> pairings;
    std::string only;
    std::filesystem::path assets;
};

Options Parse(int argc, char** argv)
{
    Options o;
    const char* source = std::getenv("VELLMOR_SOURCE_DIR");
    o.assets = std::filesystem::path(source ? source : VELLMOR_SOURCE_DIR) / "assets";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--matches")
            o.matches = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--offset")
            o.offset = std::max(0, std::atoi(argv[i + 1]));
        else if (flag == "--seed")
            o.seed = uint32_t(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--pairing")
            o.pairings.emplace_back(argv[i + 1]);
        else if (flag == "--only")
            o.only = argv[i + 1];
        else if (flag == "--assets")
            o.assets = argv[i + 1];
    }
    if (o.pairings.empty())
        o.pairings = {"hard-random", "impossible-veryeasy", "normal"};
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    const auto settings = std::filesystem::temp_directory_path() / "vellmor-ai-matches";
    Platform::StoredSettings::Open(settings);
    bool withinBounds = true;
    int timeOvers = 0, rounds = 0;
    try {
        Runner runner(options.assets);
        for (const std::string& pairing : options.pairings) {
            std::string first, second;
            if (pairing == "hard-random")
                first = "Hard", second = kRandom;
            else if (pairing == "impossible-veryeasy")
                first = "Impossible", second = "VeryEasy";
            else if (pairing == "normal")
                first = second = "Normal";
            else {
                std::fprintf(stderr, "unknown pairing %s\n", pairing.c_str());
                return 2;
            }
            Tally total;
            std::map<std::string, Tally> byFighter;
            for (int m = options.offset; m < options.offset + options.matches; ++m) {
                const uint32_t seed = options.seed + uint32_t(m);
                // Every fighter against every fighter, sides swapped on every other match.
                const int n = int(runner.fighters.size());
                const int combo = (m / 2) % (n * n);
                const Side a{runner.fighters[size_t(combo / n)].first, first};
                const Side b{runner.fighters[size_t(combo % n)].first, second};
                if (!options.only.empty() && a.fighter != options.only && b.fighter != options.only)
                    continue;
                const MatchResult r = runner.Play(a, b, m % 2 == 1, seed);
                rounds += r.rounds;
                timeOvers += r.timeOvers;
                ++total.matches;
                total.wins += r.winner == 1;
                total.losses += r.winner == 2;
                total.draws += r.winner == 0;
                if (first != second) {
                    // The first side's wins by its fighter.
                    Tally& ta = byFighter[a.fighter];
                    ++ta.matches;
                    ta.wins += r.winner == 1;
                } else if (a.fighter != b.fighter) {
                    Tally& ta = byFighter[a.fighter];
                    Tally& tb = byFighter[b.fighter];
                    ++ta.matches, ++tb.matches;
                    ta.wins += r.winner == 1, tb.wins += r.winner == 2;
                }
            }
            std::printf("count %s %d %d %d %d\n", pairing.c_str(), total.matches, total.wins, total.losses,
                        total.draws);
            for (const auto& [fighter, t] : byFighter)
                std::printf("count %s:%s %d %d 0 0\n", pairing.c_str(), fighter.c_str(), t.matches, t.wins);
            std::printf("%-22s %5d matches  %s %5.1f%%  %s %5.1f%%  draws %d\n", pairing.c_str(), total.matches,
                        first.c_str(), 100.0 * total.wins / total.matches, second.c_str(),
                        100.0 * total.losses / total.matches, total.draws);
            if (pairing == "hard-random")
                withinBounds &= total.Rate() >= 0.85;
            if (pairing == "impossible-veryeasy")
                withinBounds &= total.Rate() >= 0.75;
            for (const auto& [fighter, t] : byFighter) {
                std::printf("    %-8s %5d matches  wins %5.1f%%\n", fighter.c_str(), t.matches, 100.0 * t.Rate());
                if (pairing == "normal")
                    withinBounds &= t.Rate() >= 0.35 && t.Rate() <= 0.65;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ai-matches: a match can't be played: %s\n", e.what());
        Platform::StoredSettings::Close();
        return 2;
    }
    for (const auto& [name, count] : moveCounts)
        std::printf("move %s %d %d %d %d\n", name.c_str(), count.started, count.struck, count.blocked, count.parried);
    std::printf("count rounds %d %d 0 0\n", rounds, timeOvers);
    std::printf("rounds %d, by time-over %d (%.1f%%)\n", rounds, timeOvers, rounds ? 100.0 * timeOvers / rounds : 0);
    withinBounds &= rounds > 0 && timeOvers * 10 < rounds;
    Platform::StoredSettings::Close();
    std::filesystem::remove_all(settings);
    return withinBounds ? 0 : 1;
}

// The instruction sets and difficulty levels shipped in assets/ai: every file loads, and every rule of every set
// is one the inference system can use.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Core/Definitions/Global/AIOptions.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Fuzzy/InferenceSystem.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"

namespace AITest {

using namespace Ovak3D;

namespace {
// Built from a path fixed at compile time, so the tests find the assets whatever directory they
// are started from.
std::filesystem::path Assets()
{
    return std::filesystem::path(VELLMOR_SOURCE_DIR) / "assets";
}
} // namespace

TEST(ShippedSetsTest, EveryFighterHasItsSetsAndEveryRuleIsUsable)
{
    Platform::AssetDatabase database;
    database.SetRoot(Assets());
    for (const char* fighter : {"tovin", "hollis", "nix", "sefa"}) {
        for (const char* behaviour : {"balanced", "aggressive", "defensive"}) {
            const std::string path = std::string("ai/") + fighter + "/" + behaviour + ".json";
            // A new capture for each file keeps the error counts apart. It is created before Load,
            // so errors from reading the file count as well as those from building the system.
            Log::Capture log;
            const auto info = database.Load<AIInfo>(path);
            const auto system = info->GenerateInferenceSystem();
            // The message shows the first captured line; the check for an empty list is needed
            // because the message expression must not index into nothing.
            EXPECT_EQ(log.Count(Log::Level::Error), 0u) << path << ": " << (log.lines.empty() ? "" : log.lines[0].text);
            size_t generated = 0, written = 0, changes = 0;
            // Rule names tell the two kinds apart: the system gives generated rules a fixed
            // prefix, and everything else counts as written. Changing that prefix would move all
            // of them to the written side.
            for (const std::string& name : system->RuleNames())
                (name.starts_with("Generated Rule: ") ? generated : written) += 1;
            // Counts reactions in the asset itself, since the names in the system do not show what
            // a rule concludes on. One behaviour change per set is required.
            for (const AIRule& rule : info->aiRules)
                for (const AIReaction& reaction : rule.reactions)
                    changes += reaction.reactionType == AIReactionType::ChangeBehavior ? 1 : 0;
            EXPECT_GT(generated, 10u) << path;
            EXPECT_GT(written, 10u) << path;
            EXPECT_GE(changes, 1u) << path;
        }
    }
}

TEST(ShippedSetsTest, TheConfigurationPlaysTheRuleBasedOpponentAtSixLevelsWithEveryFightersSets)
{
    // Only the opponent's parts of the configuration and of the fighters are read: the rest loads every model.
    Platform::AssetDatabase database;
    database.SetRoot(Assets());
    const nlohmann::json config = nlohmann::json::parse(database.ReadText("config.json"));
    AIOptions options;
    // The reader takes text, so the aiOptions part is turned back into a string. The database is
    // passed along so that references to other asset files, such as the difficulty settings, can
    // be resolved.
    Reflect::ReadJsonText(options, config.at("aiOptions").dump(), {"config.json", &database});
    EXPECT_EQ(options.engine, AIEngine::FuzzyAI);
    EXPECT_FALSE(options.distanceBehaviour.empty()) << "the random opponent needs its table";
    const auto& settings = options.difficultySettings;
    ASSERT_EQ(settings.size(), 6u);
    // Starting at 2 puts a bound on the first level too: it must decide in less than 2. After that
    // the comparison is strict, so two equal levels fail.
    float previous = 2;
    for (size_t i = 0; i < settings.size(); ++i) {
        ASSERT_NE(settings[i], nullptr);
        // The position in the list has to match the numeric value of the level, so reordering the
        // entries in the configuration breaks this check.
        EXPECT_EQ(static_cast<size_t>(settings[i]->difficultyLevel), i);
        // Both overrides must be on for each level, as the times compared below are meant to be in
        // force.
        EXPECT_TRUE(settings[i]->overrideTimeBetweenDecisions && settings[i]->overrideRuleCompliance);
        EXPECT_LT(settings[i]->timeBetweenDecisions, previous) << "each level decides faster than the one before";
        previous = settings[i]->timeBetweenDecisions;
    }
    ASSERT_EQ(config.at("characters").size(), 4u);
    for (const auto& path : config.at("characters")) {
        const nlohmann::json fighter = nlohmann::json::parse(database.ReadText(path.get<std::string>()));
        std::vector<AIInstructionsSet> sets;
        // Same approach as for the options: just the instruction sets of the fighter are read,
        // with the database resolving the assets they point to.
        Reflect::ReadJsonText(sets, fighter.at("aiInstructionsSet").dump(), {path.get<std::string>(), &database});
        ASSERT_EQ(sets.size(), 3u) << path;
        // The balanced set has to come first in each fighter's list; the order of the other two is
        // not checked.
        EXPECT_EQ(sets[0].behavior, AIBehavior::Balanced) << path;
        for (const AIInstructionsSet& set : sets)
            EXPECT_NE(set.aiInfo, nullptr) << path;
    }
}

} // namespace AITest

// The instruction sets and difficulty levels shipped in assets/ai: every file loads, and every rule of every set
// is one the inference system can use.
#include <gtest/gtest.h>

#include <filesystem>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Core/Definitions/Global/AIOptions.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Fuzzy/InferenceSystem.h"
#include "Platform/Log/Log.h"

namespace AITest {

using namespace Ovak3D;

namespace {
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
            Log::Capture log;
            const auto info = database.Load<AIInfo>(path);
            const auto system = info->GenerateInferenceSystem();
            EXPECT_EQ(log.Count(Log::Level::Error), 0u) << path << ": " << (log.lines.empty() ? "" : log.lines[0].text);
            size_t generated = 0, written = 0, changes = 0;
            for (const std::string& name : system->RuleNames())
                (name.starts_with("Generated Rule: ") ? generated : written) += 1;
            for (const AIRule& rule : info->aiRules)
                for (const AIReaction& reaction : rule.reactions)
                    changes += reaction.reactionType == AIReactionType::ChangeBehavior ? 1 : 0;
            EXPECT_GT(generated, 10u) << path;
            EXPECT_GT(written, 10u) << path;
            EXPECT_GE(changes, 1u) << path;
        }
    }
}

TEST(ShippedSetsTest, AllSixDifficultyLevelsAreConfigured)
{
    Platform::AssetDatabase database;
    database.SetRoot(Assets());
    const char* levels[] = {"VeryEasy", "Easy", "Normal", "Hard", "VeryHard", "Impossible"};
    float previous = 2;
    for (size_t i = 0; i < std::size(levels); ++i) {
        const auto settings = database.Load<AIDifficultySettings>(std::string("ai/difficulty/") + levels[i] + ".json");
        EXPECT_EQ(static_cast<size_t>(settings->difficultyLevel), i);
        EXPECT_TRUE(settings->overrideTimeBetweenDecisions && settings->overrideRuleCompliance) << levels[i];
        EXPECT_LT(settings->timeBetweenDecisions, previous) << "each level decides faster than the one before";
        previous = settings->timeBetweenDecisions;
    }
}

} // namespace AITest

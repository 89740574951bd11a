// The shipped configuration and cast load as the game loads them, and their data keeps the promises of the game:
// a best-of-three 2D fight with blocking, parries and finishers, two players on keys and pads, every fighter's
// moves performable, quick jabs, punishable heavies and hit-box maps for every clip a move set plays.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "App/Cast/Shipped.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Scene/Engine.h"

namespace {

using namespace Ovak3D;
namespace fs = std::filesystem;

// Checks the shipped game data by reading it alone; no scene is built and no frame is run. The
// configuration is loaded once for the whole suite and held in a static pointer that the tests
// share, so a test that changed it would affect those after it. From it the tests walk down
// through characters, move sets and moves to hits and hurt boxes. Scoped traces name the fighter,
// and in places the move, behind a failure inside these nested loops.
class CastDataTest : public ::testing::Test
{
public:
    static void SetUpTestSuite() { config = Shipped::Load(); }
    static void TearDownTestSuite()
    {
        // The suite's own reference goes before the shared release, so this static pointer does
        // not keep the configuration alive past it.
        config.reset();
        Shipped::Release();
    }

    // Moves are compared by pointer, not by content, and keep the order in which they are first
    // met. Sets holding A, B and B, C give A, B, C, so a move shared by two stances is counted and
    // tested once.
    static std::vector<std::shared_ptr<MoveInfo>> AllMoves(const CharacterInfo& character)
    {
        std::vector<std::shared_ptr<MoveInfo>> out;
        for (const MoveSetEntry& entry : character.moveSetReferences)
            for (const auto& move : entry.reference->attackMoves)
                if (std::find(out.begin(), out.end(), move) == out.end())
                    out.push_back(move);
        return out;
    }

    static std::shared_ptr<GlobalInfo> config;
};

std::shared_ptr<GlobalInfo> CastDataTest::config;

TEST_F(CastDataTest, TheConfigurationIsABestOfThree2DFightWithBlocksParriesAndFinishers)
{
    EXPECT_EQ(config->gameplayType, GameplayType::_2DFighter);
    EXPECT_EQ(config->roundOptions.totalRounds, 3);
    EXPECT_TRUE(config->roundOptions.allowFinishingMove);
    EXPECT_EQ(config->blockOptions.blockType, BlockType::HoldBack);
    EXPECT_NE(config->blockOptions.parryType, ParryType::None);
    for (const HitTypeOptions* effect :
         {&config->hitOptions.weakHit, &config->hitOptions.mediumHit, &config->hitOptions.heavyHit,
          &config->hitOptions.crumpleHit, &config->blockOptions.blockHitEffects}) {
        EXPECT_TRUE(effect->hitParticle && effect->hitSound) << "every contact has a spark and a sound";
        EXPECT_GT(effect->_freezingTime, 0) << "and a hit-stop";
        EXPECT_TRUE(effect->shakeCharacterOnHit || effect->shakeCameraOnHit);
    }
    // Pointers to the members let one loop test each entry in place; `*kind` is the entry itself,
    // tested as a bool.
    for (auto* kind :
         {&config->knockDownOptions.air, &config->knockDownOptions.high, &config->knockDownOptions.highLow,
          &config->knockDownOptions.sweep, &config->knockDownOptions.crumple, &config->knockDownOptions.wallbounce})
        EXPECT_TRUE(*kind) << "every kind of knock-down is configured";
    ASSERT_EQ(config->characters.size(), 4u);
    ASSERT_EQ(config->stages.size(), 4u);
    for (const auto& stage : config->stages)
        EXPECT_TRUE(stage->prefab && stage->music) << stage->stageName;
}

TEST_F(CastDataTest, DeploymentNamesTwoFightersAStageAndAControllerForEach)
{
    const DeploymentOptions& d = config->deploymentOptions;
    // An assertion rather than an expectation, because the lines below index entries 0 and 1.
    ASSERT_EQ(d.activeCharacters.size(), 2u);
    EXPECT_EQ(d.activeCharacters[0], config->characters[0]) << "the same objects as the roster";
    EXPECT_EQ(d.activeCharacters[1], config->characters[1]);
    EXPECT_EQ(d.controllers.size(), 2u);
    EXPECT_EQ(d.simpleAIBehaviours.size(), 2u);
    // The cast makes one comparison cover both ends: a negative index turns into a huge unsigned
    // value and fails. With four stages, 3 passes while 4 and -1 fail.
    EXPECT_LT(static_cast<size_t>(d.selectedStageIndex), config->stages.size());
}

TEST_F(CastDataTest, BothPlayersInputsAreNamedInTheInputManager)
{
    // Read from the source tree, not through the asset database. If the file cannot be opened, the
    // parse throws and the test fails.
    std::ifstream file(fs::path(VELLMOR_SOURCE_DIR) / "assets/input.json");
    const nlohmann::json input = nlohmann::json::parse(file);
    std::set<std::string> names;
    for (const auto& axis : input["axes"])
        names.insert(axis["name"].get<std::string>());
    for (const auto* list : {&config->player1_Inputs, &config->player2_Inputs}) {
        // Made anew for each player, so a role bound only for player one cannot satisfy the check
        // for player two.
        std::set<ButtonPress> roles;
        for (const auto& reference : *list) {
            EXPECT_TRUE(names.count(reference->inputButtonName)) << reference->inputButtonName;
            roles.insert(reference->engineRelatedButton);
        }
        for (ButtonPress role :
             {ButtonPress::Forward, ButtonPress::Up, ButtonPress::Button1, ButtonPress::Button2, ButtonPress::Button3,
              ButtonPress::Button4, ButtonPress::Button5, ButtonPress::Button6})
            EXPECT_TRUE(roles.count(role)) << Reflect::EnumName(role);
    }
}

TEST_F(CastDataTest, EveryFighterHasItsMovesWithClipsAndMaps)
{
    for (const auto& character : config->characters) {
        SCOPED_TRACE(character->characterName);
        EXPECT_TRUE(character->characterPrefab);
        EXPECT_TRUE(character->profilePictureSmall && character->profilePictureBig);
        // Guards the `[0]` on the next line. A failed assertion leaves the whole test, so the
        // fighters after this one are not checked either.
        ASSERT_FALSE(character->alternativeCostumes.empty());
        EXPECT_TRUE(character->alternativeCostumes[0].prefab);
        ASSERT_FALSE(character->moveSetReferences.empty());
        const auto moves = AllMoves(*character);
        int attacks = 0;
        for (const auto& move : moves) {
            SCOPED_TRACE(move->moveName);
            EXPECT_TRUE(move->animData.clip) << "the move plays a clip of the model";
            // Moves without default buttons are exempt, as they have no button press to be
            // performed from.
            if (!move->defaultInputs.buttonExecution.empty()) {
                EXPECT_FALSE(move->simulatedInputs.empty()) << "the move can be performed from its listed inputs";
            }
            // Counts moves, not hits: a move with three hits adds one, and so does a move that
            // only throws a projectile.
            if (!move->hits.empty() || !move->projectiles.empty())
                ++attacks;
            for (const Hit& hit : move->hits) {
                // The last active frame may be the move's last frame: an end of 30 in a move of 30
                // frames passes, 31 fails.
                EXPECT_LE(hit.activeFramesEnds, move->totalFrames);
                EXPECT_FALSE(hit.hurtBoxes.empty());
            }
        }
        EXPECT_GE(attacks, 14);
        // Goes by move set instead of the merged list, because each set has its own map file. A
        // move shared by two sets must be mapped in both.
        for (const MoveSetEntry& entry : character->moveSetReferences) {
            ASSERT_TRUE(entry.reference->AM_File);
            // Parts are merged over all frames of a clip, so a part baked in a single frame counts
            // as mapped for the whole clip.
            std::map<std::string, std::set<BodyPart>> mapped; // the body parts baked for each clip
            for (const AnimationMaps& maps : entry.reference->AM_File->animationMaps)
                for (const AnimationMap& frame : maps.animationMaps)
                    for (const HitBoxMap& box : frame.hitBoxMaps)
                        mapped[maps.id].insert(box.bodyPart);
            for (const auto& move : entry.reference->attackMoves) {
                // Must come before the `mapped[move->guid]` lookups below, which insert an empty
                // entry for an unknown guid and would make this count succeed.
                EXPECT_TRUE(mapped.count(move->guid)) << move->guid << " has hit-box maps";
                // A blow strikes from where its limb (or weapon) is baked, never from a part the maps lack.
                for (const Hit& hit : move->hits)
                    for (const HurtBox& hurt : hit.hurtBoxes)
                        EXPECT_TRUE(mapped[move->guid].count(hurt.bodyPart))
                            << move->guid << " strikes with " << Reflect::EnumName(hurt.bodyPart);
            }
            // The idle clip's id starts with the stance's numeric value, so a stance of value 1
            // needs "1_Idle_0". Renumbering the enum would break the match with maps already
            // baked.
            EXPECT_TRUE(mapped.count(std::to_string(static_cast<int>(entry.reference->combatStance)) + "_Idle_0"));
        }
    }
}

TEST_F(CastDataTest, JabsAreQuickAndHeaviesArePunishableOnBlock)
{
    for (const auto& character : config->characters) {
        SCOPED_TRACE(character->characterName);
        for (const auto& move : AllMoves(*character)) {
            // The empty test has to come first, since it keeps `hits[0]` from being read on a move
            // without hits, such as one that only fires a projectile.
            if (move->hits.empty() || move->hits[0].hitConfirmType != HitConfirmType::Hit)
                continue;
            // Start-up speed is judged by the first hit and safety on block by the last; for a
            // move with one hit both are the same.
            const Hit& first = move->hits.front();
            const Hit& last = move->hits.back();
            // Jabs are found by their exact description text, so rewording it takes a move out of
            // this check.
            if (move->description == "Jab") {
                EXPECT_GE(first.activeFramesBegin, 4);
                EXPECT_LE(first.activeFramesBegin, 6);
            }
            // Frames the attacker still needs after the last active frame, against the defender's block stun.
            const int32_t recovery = move->totalFrames - last.activeFramesEnds;
            // Negative when the attacker recovers after the defender. A move of 40 frames whose
            // last hit ends on 16 has 24 frames of recovery; with a block stun of 15 the advantage
            // is 15 - 24 = -9, which passes the limit below, while a stun of 20 gives -4 and
            // fails.
            const int32_t advantage = static_cast<int32_t>(last.hitStunOnBlock.ToInt()) - recovery;
            // Jumping attacks end when the fighter lands; their advantage is the landing's, not the clip's.
            if (last.hitStrength == HitStrengh::Heavy && !last.unblockable && !move->cancelMoveWhenLanding) {
                EXPECT_LE(advantage, -6) << move->moveName << " is punishable when blocked";
            }
        }
    }
}

} // namespace

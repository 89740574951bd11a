/*
 * Checks what a copy of a definition record owns and what it shares with its source. Records are
 * filled in code or loaded through an AssetDatabase, copied by their own Clone() or by
 * CloneObject, and then one side is changed or the two are compared by address. The first test
 * covers ownership, the second the clearing of run-time state, and the third holds the copy made
 * through a stream against the one made field by field. Loaded assets compared by address must
 * come from one database.
 */
#include <gtest/gtest.h>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Platform/Assets/AssetDatabase.h"

namespace {

using namespace Ovak3D;
using FPLibrary::Fix64;

// Starts from a source directory given at compile time, so the tests find their data whatever the
// working directory is. LoadTest.cpp defines a function of the same name; the unnamed namespace
// keeps the two apart when they are linked together.
std::filesystem::path DataFolder()
{
    return std::filesystem::path(VELLMOR_SOURCE_DIR) / "tests/Core/Definitions/data";
}

TEST(CloneObjectTest, NestedRecordsAndArraysAreCopiedWhileDataAssetsAreShared)
{
    auto kick = std::make_shared<MoveInfo>();
    PhysicsData source;
    source._weight = 120;
    source.moveDamageExceptions = {kick};
    source.gaugeModifiers.resize(1);
    source.gaugeModifiers[0]._moveGaugeGainMultiplier = 2;
    source.gaugeModifiers[0].moveGaugeExceptions = {kick};

    PhysicsData copy = source.Clone();
    EXPECT_EQ(copy._weight, Fix64(120));
    // The copy alone goes from 120 to 90 and from 2 to 3. A source that still reads 120 and 2
    // shows that the nested array has storage of its own.
    copy._weight = 90;
    copy.gaugeModifiers[0]._moveGaugeGainMultiplier = 3;
    EXPECT_EQ(source._weight, Fix64(120));
    EXPECT_EQ(source.gaugeModifiers[0]._moveGaugeGainMultiplier, Fix64(2));
    EXPECT_EQ(copy.moveDamageExceptions.at(0), kick) << "a move is a data asset: the same one in both";
    EXPECT_EQ(copy.gaugeModifiers[0].moveGaugeExceptions.at(0), kick);

    // Optional nested records are copied into records of their own; data assets and resources stay shared.
    GlobalInfo config;
    config.knockDownOptions.air = std::make_shared<SubKnockdownOptions>();
    config.knockDownOptions.air->_standUpTime = 1;
    config.player1Character = std::make_shared<CharacterInfo>();
    auto music = std::make_shared<Platform::AudioClip>();
    config.roundOptions.victoryMusic = music;
    config.stages = {std::make_shared<StageOptions>()};
    config.selectedStage = config.stages[0];
    // The local object is first copy-constructed into a heap one, because a shared_ptr is passed
    // here. The checks compare with config itself, so a pointer handed on unchanged through both
    // steps would fail the EXPECT_NE lines.
    auto configCopy = CloneObject::Clone(std::make_shared<GlobalInfo>(config));
    ASSERT_TRUE(configCopy->knockDownOptions.air);
    EXPECT_NE(configCopy->knockDownOptions.air, config.knockDownOptions.air);
    EXPECT_EQ(configCopy->knockDownOptions.air->_standUpTime, Fix64(1));
    EXPECT_FALSE(configCopy->knockDownOptions.high);
    EXPECT_NE(configCopy->languages.at(0), config.languages.at(0));
    EXPECT_EQ(configCopy->languages.at(0)->ko, "K.O.");
    EXPECT_NE(configCopy->stages.at(0), config.stages.at(0));
    EXPECT_EQ(configCopy->player1Character, config.player1Character);
    EXPECT_EQ(configCopy->roundOptions.victoryMusic, music);

    StageOptions stage;
    stage.stageName = "Dojo";
    stage.rightBoundary = 12;
    StageOptions stageCopy = stage.Clone();
    stageCopy.stageName = "Roof";
    EXPECT_EQ(stage.stageName, "Dojo");
    EXPECT_EQ(stageCopy.rightBoundary, Fix64(12));

    EXPECT_EQ(CloneObject::Clone(std::shared_ptr<MoveInfo>()), nullptr);
}

TEST(CloneObjectTest, APlayedCopyOfAMoveStartsWithItsRunTimeStateClear)
{
    Platform::AssetDatabase database(DataFolder());
    const auto jab = database.Load<MoveInfo>("moves/Jab.json");
    const auto moveSet = database.Load<MoveSetInfo>("moveset.json");

    // The definition as a move in play leaves it.
    jab->currentFrame = 7;
    jab->kill = true;
    jab->currentTick = Fix64(3.25);
    jab->currentFrameData = CurrentFrameData::ActiveFrames;
    // Run-time fields sit beside definition fields at several depths: in the move, in its links
    // and hits, and in a hurt box inside a hit. The values set here have matching checks on the
    // copy, so a new run-time field needs a line in both places.
    jab->frameLinks[0].cancelable = true;
    jab->hits[0].hitCounter = 2;
    jab->hits[0].impactList.emplace_back();
    jab->hits[0].hurtBoxes[0].position = FPLibrary::FPVector(1, 2, 3);
    jab->appliedForces.resize(1);
    jab->appliedForces[0].casted = true;
    jab->armorOptions.hitsTaken = 4;

    const auto copy = CloneObject::Clone(jab);
    ASSERT_NE(copy, jab);
    EXPECT_EQ(copy->moveName, "Jab");
    EXPECT_EQ(copy->totalFrames, 12);
    EXPECT_EQ(copy->simulatedInputs, jab->simulatedInputs);
    EXPECT_EQ(copy->hits.at(0).hurtBoxes.at(0)._radius, Fix64(0.75));
    EXPECT_EQ(copy->frameLinks[0].linkableMoves.at(0), jab) << "links name the shared definitions";
    EXPECT_EQ(copy->frameLinks[0].linkableMoves.at(1), moveSet->attackMoves[1]);
    EXPECT_EQ(copy->currentFrame, 0);
    EXPECT_FALSE(copy->kill);
    EXPECT_EQ(copy->currentTick, Fix64(0));
    EXPECT_EQ(copy->currentFrameData, CurrentFrameData::Any);
    EXPECT_FALSE(copy->frameLinks[0].cancelable);
    EXPECT_EQ(copy->hits[0].hitCounter, 0);
    EXPECT_TRUE(copy->hits[0].impactList.empty());
    EXPECT_EQ(copy->hits[0].hurtBoxes[0].position, FPLibrary::FPVector());
    EXPECT_FALSE(copy->appliedForces.at(0).casted);
    EXPECT_EQ(copy->armorOptions.hitsTaken, 0);

    // The copy's radius becomes 2 and its link list is emptied, yet the source must keep 0.75 and
    // both links: the lists are separate although the moves they name are shared.
    copy->hits[0].hurtBoxes[0]._radius = 2;
    copy->frameLinks[0].linkableMoves.clear();
    EXPECT_EQ(jab->hits[0].hurtBoxes[0]._radius, Fix64(0.75));
    EXPECT_EQ(jab->frameLinks[0].linkableMoves.size(), 2u);

    // Resources stay shared; a copied move set's look-up reaches its own slots.
    const BasicMoves basicCopy = moveSet->basicMoves.Clone();
    EXPECT_EQ(basicCopy.idle.soundEffects.at(0), moveSet->basicMoves.idle.soundEffects.at(0));
    EXPECT_EQ(basicCopy.idle.moveInfo, jab);
    // Addresses are compared because a look-up copied pointer by pointer would return the idle
    // slot of moveSet, whose equal contents would hide the mistake.
    EXPECT_EQ(basicCopy.GetBasicMoveInfo(BasicMoveReference::Idle), &basicCopy.idle);

    InputReferences input;
    input.inputViewerIcon1 = std::make_shared<Platform::Texture>();
    // Set before cloning so that the null found in the copy shows a cleared field and not one that
    // was empty from the start.
    input.activeIcon = input.inputViewerIcon1;
    const InputReferences inputCopy = input.Clone();
    EXPECT_EQ(inputCopy.inputViewerIcon1, input.inputViewerIcon1);
    EXPECT_FALSE(inputCopy.activeIcon) << "the icon shown is run-time state";
}

TEST(CloneObjectTest, TheSerializedCopyEqualsTheReflectionCopyBitForBit)
{
    Platform::AssetDatabase database(DataFolder());
    const auto hero = database.Load<CharacterInfo>("character.json");
    // This raw value needs 63 significant bits and a double has 53, so a copy that passed through
    // a double would change the low digits.
    hero->height = Fix64::FromRaw(0x7FFFFFFF12345679); // beyond what a double carries exactly
    hero->gaugeOptions[0].currentValue = 55;           // run-time: not carried by either copy

    // Static storage lets the hook use the counter without a capture. The initialiser runs once
    // per process, so the assignment below is what restores 0 when the test is repeated.
    static int serialized = 0;
    serialized = 0;
    OvakDataFile::OnSerialize.push_back([](const OvakDataFile& file) {
        if (file.guid == "character-hero")
            ++serialized;
    });
    const auto viaStream = CloneObject::Clone(hero, true);
    // The hook comes off before the second copy, so the count of 1 speaks for the stream copy
    // alone. pop_back removes the last entry, which is this hook as long as nothing else is pushed
    // in between.
    OvakDataFile::OnSerialize.pop_back();
    const auto viaFields = CloneObject::Clone(hero, false);

    EXPECT_EQ(serialized, 1) << "the data file's hook runs before it is written";
    ASSERT_NE(viaStream, hero);
    EXPECT_EQ(viaStream->height.RawValue(), 0x7FFFFFFF12345679);
    EXPECT_EQ(viaStream->gaugeOptions.at(0).currentValue, Fix64(0));
    EXPECT_EQ(viaStream->moveSetReferences.at(0).reference, hero->moveSetReferences.at(0).reference);
    EXPECT_EQ(viaStream->profilePictureSmall, hero->profilePictureSmall);
    // Written with asset paths (the move links are a ring), both copies and the source read the same.
    const auto text = [&](const CharacterInfo& character) {
        return Reflect::WriteJsonText(Reflect::TypeOf<CharacterInfo>(), &character, false, &database);
    };
    EXPECT_EQ(text(*viaStream), text(*viaFields));
    // The source still holds the 55 set above; at 0 it matches the copies again.
    hero->gaugeOptions[0].currentValue = 0;
    EXPECT_EQ(text(*viaStream), text(*hero));

    // A record held by pointer that is no asset is carried by value through the stream.
    auto config = std::make_shared<GlobalInfo>();
    config->knockDownOptions.crumple = std::make_shared<SubKnockdownOptions>();
    config->knockDownOptions.crumple->QuickStand.triggerButtons = {ButtonPress::Button3};
    config->player2Character = hero;
    const auto configCopy = CloneObject::Clone(config, true);
    ASSERT_TRUE(configCopy->knockDownOptions.crumple);
    EXPECT_NE(configCopy->knockDownOptions.crumple, config->knockDownOptions.crumple);
    EXPECT_EQ(configCopy->knockDownOptions.crumple->QuickStand.triggerButtons,
              std::vector<ButtonPress>{ButtonPress::Button3});
    EXPECT_FALSE(configCopy->knockDownOptions.air);
    // The hero is a loaded asset, so the stream gives back the same object, where the crumple
    // record became a new one.
    EXPECT_EQ(configCopy->player2Character, hero);
    EXPECT_EQ(configCopy->languages.at(0)->victory, "%character% wins!");

    // CloneList copies the list, not its elements.
    const auto list = CloneObject::CloneList(hero->physics.moveDamageExceptions);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], hero->physics.moveDamageExceptions[0]);
}

} // namespace

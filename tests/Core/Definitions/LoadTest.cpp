/*
 * Loads the JSON definitions of the data folder through an AssetDatabase and checks the objects
 * that come out. One call for config.json brings in the character, its move set and its moves; the
 * first test walks down that chain and compares values, kept defaults and object identity. The
 * second feeds faulty texts to the JSON reader and expects a LoadError that names file and field.
 * The last destroys the database and checks which moves outlive it.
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

std::filesystem::path DataFolder()
{
    return std::filesystem::path(VELLMOR_SOURCE_DIR) / "tests/Core/Definitions/data";
}

TEST(DefinitionsLoadTest, AConfigurationLoadsWithItsCharacterMoveSetAndMoveRings)
{
    // The database has to stay alive through the checks on links, because its destruction cuts the
    // links between assets, as the last test shows.
    Platform::AssetDatabase database(DataFolder());
    const auto config = database.Load<GlobalInfo>("config.json");

    EXPECT_EQ(config->guid, "config");
    EXPECT_EQ(config->fps, 30);
    // These are the bits of 0.1. The default of 0.37 would read 0x5EB851EB, so the value must come
    // from the file.
    EXPECT_EQ(config->_gravity.RawValue(), 0x19999999) << "a decimal converts as a double does, truncated";
    EXPECT_EQ(config->_gameSpeed, Fix64(1)) << "left out: the default stays";
    EXPECT_EQ(config->roundOptions.totalRounds, 5);
    EXPECT_EQ(config->roundOptions._p1XPosition, FPLibrary::FPVector(-4, 0, 0));
    // Player 2 stands at the default 5 although player 1, in the same record, was moved to -4:
    // reading one field does not disturb its neighbours.
    EXPECT_EQ(config->roundOptions._p2XPosition, FPLibrary::FPVector(5, 0, 0));
    ASSERT_TRUE(config->knockDownOptions.air);
    EXPECT_EQ(config->knockDownOptions.air->_standUpTime, Fix64(0.9));
    EXPECT_EQ(config->knockDownOptions.air->_knockedOutTime, Fix64(2));
    EXPECT_FALSE(config->knockDownOptions.high);
    ASSERT_EQ(config->player1_Inputs.size(), 1u);
    EXPECT_EQ(config->player1_Inputs[0]->inputType, InputType::Button);
    EXPECT_EQ(config->player1_Inputs[0]->engineRelatedButton, ButtonPress::Button1);
    ASSERT_EQ(config->stages.size(), 1u);
    EXPECT_EQ(config->stages[0]->stageName, "Dojo");
    EXPECT_EQ(config->stages[0]->leftBoundary, Fix64(-20));
    EXPECT_EQ(config->stages[0]->rightBoundary, Fix64(38));
    ASSERT_TRUE(config->stages[0]->music);
    EXPECT_EQ(config->stages[0]->music->path, "sounds/step.wav");
    // Find returns a pointer that is null for an absent key, as key 1 shows below, so the result
    // is asserted before it is read.
    const CharacterStory* story = config->storyMode.characterStories.Find(0);
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->fightsGroups.size(), 1u);
    EXPECT_EQ(story->fightsGroups[0].maxFights, 4);
    EXPECT_EQ(config->storyMode.characterStories.Find(1), nullptr);

    // One character, named twice, is one object.
    ASSERT_EQ(config->characters.size(), 1u);
    const auto hero = config->characters[0];
    EXPECT_EQ(config->player1Character, hero);
    EXPECT_EQ(hero->characterName, "Hero");
    EXPECT_EQ(hero->gender, Gender::Female);
    EXPECT_EQ(hero->lifePoints, 1200);
    EXPECT_EQ(hero->physics._weight, Fix64(150.5));
    EXPECT_EQ(hero->physics._jumpForce, Fix64(25));
    ASSERT_EQ(hero->gaugeOptions.size(), 2u) << "the file's array replaces the one default slot";
    EXPECT_EQ(hero->gaugeOptions[0].maxValue, Fix64(200));
    EXPECT_FALSE(hero->gaugeOptions[1].visible);
    // Array elements start from their defaults as well: slot 1 has the flow speed of 10 that a new
    // gauge has.
    EXPECT_EQ(hero->gaugeOptions[1].flowSpeed, Fix64(10));
    ASSERT_TRUE(hero->profilePictureSmall);
    EXPECT_EQ(hero->profilePictureSmall->path, "textures/hero.png");
    EXPECT_EQ(hero->deathSound, config->stages[0]->music) << "a resource named twice is one object";

    ASSERT_EQ(hero->moveSetReferences.size(), 1u);
    const auto moveSet = hero->moveSetReferences[0].reference;
    ASSERT_TRUE(moveSet);
    EXPECT_EQ(moveSet->combatStance, CombatStances::Stance2);
    EXPECT_TRUE(moveSet->physics.physicsOverride);
    EXPECT_FALSE(moveSet->basicMoves.parryEnabled);
    EXPECT_TRUE(moveSet->basicMoves.blockEnabled);
    EXPECT_EQ(moveSet->basicMoves.standUpDizzy._animationSpeed, Fix64(0.5));
    // The slot takes a speed of 0.5 from the file and still carries its own reference. The next
    // check compares addresses, because a look-up bound to some other BasicMoves would return a
    // slot outside this move set.
    EXPECT_EQ(moveSet->basicMoves.standUpDizzy.reference, BasicMoveReference::Dizzy);
    EXPECT_EQ(moveSet->basicMoves.GetBasicMoveInfo(BasicMoveReference::Dizzy), &moveSet->basicMoves.standUpDizzy);
    ASSERT_EQ(moveSet->attackMoves.size(), 3u);
    const auto jab = moveSet->attackMoves[0];
    const auto punch = moveSet->attackMoves[1];
    const auto kick = moveSet->attackMoves[2];
    EXPECT_EQ(moveSet->basicMoves.idle.moveInfo, jab);
    EXPECT_EQ(hero->physics.moveDamageExceptions.at(0), kick);

    // A move that links to itself, and two that link to each other.
    ASSERT_EQ(jab->frameLinks.size(), 1u);
    EXPECT_EQ(jab->frameLinks[0].linkType, LinkType::HitConfirm);
    ASSERT_EQ(jab->frameLinks[0].linkableMoves.size(), 2u);
    // Jab's link names Jab while Jab itself is being loaded. It has to resolve to the object
    // already begun, since starting a new load at each link would never end. Punch and Kick pose
    // the same problem with one more step in between.
    EXPECT_EQ(jab->frameLinks[0].linkableMoves[0], jab);
    EXPECT_EQ(jab->frameLinks[0].linkableMoves[1], punch);
    EXPECT_EQ(punch->frameLinks.at(0).linkableMoves.at(0), kick);
    EXPECT_EQ(kick->frameLinks.at(0).linkableMoves.at(0), punch);
    EXPECT_EQ(kick->landingMoveLink, punch);

    EXPECT_EQ(jab->totalFrames, 12);
    EXPECT_EQ(jab->recoveryFrames, 2);
    EXPECT_EQ(jab->_animationSpeed, Fix64(1.5));
    EXPECT_EQ(jab->animData.length, Fix64(0.4));
    ASSERT_EQ(jab->simulatedInputs.size(), 2u);
    // The parentheses around the vector are needed: the preprocessor splits macro arguments at
    // commas inside braces, so EXPECT_EQ would otherwise see three arguments.
    EXPECT_EQ(jab->simulatedInputs[1], (std::vector<ButtonPress>{ButtonPress::Button1, ButtonPress::Forward}));
    ASSERT_EQ(jab->hits.size(), 1u);
    EXPECT_EQ(jab->hits[0].hitStrength, HitStrengh::Medium);
    EXPECT_EQ(jab->hits[0].hurtBoxes.at(0)._radius, Fix64(0.75));
    EXPECT_TRUE(jab->hits[0].hurtBoxes.at(0).invertOffSetRightSide);
    EXPECT_EQ(jab->hits[0].GetDamageOnHit(), Fix64(40)) << "only life damage to the opponent counts";
    EXPECT_EQ(jab->hits[0].GetDamageOnBlock(), Fix64(0));
    EXPECT_EQ(punch->appliedForces.at(0)._force, FPLibrary::FPVector(Fix64(3.5), 0, 0));

    // The throw of Kick is untechable.
    EXPECT_FALSE(kick->IsThrow(true));
    EXPECT_TRUE(kick->IsThrow(false));
    EXPECT_EQ(kick->GetTechMove(), nullptr);
    EXPECT_FALSE(jab->IsThrow(false)) << "a move without throws";
}

TEST(DefinitionsLoadTest, BadDataIsRefusedWithFileAndFieldPath)
{
    // A row names the type to read into, the JSON text and the part of the error message that must
    // appear. The type is held by reference, so its descriptor is not copied.
    struct Case
    {
        const Reflect::TypeInfo& type;
        const char* text;
        const char* message;
    };
    // The path in a message follows the nesting: a bad radius in the first hurt box of the second
    // hit is hits[1].hurtBoxes[0]._radius. When the fault lies in a file reached through a link,
    // that file is named instead of case.json, as with bad/BadCharacter.json. The port row uses
    // 70000 because a uint16 ends at 65535.
    const Case cases[] = {
        {Reflect::TypeOf<MoveInfo>(), R"({"totalFrames": "fifteen"})",
         "case.json: totalFrames: expected a whole number (int32), found a text"},
        {Reflect::TypeOf<MoveInfo>(), R"({"hits": [{}, {"hurtBoxes": [{"_radius": true}]}]})",
         "case.json: hits[1].hurtBoxes[0]._radius: expected a number, found true or false"},
        {Reflect::TypeOf<MoveInfo>(), R"({"moveName": "A", "cancelable": 1})",
         "case.json: cancelable: expected true or false, found a whole number"},
        {Reflect::TypeOf<CharacterInfo>(), R"({"physics": {"jumpForce": 3}})",
         "case.json: physics.jumpForce: PhysicsData has no field 'jumpForce'"},
        {Reflect::TypeOf<GlobalInfo>(), R"({"frameRate": 60})", "case.json: frameRate: GlobalInfo has no field"},
        {Reflect::TypeOf<MoveInfo>(), R"({"frameLinks": [{"linkType": "Always"}]})",
         "case.json: frameLinks[0].linkType: 'Always' is not a member of LinkType"},
        {Reflect::TypeOf<GlobalInfo>(),
         R"({"knockDownOptions": {"sweep": {"QuickStand": {"triggerButtons": ["Jump"]}}}})",
         "case.json: knockDownOptions.sweep.QuickStand.triggerButtons[0]: 'Jump' is not a member of ButtonPress"},
        {Reflect::TypeOf<MoveSetInfo>(), R"({"attackMoves": ["moves/Jab.json", "moves/Nowhere.json"]})",
         "case.json: attackMoves[1]: the asset 'moves/Nowhere.json' does not exist"},
        {Reflect::TypeOf<CharacterInfo>(), R"({"deathSound": "sounds/none.wav"})",
         "case.json: deathSound: the asset 'sounds/none.wav' does not exist"},
        {Reflect::TypeOf<GlobalInfo>(), R"({"characters": ["bad/BadCharacter.json"]})",
         "bad/BadCharacter.json: gaugeOptions[0].gaugeId: 'Gauge33' is not a member of GaugeId"},
        {Reflect::TypeOf<GlobalInfo>(), R"({"roundOptions": {"_p1XPosition": [1, 2]}})",
         "case.json: roundOptions._p1XPosition: expected 3 numbers for FPVector, found 2"},
        {Reflect::TypeOf<GlobalInfo>(), R"({"networkOptions": {"networkPort": 70000}})",
         "case.json: networkOptions.networkPort: 70000 is out of range for uint16"},
        {Reflect::TypeOf<CharacterInfo>(), R"({"headLook": {"segments": [{"firstTransform": "Hips/Spine"}]}})",
         "case.json: headLook.segments[0].firstTransform: references to scene objects are not allowed here"},
        {Reflect::TypeOf<GlobalInfo>(), R"({"player1Character": "moves/Jab.json"})",
         "case.json: player1Character: expected a CharacterInfo asset, but 'moves/Jab.json' was loaded as MoveInfo"},
    };
    for (const Case& c : cases) {
        // A new database for each row keeps anything left by one refused load from reaching the
        // next.
        Platform::AssetDatabase database(DataFolder());
        database.Load<MoveInfo>("moves/Jab.json"); // so that a wrong kind of asset is told apart
        // The type is known only at run time, so the object is made and freed through the
        // functions of its descriptor. With destroy as the deleter, a half-filled object is freed
        // even when the read throws.
        std::shared_ptr<void> value(c.type.create(), c.type.destroy);
        try {
            // The name "case.json" serves only for the messages, since the text comes from the
            // row; the database resolves the asset paths in it.
            Reflect::ReadJsonText(c.type, value.get(), c.text, {"case.json", &database, nullptr});
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Reflect::LoadError& error) {
            // A search for part of the message lets a row give only its beginning, as the
            // frameRate row does.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.text << "\n  gave: " << error.what();
        }
    }
}

} // namespace

namespace {

TEST(DefinitionsLoadTest, MovesInARingAreFreedWithTheDatabase)
{
    // The weak pointers watch Jab and Punch without keeping them alive; of the three moves, only
    // Kick has an owner outside the inner block.
    std::weak_ptr<Ovak3D::MoveInfo> jab, punch;
    std::shared_ptr<Ovak3D::MoveInfo> kept;
    {
        Platform::AssetDatabase database(DataFolder());
        jab = database.Load<Ovak3D::MoveInfo>("moves/Jab.json");
        punch = database.Load<Ovak3D::MoveInfo>("moves/Punch.json");
        kept = database.Load<Ovak3D::MoveInfo>("moves/Kick.json");
    }
    // The database is gone at this point. Shared pointers in a ring would keep each other alive,
    // so its destruction has to cut them. Punch can expire only if Kick, which is still held, has
    // let go of it in both its frame link and its landingMoveLink.
    EXPECT_TRUE(jab.expired()) << "a move linking to itself";
    EXPECT_TRUE(punch.expired()) << "two moves linking to each other";
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->moveName, "Kick") << "a move still held lives on";
    // Code that keeps a move longer than its database must therefore expect null links, even where
    // the file named an asset.
    EXPECT_FALSE(kept->landingMoveLink) << "with its links to other assets cut";
}

} // namespace

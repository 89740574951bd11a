// Which stances can block or parry which hits: low hits need a crouch, high hits a standing guard, and the air
// needs its own permission.
#include <gtest/gtest.h>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Scene/Engine.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using Platform::Engine;
using Platform::SceneObject;

namespace {

// The postures the tests put the defender in. Take turns each into a fighter state and a height,
// and the tests then ask the defender directly which hit types it can block or parry, without
// playing any frame.
enum class Posture
{
    Standing,
    Crouching,
    Airborne
};

// Each test gets its own defender and a fresh config with hold-back blocking and tap-forward
// parrying on, so an option changed in one test does not reach the next.
class BlockStances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
        Ovak::config->blockOptions.blockType = BlockType::HoldBack;
        Ovak::config->blockOptions.parryType = ParryType::TapForward;
        SceneObject& object = SceneObject::Create("defender");
        defender = &object.AddComponent<ControlsScript>();
        PhysicsScript& physics = object.AddComponent<PhysicsScript>();
        // The two components are linked by hand in both directions, since no match setup runs here
        // to do it.
        physics.controlScript = defender;
        defender->myPhysicsScript = &physics;
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the statics are cleared while the scene they may point into
        // still exists.
        Ovak::ResetStatics();
        Engine::Reset();
    }

    // Sets state and height together so that they agree: Airborne is NeutralJump at height 3,
    // while the grounded postures are at height 0. Calling it again replaces the earlier posture
    // completely.
    void Take(Posture posture)
    {
        defender->currentState = posture == Posture::Crouching  ? PossibleStates::Crouch
                                 : posture == Posture::Airborne ? PossibleStates::NeutralJump
                                                                : PossibleStates::Stand;
        defender->worldTransform._position.y = posture == Posture::Airborne ? Fix64(3) : Fix64(0);
    }

    // Owned by the scene object made in SetUp, so it is valid only until the engine is reset.
    ControlsScript* defender = nullptr;
};

struct StanceRow
{
    HitType hitType;
    bool standing, crouching, airborne; // may block without air blocking allowed
};

TEST_F(BlockStances, LowNeedsACrouchHighAStandingGuardAndMidEither)
{
    // The airborne column is false throughout because this test leaves allowAirBlock at its
    // default. Sweep, for example, expects false standing, true crouching and false in the air.
    const StanceRow rows[] = {
        {HitType::Mid, true, true, false},
        {HitType::Launcher, true, true, false},
        {HitType::MidKnockdown, true, true, false},
        {HitType::MidRight, true, true, false},
        {HitType::MidLeft, true, true, false},
        {HitType::High, true, false, false},
        {HitType::HighKnockdown, true, false, false},
        {HitType::Low, false, true, false},
        {HitType::Sweep, false, true, false},
        {HitType::KnockBack, true, true, false},
    };
    for (const StanceRow& row : rows) {
        // Names the hit type in the failure message, as one loop checks all rows and a failed
        // EXPECT does not stop it.
        const char* name = Reflect::EnumName(row.hitType);
        Take(Posture::Standing);
        EXPECT_EQ(defender->TestBlockStances(row.hitType), row.standing) << name << " standing";
        Take(Posture::Crouching);
        EXPECT_EQ(defender->TestBlockStances(row.hitType), row.crouching) << name << " crouching";
        Take(Posture::Airborne);
        EXPECT_EQ(defender->TestBlockStances(row.hitType), row.airborne) << name << " in the air";
    }
}

TEST_F(BlockStances, AirBlockingNeedsItsOption)
{
    Take(Posture::Airborne);
    Ovak::config->blockOptions.allowAirBlock = true;
    EXPECT_TRUE(defender->TestBlockStances(HitType::Mid));
    EXPECT_TRUE(defender->TestBlockStances(HitType::High));
    EXPECT_FALSE(defender->TestBlockStances(HitType::Low)) << "a jump is no crouch";
    // Only allowAirBlock is on at this point, so the same Mid hit that was just blocked cannot be
    // parried until allowAirParry is set too.
    EXPECT_FALSE(defender->TestParryStances(HitType::Mid)) << "air parries have their own option";
    Ovak::config->blockOptions.allowAirParry = true;
    EXPECT_TRUE(defender->TestParryStances(HitType::Mid));
}

TEST_F(BlockStances, WithoutABlockOrParryTypeNothingIsMet)
{
    Take(Posture::Standing);
    // Only blocking is switched off here; the parry type from SetUp still holds, which shows that
    // the two settings work independently.
    Ovak::config->blockOptions.blockType = BlockType::None;
    EXPECT_FALSE(defender->TestBlockStances(HitType::Mid));
    EXPECT_TRUE(defender->TestParryStances(HitType::Mid));
    Ovak::config->blockOptions.parryType = ParryType::None;
    EXPECT_FALSE(defender->TestParryStances(HitType::Mid));
}

TEST_F(BlockStances, ParriesTakeSideHitsByTheAirRuleAlone)
{
    Take(Posture::Crouching);
    EXPECT_TRUE(defender->TestParryStances(HitType::MidRight));
    EXPECT_FALSE(defender->TestParryStances(HitType::High));
    EXPECT_TRUE(defender->TestParryStances(HitType::Low));
    Take(Posture::Airborne);
    // The posture is what changes the answer for side hits: MidRight passed in a crouch, and
    // MidLeft fails here because allowAirParry was not set.
    EXPECT_FALSE(defender->TestParryStances(HitType::MidLeft));
}

} // namespace

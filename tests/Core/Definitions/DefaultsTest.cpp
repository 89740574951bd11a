/*
 * Pins the values that newly constructed definition records hold, so a changed default shows up as
 * a failing test. A table compares fractional defaults by their raw bits, and plain tests then go
 * through the configuration, the round, the character and the move with their nested records. The
 * last two tests go beyond defaults: one takes a gauge with several statuses through inhibiting,
 * resetting and cloning, the other checks that the look-up of basic moves leads to slots of the
 * very object that was asked.
 */
#include <gtest/gtest.h>

#include <set>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"

namespace {

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;

// Fractional defaults are converted as doubles are: truncated to 32 fraction bits.
TEST(DefinitionsDefaultsTest, FractionalDefaultsAreTruncatedDoubles)
{
    // A row holds a name for the failure message, the value as constructed and the expected raw
    // bits written out by hand. Comparing with Fix64(0.37) instead would send both sides through
    // the same conversion and hide a change in it.
    struct Case
    {
        const char* name;
        Fix64 value;
        int64_t raw;
    };
    const GlobalInfo config;
    const HitTypeOptions hitType;
    const CharacterInfo character;
    const Hit hit;
    const SubKnockdownOptions knockDown;
    // A raw value is the number times 2^32 with the rest cut off. 0.37 gives 1589137899.52 and so
    // 0x5EB851EB, where rounding would end in EC; 0.1 gives 429496729.6 and so 0x19999999, not
    // 0x1999999A. 0.5 and 3.5 are exact. The row for -38 negates after the shift, because shifting
    // a negative number left was undefined before C++20.
    const Case cases[] = {
        {"GlobalInfo._gravity 0.37", config._gravity, 0x5EB851EB},
        {"RoundOptions._slowMoSpeed 0.2", config.roundOptions._slowMoSpeed, 0x33333333},
        {"RoundOptions._playIntroDelay 0.1", config.roundOptions._playIntroDelay, 0x19999999},
        {"RoundOptions._showMenuDelay 3.5", config.roundOptions._showMenuDelay, 0x380000000},
        {"HitTypeOptions._animationSpeed 0.1", hitType._animationSpeed, 0x19999999},
        {"HitTypeOptions._hitStop 0.1", hitType._hitStop, 0x19999999},
        {"HitTypeOptions._shakeDensity 0.8", hitType._shakeDensity, 0xCCCCCCCC},
        {"HitTypeOptions._shakeCameraDensity 0.8", hitType._shakeCameraDensity, 0xCCCCCCCC},
        {"CharacterInfo._executionTiming 0.3", character._executionTiming, 0x4CCCCCCC},
        {"CharacterInfo._blendingTime 0.1", character._blendingTime, 0x19999999},
        {"PhysicsData._executionTiming 0.3", character.physics._executionTiming, 0x4CCCCCCC},
        {"MoveInputs._chargeTiming 0.7", MoveInputs()._chargeTiming, 0xB3333333},
        {"Hit.wallBounceAddHitStun 0.3", hit.wallBounceAddHitStun, 0x4CCCCCCC},
        {"SubKnockdownOptions._standUpTime 0.6", knockDown._standUpTime, 0x99999999},
        {"GameGUI.roundFadeDuration 0.5", config.gameGUI.roundFadeDuration, 0x80000000},
        {"ChallengeModeOptions.endDelay 0.5", ChallengeModeOptions().endDelay, 0x80000000},
        {"HitBox._radius 0.5", HitBox()._radius, 0x80000000},
        {"StageOptions.leftBoundary -38", StageOptions().leftBoundary, -(int64_t(38) << 32)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.RawValue(), c.raw) << c.name;
}

TEST(DefinitionsDefaultsTest, ANewConfigurationRunsAtSixtyFramesInEnglishWithAutomaticFrameDelay)
{
    const GlobalInfo config;
    EXPECT_EQ(config.fps, 60);
    EXPECT_EQ(config._gameSpeed, Fix64(1));
    ASSERT_EQ(config.languages.size(), 1u);
    // The ASSERT above ends the test when the list does not hold exactly one language, so index 0
    // is valid here.
    const LanguageOptions& english = *config.languages[0];
    EXPECT_EQ(english.languageName, "English");
    // Texts are stored and compared with their %...% placeholders unfilled.
    EXPECT_EQ(english.round, "Round %round%");
    EXPECT_EQ(english.combo, "%number% hit combo!");
    EXPECT_EQ(english.victory, "%character% wins!");
    EXPECT_EQ(english.ko, "K.O.");
    EXPECT_EQ(english.draw, "Draw");
    // English is present but neither marked as the default nor selected, so code that works on a
    // new configuration must expect selectedLanguage to be null. The same goes for selectedStage,
    // and the stage and character lists start empty.
    EXPECT_FALSE(english.defaultSelection);
    EXPECT_FALSE(config.selectedLanguage);
    EXPECT_TRUE(config.stages.empty());
    EXPECT_TRUE(config.characters.empty());
    EXPECT_FALSE(config.selectedStage);

    const NetworkOptions& network = config.networkOptions;
    EXPECT_EQ(network.frameDelayType, NetworkFrameDelay::Auto);
    EXPECT_EQ(network.minFrameDelay, 4);
    EXPECT_EQ(network.maxFrameDelay, 30);
    EXPECT_EQ(network.defaultFrameDelay, 6);
    EXPECT_EQ(network.rollbackBalancing, NetworkRollbackBalancing::Conservative);
    EXPECT_EQ(network.networkMessageSize, NetworkMessageSize::Size32Bits);
    EXPECT_EQ(network.synchronizationAction, NetworkSynchronizationAction::Disabled);
    EXPECT_EQ(network.networkPort, 7777);
    EXPECT_EQ(network.networkAddress, "localhost");
    EXPECT_EQ(network.lobbies.size(), 1u);
    // Flags that share an expected value are joined in one check, so a failure points at the group
    // and not at the single flag.
    EXPECT_TRUE(network.controlParticles && network.particleRandomSeed && network.particleSimulatedSpeed);

    const DebugOptions& debug = config.debugOptions;
    EXPECT_TRUE(debug.connectionLog && debug.ping && debug.frameDelay && debug.currentLocalFrame &&
                debug.currentNetworkFrame);
    EXPECT_FALSE(debug.rollbackLog || debug.debugMode);

    EXPECT_EQ(config.inputOptions.confirmButton, ButtonPress::Forward);
    // EXPECT_FLOAT_EQ allows a difference of 4 units in the last place, while the Fix64 defaults
    // are compared exactly.
    EXPECT_FLOAT_EQ(config.inputOptions.cInputDeadZone, 0.001f);
    EXPECT_TRUE(config.inputOptions.forceDigitalInput);
    EXPECT_EQ(config.aiOptions.selectedDifficultyLevel, AIDifficultyLevel::Normal);
    EXPECT_FLOAT_EQ(config.aiOptions.inputFrequency, 0.3f);
    EXPECT_EQ(config.gameGUI.canvasScaler.referenceResolution, glm::vec2(1920, 1080));
    EXPECT_EQ(config.gameGUI.screenFadeColor, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(config.comboOptions.airRecoveryType, AirRecoveryType::CantMove);
    EXPECT_EQ(config.comboOptions.maxCombo, 99);
    EXPECT_EQ(config.blockOptions.parryStunFrames, 10);
    EXPECT_EQ(config.cameraOptions.rotationOffSet, glm::vec3(0, 4, 0));
    EXPECT_EQ(config.cameraOptions._maxDistance, Fix64(22));
}

TEST(DefinitionsDefaultsTest, ANewRoundIsBestOfThreeWithPlayersFacingEachOther)
{
    const RoundOptions round;
    EXPECT_EQ(round.totalRounds, 3);
    EXPECT_EQ(round._timer, Fix64(99));
    EXPECT_EQ(round._timerSpeed, Fix64(100));
    // The two starts mirror each other: x is -5 and 5, the turn about y is 90 and -90. Changing
    // the default of one side alone would break the symmetry.
    EXPECT_EQ(round._p1XPosition, FPVector(-5, 0, 0));
    EXPECT_EQ(round._p2XPosition, FPVector(5, 0, 0));
    EXPECT_EQ(round._p1XRotation, FPVector(0, 90, 0));
    EXPECT_EQ(round._p2XRotation, FPVector(0, -90, 0));
    EXPECT_FALSE(round.allowFinishingMove);

    const KnockDownOptions knockDown;
    // Null is how an option is left out, so code must test the one it needs before reading it. The
    // || chain takes each pointer as a bool and fails as soon as one is set.
    EXPECT_FALSE(knockDown.air || knockDown.high || knockDown.highLow || knockDown.sweep || knockDown.crumple ||
                 knockDown.wallbounce)
        << "a new record has no sub-records";
}

TEST(DefinitionsDefaultsTest, ANewCharacterAndItsPhysics)
{
    const CharacterInfo character;
    EXPECT_EQ(character.lifePoints, 1000);
    EXPECT_EQ(character.initialRotation, FPLibrary::FPQuaternion::Euler(0, 90, 0));
    // A quarter turn has w = cos(45°), about 0.707. Without this check, an Euler that returned the
    // identity for any input could satisfy the comparison above on both sides.
    EXPECT_NE(character.initialRotation.w, Fix64(1)) << "turned, not the identity";
    EXPECT_EQ(character.initialScale, FPVector(1, 1, 1));
    EXPECT_EQ(character.gaugeOptions.size(), 1u) << "one empty gauge slot";
    EXPECT_EQ(character.headLook.target, BodyPart::head);
    EXPECT_EQ(character.customControls.jumpButton, ButtonPress::Up);
    EXPECT_EQ(character.customControls.crouchButton, ButtonPress::Down);

    const PhysicsData& physics = character.physics;
    EXPECT_EQ(physics._jumpForce, Fix64(25));
    EXPECT_EQ(physics._minJumpForce, Fix64(30)) << "the minimum jump is the stronger push by default";
    EXPECT_EQ(physics._weight, Fix64(175));
    EXPECT_EQ(physics._friction, Fix64(30));
    EXPECT_EQ(physics._groundCollisionMass, Fix64(2));
    EXPECT_EQ(physics.jumpDelay, 5);
    EXPECT_EQ(physics.landingDelay, 7);
    EXPECT_EQ(physics.minJumpDelay, 4);
    EXPECT_TRUE(physics.highMovingFriction && physics.applyOnBlockDamage && physics.applyOnBlockStun);

    const MeterInfo meter;
    EXPECT_EQ(meter.maxValue, Fix64(100));
    EXPECT_EQ(meter.actionDelay, Fix64(3));
    EXPECT_EQ(meter.flowSpeed, Fix64(10));
    const MeterStatus status;
    EXPECT_EQ(status.totalFlow, Fix64(10));
    EXPECT_EQ(status.flowDuration, Fix64(1));

    const HitBox box;
    EXPECT_EQ(box._rect.width, Fix64(2));
    EXPECT_EQ(box._rect.height, Fix64(2));
    // Width and height could be right while the corners still held zeros, so one corner is checked
    // too: a size of 2 by 2 puts it at (2, 2, 0).
    EXPECT_EQ(box._rect.bottomRight, FPVector(2, 2, 0)) << "the corners follow the size";
    EXPECT_EQ(box.collisionType, CollisionType::bodyCollider);
    EXPECT_TRUE(box.defaultVisibility && box.invertOnRightSide);

    const BasicMoveInfo basic;
    // The array has its nine entries from construction, before anything is loaded into it.
    EXPECT_EQ(basic.animData.size(), 9u);
    EXPECT_EQ(basic._restingClipInterval, Fix64(6));
    EXPECT_TRUE(basic.autoSpeed);
    EXPECT_TRUE(basic.particleEffect.overrideRotation);
    EXPECT_FLOAT_EQ(basic.particleEffect.duration, 1.0f);
}

TEST(DefinitionsDefaultsTest, ANewMoveAndItsRecords)
{
    const MoveInfo move;
    // The phases below add up to 0 + 1 + 2 = 3 while the total is 15: the total is a default of
    // its own and not the sum of the phases.
    EXPECT_EQ(move.totalFrames, 15);
    EXPECT_EQ(move.startUpFrames, 0);
    EXPECT_EQ(move.activeFrames, 1);
    EXPECT_EQ(move.recoveryFrames, 2);
    EXPECT_EQ(move.fps, 60);
    EXPECT_EQ(move._animationSpeed, Fix64(1));
    EXPECT_TRUE(move.disableHeadLook && move.fixedSpeed && move.overrideBlendingIn);
    EXPECT_EQ(move.blockableArea.frontDistance, Fix64(10));

    const FrameLink link;
    EXPECT_EQ(link.linkType, LinkType::NoConditions);
    // The flags start switched on, so a definition narrows a link by turning some of them off.
    EXPECT_TRUE(link.onStrike && link.onBlock && link.onParry && link.allowBuffer);
    EXPECT_EQ(link.nextMoveStartupFrame, 1);
    EXPECT_EQ(link.hitType, HitType::Mid);

    const PlayerStateCondition condition;
    EXPECT_EQ(condition.possibleState, PossibleStates::Stand);
    EXPECT_TRUE(condition.movingForward && condition.movingBack && condition.standBy);
    EXPECT_EQ(condition.jumpArcBegins, 0);
    EXPECT_EQ(condition.jumpArcEnds, 100);
    EXPECT_EQ(condition.proximityRangeEnds, 100);
    EXPECT_FALSE(condition.blocking || condition.stunned || condition.dizzy);

    const CinematicCamera camera;
    EXPECT_EQ(camera._duration, Fix64(1));
    EXPECT_EQ(camera._myAnimationSpeed, Fix64(100));
    EXPECT_EQ(camera._opAnimationSpeed, Fix64(100));
    EXPECT_EQ(camera.animationState, "cam");
    EXPECT_EQ(camera.cinematicType, CinematicType::CameraEditor);

    const MeterAdjustment adjustment;
    EXPECT_EQ(adjustment.targetMeter, TargetMeter::Gauge);
    EXPECT_EQ(adjustment.lifeAdjustmentType, LifeAdjustmentType::Damage);
    EXPECT_EQ(adjustment.minDamage, Fix64(1));
    // The adjustment contains a whole status record, whose own defaults have to come through. The
    // hit inside the projectile is checked below for the same reason.
    EXPECT_EQ(adjustment.meterStatus.actionDelay, Fix64(3));

    const Projectile projectile;
    EXPECT_EQ(projectile.speed, 20);
    EXPECT_EQ(projectile.duration, Fix64(5));
    EXPECT_EQ(projectile.castingFrame, 1);
    EXPECT_EQ(projectile.spinSpeed, Fix64(20));
    // The three radii are separate fields; packing them into a vector checks them together, with z
    // alone at 0.
    EXPECT_EQ(FPVector(projectile.spinRadiusX, projectile.spinRadiusY, projectile.spinRadiusZ), FPVector(1, 1, 0));
    EXPECT_TRUE(projectile.hitInfo.groundHit && projectile.hitInfo.techable);
    EXPECT_EQ(projectile.hitInfo.newHitAnimation, BasicMoveReference::HitKnockBack);
    EXPECT_EQ(projectile.blockableArea._radius, Fix64(0.5));

    const HurtBox hurtBox;
    EXPECT_EQ(hurtBox.shape, HitBoxShape::circle);
    EXPECT_EQ(hurtBox._radius, Fix64(0.5));
    EXPECT_EQ(hurtBox.bodyPart, BodyPart::none);
    EXPECT_TRUE(hurtBox.invertOffSetRightSide);
}

TEST(DefinitionsDefaultsTest, AMeterIsInhibitedByAnyOfItsStatusesAndResetsAllItsClocks)
{
    GaugeInfo gauge;
    // A gauge without statuses has nothing that could inhibit it, so the answer is false.
    EXPECT_FALSE(gauge.InhibitUpdate());
    gauge.meterStatuses.resize(3);
    // Only the middle one of three is flagged. A search that looked at just the first or the last
    // status would answer false and fail here.
    gauge.meterStatuses[1].inhibitUpdate = true;
    EXPECT_TRUE(gauge.InhibitUpdate());
    // The gauge's clock is set to 4 and those of its statuses to 2, so that the reset to 0 can be
    // seen at both levels.
    gauge.secondsPlayed = 4;
    for (MeterStatus& status : gauge.meterStatuses)
        status.secondsPlayed = 2;
    EXPECT_FALSE(gauge.ResetActionDelay());
    EXPECT_EQ(gauge.secondsPlayed, Fix64(0));
    for (const MeterStatus& status : gauge.meterStatuses)
        EXPECT_EQ(status.secondsPlayed, Fix64(0));
    const GaugeInfo copy = gauge.Clone();
    EXPECT_EQ(copy.meterStatuses.size(), 3u);
    // Clone() carries inhibitUpdate over: the copy of an inhibited gauge is inhibited as well.
    EXPECT_TRUE(copy.InhibitUpdate());
}

TEST(DefinitionsDefaultsTest, BasicMovesBindEverySlotToItsReference)
{
    BasicMoves moves;
    ASSERT_EQ(moves.basicMoveDictionary.size(), 59u);
    // A set keeps one entry per address. If two references led to the same slot, it would end with
    // fewer than 59 entries.
    std::set<const BasicMoveInfo*> slots;
    // The loop relies on the references being numbered from 0 to 58 without gaps. The slot fetched
    // for a number must carry that same reference, and the null check is an ASSERT because the
    // line after it reads through the pointer. Adding a reference means raising 58 and both counts
    // of 59 together.
    for (int value = 0; value <= 58; ++value) {
        const auto reference = static_cast<BasicMoveReference>(value);
        const BasicMoveInfo* slot = moves.GetBasicMoveInfo(reference);
        ASSERT_NE(slot, nullptr) << value;
        EXPECT_EQ(slot->reference, reference) << value;
        slots.insert(slot);
    }
    EXPECT_EQ(slots.size(), 59u) << "every reference has a slot of its own";
    EXPECT_EQ(moves.GetBasicMoveInfo(BasicMoveReference::ParryCrouching), &moves.parryCrouching);
    // Slot and reference names can differ: Dizzy leads to standUpDizzy, HitStandingHigh to
    // getHitHigh. The loop would not notice two slots bound to each other's references, so some
    // pairs are spelled out.
    EXPECT_EQ(moves.GetBasicMoveInfo(BasicMoveReference::Dizzy), &moves.standUpDizzy);
    EXPECT_EQ(moves.GetBasicMoveInfo(BasicMoveReference::HitStandingHigh), &moves.getHitHigh);
    EXPECT_EQ(moves.GetBasicMoveInfo(BasicMoveReference::FallDownFromAirJuggle), &moves.fallingFromAirHit);
    // 59 is one past the last reference. An unknown value gives null and no exception, so a caller
    // with an unchecked value must test the result.
    EXPECT_EQ(moves.GetBasicMoveInfo(static_cast<BasicMoveReference>(59)), nullptr);

    // A replaced slot takes its reference back from UpdateDictionary.
    BasicMoveInfo replacement;
    replacement._animationSpeed = 2;
    // Assignment replaces the whole record, its reference included, and a fresh BasicMoveInfo says
    // Idle. Until UpdateDictionary runs, the intro slot does so too.
    moves.intro = replacement;
    EXPECT_EQ(moves.intro.reference, BasicMoveReference::Idle);
    moves.UpdateDictionary();
    EXPECT_EQ(moves.intro.reference, BasicMoveReference::Intro);
    // The update must restore the reference without touching the rest: the speed of 2 from the
    // replacement is still there when read through the look-up.
    EXPECT_EQ(moves.GetBasicMoveInfo(BasicMoveReference::Intro)->_animationSpeed, Fix64(2));

    // A copy looks up its own slots.
    const BasicMoves copy = moves;
    // This copy comes from the copy constructor and not from Clone(), so it must keep the rule
    // too. A look-up that returned &moves.intro would dangle once the source is gone.
    EXPECT_EQ(copy.GetBasicMoveInfo(BasicMoveReference::Intro), &copy.intro);
}

} // namespace

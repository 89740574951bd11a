/*
 * Builds a new character's non-constant defaults, picks the portraits for the costume being worn,
 * and lists the fields of the character records for reflection. The portrait getters share one
 * costume lookup and fall back to the character's own picture. CloneObject walks the field tables
 * to copy a character, so a member left out of its table keeps its default in the copy. The header
 * only forward-declares MoveInfo and MoveSetInfo; their full definitions are included here, where
 * the tables are built.
 */
#include "Core/Definitions/Character/CharacterInfo.h"

#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Platform/Scene/MathFields.h"

namespace Ovak3D {

// The parentheses select the vector's count constructor, giving one default GaugeInfo. A new
// character therefore has a slot for Gauge1 (index 0), while Gauge2 (index 1) needs the list to
// grow first.
CharacterInfo::CharacterInfo() : initialRotation(FPQuaternion::Euler(0, 90, 0)), gaugeOptions(1) {}

namespace {

// Null stands for the character's own model. The pointer leads into the vector itself, so it holds
// only until alternativeCostumes is changed; the getters use it at once and keep nothing.
const AltCostume* Costume(const CharacterInfo& info, int32_t altCostume)
{
    // With two costumes, 0 and 1 pass, while -1 and 2 give null. The sign is tested before the
    // cast, so only non-negative numbers are compared as size_t.
    if (altCostume < 0 || size_t(altCostume) >= info.alternativeCostumes.size())
        return nullptr;
    return &info.alternativeCostumes[size_t(altCostume)];
}

} // namespace

std::shared_ptr<Platform::Texture> CharacterInfo::ProfilePictureSmall(int32_t altCostume) const
{
    const AltCostume* costume = Costume(*this, altCostume);
    // The condition groups as (costume && picture), so a null costume is never dereferenced. Each
    // size falls back by itself: a costume with only a big picture still shows the character's own
    // small one.
    return costume && costume->profilePictureSmall ? costume->profilePictureSmall : profilePictureSmall;
}

std::shared_ptr<Platform::Texture> CharacterInfo::ProfilePictureBig(int32_t altCostume) const
{
    const AltCostume* costume = Costume(*this, altCostume);
    return costume && costume->profilePictureBig ? costume->profilePictureBig : profilePictureBig;
}

void AltCostume::Describe(Reflect::Fields<AltCostume>& f)
{
    using R = AltCostume;
    // Each call adds one field under its name and can be chained; the order of the calls is the
    // order in which a copy takes the fields.
    f("name", &R::name)("characterPrefabStorage", &R::characterPrefabStorage)("prefab", &R::prefab);
    f("prefabResourcePath", &R::prefabResourcePath)("enableColorMask", &R::enableColorMask)("colorMask", &R::colorMask);
    f("profilePictureSmall", &R::profilePictureSmall)("profilePictureBig", &R::profilePictureBig);
}

void MoveSetEntry::Describe(Reflect::Fields<MoveSetEntry>& f)
{
    // Both ways of naming the move set are listed whatever storageType says, so a copy keeps the
    // unused one too.
    f("storageType", &MoveSetEntry::storageType)("reference", &MoveSetEntry::reference)("resourcePath",
                                                                                        &MoveSetEntry::resourcePath);
}

void GaugeModifier::Describe(Reflect::Fields<GaugeModifier>& f)
{
    using R = GaugeModifier;
    f("gaugeId", &R::gaugeId)("_moveGaugeGainMultiplier", &R::_moveGaugeGainMultiplier);
    f("_moveGaugeLossMultiplier", &R::_moveGaugeLossMultiplier)("mGaugeExceptionsToggle", &R::mGaugeExceptionsToggle);
    // A copy gets its own list, but whether its moves are shared or duplicated is decided for each
    // pointer by CloneObject::SharesTarget.
    f("moveGaugeExceptions", &R::moveGaugeExceptions);
}

void PhysicsData::Describe(Reflect::Fields<PhysicsData>& f)
{
    using R = PhysicsData;
    f("physicsOverride", &R::physicsOverride)("_moveForwardSpeed", &R::_moveForwardSpeed);
    f("_moveBackSpeed", &R::_moveBackSpeed)("_moveSidewaysSpeed", &R::_moveSidewaysSpeed);
    f("highMovingFriction", &R::highMovingFriction)("_friction", &R::_friction);
    f("_horizontalMovementDelay", &R::_horizontalMovementDelay)("mDamageToggle", &R::mDamageToggle);
    f("applyOnBlockDamage", &R::applyOnBlockDamage)("_moveDamageMultiplier", &R::_moveDamageMultiplier);
    f("_damageTakenMultiplier", &R::_damageTakenMultiplier)("mDamageExceptionsToggle", &R::mDamageExceptionsToggle);
    f("moveDamageExceptions", &R::moveDamageExceptions)("mStunToggle", &R::mStunToggle);
    f("applyOnBlockStun", &R::applyOnBlockStun)("_moveStunMultiplier", &R::_moveStunMultiplier);
    f("mStunExceptionsToggle", &R::mStunExceptionsToggle)("moveStunExceptions", &R::moveStunExceptions);
    f("mGaugeModifiersToggle", &R::mGaugeModifiersToggle)("gaugeModifiers", &R::gaugeModifiers);
    f("changeStanceOnNewRound", &R::changeStanceOnNewRound)("newStance", &R::newStance);
    f("_executionTiming", &R::_executionTiming)("possibleAirMoves", &R::possibleAirMoves)("canJump", &R::canJump);
    f("pressureSensitiveJump", &R::pressureSensitiveJump)("_jumpForce", &R::_jumpForce);
    f("_minJumpForce", &R::_minJumpForce)("minJumpDelay", &R::minJumpDelay)("_jumpDistance", &R::_jumpDistance);
    f("_jumpBackDistance", &R::_jumpBackDistance)("multiJumps", &R::multiJumps)("_weight", &R::_weight);
    f("jumpDelay", &R::jumpDelay)("landingDelay", &R::landingDelay)("_groundCollisionMass", &R::_groundCollisionMass);
}

void HeadLook::Describe(Reflect::Fields<HeadLook>& f)
{
    using R = HeadLook;
    f("enabled", &R::enabled)("segments", &R::segments)("nonAffectedJoints", &R::nonAffectedJoints);
    f("target", &R::target)("effect", &R::effect)("overrideAnimation", &R::overrideAnimation);
    f("disableOnHit", &R::disableOnHit);
}

void CustomControls::Describe(Reflect::Fields<CustomControls>& f)
{
    using R = CustomControls;
    f("overrideTouchKit", &R::overrideTouchKit)("touchKitPrefab", &R::touchKitPrefab);
    f("zAxisMovement", &R::zAxisMovement)("disableJump", &R::disableJump)("disableCrouch", &R::disableCrouch);
    f("jumpButton", &R::jumpButton)("crouchButton", &R::crouchButton);
}

void CharacterInfo::Describe(Reflect::Fields<CharacterInfo>& f)
{
    using R = CharacterInfo;
    // Links the inherited fields into the table; without it a copy would leave the OvakDataFile
    // part at its defaults.
    f.Base<OvakDataFile>();
    f("gameplayType", &R::gameplayType)("profilePictureSmall", &R::profilePictureSmall);
    f("usePicAsIcon", &R::usePicAsIcon)("profilePictureBig", &R::profilePictureBig);
    f("characterName", &R::characterName)("gender", &R::gender)("characterDescription", &R::characterDescription);
    f("selectionAnimation", &R::selectionAnimation)("selectionSound", &R::selectionSound);
    f("deathSound", &R::deathSound)("height", &R::height)("age", &R::age)("bloodType", &R::bloodType);
    f("lifePoints", &R::lifePoints)("characterPrefabStorage", &R::characterPrefabStorage);
    f("characterPrefab", &R::characterPrefab)("prefabResourcePath", &R::prefabResourcePath);
    f("alternativeCostumes", &R::alternativeCostumes)("initialRotation", &R::initialRotation);
    f("initialScale", &R::initialScale)("physics", &R::physics)("headLook", &R::headLook);
    f("customControls", &R::customControls)("gaugeOptions", &R::gaugeOptions);
    // PhysicsData has fields with these same two names and the same defaults (0.3 and 1). They are
    // separate values, and changing one leaves the other as it was.
    f("_executionTiming", &R::_executionTiming)("possibleAirMoves", &R::possibleAirMoves);
    f("_blendingTime", &R::_blendingTime)("animationType", &R::animationType)("avatar", &R::avatar);
    f("useScaleFlip", &R::useScaleFlip)("applyRootMotion", &R::applyRootMotion)("animationFlow", &R::animationFlow);
    f("useAnimationMaps", &R::useAnimationMaps)("normalizeAnimationFrames", &R::normalizeAnimationFrames);
    f("moveSetReferences", &R::moveSetReferences)("aiInstructionsSet", &R::aiInstructionsSet);
}

} // namespace Ovak3D

/*
 * Tests a fighter's hit boxes against hurt boxes, block areas and the other fighter's body boxes.
 * The TestCollision overloads choose which pairs count and hand them to PushForce, which unpacks
 * the two sides into shape, rectangle, radius and position, places mirrored rectangles in the
 * world and picks the Intersect for the two shapes. A result above zero means overlap; the hit and
 * block tests turn the first one into contact points, while the body test adds them up. The
 * arithmetic is fixed point throughout.
 */
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/HitBoxesScript.h"

namespace Ovak3D {

namespace {

// Gives both positions and then their midpoint: x of 2 and 4 yields 2, 4 and 3. Callers read an
// empty list as no contact, so a hit must return points.
std::vector<FPVector> ContactPoints(const FPVector& attack, const FPVector& struck)
{
    return {attack, struck, (attack + struck) / Fix64(2)};
}

// Without a loaded config the tests run flat, as if 3D detection were off.
bool Detect3D()
{
    return Ovak::config && Ovak::config->detect3D_Hits;
}

// A Hit never touches throw boxes; a Throw touches only them.
bool SkippedByConfirmType(const HitBox& box, HitConfirmType hitConfirmType)
{
    if (hitConfirmType == HitConfirmType::Hit)
        return box.collisionType == CollisionType::throwCollider;
    return box.collisionType != CollisionType::throwCollider;
}

// Each invincible collider type turns away just its own kind of hurt box; against the other kind
// the box can still be struck.
bool InvincibleAgainst(const HitBox& box, const HurtBox& hurtBox)
{
    return (box.collisionType == CollisionType::physicalInvincibleCollider && hurtBox.type == HurtBoxType::physical) ||
           (box.collisionType == CollisionType::projectileInvincibleCollider &&
            hurtBox.type == HurtBoxType::projectile);
}

} // namespace

// The first overlap ends the search, so the order of the hit boxes, and then of the hurt boxes,
// decides which contact is reported. The list is taken by mutable reference because a Hit marks
// the struck box through hitState; a Throw leaves that flag as it was.
std::vector<FPVector> CollisionManager::TestCollision(std::vector<HitBox>& hitBoxes,
                                                      const std::vector<HurtBox>& hurtBoxes,
                                                      HitConfirmType hitConfirmType, bool invertHitBoxes,
                                                      bool invertHurtBoxes)
{
    for (HitBox& box : hitBoxes) {
        if (box.hide || box.collisionType == CollisionType::noCollider || SkippedByConfirmType(box, hitConfirmType))
            continue;
        for (const HurtBox& hurtBox : hurtBoxes) {
            if (InvincibleAgainst(box, hurtBox))
                continue;
            // Strictly above zero: shapes that merely touch give a force of 0 and do not count as
            // a hit.
            if (PushForce(box, hurtBox, invertHitBoxes, invertHurtBoxes) > 0) {
                if (hitConfirmType == HitConfirmType::Hit)
                    box.hitState = true;
                return ContactPoints(hurtBox.position, box.mappedPosition);
            }
        }
    }
    return {};
}

std::vector<FPVector> CollisionManager::TestCollision(const std::vector<HitBox>& hitBoxes,
                                                      const BlockArea* blockableArea, bool invertHitBoxes,
                                                      bool invertBlockableArea)
{
    if (!blockableArea)
        return {};
    for (const HitBox& box : hitBoxes)
        if (PushForce(box, *blockableArea, invertHitBoxes, invertBlockableArea) > 0)
            return ContactPoints(blockableArea->position, box.mappedPosition);
    return {};
}

// Every pair of body colliders adds its share, so two fighters who overlap with several boxes are
// pushed harder than with one.
Fix64 CollisionManager::TestCollision(const std::vector<HitBox>& hitBoxes, const std::vector<HitBox>& opHitBoxes,
                                      bool invertHitBoxes, bool invertOpHitBoxes)
{
    Fix64 total = 0;
    for (const HitBox& box : hitBoxes) {
        if (box.collisionType != CollisionType::bodyCollider)
            continue;
        for (const HitBox& opBox : opHitBoxes)
            if (opBox.collisionType == CollisionType::bodyCollider)
                total += PushForce(box, opBox, invertHitBoxes, invertOpHitBoxes);
    }
    return total;
}

Fix64 CollisionManager::PushForce(const HitBox& hitBox, const HurtBox& hurtBox, bool invert1, bool invert2)
{
    return PushForce(hitBox.shape, hitBox._rect, hitBox._radius, hitBox.mappedPosition, invert1, hurtBox.shape,
                     hurtBox._rect, hurtBox._radius, hurtBox.position, invert2);
}

Fix64 CollisionManager::PushForce(const HitBox& hitBox, const BlockArea& blockableArea, bool invert1, bool invert2)
{
    return PushForce(hitBox.shape, hitBox._rect, hitBox._radius, hitBox.mappedPosition, invert1, blockableArea.shape,
                     blockableArea._rect, blockableArea._radius, blockableArea.position, invert2);
}

Fix64 CollisionManager::PushForce(const HitBox& hitBox, const HitBox& opHitBox, bool invert1, bool invert2)
{
    return PushForce(hitBox.shape, hitBox._rect, hitBox._radius, hitBox.mappedPosition, invert1, opHitBox.shape,
                     opHitBox._rect, opHitBox._radius, opHitBox.mappedPosition, invert2);
}

Fix64 CollisionManager::PushForce(HitBoxShape shape1, const FPRect& rect1, Fix64 radius1, FPVector position1,
                                  bool invert1, HitBoxShape shape2, const FPRect& rect2, Fix64 radius2,
                                  FPVector position2, bool invert2)
{
    // The positions were passed by value, so flattening them here leaves the boxes' own depth
    // untouched.
    if (!Detect3D()) {
        position1.z = 0;
        position2.z = 0;
    }
    const bool circle1 = shape1 == HitBoxShape::circle, circle2 = shape2 == HitBoxShape::circle;
    const bool rect1Shape = shape1 == HitBoxShape::rectangle, rect2Shape = shape2 == HitBoxShape::rectangle;
    if (circle1 && circle2)
        return Intersect(radius1, position1, radius2, position2);
    if (rect1Shape && circle2)
        return Intersect(UpdateRect(rect1, position1, invert1), radius2, position2);
    // Same circle against rectangle test with the sides swapped; the rectangle keeps its own
    // position and invert flag.
    if (circle1 && rect2Shape)
        return Intersect(UpdateRect(rect2, position2, invert2), radius1, position1);
    if (rect1Shape && rect2Shape)
        return Intersect(UpdateRect(rect1, position1, invert1), UpdateRect(rect2, position2, invert2));
    return 0;
}

FPRect CollisionManager::UpdateRect(const FPRect& rect, const FPVector& position, bool invert)
{
    // Mirrors the rectangle about its owner's position before moving it there: x 1 and width 2
    // cover 1 to 3, and inverted they start at -3 and cover -3 to -1.
    Fix64 x = invert ? -(rect.x() + rect.width) : rect.x();
    return FPRect(x + position.x, rect.y() + position.y, rect.width, rect.height);
}

// Returns the depth of the overlap: radii 2 and 3 at distance 4 give 1, and at distance 5 or more
// they give 0.
Fix64 CollisionManager::Intersect(Fix64 radius1, const FPVector& position1, Fix64 radius2, const FPVector& position2)
{
    const Fix64 distance = FPVector::Distance(position1, position2);
    const Fix64 reach = radius1 + radius2;
    return distance <= reach ? reach - distance : Fix64(0);
}

Fix64 CollisionManager::Intersect(const FPRect& rect1, Fix64 radius, const FPVector& position)
{
    const Fix64 distance = rect1.DistanceToPoint(position);
    return distance <= radius ? radius - distance : Fix64(0);
}

// This pair takes its result straight from IntersectArea, whereas the circle cases return a depth,
// so the two kinds of force should not be compared as like sizes.
Fix64 CollisionManager::Intersect(const FPRect& rect1, const FPRect& rect2)
{
    return rect1.IntersectArea(rect2);
}

} // namespace Ovak3D

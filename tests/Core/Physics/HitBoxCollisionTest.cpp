// The shape tests: each pair of shapes, rectangle placement and mirroring, and which boxes an attack may touch.
#include <gtest/gtest.h>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/HitBoxesScript.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPRect;
using FPLibrary::FPVector;

namespace {

// The collision code reads the global config, so each test gets a fresh one with the default
// settings. The reset at the end keeps a changed flag, such as the three-dimensional hits, from
// reaching the next test.
class HitBoxCollision : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before the new config is assigned, so that the reset cannot undo it.
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
    }
    void TearDown() override { Ovak::ResetStatics(); }
};

// With the default radius here and in Attack, two circles overlap when their centres are less than
// 1 apart; most distances in the tests are chosen around that limit.
HitBox Box(CollisionType type, FPVector at, Fix64 radius = 0.5)
{
    HitBox box;
    box.collisionType = type;
    box.mappedPosition = at;
    box._radius = radius;
    return box;
}

HurtBox Attack(FPVector at, HurtBoxType type = HurtBoxType::physical, Fix64 radius = 0.5)
{
    HurtBox hurtBox;
    hurtBox.position = at;
    hurtBox.type = type;
    hurtBox._radius = radius;
    return hurtBox;
}

// One side of a shape pair: its shape, rectangle, radius, position and whether it is mirrored.
struct Side
{
    // The shape decides which of the next two fields counts: circles are given an empty rectangle,
    // and rectangles a radius of 0.
    HitBoxShape shape;
    FPRect rect;
    Fix64 radius;
    FPVector position;
    bool invert = false;
};

struct ShapeCase
{
    const char* name;
    Side first;
    Side second;
    // Expected overlap, 0 for shapes that are apart or only touch. The non-zero depths are
    // multiples of 0.25, which fixed point holds exactly, so they can be compared for equality.
    Fix64 depth;
};

TEST_F(HitBoxCollision, EachShapePairGivesItsDepth)
{
    using S = HitBoxShape;
    const FPRect none;
    // Placed at x = 5 it covers 5 to 7, or 3 to 5 when mirrored. A circle at 7.25 is 0.25 from the
    // plain edge, giving 0.5 - 0.25 = 0.25; one at 3.25 lies inside the mirrored square and gives
    // its whole radius, 0.5.
    const FPRect square(0, 0, 2, 2);
    const auto circle = [&](FPVector at) { return Side{S::circle, none, 0.5, at}; };
    const auto rectangle = [&](FPVector at, bool invert = false) { return Side{S::rectangle, square, 0, at, invert}; };
    const ShapeCase cases[] = {
        {"circles 0.75 apart", circle({0, 0, 0}), circle({0.75, 0, 0}), 0.25},
        {"circles just touching", circle({0, 0, 0}), circle({1, 0, 0}), 0},
        {"circles apart", circle({0, 0, 0}), circle({1.2, 0, 0}), 0},
        {"circles far apart in z only", circle({0, 0, -50}), circle({0.75, 0, 50}), 0.25},
        {"rectangle and circle inside", rectangle({5, 0, 0}), circle({6, 1, 0}), 0.5},
        {"circle and rectangle, near its edge", circle({7.25, 1, 0}), rectangle({5, 0, 0}), 0.25},
        {"mirrored rectangle misses the right side", rectangle({5, 0, 0}, true), circle({7.25, 1, 0}), 0},
        {"mirrored rectangle reaches the left side", rectangle({5, 0, 0}, true), circle({3.25, 1, 0}), 0.5},
        {"rectangles overlapping by one square", rectangle({0, 0, 0}), rectangle({1, 1, 0}), 1},
        {"rectangles side by side", rectangle({0, 0, 0}), rectangle({2, 0, 0}), 0},
        {"unknown shape", {static_cast<S>(7), square, 1, {0, 0, 0}}, {S::circle, none, 1, {0, 0, 0}}, 0},
    };
    for (const ShapeCase& c : cases) {
        const Side& a = c.first;
        const Side& b = c.second;
        EXPECT_EQ(CollisionManager::PushForce(a.shape, a.rect, a.radius, a.position, a.invert, b.shape, b.rect,
                                              b.radius, b.position, b.invert),
                  c.depth)
            << c.name;
    }
}

TEST_F(HitBoxCollision, DepthTakesZOnlyWithThreeDimensionalHits)
{
    // The same pair gives 0.25 in the table above, where z is ignored. With the flag on, the 100
    // between them in z counts and they no longer meet.
    Ovak::config->detect3D_Hits = true;
    EXPECT_EQ(CollisionManager::PushForce(HitBoxShape::circle, {}, 0.5, {0, 0, -50}, false, HitBoxShape::circle, {},
                                          0.5, {0.75, 0, 50}, false),
              Fix64(0));
}

TEST_F(HitBoxCollision, RectangleIsPlacedAndMirroredAboutTheBoxCentre)
{
    // The offset is added to the position: x runs from 5 + 0 to 5 + 2, and y starts at 2 + 1 = 3.
    const FPRect placed = CollisionManager::UpdateRect(FPRect(0, 1, 2, 3), {5, 2, 0}, false);
    EXPECT_EQ(placed.x(), Fix64(5));
    EXPECT_EQ(placed.xMax, Fix64(7));
    EXPECT_EQ(placed.y(), Fix64(3));
    // Mirroring turns the offsets 0 to 2 into -2 to 0, so the rectangle spans 3 to 5 and its right
    // edge lies on the centre. The height is not affected.
    const FPRect mirrored = CollisionManager::UpdateRect(FPRect(0, 1, 2, 3), {5, 2, 0}, true);
    EXPECT_EQ(mirrored.x(), Fix64(3));
    EXPECT_EQ(mirrored.xMax, Fix64(5));
    EXPECT_EQ(mirrored.height, Fix64(3));
}

TEST_F(HitBoxCollision, HitTouchesBodyBoxesAndMarksTheStruckOne)
{
    // The box out of reach comes first, so marking simply the first box of the body would be
    // noticed.
    std::vector<HitBox> body{Box(CollisionType::bodyCollider, {10, 0, 0}), Box(CollisionType::bodyCollider, {0, 1, 0})};
    const std::vector<HurtBox> attack{Attack({0.5, 1, 0})};
    const std::vector<FPVector> points =
        CollisionManager::TestCollision(body, attack, HitConfirmType::Hit, false, false);
    // A touch yields three points in a fixed order: the centre of the attack, the centre of the
    // struck box and the middle between them, here x = 0.5, 0 and 0.25.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], FPVector(0.5, 1, 0));
    EXPECT_EQ(points[1], FPVector(0, 1, 0));
    EXPECT_EQ(points[2], FPVector(0.25, 1, 0));
    EXPECT_FALSE(body[0].hitState);
    EXPECT_TRUE(body[1].hitState);
}

TEST_F(HitBoxCollision, WhichBoxesAnAttackMayTouch)
{
    struct Case
    {
        const char* name;
        CollisionType boxType;
        bool hidden;
        HitConfirmType confirm;
        HurtBoxType attackType;
        bool touches;
    };
    using C = CollisionType;
    // In every case the circles are 0.5 apart with radii adding up to 1, so the shapes always
    // overlap. Only the kinds of box, attack and confirmation, or the hidden flag, can prevent a
    // touch.
    const Case cases[] = {
        {"hidden box", C::bodyCollider, true, HitConfirmType::Hit, HurtBoxType::physical, false},
        {"no collider", C::noCollider, false, HitConfirmType::Hit, HurtBoxType::physical, false},
        {"hit against a throw box", C::throwCollider, false, HitConfirmType::Hit, HurtBoxType::physical, false},
        {"throw against a body box", C::bodyCollider, false, HitConfirmType::Throw, HurtBoxType::physical, false},
        {"throw against a throw box", C::throwCollider, false, HitConfirmType::Throw, HurtBoxType::physical, true},
        {"physical against physical-invincible", C::physicalInvincibleCollider, false, HitConfirmType::Hit,
         HurtBoxType::physical, false},
        {"projectile against physical-invincible", C::physicalInvincibleCollider, false, HitConfirmType::Hit,
         HurtBoxType::projectile, true},
        {"projectile against projectile-invincible", C::projectileInvincibleCollider, false, HitConfirmType::Hit,
         HurtBoxType::projectile, false},
        {"physical against projectile-invincible", C::projectileInvincibleCollider, false, HitConfirmType::Hit,
         HurtBoxType::physical, true},
        {"hit collider", C::hitCollider, false, HitConfirmType::Hit, HurtBoxType::physical, true},
    };
    for (const Case& c : cases) {
        std::vector<HitBox> body{Box(c.boxType, {0, 0, 0})};
        body[0].hide = c.hidden;
        const auto points =
            CollisionManager::TestCollision(body, {Attack({0.5, 0, 0}, c.attackType)}, c.confirm, false, false);
        EXPECT_EQ(!points.empty(), c.touches) << c.name;
        // A throw never marks the struck box.
        EXPECT_EQ(body[0].hitState, c.touches && c.confirm == HitConfirmType::Hit) << c.name;
    }
}

TEST_F(HitBoxCollision, BlockableAreaTouchesAnyBoxAndNullTouchesNone)
{
    // An attack passes over a box of this type, as the table above shows, but a blockable area
    // does not look at the type.
    const std::vector<HitBox> body{Box(CollisionType::noCollider, {0, 0, 0})};
    BlockArea area;
    // Together with the box's 0.5 this reaches 1.5: the area touches at a distance of 1 and misses
    // at 3.
    area._radius = 1;
    area.position = FPVector(1, 0, 0);
    const auto points = CollisionManager::TestCollision(body, &area, false, false);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], FPVector(1, 0, 0));
    EXPECT_EQ(points[2], FPVector(0.5, 0, 0));
    // The cast selects the overload for block areas; a null area gives an empty result, just as a
    // miss does.
    EXPECT_TRUE(CollisionManager::TestCollision(body, static_cast<const BlockArea*>(nullptr), false, false).empty());
    area.position = FPVector(3, 0, 0);
    EXPECT_TRUE(CollisionManager::TestCollision(body, &area, false, false).empty());
}

TEST_F(HitBoxCollision, BodyOverlapSumsBodyCollidersOnly)
{
    // The hit collider lies on the same spot as the first body box. If it were counted as well,
    // the sum would be 0.5 instead of 0.25.
    const std::vector<HitBox> mine{Box(CollisionType::bodyCollider, {0, 0, 0}),
                                   Box(CollisionType::hitCollider, {0, 0, 0}),
                                   Box(CollisionType::bodyCollider, {0, 1, 0})};
    std::vector<HitBox> theirs{Box(CollisionType::bodyCollider, {0.75, 0, 0})};
    theirs[0].hide = true; // visibility does not matter for pushing
    // (1 - 0.75) from the first box; the second body box is sqrt(0.75^2 + 1) = 1.25 away: no overlap.
    EXPECT_EQ(CollisionManager::TestCollision(mine, theirs, false, false), Fix64(0.25));
    // The empty vector is spelled out with its type to choose the overload that returns a depth.
    // With nothing to push against, the sum stays 0.
    EXPECT_EQ(CollisionManager::TestCollision(mine, std::vector<HitBox>{}, false, false), Fix64(0));
}

} // namespace

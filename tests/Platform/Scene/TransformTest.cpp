/*
 * Checks the order and direction of Euler turns, and what a change of parent does to local and
 * world values. The parent used is moved, turned and doubled in size at once, so a step left out
 * or taken in the wrong order shows in the numbers.
 */
#include <glm/gtc/epsilon.hpp>

#include "SceneFixture.h"

using namespace Platform;

namespace {

class Transforms : public SceneTest::SceneFixture
{};

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b)
{
    // Each component may differ by less than 0.0001, since turning by quaternions leaves small
    // rounding errors.
    if (glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

TEST_F(Transforms, EulerAnglesTurnAboutZThenXThenY)
{
    EXPECT_TRUE(Near(QuaternionFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0})) << "y turns +z to +x";
    EXPECT_TRUE(Near(QuaternionFromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0})) << "x tips +z down";
    EXPECT_TRUE(Near(QuaternionFromEuler({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0})) << "z first, then y";
    EXPECT_TRUE(Near(QuaternionFromEuler({90, 90, 0}) * glm::vec3(0, 0, 1), {0, -1, 0})) << "x before y";
    const glm::vec3 angles[] = {{10, 20, 30}, {350, 45, 120}, {0, 270, 0}, {80, 10, 200}, {90, 30, 0}};
    for (const glm::vec3& a : angles) {
        const glm::quat q = QuaternionFromEuler(a);
        const glm::quat back = QuaternionFromEuler(EulerFromQuaternion(q));
        // The angles read back may differ from those given, as at x = 90, where y and z turn about
        // the same line, so the rotations are compared. The sign is dropped because q and -q are
        // the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << a.x << " " << a.y << " " << a.z;
    }
    EXPECT_TRUE(Near(EulerFromQuaternion(QuaternionFromEuler({-10, 20, 30})), {350, 20, 30})) << "0 to 360";
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementOrTheLocalValues)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().localScale = {2, 2, 2};
    SceneObject& kept = SceneObject::Create("kept");
    kept.transform().localPosition = {0, 0, 4};
    SceneObject& local = SceneObject::Create("local");
    local.transform().localPosition = {0, 0, 4};

    // Keeping the world placement means new local values: here position (-2, 0, -5) and scale 0.5,
    // which the parent's doubling, turn and shift bring back to (0, 0, 4) and 1.
    kept.transform().SetParent(&parent.transform(), true);
    EXPECT_TRUE(Near(kept.transform().position(), {0, 0, 4}));
    EXPECT_TRUE(Near(kept.transform().lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(kept.transform().forward(), {0, 0, 1}));
    local.transform().SetParent(&parent.transform(), false);
    EXPECT_TRUE(Near(local.transform().localPosition, {0, 0, 4}));
    EXPECT_TRUE(Near(local.transform().position(), {18, 0, 0})) << "4 forward, doubled, turned to +x, moved by 10";
    EXPECT_TRUE(Near(parent.transform().InverseTransformPoint(local.transform().position()), {0, 0, 4}));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1u);

    // "local" was attached second, so this moves it ahead of "kept".
    local.transform().SetSiblingIndex(0);
    EXPECT_EQ(parent.transform().GetChild(0), &local.transform());
    local.transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(local.transform().position(), {18, 0, 0}));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2u);

    // "kept" is still a child of "parent", so obeying would close a loop; the call has to leave
    // the tree as it was.
    parent.transform().SetParent(&kept.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr) << "an object can't go under its own child";

    // "kept" stands at world (0, 0, 4), so the origin lies towards -z, whatever its turned parent
    // adds.
    kept.transform().LookAt({0, 0, 0});
    EXPECT_TRUE(Near(kept.transform().forward(), {0, 0, -1}));
}

} // namespace

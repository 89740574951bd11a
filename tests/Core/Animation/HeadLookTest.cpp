/*
 * Turns a small chain of bones towards targets and checks how far the chain bends, how the bend is
 * shared and when it must leave the pose alone. The fixture builds the bones and a look script
 * with a single segment from neck to head; engine ticks then start the script and run it, so the
 * chain is not measured before the first tick. Tests set the target, let the smoothed angles
 * settle over many ticks, and read them from the segment and the bones. No animation player
 * refreshes the pose in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "Core/Animation/HeadLookScript.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Time.h"

namespace {

using namespace Ovak3D;

constexpr float pi = 3.14159265f;

// A fighter's upper body: Spine, Neck, Head and the top of the head, 1 apart upwards; the head looks along +z.
class HeadLookTest : public ::testing::Test
{
protected:
    // The segment is added before any tick because the script measures its chains when it starts.
    void SetUp() override
    {
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
        Ovak::timeScale = 1;
        root = &Platform::SceneObject::Create("Fighter");
        spine = Bone("Spine", root->transform());
        neck = Bone("Neck", *spine);
        head = Bone("Head", *neck);
        top = Bone("HeadTop", *head);
        look = &root->AddComponent<HeadLookScript>();
        BendingSegment segment;
        segment.firstTransform = neck;
        segment.lastTransform = head;
        look->segments.push_back(segment);
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }
    // The offset is local, so each bone sits 1 above its parent: Spine at height 1, Neck at 2,
    // Head at 3 and HeadTop at 4.
    static Platform::Transform* Bone(const char* name, Platform::Transform& parent)
    {
        Platform::Transform& bone = Platform::SceneObject::Create(name, &parent).transform();
        bone.localPosition = {0, 1, 0};
        return &bone;
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Platform::Engine::Tick();
    }
    // A target 10 away from the head, `degrees` to the side.
    glm::vec3 Aside(float degrees) const
    {
        const float r = degrees * pi / 180;
        return head->position() + glm::vec3(std::sin(r), 0, std::cos(r)) * 10.0f;
    }
    // Yaw in degrees, 0 along +z and positive towards +x, the same sense as Aside, so the two can
    // be compared directly.
    float HeadYaw() const
    {
        const glm::vec3 f = head->forward();
        return std::atan2(f.x, f.z) * 180 / pi;
    }
    BendingSegment& Segment() { return look->segments[0]; }

    Platform::SceneObject* root = nullptr;
    Platform::Transform *spine = nullptr, *neck = nullptr, *head = nullptr, *top = nullptr;
    HeadLookScript* look = nullptr;
};

TEST_F(HeadLookTest, ChainIsMeasuredAtStart)
{
    Ticks(1);
    // Both ends count: Neck and Head make 2, and one original rotation is kept for each.
    EXPECT_EQ(Segment().chainLength, 2);
    EXPECT_EQ(Segment().origRotations.size(), 2u);
    EXPECT_EQ(look->rootNode.Get(), &root->transform());
    EXPECT_NEAR(glm::distance(Segment().referenceLookDir, glm::vec3(0, 0, 1)), 0, 1e-6f);

    // A first bone that is no ancestor of the last counts bones up to the scene root.
    BendingSegment stray;
    stray.firstTransform = &Platform::SceneObject::Create("Elsewhere").transform();
    stray.lastTransform = head;
    HeadLookScript& other = Platform::SceneObject::Create("Other").AddComponent<HeadLookScript>();
    other.segments.push_back(stray);
    Ticks(1);
    EXPECT_EQ(other.segments[0].chainLength, 4); // Head, Neck, Spine, Fighter
}

TEST_F(HeadLookTest, ATargetStraightAheadLetsTheBendDecay)
{
    look->target = Aside(0);
    Ticks(1);
    EXPECT_FLOAT_EQ(Segment().angleH, 0);
    EXPECT_FLOAT_EQ(Segment().angleV, 0);
    EXPECT_NEAR(HeadYaw(), 0, 1e-4f);
    // Sets a bend by hand to watch it fade. One tick takes away 4/60 of it, so 20 becomes about
    // 18.67.
    Segment().angleH = 20;
    Ticks(1);
    EXPECT_NEAR(Segment().angleH, 20 * (1 - 4.0f / 60), 1e-4f);
}

TEST_F(HeadLookTest, TurnsTowardsATargetWithinItsLimits)
{
    struct Case
    {
        float side, bend;
    };
    // max(0.7 x 50, 50 - 30) = 35; for 130 degrees, 100 held to 80.
    for (const Case c : {Case{50, 35}, Case{130, 80}, Case{-50, -35}}) {
        // Clears the previous bend so that each case starts from the front. The 240 ticks then
        // give the smoothing time to come within 0.01 of its goal.
        Segment().angleH = 0;
        look->target = Aside(c.side);
        Ticks(240);
        EXPECT_NEAR(Segment().angleH, c.bend, 0.01f) << c.side;
        // The bend is spread over the chain and does not pile up on a pose no player refreshes.
        EXPECT_NEAR(HeadYaw(), c.bend, 0.05f) << c.side;
        // Each of the two bones takes half the bend, and a quaternion's w is the cosine of half
        // its angle, hence the quarter: a bend of 35 turns the neck by 17.5 and gives cos(8.75
        // degrees).
        EXPECT_NEAR(neck->localRotation.w, std::cos(c.bend / 4 * pi / 180), 1e-4f) << c.side;
    }
}

TEST_F(HeadLookTest, EffectZeroKeepsTheAnimatedPoseExactly)
{
    look->effect = 0;
    // A tilted neck serves as the animated pose. The checks below are exact, so applying and
    // undoing the look with rounding errors would fail them.
    neck->localRotation = glm::angleAxis(0.3f, glm::vec3(1, 0, 0));
    const glm::quat neckBefore = neck->localRotation, headBefore = head->localRotation;
    look->target = Aside(60);
    Ticks(30);
    EXPECT_GT(Segment().angleH, 10); // the look is still computed
    EXPECT_EQ(neck->localRotation, neckBefore);
    EXPECT_EQ(head->localRotation, headBefore);
}

TEST_F(HeadLookTest, NonAffectedJointKeepsItsAnimatedDirection)
{
    NonAffectedJoints joint;
    joint.joint = head;
    // With effect 0 the head joint takes no part in the tilt: the neck carries it along, but the
    // line from Head to HeadTop must still point straight up.
    joint.effect = 0;
    look->nonAffectedJoints.push_back(joint);
    look->target = head->position() + glm::vec3(0, 6, 6); // 45 degrees up
    Ticks(120);
    EXPECT_LT(Segment().angleV, -10); // the chain bends up (a negative turn about right)
    EXPECT_NEAR(glm::distance(top->position() - head->position(), glm::vec3(0, 1, 0)), 0, 1e-4f);
}

TEST_F(HeadLookTest, NothingMovesWhileTheHubIsPaused)
{
    // One tick at normal speed lets the script start and measure its chain before the pause.
    Ticks(1);
    Ovak::timeScale = 0;
    // The platform clock runs at full speed, so stillness can only come from the hub's own time
    // scale.
    Platform::Time::timeScale = 1;
    look->target = Aside(50);
    Ticks(10);
    EXPECT_FLOAT_EQ(Segment().angleH, 0);
    EXPECT_NEAR(HeadYaw(), 0, 1e-5f);
}

TEST(HeadLookAngles, AngleAroundAxisIsSignedAndIgnoresTheAxisComponent)
{
    const glm::vec3 up(0, 1, 0);
    // The height of 5 is dropped first, which leaves +x: a quarter turn from +z, positive about
    // up.
    EXPECT_NEAR(HeadLookScript::AngleAroundAxis({0, 0, 1}, {1, 5, 0}, up), 90, 1e-4f);
    EXPECT_NEAR(HeadLookScript::AngleAroundAxis({0, 0, 1}, {-1, -2, 1}, up), -45, 1e-4f);
    EXPECT_EQ(HeadLookScript::AngleAroundAxis({0, 0, 1}, {0, 3, 0}, up), 0); // nothing left in the plane
}

} // namespace

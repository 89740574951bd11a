/*
 * Checks clip sampling, posing, blending and mirroring against values worked out by hand. The pose
 * tests share a fixture that loads one small model, builds a Rig from it and samples a clip over a
 * copy of the rest pose. ModelSpace then turns the bones' local transforms into matrices, and the
 * tests compare the origins of those matrices or points carried through them. The rig tests need
 * no file: one looks only at names, the other builds its model in code.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "Platform/Animation/Model.h"
#include "Platform/Animation/Pose.h"
#include "TestData.h"

namespace {

using namespace Platform;

constexpr float kPi = 3.14159265358979f;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Reads the fourth column, where glm's column-major matrices keep the translation.
glm::vec3 Origin(const glm::mat4& m)
{
    return glm::vec3(m[3]);
}

// The 1 in w makes the translation count, so this moves a point; a direction needs the bone's
// origin subtracted afterwards.
glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p)
{
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

class PoseTest : public ::testing::Test
{
protected:
    std::shared_ptr<Model> model = Model::Load(TestDataFolder() / "tiny.glb", "tiny.glb");
    // Members are built in order of declaration: the model has to come before the rig and the clip
    // reference, which both read it.
    Rig rig{*model};
    const AnimationClip& walk = *model->clips[0];

    // Starts from the rest pose because SampleClip writes only the bones the clip moves; the
    // others need a value from somewhere.
    std::vector<glm::mat4> WalkAt(float time)
    {
        Pose pose = rig.rest;
        SampleClip(rig, walk, time, pose);
        return ModelSpace(rig, pose);
    }
    // The name has to be a bone of the rig, since the result of Find is used as an index directly.
    glm::vec3 Bone(const std::vector<glm::mat4>& world, const char* name) { return Origin(world[rig.Find(name)]); }
};

TEST(WrapClipTimeTest, FollowsEachMode)
{
    struct Case
    {
        float time;
        WrapMode mode;
        float expected;
    };
    // All cases use a clip of one second. Loop wraps negative times from the end (-0.25 gives
    // 0.75), while PingPong runs back on odd passes: 1.25 is 0.25 into the way back, so 0.75.
    const Case cases[] = {
        {1.25f, WrapMode::Loop, 0.25f},       {-0.25f, WrapMode::Loop, 0.75f},     {1.25f, WrapMode::PingPong, 0.75f},
        {2.25f, WrapMode::PingPong, 0.25f},   {-0.25f, WrapMode::PingPong, 0.25f}, {1.5f, WrapMode::Once, 1.0f},
        {1.5f, WrapMode::ClampForever, 1.0f}, {-1.0f, WrapMode::Default, 0.0f},    {0.5f, WrapMode::Clamp, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WrapClipTime(c.time, 1.0f, c.mode), c.expected, 1e-6f)
            << c.time << " " << Reflect::EnumName(c.mode);
    // A clip of no length has no range to wrap into, and must give exactly 0.
    EXPECT_EQ(WrapClipTime(3.0f, 0.0f, WrapMode::Loop), 0.0f);
}

// Values worked out by hand from the keys written by data/make_tiny.py, mirrored into our space.
TEST_F(PoseTest, SamplesLinearStepAndCubicKeys)
{
    const ClipTrack* hips = walk.FindTrack("Hips", ClipTrack::Property::Translation);
    ASSERT_TRUE(hips);
    // The hips move along z at 2 units a second, so a quarter of the way through they stand at
    // 0.5.
    ExpectNear(hips->SampleVector(0.25f), {0, 3, 0.5f});
    ExpectNear(hips->SampleVector(-1.0f), {0, 3, 0}); // held before the first key
    ExpectNear(hips->SampleVector(5.0f), {0, 3, 2});  // and after the last

    // 45 degrees about y in the file's space is -45 degrees in ours: +z turns towards -x.
    const glm::quat spine = walk.FindTrack("Spine", ClipTrack::Property::Rotation)->SampleRotation(0.5f);
    ExpectNear(spine * glm::vec3(0, 0, 1), {-std::sqrt(0.5f), 0, std::sqrt(0.5f)});

    const ClipTrack* leg = walk.FindTrack("LeftLeg", ClipTrack::Property::Rotation);
    // Step keys hold their value up to the very time of the next key: 0.49 still reads 0 degrees
    // and 0.5 reads 30. The angle carries no direction here, so the mirrored sign is not what this
    // checks.
    const float angles[][2] = {{0.0f, 0.0f}, {0.49f, 0.0f}, {0.5f, 30.0f}, {0.99f, 30.0f}, {1.0f, 60.0f}};
    for (const auto& [time, degrees] : angles)
        EXPECT_NEAR(glm::degrees(glm::angle(leg->SampleRotation(time))), degrees, 1e-3f) << "step key at " << time;

    // Hermite with p0 = (-1, 0, 0), m0 = (0, 4, 0), p1 = (-1, 2, 0), m1 = (0, -4, 0) over one second, x mirrored.
    const ClipTrack* cubic = walk.FindTrack("RightLeg", ClipTrack::Property::Translation);
    // Halfway the weights of m0, p1 and m1 are 0.125, 0.5 and -0.125, so y = 0.5 + 1 + 0.5 = 2. At
    // a quarter they are 0.140625, 0.15625 and -0.046875, giving 0.5625 + 0.3125 + 0.1875 =
    // 1.0625.
    ExpectNear(cubic->SampleVector(0.5f), {1, 2, 0});
    ExpectNear(cubic->SampleVector(0.25f), {1, 1.0625f, 0});
}

TEST_F(PoseTest, PosesBonesThroughTheHierarchy)
{
    const auto world = WalkAt(0.5f);
    ExpectNear(Bone(world, "Hips"), {0, 3, 1});
    ExpectNear(Bone(world, "Spine"), {0, 4, 1});
    ExpectNear(Bone(world, "LeftLeg"), {-1, 3, 1});
    // The hips at (0, 3, 1) plus the leg's own cubic translation (1, 2, 0) at this time.
    ExpectNear(Bone(world, "RightLeg"), {1, 5, 1});
    ExpectNear(Apply(world[rig.Find("Spine")], {0, 0, 1}), {-std::sqrt(0.5f), 4, 1 + std::sqrt(0.5f)});

    // A bone the clip does not move keeps what the pose held.
    Pose pose = rig.rest;
    // A value that neither the rest pose nor a clip would plausibly give, so any write to this
    // bone shows.
    pose[rig.Find("Body")].translation = {7, 7, 7};
    SampleClip(rig, *model->clips[1], 0.25f, pose);
    EXPECT_EQ(pose[rig.Find("Body")].translation, glm::vec3(7, 7, 7));
    EXPECT_NEAR(glm::degrees(glm::angle(pose[rig.Find("Spine")].rotation)), 20.0f, 1e-3f);
}

TEST_F(PoseTest, BlendsByNormalizedWeight)
{
    Pose start = rig.rest, end = rig.rest;
    SampleClip(rig, walk, 0.0f, start);
    SampleClip(rig, walk, 1.0f, end);
    struct Case
    {
        float a, b, hipsZ, spineDegrees;
    };
    // The hips are at z = 0 in the first pose and 2 in the second, so weights 1:3 give 2 * 3/4 =
    // 1.5. A lone weight of 2 must count as full, not double. A negative angle means the spine is
    // not checked for that case.
    const Case cases[] = {{1, 1, 1.0f, 45.0f}, {1, 3, 1.5f, -1}, {0, 2, 2.0f, 90.0f}, {2, 0, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        PoseBlender blender(rig);
        blender.Add(start, c.a);
        blender.Add(end, c.b);
        Pose out = rig.rest;
        blender.Finish(out);
        EXPECT_NEAR(out[rig.Find("Hips")].translation.z, c.hipsZ, 1e-5f) << c.a << ":" << c.b;
        if (c.spineDegrees >= 0) {
            EXPECT_NEAR(glm::degrees(glm::angle(out[rig.Find("Spine")].rotation)), c.spineDegrees, 1e-2f);
        }
    }
    // With a total weight of 0 there is nothing to normalize by, so Finish must leave the pose it
    // is given as it was.
    PoseBlender empty(rig);
    Pose untouched = start;
    empty.Add(end, 0.0f);
    empty.Finish(untouched);
    EXPECT_EQ(untouched[rig.Find("Hips")].translation, start[rig.Find("Hips")].translation);
}

TEST(RigTest, NamesTheOtherSide)
{
    // The side is swapped in the case it is written in, and a single letter counts only when a
    // separator sets it apart: "Ball" ends in l and a bare "L" has no separator, so both stay.
    const std::pair<const char*, const char*> names[] = {
        {"LeftArm", "RightArm"},
        {"rightFoot", "leftFoot"},
        {"mixamorig:LeftHand", "mixamorig:RightHand"},
        {"UPPER_LEFT", "UPPER_RIGHT"},
        {"Arm.L", "Arm.R"},
        {"arm_r", "arm_l"},
        {"L_Arm", "R_Arm"},
        {"Spine", "Spine"},
        {"Ball", "Ball"},
        {"L", "L"},
    };
    for (const auto& [name, other] : names)
        EXPECT_EQ(Rig::MirrorName(name), other) << name;
}

TEST_F(PoseTest, MirrorsThePoseInTheCharactersPlane)
{
    Pose pose = rig.rest;
    SampleClip(rig, walk, 0.75f, pose);
    const auto before = ModelSpace(rig, pose);
    MirrorPose(rig, pose);
    const auto after = ModelSpace(rig, pose);
    // Left and right are the two sides of the plane x = 0, so only x changes sign.
    auto reflect = [](glm::vec3 v) { return glm::vec3(-v.x, v.y, v.z); };
    ExpectNear(Bone(after, "LeftLeg"), reflect(Bone(before, "RightLeg")));
    ExpectNear(Bone(after, "RightLeg"), reflect(Bone(before, "LeftLeg")));
    ExpectNear(Bone(after, "Hips"), reflect(Bone(before, "Hips")));
    // The spine turned -67.5 degrees about y now turns the other way.
    ExpectNear(Apply(after[rig.Find("Spine")], {0, 0, 1}) - Bone(after, "Spine"),
               reflect(Apply(before[rig.Find("Spine")], {0, 0, 1}) - Bone(before, "Spine")));
    // The left leg takes the right leg's (unrotated) placement; the right leg the left's 30 degrees about x.
    EXPECT_NEAR(glm::degrees(glm::angle(pose[rig.Find("RightLeg")].rotation)), 30.0f, 1e-2f);
    EXPECT_NEAR(glm::degrees(glm::angle(pose[rig.Find("LeftLeg")].rotation)), 0.0f, 1e-2f);

    // Mirroring is its own inverse, so a second pass must bring each bone's origin back.
    MirrorPose(rig, pose);
    const auto twice = ModelSpace(rig, pose);
    for (size_t b = 0; b < rig.size(); ++b)
        ExpectNear(Origin(twice[b]), Origin(before[b]));
}

// Bones whose axes are not mirror images of each other at rest (as many exporters make them) must still give the
// reflected deformation, and mirroring the rest pose must change nothing.
TEST(RigTest, MirrorsBonesWithUnmatchedAxes)
{
    Model model;
    model.nodes.resize(3);
    model.nodes[0].name = "Chest";
    model.nodes[0].children = {1, 2};
    model.nodes[1].name = "LeftArm";
    model.nodes[1].parent = 0;
    model.nodes[1].translation = {-1, 0, 0};
    model.nodes[1].rotation = glm::angleAxis(kPi / 2, glm::vec3(0, 0, 1));
    model.nodes[2].name = "RightArm";
    model.nodes[2].parent = 0;
    model.nodes[2].translation = {1, 0, 0};
    model.nodes[2].rotation = glm::angleAxis(kPi / 3, glm::vec3(1, 0, 0));
    model.roots = {0};
    const Rig rig(model);
    // Gives the matrix that carries a vertex from its place at rest to its posed place. For an
    // unchanged rest pose it is the identity, whatever the bone's own axes are.
    auto skinning = [&](const Pose& pose, const char* bone) {
        const int b = rig.Find(bone);
        return ModelSpace(rig, pose)[b] * glm::inverse(rig.restModel[b]);
    };

    Pose rest = rig.rest;
    MirrorPose(rig, rest);
    for (const char* bone : {"Chest", "LeftArm", "RightArm"})
        ExpectNear(Apply(skinning(rest, bone), {0.3f, 0.7f, -0.2f}), {0.3f, 0.7f, -0.2f});

    Pose raised = rig.rest;
    // Bone 1 is the left arm, as in the node list above. Multiplying on the right turns it about
    // its own axes, and the oblique axis keeps a mistake in any one component from hiding.
    raised[1].rotation = raised[1].rotation * glm::angleAxis(0.8f, glm::normalize(glm::vec3(1, 2, 3)));
    const glm::vec3 leftVertex(-2, 0.5f, 0.25f);
    const glm::vec3 posedLeft = Apply(skinning(raised, "LeftArm"), leftVertex);
    Pose mirrored = raised;
    MirrorPose(rig, mirrored);
    // The right arm must carry the mirrored vertex to the mirror image of where the left arm
    // carried the original.
    ExpectNear(Apply(skinning(mirrored, "RightArm"), {2, 0.5f, 0.25f}), {-posedLeft.x, posedLeft.y, posedLeft.z});
}

} // namespace

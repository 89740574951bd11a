/*
 * Checks how an animator turns state names and elapsed time into bone poses, on a small model
 * whose walk moves the hips from z 0 to z 2 in 1 s. Play and CrossFade choose states, Advance
 * moves their progress, and the skeleton works out the pose when a bone, a skin matrix or a draw
 * asks for it. The fixture puts the same walk in its five slots, so differences between states
 * come from the controller. Later tests cover rejected names, controller data, renderers, copied
 * instances and templates that keep nodes out of shadows.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "TestData.h"

namespace {

using namespace Platform;

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A fighter made of the tiny model, with the fighters' controller and the clips in its slots.
class AnimatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        model = Model::Load(TestDataFolder() / "tiny.glb", "tiny.glb");
        // The clips are copied so that a test can change a wrap mode without touching the clips
        // the model holds.
        walk = std::make_shared<AnimationClip>(*model->clips[0]);
        walk->wrapMode = WrapMode::Loop;
        wave = std::make_shared<AnimationClip>(*model->clips[1]);
        root = &InstantiateModel(model);
        skeleton = root->GetComponent<Skeleton>();
        animator = &root->AddComponent<Animator>();
        // Time moves by the tests' own Advance calls, which keeps the expected numbers exact.
        animator->updateMode = Animator::UpdateMode::Manual;
        animator->SetController(AnimatorController::Fighter());
        // The table is built from the animator's controller, so SetController has to come first.
        auto table = std::make_shared<AnimatorOverrideController>(animator->controller);
        // With one clip in all the slots, State1 plays it forwards, State2 backwards and State3
        // mirrored, while Default follows the "Mirror" parameter.
        for (const char* slot : {"Default", "State1", "State2", "State3", "State4"})
            table->Set(slot, walk);
        animator->SetOverrideController(table);
    }
    void TearDown() override { Engine::Reset(); }

    // Gives the world position. Bone brings the pose up to date before it returns, so this is
    // right straight after Play or Advance.
    glm::vec3 BoneAt(const char* name) { return skeleton->Bone(name)->position(); }

    std::shared_ptr<Model> model;
    // The override table shares walk with the fixture, so a wrap mode set on it later reaches the
    // states that play it.
    std::shared_ptr<AnimationClip> walk, wave;
    SceneObject* root = nullptr;
    Skeleton* skeleton = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, InstanceHasANodePerBone)
{
    ASSERT_EQ(skeleton->bones.size(), model->nodes.size());
    Transform* leg = skeleton->Bone("LeftLeg");
    ASSERT_TRUE(leg);
    EXPECT_EQ(leg->gameObject().name, "LeftLeg");
    EXPECT_EQ(leg->parent(), skeleton->Bone("Hips"));
    // The path starts at "Tiny", the model's own top node, which hangs below the extra object that
    // InstantiateModel returns and names after the file.
    EXPECT_EQ(root->transform().Find("Tiny/Hips/LeftLeg"), leg);
    EXPECT_EQ(root->name, "tiny");
}

TEST_F(AnimatorTest, PlaysStatesForwardsBackwardsAndMirrored)
{
    // The last argument is progress from 0 to 1, not seconds. Halfway through the 1 s walk the
    // hips are at z 1 and the right leg has risen from y 3 to y 5. Play shows this without an
    // Advance.
    animator->Play("State1", 0, 0.5f);
    ExpectNear(BoneAt("Hips"), {0, 3, 1});
    ExpectNear(BoneAt("RightLeg"), {1, 5, 1});
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "State1");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 1.0f);

    // Backwards: progress 0.25 shows clip time 0.75.
    animator->Play("State2", 0, 0.25f);
    ExpectNear(BoneAt("Hips"), {0, 3, 1.5f});
    // Progress counts up even in a state that plays backwards: 0.25 + 0.5 = 0.75, which shows clip
    // time 0.25 and so z 0.5.
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);
    ExpectNear(BoneAt("Hips"), {0, 3, 0.5f});

    // Mirrored: the left leg stands where the right one would, reflected.
    animator->Play("State3", 0, 0.5f);
    ExpectNear(BoneAt("LeftLeg"), {-1, 5, 1});
    ExpectNear(BoneAt("RightLeg"), {1, 3, 1});

    // "Default" mirrors by the parameter.
    animator->Play("Default", 0, 0.5f);
    ExpectNear(BoneAt("LeftLeg"), {-1, 3, 1});
    // The parameter acts on the state that is already playing, with no new Play or Advance: the
    // next bone read shows the mirrored pose.
    animator->SetBool("Mirror", true);
    EXPECT_TRUE(animator->GetBool("Mirror"));
    ExpectNear(BoneAt("LeftLeg"), {-1, 5, 1});
}

TEST_F(AnimatorTest, CrossFadesOverTheSourceLength)
{
    animator->Play("State1", 0, 0.0f);
    // The fade is given as a share of the current state's length, not in seconds: 0.5 * 1 s ends
    // it after two steps of 0.25 s.
    animator->CrossFade("State2", 0.5f, 0, 0.0f); // half of the 1 s walk
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetNextStateInfo().name, "State2");
    animator->Advance(0.25f);
    // State1 at 0.25 (hips z 0.5) and State2 at progress 0.25 (clip time 0.75, z 1.5), half each.
    ExpectNear(BoneAt("Hips"), {0, 3, 1.0f});
    const auto clips = animator->GetCurrentClips();
    ASSERT_EQ(clips.size(), 2u);
    // The source comes first and the target second. Halfway through the fade, 0.25 s of 0.5 s,
    // they weigh the same.
    EXPECT_FLOAT_EQ(clips[0].weight, 0.5f);
    EXPECT_EQ(clips[1].state, "State2");
    animator->Advance(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "State2");
    ExpectNear(BoneAt("Hips"), {0, 3, 1.0f}); // State2 at 0.5 alone
    EXPECT_EQ(animator->GetCurrentClips().size(), 1u);

    animator->CrossFade("State1", 0.0f);
    EXPECT_FALSE(animator->IsInTransition()) << "a fade of 0 cuts at once";
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "State1");
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromItsTarget)
{
    animator->Play("State1", 0, 0.0f);
    animator->CrossFade("State2", 0.5f);
    animator->Advance(0.1f);
    // A fade started during another one drops State1 and makes State2 the source, with the
    // progress of 0.1 it has reached. Its length is measured on State2, so two steps of 0.5 s
    // finish it.
    animator->CrossFade("State3", 1.0f); // a whole length of State2's walk: 1 s
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "State2");
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.1f, 1e-6f);
    EXPECT_EQ(animator->GetNextStateInfo().name, "State3");
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->IsInTransition());
    animator->Advance(0.5f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "State3");
    EXPECT_TRUE(animator->GetCurrentStateInfo().mirrored);
}

TEST_F(AnimatorTest, PingPongClipsSwingBack)
{
    walk->wrapMode = WrapMode::PingPong;
    animator->applyRootMotion = true;
    // Progress 1.0 is the far end of the walk, where the hips would be at z 2. With root motion
    // taken out they stay at the clip's start, z 0.
    animator->Play("State1", 0, 1.0f);
    EXPECT_NEAR(skeleton->Bone("Hips")->localPosition.z, 0.0f, 1e-5f) << "root motion kept out";
    animator->applyRootMotion = false;
    animator->Advance(0.25f);
    EXPECT_NEAR(skeleton->Bone("Hips")->localPosition.z, 1.5f, 1e-5f) << "progress 1.25 shows 0.75 s";
    EXPECT_TRUE(animator->GetCurrentStateInfo().loop);
    // Progress 1.25 to 1.5 runs the clip back from 0.75 s to 0.5 s, so z falls from 1.5 to 1.0.
    // The step is reported although applyRootMotion is off.
    animator->Advance(0.25f);
    EXPECT_NEAR(animator->deltaPosition().z, -0.5f, 1e-5f) << "on the way back the root goes back";
}

TEST_F(AnimatorTest, ReportsRootMotionAndKeepsItOutOfThePose)
{
    animator->applyRootMotion = true;
    animator->Play("State1", 0, 0.0f);
    // A quarter second at 2 units a second gives 0.5, reported through deltaPosition instead of in
    // the hips.
    animator->Advance(0.25f);
    ExpectNear(animator->deltaPosition(), {0, 0, 0.5f});
    ExpectNear(BoneAt("Hips"), {0, 3, 0}); // the root stays where the clip starts

    // Across the loop: 0.75 -> 1.25 goes on by a quarter, then another quarter of the next loop.
    animator->Play("State1", 0, 0.75f);
    // The step is summed in two parts, 2.0 - 1.5 before the wrap and 0.5 - 0 after it. Subtracting
    // the end positions alone would give -1 and throw the character back on each loop.
    animator->Advance(0.5f);
    ExpectNear(animator->deltaPosition(), {0, 0, 1.0f});

    // Turned a quarter about y, forward motion runs along +x; backwards and mirrored states reverse and reflect.
    root->transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    animator->Play("State1", 0, 0.0f);
    animator->Advance(0.5f);
    ExpectNear(animator->deltaPosition(), {1, 0, 0});
    animator->Play("State2", 0, 0.0f);
    animator->Advance(0.5f);
    ExpectNear(animator->deltaPosition(), {-1, 0, 0});

    // deltaPosition holds the last step alone and doesn't add up over calls, so a step of no time
    // clears it.
    animator->Advance(0.0f);
    ExpectNear(animator->deltaPosition(), {0, 0, 0});
    const glm::vec3 before = root->transform().position();
    // State2 goes on from progress 0.5 to 0.75, which is 0.5 units backwards, along -x for the
    // turned root. The position was taken before both calls, so a step applied twice would show as
    // -1.
    animator->Advance(0.25f);
    animator->ApplyBuiltinRootMotion();
    ExpectNear(root->transform().position() - before, {-0.5f, 0, 0});

    animator->applyRootMotion = false;
    animator->Play("State1", 0, 0.5f);
    ExpectNear(skeleton->Bone("Hips")->localPosition, {0, 3, 1}); // without it the pose keeps the motion
}

TEST_F(AnimatorTest, PosesOnlyWhenABoneIsRead)
{
    animator->Play("State1", 0, 0.0f);
    // Read after Play and before the steps, so that the count below covers the ten frames alone.
    const uint64_t before = skeleton->poseCount;
    for (int frame = 0; frame < 10; ++frame)
        animator->Advance(1.0f / 60.0f);
    EXPECT_EQ(skeleton->poseCount, before) << "stepping poses nothing";
    // Three reads after ten steps cost one pose: the first works it out and the other two find it
    // up to date.
    skeleton->Bone("Hips");
    skeleton->Bone("Spine");
    skeleton->BoneMatrices(0);
    EXPECT_EQ(skeleton->poseCount, before + 1);
    // Ten frames of 1/60 s are a sixth of a second, which puts the hips at z 1/3.
    ExpectNear(skeleton->Bone("Hips")->localPosition, {0, 3, 2 * 10.0f / 60.0f});

    // A bone kept from earlier is brought up to date through the skeleton it belongs to.
    Transform* leg = skeleton->Bone("LeftLeg");
    // Reading the kept pointer directly asks no skeleton for a pose, so without PoseBonesOf the
    // leg would still stand where the earlier pose left it.
    animator->Advance(0.25f);
    Skeleton::PoseBonesOf(leg);
    EXPECT_EQ(skeleton->poseCount, before + 2);
    ExpectNear(leg->position(), {-1, 3, 2 * (10.0f / 60.0f + 0.25f)});
    // Null is accepted and does nothing.
    Skeleton::PoseBonesOf(nullptr);
}

TEST_F(AnimatorTest, SkinMatricesFollowTheBonesAndLaterChanges)
{
    animator->Play("State1", 0, 0.5f);
    const auto& matrices = skeleton->BoneMatrices(0);
    ASSERT_EQ(matrices.size(), 4u);
    // Joint 0 is the hips, moved (0, 0, 1) from their bind place: a bound vertex moves with them.
    ExpectNear(glm::vec3(matrices[0] * glm::vec4(0, 3, 0, 1)), {0, 3, 1});
    // Head look style: a change to a bone after posing shows in the next matrices, and stays until the pose changes.
    skeleton->Bone("Spine")->localPosition += glm::vec3(0, 1, 0);
    ExpectNear(glm::vec3(skeleton->BoneMatrices(0)[1] * glm::vec4(0, 4, 0, 1)), {0, 5, 1});
    // A step of no time still marks the pose as out of date. The next read poses again from the
    // clip and overwrites the change made by hand.
    animator->Advance(0.0f);
    ExpectNear(glm::vec3(skeleton->BoneMatrices(0)[1] * glm::vec4(0, 4, 0, 1)), {0, 4, 1});
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndIgnored)
{
    animator->Play("State1", 0, 0.5f);
    // The capture starts after the valid Play, so the four warnings belong to the four calls
    // below: two unknown states, one unknown parameter and one layer that isn't there.
    Log::Capture log;
    animator->Play("Jump");
    animator->CrossFade("Jump", 0.2f);
    animator->SetBool("Crouch", true);
    animator->Play("State1", 3);
    EXPECT_EQ(log.Count(Log::Level::Warning), 4u);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "State1");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ClampsAClipThatDoesNotLoop)
{
    // This table replaces the fixture's and fills State1 alone.
    auto table = std::make_shared<AnimatorOverrideController>(animator->controller);
    table->Set("State1", wave); // wrap mode Default: holds its end
    animator->SetOverrideController(table);
    animator->Play("State1", 0, 0.0f);
    // The wave lasts 0.5 s, so 0.75 s is progress 1.5. Progress runs on past 1 while the pose
    // holds the clip's last key, the spine at 40 degrees.
    animator->Advance(0.75f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 1.5f);
    EXPECT_FALSE(animator->GetCurrentStateInfo().loop);
    EXPECT_NEAR(glm::degrees(glm::angle(skeleton->Bone("Spine")->localRotation)), 40.0f, 1e-2f);
}

TEST(AnimatorControllerTest, LoadsFromJson)
{
    AnimatorController controller;
    Reflect::ReadJsonText(controller, R"({"parameters": [{"name": "Mirror", "type": "Bool"}],
        "layers": [{"states": [{"name": "Idle"}, {"name": "Back", "motion": "Idle", "speed": -1}]}]})",
                          {"controller.json"});
    ASSERT_EQ(controller.layers.size(), 1u);
    EXPECT_EQ(controller.FindState(0, "Back"), 1);
    // A state finds its clip by slot, which is its motion when one is given. "Back" therefore
    // shares the slot of "Idle" and differs in its speed.
    EXPECT_EQ(controller.layers[0].states[1].slot(), "Idle");
    EXPECT_EQ(AnimatorController::Fighter()->FindState(0, "State4"), 4);
}

// The data file of the fighters' controller says what AnimatorController::Fighter builds.
TEST(AnimatorControllerTest, TheFighterResourceMatchesTheBuiltInOne)
{
    AssetDatabase database(std::filesystem::path(VELLMOR_SOURCE_DIR) / "assets");
    const auto loaded = database.Load<AnimatorController>("resources/FighterController.json");
    const auto built = AnimatorController::Fighter();
    // Comparing the written text leaves the layout of the resource file out of it. A change to
    // Fighter has to be made in the JSON file too, and the other way round.
    EXPECT_EQ(Reflect::WriteJsonText(*loaded), Reflect::WriteJsonText(*built));
}

} // namespace

namespace {

using namespace Platform;

TEST_F(AnimatorTest, SkinnedRenderersAskTheSkeletonWhenTheyDraw)
{
    Transform* body = skeleton->Bone("Body");
    ASSERT_TRUE(body);
    auto* renderer = body->gameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->mesh);
    EXPECT_TRUE(renderer->mesh->Skinned());
    // The skin matrices are relative to the instance's root rather than to the node that carries
    // the mesh.
    EXPECT_EQ(renderer->skinSpace.Get(), &root->transform());
    animator->Play("State1", 0, 0.5f);
    const uint64_t before = skeleton->poseCount;
    // No bone has been read since Play, so the draw itself has to ask for the pose.
    renderer->PrepareDraw();
    EXPECT_EQ(skeleton->poseCount, before + 1);
    ASSERT_EQ(renderer->skinMatrices.size(), 4u);
    EXPECT_EQ(renderer->skinMatrices[0], skeleton->BoneMatrices(0)[0]);
}

TEST_F(AnimatorTest, RigidMeshesHaveTheSkeletonPosedBeforeTheyDraw)
{
    // bones runs parallel to the model's nodes, so an index from FindNode fits both.
    auto* blade = skeleton->bones[model->FindNode("Prop")]->gameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(blade);
    EXPECT_FALSE(blade->mesh->Skinned());
    animator->Play("State1", 0, 0.5f);
    const uint64_t before = skeleton->poseCount;
    // This mesh has no skin matrices, but its node hangs below the spine. The skeleton must be
    // posed first or the prop would be drawn where the last pose left it.
    blade->PrepareDraw();
    EXPECT_EQ(skeleton->poseCount, before + 1);
    EXPECT_TRUE(blade->skinMatrices.empty()) << "drawn at its node";
    // The spine turned -45 degrees about y (+z towards -x, so -x towards -z) carries the prop at (-0.5, 0, 0).
    const glm::vec3 prop = blade->transform().position();
    // sqrt(0.5) * 0.5 is about 0.354, so the prop is at x -0.354, and at z 1 - 0.354 = 0.646
    // because the hips have walked to z 1.
    EXPECT_NEAR(prop.x, -0.5f * std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(prop.y, 4.0f, 1e-4f);
    EXPECT_NEAR(prop.z, 1.0f - 0.5f * std::sqrt(0.5f), 1e-4f);
}

TEST_F(AnimatorTest, CopiesKeepTheirOwnBones)
{
    SceneObject& copy = Instantiate(*root);
    Skeleton* copied = copy.GetComponent<Skeleton>();
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->bones.size(), skeleton->bones.size());
    Transform* hips = copied->Bone("Hips");
    ASSERT_TRUE(hips);
    // The copy's skeleton must point at the copied nodes. With the original's pointers, playing
    // one character would move the other.
    EXPECT_NE(hips, skeleton->Bone("Hips"));
    EXPECT_EQ(&hips->gameObject().transform().parent()->gameObject(), &copied->Bone("Tiny")->gameObject());
    auto* renderer = copied->Bone("Body")->gameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->skinSpace.Get(), &copy.transform());
    ASSERT_TRUE(renderer->pose) << "the draw hook is connected again";

    Animator* animator2 = copy.GetComponent<Animator>();
    ASSERT_TRUE(animator2);
    animator2->updateMode = Animator::UpdateMode::Manual;
    auto table = std::make_shared<AnimatorOverrideController>(animator2->controller);
    table->Set("State1", walk);
    // The copy gets a table of its own, and Play is called on the copy alone, so movement in the
    // original would mean shared bones.
    animator2->SetOverrideController(table);
    animator2->Play("State1", 0, 0.5f);
    EXPECT_NEAR(copied->Bone("Hips")->localPosition.z, 1.0f, 1e-5f);
    EXPECT_NEAR(skeleton->Bone("Hips")->localPosition.z, 0.0f, 1e-5f) << "the original is not moved";
}

// A stage's template names the nodes that no shadow reaches: their renderers skip the look-up, the rest receive
// shadows, and all of them cast as the template says; a copy keeps what its original's renderers were given.
TEST(SkeletonTemplate, LeavesTheNamedNodesOutOfShadows)
{
    Engine::Reset();
    const auto root = std::filesystem::temp_directory_path() / "vellmor-skeleton-shadows";
    std::filesystem::create_directories(root);
    // Overwriting lets the test run again over a folder left by an earlier run.
    std::filesystem::copy_file(TestDataFolder() / "tiny.glb", root / "tiny.glb",
                               std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded. "NoSuchNode" is listed to show that a name matching no node is
    // tolerated.
    std::ofstream(root / "stage.json") << R"({"name": "Stage", "components": [{"type": "Skeleton",
        "model": "tiny.glb", "castShadows": false, "shadowlessNodes": ["Prop", "NoSuchNode"]}]})";
    AssetDatabase::Main().SetRoot(root);
    // Component types must be registered before the template is loaded, since the JSON names them
    // by text.
    RegisterSceneComponents();
    RegisterAnimationComponents();
    SceneObject& stage = Instantiate(*AssetDatabase::Main().Load<Template>("stage.json"));
    SceneObject& copy = Instantiate(stage);
    for (SceneObject* object : {&stage, &copy}) {
        Skeleton* skeleton = object->GetComponent<Skeleton>();
        ASSERT_TRUE(skeleton);
        auto* body = skeleton->Bone("Body")->gameObject().GetComponent<SkinnedMeshRenderer>();
        auto* prop = skeleton->Bone("Prop")->gameObject().GetComponent<SkinnedMeshRenderer>();
        ASSERT_TRUE(body && prop);
        EXPECT_TRUE(body->receiveShadows);
        EXPECT_FALSE(prop->receiveShadows);
        EXPECT_FALSE(body->castShadows || prop->castShadows);
    }
    // The database is shared by the whole process, so what was loaded from the temporary folder is
    // dropped again.
    AssetDatabase::Main().Clear();
    Engine::Reset();
}

} // namespace

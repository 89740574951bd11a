// Placing a fighter's hit boxes: live bones, the maps baked from them, hand-made boxes, mirroring and the struck
// state, on a small model made in memory (hips, head and a hand that punches while the hips turn).
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/HitBoxesScriptBake.h"
#include "Platform/Animation/Model.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Animation/Pose.h"
#include "Platform/Animation/Skeleton.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Platform::AnimationClip;
using Platform::ClipTrack;

namespace {

// Builds the smallest rig that can show two motions at once: the left hand reaches out while the
// hips, its parent, turn. Every node is placed relative to its parent, so at rest the head stands
// at (0, 5.5, 0) and the hands at x 0.75 and -0.75, y 3.5. The model is built in code, so the path
// is a label here and no file is read by this function.
std::shared_ptr<Platform::Model> PunchingModel()
{
    auto model = std::make_shared<Platform::Model>();
    model->path = "fixtures/puncher.glb";
    // Adds a node and links it both ways, to its parent and into the parent's child list. A parent
    // has to be added before its children, because its index is used at once to reach it in the
    // node list.
    auto node = [&](std::string name, int parent, glm::vec3 at) {
        Platform::ModelNode n;
        n.name = std::move(name);
        n.parent = parent;
        n.translation = at;
        model->nodes.push_back(n);
        if (parent >= 0)
            model->nodes[static_cast<size_t>(parent)].children.push_back(static_cast<int>(model->nodes.size()) - 1);
    };
    node("Hips", -1, {0, 3, 0});
    node("Head", 0, {0, 2.5f, 0});
    node("LeftHand", 0, {0.75f, 0.5f, 0});
    node("RightHand", 0, {-0.75f, 0.5f, 0});
    model->roots = {0};

    auto tracks = std::make_shared<Platform::ClipTracks>();
    ClipTrack reach;
    reach.bone = "LeftHand";
    reach.times = {0.0f, 0.1f};
    // The hand moves 1.5 units along x in the hips' space. Track values have four components, and
    // the reach leaves the fourth at 0.
    reach.values = {{0.75f, 0.5f, 0, 0}, {2.25f, 0.5f, 0, 0}};
    ClipTrack turn;
    turn.bone = "Hips";
    turn.property = ClipTrack::Property::Rotation;
    turn.times = {0.0f, 0.1f};
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
    // The track stores a quaternion as x, y, z, w, so {0, 0, 0, 1} is no rotation. The glm
    // constructor takes w first, which is why the turned value is written out component by
    // component.
    turn.values = {{0, 0, 0, 1}, {turned.x, turned.y, turned.z, turned.w}};
    tracks->tracks = {reach, turn};
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Punch";
    clip->length = 0.1f;
    clip->tracks = tracks;
    model->clips = {clip};
    return model;
}

// Shows a clip at a chosen frame, as an animation player would.
class FrameOfClip : public Platform::PoseSource
{
public:
    // Keeps a reference, not a copy, so the clip has to outlive this object. In the fixture the
    // model's clip list keeps it alive.
    explicit FrameOfClip(const AnimationClip& clip) : clip(clip) {}
    int frame = 0;
    bool EvaluatePose(const Platform::Rig& rig, Platform::Pose& pose) override
    {
        // Frames are turned into seconds at 60 per second: frame 6 gives 0.1 s, the very end of
        // the punch. The baking test bakes at the same rate, otherwise the two sets of boxes would
        // be taken at different times.
        Platform::SampleClip(rig, clip, static_cast<float>(frame) / 60.0f, pose);
        return true;
    }

private:
    const AnimationClip& clip;
};

// Gives each test a fresh fighter: a controller on the player object, and below it the model's
// root with its skeleton and hit box script. The raw pointers refer to components of scene
// objects, so they are valid between SetUp and TearDown and the fixture does not own them.
class HitBoxMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scene and the hub's statics outlive a single test, so both are cleared before
        // anything is created. The config is set afterwards, since resetting the statics later
        // could take it away again.
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
        model = PunchingModel();
        Platform::SceneObject& player = Platform::SceneObject::Create("Player1");
        controls = &player.AddComponent<ControlsScript>();
        controls->myInfo = std::make_shared<CharacterInfo>();
        Platform::SceneObject& root = Platform::InstantiateModel(model, &player.transform(), "Puncher");
        skeleton = root.GetComponent<Platform::Skeleton>();
        hitBoxes = &root.AddComponent<HitBoxesScript>();
        hitBoxes->controlsScript = controls;
        // The order of this list fixes the indices used throughout the tests: box 0 is the head, 1
        // the left hand and 2 the right hand. The assertion stops the test early if a bone could
        // not be bound.
        ASSERT_TRUE(HitBoxMapBaker::BindBoxes(*hitBoxes, {{BodyPart::head, "Head"},
                                                          {BodyPart::leftHand, "LeftHand"},
                                                          {BodyPart::rightHand, "RightHand"}})
                        .empty());
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }

    std::shared_ptr<Platform::Model> model;
    ControlsScript* controls = nullptr;
    Platform::Skeleton* skeleton = nullptr;
    HitBoxesScript* hitBoxes = nullptr;
};

TEST_F(HitBoxMap, BakedMapReproducesTheLiveBoneBoxesFrameByFrame)
{
    // The fight reads the maps as the baker wrote them: through the asset's text.
    AnimationMapData baked;
    // Writing to text and reading back puts the JSON form under test as well: a position that lost
    // precision on the way would fail the exact comparison below.
    Reflect::ReadJsonText(baked, Reflect::WriteJsonText(HitBoxMapBaker::BakeModel(*hitBoxes, *skeleton, 60)),
                          {"puncher_maps.json"});
    ASSERT_EQ(baked.animationMaps.size(), 1u);
    EXPECT_EQ(baked.animationMaps[0].id, "Punch");
    const std::vector<AnimationMap>& frames = baked.animationMaps[0].animationMaps;
    ASSERT_EQ(frames.size(), 7u); // 0.1 s at 60 fps: frames 0 to 6

    FrameOfClip player(*model->clips[0]);
    skeleton->SetSource(&player);
    // Every frame is placed twice, first from the posed bones and then from the baked map, and the
    // two results have to agree exactly, without a tolerance.
    for (int frame = 0; frame < 7; ++frame) {
        player.frame = frame;
        // The frame number is a plain field of the pose source, so changing it tells the skeleton
        // nothing. Marking it dirty makes the live pass read the bones of the new frame.
        skeleton->MarkDirty();
        controls->myInfo->useAnimationMaps = false;
        hitBoxes->animationMaps = nullptr;
        hitBoxes->UpdateMap(frame);
        std::vector<FPVector> live;
        for (const HitBox& box : hitBoxes->hitBoxes)
            live.push_back(box.mappedPosition);

        controls->myInfo->useAnimationMaps = true;
        hitBoxes->animationMaps = &frames;
        // Marked dirty again on purpose: if the baked path read a bone, the skeleton would have to
        // pose and the counter would rise. With a clean skeleton the check on the counter could
        // pass for the wrong reason.
        skeleton->MarkDirty();
        const uint64_t poses = skeleton->poseCount;
        hitBoxes->UpdateMap(frame);
        EXPECT_EQ(skeleton->poseCount, poses) << "the baked path poses nothing";
        for (size_t i = 0; i < live.size(); ++i)
            EXPECT_EQ(hitBoxes->hitBoxes[i].mappedPosition, live[i]) << "frame " << frame << ", box " << i;
    }
    // The hand really travelled, and the turning hips carried the head.
    EXPECT_GT(frames[6].hitBoxMaps[1].mappedPosition.x, frames[0].hitBoxMaps[1].mappedPosition.x + Fix64(0.5));
    // At the last frame the hips have turned 30 degrees, which moves the head, 2.5 above them, to
    // x = -2.5 * sin 30 = -1.25. The head has no track of its own, so this shows that the parent's
    // turn was baked in.
    EXPECT_LT(frames[6].hitBoxMaps[0].mappedPosition.x, Fix64(-1));
}

// Follows one baked box through the two-dimensional placement. The map's x of 2 plus the box's
// offset of 1 gives the local x of 3, and the fighter's position of 10 is added for the world x of
// 13.
TEST_F(HitBoxMap, MappedBoxesFollowTheFighterAndItsSide)
{
    std::vector<AnimationMap> maps(1);
    maps[0].hitBoxMaps = {{BodyPart::leftHand, {2, 4, 0}}};
    maps[0].deltaDisplacement = FPVector(0.5, 0, 0);
    controls->myInfo->useAnimationMaps = true;
    controls->worldTransform._position = FPVector(10, 0, 0);
    hitBoxes->animationMaps = &maps;
    hitBoxes->autoHitBoxes[1]._offSet = FPVector(1, 0, 0);
    // The offset was set on the fighter's own box list, so that list is copied into the working
    // list that UpdateMap places here.
    hitBoxes->hitBoxes = hitBoxes->autoHitBoxes;
    hitBoxes->UpdateMap(0);
    EXPECT_EQ(hitBoxes->hitBoxes[1].mappedPosition, FPVector(13, 4, 0));
    EXPECT_EQ(hitBoxes->hitBoxes[1].localPosition, FPVector(3, 4, 0));
    EXPECT_EQ(hitBoxes->deltaPosition, FPVector(0.5, 0, 0));
    EXPECT_EQ(hitBoxes->GetPosition(BodyPart::leftHand), FPVector(13, 4, 0));
    // With the second argument true the position is returned without the fighter's own, so 3
    // instead of 13.
    EXPECT_EQ(hitBoxes->GetPosition(BodyPart::leftHand, true), FPVector(3, 4, 0));

    hitBoxes->inverted = true;
    hitBoxes->UpdateMap(0);
    // The local x is flipped before the fighter's position is added: 10 - 3 = 7. The offset takes
    // part in the flip; had it been added afterwards the result would be 9.
    EXPECT_EQ(hitBoxes->hitBoxes[1].mappedPosition, FPVector(7, 4, 0));
    // Frames past the last baked one hold the last one, with no displacement of their own.
    hitBoxes->UpdateMap(40);
    EXPECT_EQ(hitBoxes->hitBoxes[1].mappedPosition, FPVector(7, 4, 0));
    EXPECT_EQ(hitBoxes->deltaPosition, FPVector::zero);
    // Without maps for the clip the boxes sit at zero.
    hitBoxes->animationMaps = nullptr;
    // The fighter still stands at x 10, yet the expected position is plain zero: without maps not
    // even the fighter's position is added.
    hitBoxes->UpdateMap(0);
    EXPECT_EQ(hitBoxes->hitBoxes[1].mappedPosition, FPVector::zero);

    // A frame's entry without boxes takes the boxes of the entry at the frame's index, and keeps its displacement.
    hitBoxes->inverted = false;
    std::vector<AnimationMap> reordered(2);
    reordered[0].frame = 1;
    reordered[0].hitBoxMaps = {{BodyPart::leftHand, {2, 4, 0}}};
    reordered[1].frame = 0;
    reordered[1].deltaDisplacement = FPVector(0.25, 0, 0);
    // Frame number and list index disagree here. Frame 0 is found as the second entry by its
    // number and supplies the displacement of 0.25. Having no boxes, it borrows those of the entry
    // at index 0, so the hand is again at 10 + 2 + 1 = 13.
    hitBoxes->animationMaps = &reordered;
    hitBoxes->UpdateMap(0);
    EXPECT_EQ(hitBoxes->hitBoxes[1].mappedPosition, FPVector(13, 4, 0));
    EXPECT_EQ(hitBoxes->deltaPosition, FPVector(0.25, 0, 0));
}

// In the 3D game type the fighter's rotation turns the mapped boxes, and mirroring flips depth
// instead of x. One box is checked facing +x, facing +z and mirrored.
TEST_F(HitBoxMap, InThreeDimensionsMappedBoxesTurnWithTheFighter)
{
    Ovak::config->gameplayType = GameplayType::_3DFighter;
    std::vector<AnimationMap> maps(1);
    maps[0].hitBoxMaps = {{BodyPart::head, {1, 5, 0}}};
    controls->myInfo->useAnimationMaps = true;
    controls->worldTransform._position = FPVector(10, 0, 4);
    hitBoxes->animationMaps = &maps;
    // The rotation is given as float quaternions, so the results are compared by distance with a
    // small tolerance instead of exactly.
    auto near = [](const FPVector& a, const FPVector& b) { return FPVector::Distance(a, b) < Fix64(0.02); };
    // Facing +x (yaw 90) the map's axes are the world's; facing +z (yaw 0) its x turns onto +z.
    controls->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    hitBoxes->UpdateMap(0);
    EXPECT_PRED2(near, hitBoxes->hitBoxes[0].mappedPosition, FPVector(11, 5, 4));
    controls->transform().SetRotation(glm::quat(1, 0, 0, 0));
    hitBoxes->UpdateMap(0);
    // The map's x of 1 has become depth: z is 4 + 1 = 5, while x stays at the fighter's 10.
    EXPECT_PRED2(near, hitBoxes->hitBoxes[0].mappedPosition, FPVector(10, 5, 5));
    // Mirrored with autoMirror, z is the side that flips.
    hitBoxes->inverted = true;
    // The script holds a pointer to this list, so editing the entry in place is enough and the
    // maps need not be assigned again.
    maps[0].hitBoxMaps[0].mappedPosition = FPVector(1, 5, 2);
    controls->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    hitBoxes->UpdateMap(0);
    // Depth is mirrored around the fighter, 4 - 2 = 2, while x is still 10 + 1 = 11. The local
    // position checked next keeps its z of 2, so for mapped boxes the flip shows in the world
    // position alone.
    EXPECT_PRED2(near, hitBoxes->hitBoxes[0].mappedPosition, FPVector(11, 5, 2));
    EXPECT_EQ(hitBoxes->hitBoxes[0].localPosition, FPVector(1, 5, 2));
}

TEST_F(HitBoxMap, ABoxSetWithoutAControllerIsPlacedAtItsObjectOnlyInTwoDimensions)
{
    std::vector<AnimationMap> maps(1);
    maps[0].hitBoxMaps = {{BodyPart::head, {1, 5, 0}}};
    hitBoxes->controlsScript = nullptr; // counts as using baked maps
    hitBoxes->animationMaps = &maps;
    // With no controller to supply a position, the script's own object stands in for it: 10 + 1 =
    // 11 in two dimensions. In the 3D game type nothing is added and the map's (1, 5, 0) comes out
    // unchanged.
    hitBoxes->transform().SetPosition(glm::vec3(10, 0, 0));
    hitBoxes->UpdateMap(0);
    EXPECT_EQ(hitBoxes->hitBoxes[0].mappedPosition, FPVector(11, 5, 0));
    Ovak::config->gameplayType = GameplayType::_3DFighter;
    hitBoxes->UpdateMap(0);
    EXPECT_EQ(hitBoxes->hitBoxes[0].mappedPosition, FPVector(1, 5, 0));
}

TEST_F(HitBoxMap, BoneSearchWalksTheModelDepthFirstAndPrefersTheRigPrefix)
{
    // Creates an object below the given parent and returns its transform, so that a result can
    // serve as the parent of the next one. The order of the calls is the order among siblings,
    // which the search result depends on.
    auto child = [](const char* name, Platform::Transform& parent) -> Platform::Transform& {
        Platform::Transform& made = Platform::SceneObject::Create(name).transform();
        made.SetParent(&parent);
        return made;
    };
    Platform::Transform& deep = child("Arm", hitBoxes->transform());
    Platform::Transform& shallow = child("Pole", hitBoxes->transform());
    Platform::Transform& forearm = child("Forearm", deep);
    child("Wrist", forearm);
    // Added after the plain Wrist under the same forearm, yet this is the one the search has to
    // return. The prefix therefore outweighs sibling order.
    Platform::Transform& rigged = child("mixamorig:Wrist", forearm);
    child("Wrist", shallow);
    // The wrist under the arm comes first in depth-first order, though the pole's wrist lies nearer the model.
    EXPECT_EQ(hitBoxes->FindTransform("Wrist"), &rigged);
    EXPECT_EQ(hitBoxes->FindTransform("Ankle"), nullptr);
}

TEST_F(HitBoxMap, UnusableMapsGiveOneErrorLineAndLeaveTheBoxes)
{
    controls->myInfo->useAnimationMaps = true;
    // A recognisable position that no map here contains. If it is still there after the update,
    // the boxes were left alone.
    hitBoxes->hitBoxes[0].mappedPosition = FPVector(1, 2, 3);
    std::vector<AnimationMap> numberedPast(2);
    numberedPast[0].frame = 0;
    numberedPast[1].frame = 9; // no entry 9
    std::vector<AnimationMap> empty;
    // The two lists fail for different reasons: one has entries, but the last is numbered beyond
    // the list, and the other has nothing to fall back on.
    for (const std::vector<AnimationMap>* maps : {&numberedPast, &empty}) {
        // A new capture for each list starts the count at zero, so each failing update has to log
        // exactly one error by itself.
        Log::Capture log;
        hitBoxes->animationMaps = maps;
        hitBoxes->UpdateMap(5);
        EXPECT_EQ(log.Count(Log::Level::Error), 1u);
        EXPECT_EQ(hitBoxes->hitBoxes[0].mappedPosition, FPVector(1, 2, 3));
    }
}

TEST_F(HitBoxMap, HandMadeBoxesTakeTheirFrameAndSide)
{
    auto custom = std::make_shared<CustomHitBoxesInfo>();
    CustomHitBox longBox;
    longBox.shape = HitBoxShape::rectangle;
    longBox.collisionType = CollisionType::hitCollider;
    for (int i = 0; i < 4; ++i) {
        FrameDefinition frame;
        // The long box exists in frames 0, 2 and 3 and is switched off in frame 1. Its x equals
        // the frame number, so a position also tells which frame was used.
        frame.active = i != 1;
        frame.position = FPVector(i, 1, 0);
        frame.cubeWidth = 2;
        frame.cubeHeight = 3;
        longBox.activeFrames.push_back(frame);
    }
    CustomHitBox shortBox;
    shortBox.activeFrames.resize(2);
    shortBox.activeFrames[1].active = true;
    shortBox.activeFrames[1].position = FPVector(5, 5, 0);
    CustomHitBox noFrames; // editor data with no frames exists in none
    custom->customHitBoxes = {longBox, shortBox, noFrames};
    hitBoxes->customHitBoxes = custom;
    controls->worldTransform._position = FPVector(10, 0, 0);

    hitBoxes->UpdateMap(1);
    ASSERT_EQ(hitBoxes->hitBoxes.size(), 1u); // the long box is off in frame 1
    // The one remaining box is the short one, at its frame 1 position moved by the fighter: 10 + 5
    // = 15. Boxes that are off are left out, so indices in the result need not match those in the
    // custom list.
    EXPECT_EQ(hitBoxes->hitBoxes[0].mappedPosition, FPVector(15, 5, 0));

    // Frame 9 is lowered to the long box's last frame, 3, and that lowered frame carries on: the short box has
    // only two frames, so it is lowered again to 1.
    hitBoxes->inverted = true;
    // The order of the custom boxes matters to this result. With the short box first the frame
    // would drop to 1 straight away, and the long box is off in that frame.
    hitBoxes->UpdateMap(9);
    ASSERT_EQ(hitBoxes->hitBoxes.size(), 2u);
    const HitBox& box = hitBoxes->hitBoxes[0];
    EXPECT_EQ(box.shape, HitBoxShape::rectangle);
    EXPECT_EQ(box.collisionType, CollisionType::hitCollider);
    // For the mirrored fighter the rectangle's x is minus the cube width of 2, while the height of
    // 3 passes through unchanged.
    EXPECT_EQ(box._rect.x(), Fix64(-2));
    EXPECT_EQ(box._rect.height, Fix64(3));
    EXPECT_EQ(box.localPosition, FPVector(3, 1, 0));
    EXPECT_EQ(box.mappedPosition, FPVector(7, 1, 0)); // mirrored with autoMirror, then moved
    Ovak::config->characterRotationOptions.autoMirror = false;
    // The fighter is still inverted, but with autoMirror off the position is not flipped: 10 + 3 =
    // 13 instead of 7. GenerateHitBoxes is called directly and its returned list is read.
    EXPECT_EQ(hitBoxes->GenerateHitBoxes(9, *custom)[0].mappedPosition, FPVector(13, 1, 0));
}

TEST_F(HitBoxMap, InThreeDimensionsHandMadeBoxesTurnWithTheFighterAndAMirroredOneFlipsItsDepth)
{
    Ovak::config->gameplayType = GameplayType::_3DFighter;
    auto custom = std::make_shared<CustomHitBoxesInfo>();
    CustomHitBox box;
    box.activeFrames.resize(1);
    box.activeFrames[0].active = true;
    box.activeFrames[0].position = FPVector(1, 5, 2);
    custom->customHitBoxes = {box};
    hitBoxes->customHitBoxes = custom;
    controls->worldTransform._position = FPVector(10, 0, 4);
    auto near = [](const FPVector& a, const FPVector& b) { return FPVector::Distance(a, b) < Fix64(0.02); };

    controls->transform().SetRotation(glm::quat(1, 0, 0, 0)); // facing +z: the box's x turns onto +z
    hitBoxes->UpdateMap(0);
    ASSERT_EQ(hitBoxes->hitBoxes.size(), 1u);
    // Facing +z, the box's x of 1 adds to the depth, 4 + 1 = 5, and its z of 2 turns onto -x,
    // giving 10 - 2 = 8.
    EXPECT_PRED2(near, hitBoxes->hitBoxes[0].mappedPosition, FPVector(8, 5, 5));
    EXPECT_EQ(hitBoxes->hitBoxes[0].localPosition, FPVector(1, 5, 2));

    hitBoxes->inverted = true; // with autoMirror the depth is the side that flips
    controls->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    hitBoxes->UpdateMap(0);
    EXPECT_PRED2(near, hitBoxes->hitBoxes[0].mappedPosition, FPVector(11, 5, 2));
    // Unlike a mapped box, a hand-made one carries the flip in its local position too: z is -2
    // here, and the world depth is 4 - 2 = 2.
    EXPECT_EQ(hitBoxes->hitBoxes[0].localPosition, FPVector(1, 5, -2));
}

TEST_F(HitBoxMap, MirroringSwapsTheHandsOnceAndTheStruckStateClears)
{
    Platform::Transform* left = hitBoxes->GetTransform(BodyPart::leftHand);
    Platform::Transform* right = hitBoxes->GetTransform(BodyPart::rightHand);
    hitBoxes->InvertHitBoxes(true);
    // Asking for the same side again has to change nothing. A second swap would put the hands back
    // and the next two checks would fail.
    hitBoxes->InvertHitBoxes(true);
    EXPECT_EQ(hitBoxes->GetTransform(BodyPart::leftHand), right);
    EXPECT_EQ(hitBoxes->GetTransform(BodyPart::rightHand), left);
    EXPECT_EQ(hitBoxes->GetTransform(BodyPart::head), hitBoxes->FindTransform("Head"));
    // A clip with hand-made boxes in between gives back the fighter's own boxes, still mirrored.
    hitBoxes->customHitBoxes = std::make_shared<CustomHitBoxesInfo>();
    hitBoxes->UpdateMap(0);
    EXPECT_TRUE(hitBoxes->hitBoxes.empty());
    hitBoxes->customHitBoxes = nullptr;
    hitBoxes->UpdateMap(0);
    ASSERT_EQ(hitBoxes->hitBoxes.size(), 3u);
    EXPECT_EQ(hitBoxes->GetTransform(BodyPart::leftHand), right);
    hitBoxes->InvertHitBoxes(false);
    EXPECT_EQ(hitBoxes->GetTransform(BodyPart::leftHand), left);

    hitBoxes->hitBoxes[2].hitState = true;
    EXPECT_EQ(hitBoxes->GetStrokeHitBox(), nullptr) << "nothing counts as struck before isHit";
    hitBoxes->isHit = true;
    EXPECT_EQ(hitBoxes->GetStrokeHitBox(), &hitBoxes->hitBoxes[2]);
    hitBoxes->ResetHit();
    // isHit is raised again so that the null result below can come only from the cleared hitState
    // of the box, not from the isHit gate checked earlier.
    hitBoxes->isHit = true;
    EXPECT_EQ(hitBoxes->GetStrokeHitBox(), nullptr);

    hitBoxes->HideHitBoxes({hitBoxes->hitBoxes[1]}, true);
    EXPECT_TRUE(hitBoxes->hitBoxes[1].hide);
    EXPECT_FALSE(hitBoxes->hitBoxes[0].hide);
    EXPECT_EQ(hitBoxes->GetHitBoxes({BodyPart::head, BodyPart::rightHand}).size(), 2u);
}

TEST_F(HitBoxMap, MovesFindTheirInvincibleBoxesAndTheBoundsTheyNeed)
{
    auto move = std::make_shared<MoveInfo>();
    InvincibleBodyParts invincible;
    // The order is deliberately not that of the boxes: the result follows this list, right hand
    // (box 2) before head (box 0), and a part without a box is left out instead of leaving a null.
    invincible.bodyParts = {BodyPart::rightHand, BodyPart::head, BodyPart::leftFoot};
    move->invincibleBodyParts = {invincible};
    Hit hit;
    hit.hurtBoxes.resize(1);
    // A hurt box that uses render bounds is what makes the move need a renderer, and this model
    // has none, so it leads to the warning checked below.
    hit.hurtBoxes[0].useRenderBounds = true;
    move->hits = {hit};
    const std::vector<std::shared_ptr<MoveInfo>> moves{nullptr, move, nullptr};

    Log::Capture log;
    hitBoxes->BindInvincibleBodyParts(moves);
    const std::vector<HitBox*>& found = move->invincibleBodyParts[0].hitBoxes;
    ASSERT_EQ(found.size(), 2u); // the fighter has no foot box
    // The pointers lead into the fighter's own box list, not the working list, which UpdateMap can
    // empty or replace while a clip has custom boxes.
    EXPECT_EQ(found[0], &hitBoxes->autoHitBoxes[2]);
    EXPECT_EQ(found[1], &hitBoxes->autoHitBoxes[0]);
    hitBoxes->UpdateRenderer(moves);
    EXPECT_FALSE(hitBoxes->characterRenderer);
    // Two null moves give one warning in BindInvincibleBodyParts and one in UpdateRenderer, not
    // one per null. The missing renderer adds the third.
    EXPECT_EQ(log.Count(Log::Level::Warning), 3u); // empty entries once per pass, and the missing renderer
    EXPECT_TRUE(
        log.Contains("Warning: You are trying to access the character's bounds, but it does not have a renderer."));
    EXPECT_EQ(hitBoxes->GetBounds(), glm::vec4(0));
}

} // namespace

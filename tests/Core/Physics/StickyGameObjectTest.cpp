// An effect object kept on a fighter: at the followed object plus the offset of the current move's hand-made box.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Core/Definitions/Character/HitBox.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Physics/StickyGameObject.h"
#include "Core/fixtures/BareFighters.h"

using namespace Ovak3D;

namespace {

struct StickyGameObjectTest : ::testing::Test
{
    void SetUp() override { BareFighters::StartHub(); }
    void TearDown() override { BareFighters::StopHub(); }
};

TEST_F(StickyGameObjectTest, FollowsItsObjectAtTheOffsetOfTheCurrentMovesBox)
{
    BareFighters::Fighter fighter = BareFighters::Make("fighter", 0, 1);
    Platform::SceneObject& followed = Platform::SceneObject::Create("hand");
    followed.transform().SetPosition({2, 1, 0});
    followed.transform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));

    Platform::SceneObject& effect = Platform::SceneObject::Create("spark");
    StickyGameObject& sticky = effect.AddComponent<StickyGameObject>();
    sticky.parentTransform = Platform::Ref<Platform::Transform>(&followed.transform());
    sticky.cScript = Platform::Ref<ControlsScript>(&fighter.controls);
    sticky.offSet = {0, 0.5f, 0};
    sticky.stickPosition = true;

    // No box named: the offset stays as set.
    sticky.FixedUpdate();
    EXPECT_EQ(effect.transform().position(), glm::vec3(2, 1.5f, 0));
    EXPECT_NE(effect.transform().rotation(), followed.transform().rotation()) << "rotation is not stuck";

    // A box of the current move's clip gives the offset of the move's frame; past its frames the last one stays.
    auto custom = std::make_shared<CustomHitBoxesInfo>();
    CustomHitBox box;
    for (int frame = 0; frame < 3; ++frame) {
        FrameDefinition definition;
        definition.position = FPLibrary::FPVector(frame, 0, 0);
        box.activeFrames.push_back(definition);
    }
    custom->customHitBoxes = {CustomHitBox{}, box};
    auto move = std::make_shared<MoveInfo>();
    move->animData.customHitBoxDefinition = custom;
    move->currentFrame = 2;
    fighter.controls.currentMove = move;
    sticky.customHitBoxIndex = 1;
    sticky.stickRotation = true;
    sticky.FixedUpdate();
    EXPECT_EQ(sticky.offSet, glm::vec3(2, 0, 0));
    EXPECT_EQ(effect.transform().position(), glm::vec3(4, 1, 0));
    EXPECT_EQ(effect.transform().rotation(), followed.transform().rotation());

    move->currentFrame = 7;
    sticky.FixedUpdate();
    EXPECT_EQ(sticky.offSet, glm::vec3(2, 0, 0));

    // An index past the boxes, or no object followed, changes nothing.
    sticky.customHitBoxIndex = 5;
    move->currentFrame = 0;
    sticky.parentTransform = {};
    effect.transform().SetPosition({9, 9, 9});
    sticky.FixedUpdate();
    EXPECT_EQ(sticky.offSet, glm::vec3(2, 0, 0));
    EXPECT_EQ(effect.transform().position(), glm::vec3(9, 9, 9));
}

} // namespace

// A move's cinematic camera takes in a running battle: a camera rig playing a clip, a spawned camera object and
// key frames, each freezing the fight while it lasts when it asks to, and giving the camera back when it is over.
#include "Arena.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Physics/PhysicsScript.h"
#include "Platform/Render/Components.h"

using Ovak3D::CinematicCamera;
using Ovak3D::CinematicType;

namespace {

// The tests share one pattern: PlayTake stops as soon as the take has begun, the test checks the
// camera, then lets time pass and checks again. The progress flags `casted` and `over` are read
// from the fighter's current move, so the helpers follow the move that is really being played.
class CinematicTakes : public ArenaTest::Arena
{
protected:
    // Player 1 plays a move of 60 frames holding `take` from its frame 2 on; returns once the take has begun.
    void PlayTake(const CinematicCamera& take, void (*adjust)(Ovak3D::GlobalInfo&) = nullptr)
    {
        StartFight(adjust);
        const auto move = Move("Cinematic", 60);
        move->cameraMovements = {take};
        // The frame is set on the entry stored in the move, as `take` itself is const.
        move->cameraMovements[0].castingFrame = 2;
        P1().CastMove(move, true);
        // The wait is limited to 10 ticks, so a take that never begins fails the check below and
        // doesn't hang the test.
        for (int i = 0; i < 10 && !(P1().currentMove && P1().currentMove->cameraMovements[0].casted); ++i)
            Ticks(1);
        ASSERT_TRUE(P1().currentMove && P1().currentMove->cameraMovements[0].casted);
    }
    static Platform::Camera& MainCamera() { return *Platform::Camera::main(); }
    // Ticks until the take of player 1's move has ended (at most `limit` ticks).
    void PlayUntilTheTakeIsOver(int limit)
    {
        // currentMove is tested first because the move may end before the take is marked as over.
        for (int i = 0; i < limit && P1().currentMove && !P1().currentMove->cameraMovements[0].over; ++i)
            Ticks(1);
    }
};

TEST_F(CinematicTakes, AClipTakeHangsTheCameraOnARigUnderTheFighterAndFreezesTheFightUntilItEndsWithTheRig)
{
    CinematicCamera take;
    take.cinematicType = CinematicType::AnimationFile;
    take.gameObjectPosition = glm::vec3(1, 2, 3);
    take.freezePhysics = true;
    // Half a second is 30 steps. Begun at frame 2, the take ends before the 60-frame move does, so
    // it is the take's end that gives the camera back.
    take._duration = FPLibrary::Fix64(1) / 2;
    PlayTake(take);

    Platform::Transform* rig = MainCamera().transform().parent();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->gameObject().name, "Camera Parent");
    EXPECT_EQ(rig->parent(), &P1().transform());
    EXPECT_EQ(rig->localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(Ovak::CameraScript->currentOwner.Get(), &P1().gameObject());
    EXPECT_TRUE(Ovak::freezePhysics);
    EXPECT_TRUE(P1().myPhysicsScript->freeze);
    EXPECT_TRUE(P2().myPhysicsScript->freeze) << "the opponent is stopped with the fighter";
    // The Ref is made while the rig exists, because `rig` must not be used once the take has
    // ended.
    const Platform::Ref<Platform::SceneObject> rigObject(&rig->gameObject());

    PlayUntilTheTakeIsOver(60);
    EXPECT_FALSE(MainCamera().transform().parent()) << "the camera is given back";
    // The camera has left the rig by the time the take is over; the rig's removal and the end of
    // the freeze are checked one tick later.
    Ticks(1);
    EXPECT_FALSE(rigObject) << "the rig goes with its take";
    EXPECT_FALSE(Ovak::freezePhysics);
    EXPECT_FALSE(P1().myPhysicsScript->freeze);
    EXPECT_FALSE(P2().myPhysicsScript->freeze);
}

TEST_F(CinematicTakes, AnObjectTakeSpawnsItsCameraAtTheFighterAndRemovesItWithTheTake)
{
    CinematicCamera take;
    take.cinematicType = CinematicType::Prefab;
    take.prefab = TemplateNamed("cameras/Crane.json", {{"name", "Crane"}});
    take._duration = FPLibrary::Fix64(1) / 2;
    PlayTake(take);

    ASSERT_TRUE(P1().emulatedCam);
    Platform::SceneObject& crane = *P1().emulatedCam;
    // rfind from position 0 tests for a prefix, so a spawned copy may carry a suffix after the
    // template's name.
    EXPECT_EQ(crane.name.rfind("Crane", 0), 0u);
    EXPECT_EQ(crane.transform().position(), P1().worldTransform._position.ToVector());
    EXPECT_EQ(Ovak::CameraScript->currentOwner.Get(), &P1().gameObject());
    const Platform::Ref<Platform::SceneObject> spawned(&crane);

    PlayUntilTheTakeIsOver(60);
    EXPECT_FALSE(P1().emulatedCam);
    // Retiring may destroy the object or just deactivate it, and the check accepts both.
    EXPECT_TRUE(!spawned || !spawned->activeInHierarchy()) << "the hub retires the camera object";
    EXPECT_FALSE(Ovak::CameraScript->currentOwner) << "the camera is given back";
}

// The take lasts 1 s but its last key frame stands at 0.5 s, so both the movement and the hold
// after it can be seen. A quarter of a second in, t is 0.5: the field of view is 40, the camera
// stands at x = 2 in the fighter's space and has turned 45 of its 90 degrees.
TEST_F(CinematicTakes, KeyFramesMoveTurnAndZoomTheCameraBetweenThemInTheFightersSpace)
{
    CinematicCamera take;
    take.cinematicType = CinematicType::CameraEditor;
    take._duration = 1;
    Ovak3D::CameraKeyFrame from, to;
    from.position = glm::vec3(0, 2, -6);
    from.fieldOfView = 30;
    to.position = glm::vec3(4, 2, -6);
    to.rotation = glm::vec3(0, 90, 0);
    to.fieldOfView = 50;
    to.time = 0.5f;
    take.keyFrames = {from, to};
    PlayTake(take);
    EXPECT_TRUE(Ovak::CameraScript->killCamMove) << "key frames take the camera over";

    const auto expectAtTime = [&](float time) {
        SCOPED_TRACE(testing::Message() << "at " << time << " s");
        // Capping t at 1 gives the hold: at 0.75 s the uncapped value would be 1.5, past the last
        // key frame.
        const float t = std::min(time / 0.5f, 1.0f);
        EXPECT_NEAR(MainCamera().fieldOfView, 30 + 20 * t, 1e-3);
        const glm::vec3 expected = P1().transform().TransformPoint(glm::vec3(4 * t, 2, -6));
        const glm::vec3 at = MainCamera().transform().position();
        EXPECT_NEAR(at.x, expected.x, 1e-3);
        EXPECT_NEAR(at.y, expected.y, 1e-3);
        EXPECT_NEAR(at.z, expected.z, 1e-3);
        const glm::quat turn =
            glm::slerp(Platform::QuaternionFromEuler(glm::vec3(0)), Platform::QuaternionFromEuler(to.rotation), t);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(MainCamera().transform().localRotation, turn)), 1, 1e-4);
    };
    expectAtTime(0);
    Ticks(15); // a quarter of a second: half way between the two key frames
    expectAtTime(0.25f);
    // 15 and 30 ticks make 0.75 s, still inside the take's 1 s.
    Ticks(30); // past the last key frame, which holds
    expectAtTime(0.75f);
}

// With the fighter facing +x, the shot must keep its plain offset of (0, 2, -6) in world axes and
// look along +z. Using the fighter's yaw of 90 degrees directly would put the camera at (-6, 2,
// 0), behind his back.
TEST_F(CinematicTakes, InTheArenaAShotTurnsWithTheFighterAndFacingPlusXIsTheSideViewsShot)
{
    CinematicCamera take;
    take.cinematicType = CinematicType::LegacyCameraEditor;
    take.position = glm::vec3(0, 2, -6);
    take.camSpeed = 100; // there at once
    take.freezePhysics = true;
    PlayTake(take, [](Ovak3D::GlobalInfo& config) { config.gameplayType = Ovak3D::GameplayType::_3DArena; });
    Ticks(2);
    // The expected offset below holds for this facing alone, so the test stops here if it differs.
    ASSERT_NEAR(P1().transform().eulerAngles().y, 90, 1e-3) << "player 1 faces +x";
    const glm::vec3 expected = P1().transform().position() + glm::vec3(0, 2, -6);
    const glm::vec3 at = MainCamera().transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-3);
    EXPECT_NEAR(at.y, expected.y, 1e-3);
    EXPECT_NEAR(at.z, expected.z, 1e-3);
    EXPECT_NEAR(glm::dot(MainCamera().transform().forward(), glm::vec3(0, 0, 1)), 1, 1e-4) << "looking at the fight";
}

} // namespace

/*
 * Steps the fight camera and the screen fade by hand and checks where they come to rest. The
 * fixture sets up the hub, two fighters four apart, a tagged main camera and a light; a test
 * adjusts the options, then calls StartCamera, which reads them, and Steps, which runs the fixed
 * updates. The camera eases towards its goal, so most tests move the fighters, run a few hundred
 * steps and compare the settled position. The fade tests share the fixture for its fixed step and
 * its clean-up, and reach the fade through its single static instance.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Core/Camera/CameraFade.h"
#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/Gui.h"

namespace {

using namespace Ovak3D;
using FPLibrary::Fix64;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Two fighters and the main camera, stepped at 60 frames per second.
class CameraTest : public ::testing::Test
{
protected:
    // Zoom is off by default here so that z stays at -40 unless a test asks for it. The fighters
    // stand at -2 and 2, which puts their midpoint at x = 0 and makes the starting distance 4.
    void SetUp() override
    {
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = std::make_shared<GlobalInfo>();
        Ovak::timeScale = 1;
        Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
        CameraOptions& o = Options();
        o.initialDistance = {0, 4, -40};
        o.initialFieldOfView = 40;
        o.enableZoom = false;
        Platform::SceneObject& view = Platform::SceneObject::Create("Main Camera");
        view.tag = "MainCamera";
        camera = &view.AddComponent<Platform::Camera>();
        p1 = Fighter("P1", {-2, 0, 0});
        p2 = Fighter("P2", {2, 0, 0});
        Ovak::p1ControlsScript = p1;
        Ovak::p2ControlsScript = p2;
        Platform::SceneObject& light = Platform::SceneObject::Create("Player Light");
        playerLight = &light.AddComponent<Platform::Light>();
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }
    static CameraOptions& Options() { return Ovak::config->cameraOptions; }
    static ControlsScript* Fighter(const char* name, glm::vec3 at)
    {
        Platform::SceneObject& root = Platform::SceneObject::Create(name);
        root.transform().SetPosition(at);
        return &root.AddComponent<ControlsScript>();
    }
    // Makes the fight camera on the battle root and starts it.
    CameraScript& StartCamera()
    {
        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::GameEngine = &game;
        script = &game.AddComponent<CameraScript>();
        script->Start();
        return *script;
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            script->DoFixedUpdate();
    }
    glm::vec3 CameraAt() const { return camera->transform().position(); }

    Platform::Camera* camera = nullptr;
    ControlsScript *p1 = nullptr, *p2 = nullptr;
    Platform::Light* playerLight = nullptr;
    CameraScript* script = nullptr;
};

TEST_F(CameraTest, StartRestsTheCameraAndMeasuresTheFighters)
{
    Options().initialRotation = {10, 0, 0};
    CameraScript& cam = StartCamera();
    ExpectNear(CameraAt(), {0, 4, -40});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    // The distance between the fighters at the start; zoom later works from how far they have
    // moved away from it.
    EXPECT_FLOAT_EQ(cam.defaultDistance, 4);
    EXPECT_EQ(cam.player1.Get(), p1);
    EXPECT_FLOAT_EQ(cam.movementSpeed, 15);
    EXPECT_FLOAT_EQ(cam.leftBoundary, -33);
    EXPECT_FALSE(cam.dollyTransform); // 2D has no dolly
    ExpectNear(camera->transform().localEulerAngles(), {10, 0, 0}, 1e-3f);
}

TEST_F(CameraTest, TwoDimensionalCameraFollowsWithinTheStage)
{
    StartCamera();
    // The midpoint would be -35, beyond the left boundary of -33, so the camera stops short of it.
    p1->transform().SetPosition({-40, 0, 0});
    p2->transform().SetPosition({-30, 0, 0});
    Steps(120);
    ExpectNear(CameraAt(), {-33, 4, -40}); // held at the left boundary
    // The midpoint (4 + 8) / 2 = 6 lies inside the stage, so the camera reaches it.
    p1->transform().SetPosition({4, 0, 0});
    p2->transform().SetPosition({8, 0, 0});
    Steps(120);
    ExpectNear(CameraAt(), {6, 4, -40});
    EXPECT_TRUE(Ovak::normalizedCam);
}

TEST_F(CameraTest, VerticalPriorityRaisesTheCameraOverJumps)
{
    struct Case
    {
        VerticalPriority priority;
        float y;
    };
    // Player 1 is raised by 4 while player 2 stays on the ground. The camera rests at height 4 and
    // stays there when the option is disabled; the other modes lift it to 8 and 10.
    for (const Case c : {Case{VerticalPriority::Disabled, 4}, Case{VerticalPriority::AverageDistance, 4 + 4},
                         Case{VerticalPriority::HighestCharacter, 6 + 4}}) {
        Options().verticalPriority = c.priority;
        StartCamera();
        p1->transform().SetPosition({-2, 4, 0});
        Steps(200);
        EXPECT_NEAR(CameraAt().y, c.y, 1e-3f) << static_cast<int>(c.priority);
        // Removes this pass's script before the next StartCamera adds another for the same camera.
        // Player 1 goes back to the ground so that each script measures the same starting distance
        // of 4.
        Platform::Destroy(&script->gameObject());
        p1->transform().SetPosition({-2, 0, 0});
    }
}

TEST_F(CameraTest, ZoomStaysWithinItsLimits)
{
    Options().enableZoom = true;
    StartCamera();
    Steps(200);
    EXPECT_NEAR(CameraAt().z, -40, 1e-3f); // -40 - 4 + 4
    // A distance of 32 asks for -40 - 32 + 4 = -68, which is held at -54.
    p2->transform().SetPosition({30, 0, 0});
    Steps(200);
    EXPECT_NEAR(CameraAt().z, -54, 1e-3f); // -maxZoom
    // A distance of 1 asks for -40 - 1 + 4 = -37, closer than allowed, so it is held at -38.
    p2->transform().SetPosition({-1, 0, 0});
    Steps(200);
    EXPECT_NEAR(CameraAt().z, -38, 1e-3f); // -minZoom
}

TEST_F(CameraTest, LooksBetweenTheFighters)
{
    Options().enableLookAt = true;
    Options().rotationOffSet = {0, 4, 0};
    StartCamera();
    Steps(300);
    // The midpoint at the origin plus the offset of 4 upwards gives the point to look at, level
    // with the camera.
    const glm::vec3 toTarget = glm::normalize(glm::vec3(0, 4, 0) - CameraAt());
    ExpectNear(camera->transform().forward(), toTarget);
    ExpectNear(script->currentLookAtPosition, {0, 4, 0});
}

TEST_F(CameraTest, CinematicShotTakesTheCameraAndGivesItBack)
{
    CameraScript& cam = StartCamera();
    // Switched off first so that the shot is seen to turn it on and the release to turn it off
    // again.
    playerLight->SetEnabled(false);
    cam.MoveCameraToLocation({1, 2, -6}, {0, 30, 0}, 25, 5, &p1->gameObject());
    EXPECT_TRUE(Ovak::freeCamera);
    EXPECT_FALSE(Ovak::normalizedCam);
    EXPECT_TRUE(playerLight->enabled());
    EXPECT_EQ(cam.GetCameraOwner(), &p1->gameObject());
    Steps(120);
    ExpectNear(camera->transform().localPosition, {1, 2, -6});
    EXPECT_NEAR(camera->fieldOfView, 25, 1e-3f);
    ExpectNear(camera->transform().localEulerAngles(), {0, 30, 0}, 1e-2f);

    // Ends the shot: flag and owner are cleared at once, while position and field of view ease
    // back over the following steps.
    cam.LockCam();
    EXPECT_FALSE(Ovak::freeCamera);
    EXPECT_FALSE(cam.GetCameraOwner());
    Steps(200);
    ExpectNear(CameraAt(), {0, 4, -40});
    EXPECT_NEAR(camera->fieldOfView, 40, 1e-3f);
    EXPECT_FALSE(playerLight->enabled());
}

TEST_F(CameraTest, KillCamMoveAndMissingFightersFreezeTheCamera)
{
    CameraScript& cam = StartCamera();
    p2->transform().SetPosition({20, 0, 0});
    // The midpoint is now 9, so a camera that still followed would leave x = 0 within the ten
    // steps.
    cam.killCamMove = true;
    Steps(10);
    ExpectNear(CameraAt(), {0, 4, -40});
    cam.killCamMove = false;
    // No step runs between lifting the hold and removing the fighter, so the camera is still at
    // its start when it loses its second target.
    Platform::Destroy(&p2->gameObject());
    Steps(10);
    ExpectNear(CameraAt(), {0, 4, -40});
}

TEST_F(CameraTest, SpeedsCanBeOverriddenAndRestored)
{
    CameraScript& cam = StartCamera();
    cam.OverrideSpeed(1, 2);
    EXPECT_FLOAT_EQ(cam.movementSpeed, 1);
    p1->transform().SetPosition({10, 0, 0});
    p2->transform().SetPosition({14, 0, 0});
    // A single step shows the speed itself: the midpoint is 12, and one step covers 1/60 of the
    // way, so 0.2.
    Steps(1);
    EXPECT_NEAR(CameraAt().x, 12.0f / 60, 1e-4f); // follow factor dt x 1
    cam.RestoreSpeed();
    EXPECT_FLOAT_EQ(cam.movementSpeed, 15);
    EXPECT_FLOAT_EQ(cam.rotationSpeed, 20);
    // Two equal points have no direction; the result must stay at 0 and not become NaN.
    EXPECT_FLOAT_EQ(CameraScript::LerpByDistance({0, 0, 0}, {0, 0, 0}, 5).z, 0);
    // A speed of 60 over a 1/60 s step moves 1 unit from A towards B, well past B at 0.1.
    ExpectNear(CameraScript::LerpByDistance({0, 0, 0}, {0, 0, 0.1f}, 60), {0, 0, 1}); // no stop at B
}

TEST_F(CameraTest, ThreeDimensionalFighterCameraStandsBesideTheDolly)
{
    // Set before StartCamera, because the dolly is made at start and only for the 3D types.
    Ovak::config->gameplayType = GameplayType::_3DFighter;
    Options().enableZoom = true;
    Options().distance3d = 10;
    Options().height3d = 3;
    Options().minZoom = 5;
    Options().maxZoom = 20;
    CameraScript& cam = StartCamera();
    ASSERT_TRUE(cam.dollyTransform);
    EXPECT_EQ(cam.dollyTransform->parent(), &Ovak::GameEngine->transform());
    Steps(300);
    ExpectNear(cam.dollyTransform->position(), {0, 3, 0});
    // The dolly looks along +x at player 2; the camera stands 10 in front, at -z, and looks at it.
    ExpectNear(CameraAt(), {0, 3, -10});
    ExpectNear(camera->transform().forward(), {0, 0, 1});
}

TEST_F(CameraTest, ThreeDimensionalArenaCameraKeepsItsOffsetFromTheFighters)
{
    Ovak::config->gameplayType = GameplayType::_3DArena;
    Options().initialDistance = {0, 10, -20};
    CameraScript& cam = StartCamera();
    p1->transform().SetPosition({3, 0, 5});
    p2->transform().SetPosition({7, 0, 5});
    Steps(300);
    ExpectNear(cam.dollyTransform->position(), {5, 0, 5});
    // The midpoint (5, 0, 5) plus the initial distance (0, 10, -20); the camera is not pulled in
    // or turned by the fighters.
    ExpectNear(CameraAt(), {5, 10, -15});
}

TEST_F(CameraTest, AnArenaTakeFramesItsOwnShotWhileTheDollyFollowsTheFighters)
{
    Ovak::config->gameplayType = GameplayType::_3DArena;
    Options().initialDistance = {0, 10, -20};
    CameraScript& cam = StartCamera();
    Steps(300);
    cam.MoveCameraToLocation({1, 2, -6}, {0, 30, 0}, 25, 5, &p1->gameObject());
    // Moves the midpoint to x = 2 during the shot. The dolly must go there while the camera holds
    // its own local position, so that the release finds the wide shot already over the fighters.
    p2->transform().SetPosition({6, 0, 0});
    Steps(120);
    ExpectNear(camera->transform().localPosition, {1, 2, -6});
    EXPECT_NEAR(camera->fieldOfView, 25, 1e-3f);
    ExpectNear(camera->transform().localEulerAngles(), {0, 30, 0}, 1e-2f);
    ExpectNear(cam.dollyTransform->position(), {2, 0, 0});

    cam.LockCam();
    Steps(300);
    ExpectNear(CameraAt(), {2, 10, -20}); // back to the wide shot over the fighters
}

// ---- the screen fade -------------------------------------------------------------------------------------------

int finished = 0;
void CountFinished()
{
    ++finished;
}

TEST_F(CameraTest, FadeOutReachesItsColourAndCallsBackOnce)
{
    finished = 0;
    CameraFade::StartAlphaFade({0, 0, 0, 1}, false, 0.5f, 3.0f, Platform::Delegate<>(&CountFinished));
    CameraFade* fade = CameraFade::existing();
    ASSERT_TRUE(fade);
    // 15 steps are 0.25 s, half of the 0.5 s fade, so alpha is 0.5 and its byte in the texture
    // about 128.
    for (int i = 0; i < 15; ++i)
        fade->DoFixedUpdate();
    EXPECT_NEAR(fade->m_CurrentScreenOverlayColor.a, 0.5f, 1e-4f); // the delay is ignored
    EXPECT_NEAR(fade->m_FadeTexture->pixels[3], 128, 1);
    // 20 more steps make 35, five past the end at 30: alpha must stop at 1 and the callback must
    // not repeat.
    for (int i = 0; i < 20; ++i)
        fade->DoFixedUpdate();
    EXPECT_EQ(fade->m_CurrentScreenOverlayColor.a, 1.0f);
    EXPECT_EQ(finished, 1);

    // Drawn over the whole screen, above the interface.
    Platform::UiFrameInput input;
    input.screenSize = {320, 200};
    Platform::UiFrameInput::current = input;
    // Drawing is valid only inside a pass, so the test opens one around OnGUI. The last command in
    // the list is drawn on top, which is why the check looks at the back.
    Platform::Gui::BeginPass(input);
    fade->OnGUI();
    Platform::Gui::EndPass();
    ASSERT_FALSE(Platform::Gui::DrawList().commands.empty());
    EXPECT_EQ(Platform::Gui::DrawList().commands.back().image, fade->m_FadeTexture);
}

TEST_F(CameraTest, FadeInFromBlackEndsWithTheOverlayGone)
{
    finished = 0;
    CameraFade::StartAlphaFade({0, 0, 0, 1}, true, 0.25f, 0, Platform::Delegate<>(&CountFinished));
    CameraFade* fade = CameraFade::existing();
    ASSERT_TRUE(fade);
    // The fade lasts 15 steps and then removes its own instance. The condition asks for the
    // instance before each step, so the pointer is not used after that.
    for (int i = 0; i < 20 && CameraFade::existing(); ++i)
        fade->DoFixedUpdate();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(CameraFade::existing());

    // A duration of 0 calls back at once.
    CameraFade::StartAlphaFade({1, 1, 1, 1}, false, 0, 0, Platform::Delegate<>(&CountFinished));
    EXPECT_EQ(finished, 2);
    // A fade out leaves its colour on screen, so even at zero duration the white overlay stays
    // until Destroy is called.
    ASSERT_TRUE(CameraFade::existing());
    EXPECT_EQ(CameraFade::existing()->m_FadeTexture->pixels[0], 255);
    CameraFade::Destroy();
    EXPECT_FALSE(CameraFade::existing());
}

} // namespace

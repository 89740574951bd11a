// The shipped fight camera frames the fight: wherever two fighters stand on a stage, from side by side to as far
// apart as they may be and pressed against either wall, both stand whole in the picture at 16:9 and at 4:3, and a
// fighter fills a good part of its height.
#include <gtest/gtest.h>

#include <algorithm>

#include "App/Cast/Shipped.h"
#include "Core/Camera/CameraScript.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"

namespace {

using namespace Ovak3D;
using FPLibrary::Fix64;

constexpr float fighterHeight = 6.0f;
constexpr float halfWidth = 0.9f; // of a fighter's body seen from the side, guard included

GameplayType TypeOf(const GameplayType& type)
{
    return type;
}

class CastCameraTest : public Shipped::Suite<GameplayType, TypeOf>
{
public:
    void SetUp() override
    {
        Suite::SetUp();
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Ovak::config = Shipped::config;
        Ovak::timeScale = 1;
        Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
        Platform::SceneObject& view = Platform::SceneObject::Create("Main Camera");
        view.tag = "MainCamera";
        camera = &view.AddComponent<Platform::Camera>();
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
        Suite::TearDown();
    }

    // The camera starts on the fighters at their round-start places, then follows them to `left` and `right` (x
    // on the fight's line) and settles.
    void Frame(float left, float right)
    {
        const RoundOptions& round = Ovak::config->roundOptions;
        p1 = Fighter("P1", round._p1XPosition.x.AsFloat());
        p2 = Fighter("P2", round._p2XPosition.x.AsFloat());
        Ovak::p1ControlsScript = p1;
        Ovak::p2ControlsScript = p2;
        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::GameEngine = &game;
        script = &game.AddComponent<CameraScript>();
        script->player1 = p1;
        script->player2 = p2;
        script->Start();
        p1->transform().SetPosition({left, 0, 0});
        p2->transform().SetPosition({right, 0, 0});
        for (int i = 0; i < 240; ++i)
            script->DoFixedUpdate();
    }
    static ControlsScript* Fighter(const char* name, float x)
    {
        Platform::SceneObject& root = Platform::SceneObject::Create(name);
        root.transform().SetPosition({x, 0, 0});
        return &root.AddComponent<ControlsScript>();
    }

    // Whether a fighter standing at x is whole in a picture of `screen` pixels, and how much of its height it fills.
    ::testing::AssertionResult Whole(float x, glm::ivec2 screen, float& filled) const
    {
        float top = 1e9f, bottom = -1e9f;
        for (float dx : {-halfWidth, halfWidth})
            for (float y : {0.0f, fighterHeight}) {
                const glm::vec3 p = camera->WorldToScreenPoint({x + dx, y, 0}, screen);
                if (p.z <= 0 || p.x < 0 || p.x > float(screen.x) || p.y < 0 || p.y > float(screen.y))
                    return ::testing::AssertionFailure()
                           << "the fighter at " << x << " leaves the picture at (" << p.x << ", " << p.y << ")";
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
        filled = (bottom - top) / float(screen.y);
        return ::testing::AssertionSuccess();
    }

    Platform::Camera* camera = nullptr;
    CameraScript* script = nullptr;
    ControlsScript *p1 = nullptr, *p2 = nullptr;
};

TEST_P(CastCameraTest, BothFightersStandWholeInThePictureAndLarge)
{
    const GlobalInfo& shipped = *Shipped::config;
    const StageOptions& stage = *shipped.stages[0];
    const float wall = stage.rightBoundary.AsFloat();
    const float farthest = shipped.cameraOptions._maxDistance.AsFloat();
    const float start = (shipped.roundOptions._p2XPosition.x - shipped.roundOptions._p1XPosition.x).AsFloat();
    struct Place
    {
        float left, right;
    };
    const Place places[] = {
        {-1.2f, 1.2f},
        {-start / 2, start / 2},
        {-farthest / 2, farthest / 2}, // close, at the start, far apart
        {wall - 2.4f, wall},
        {wall - farthest, wall}, // at the right wall
        {-wall, -wall + 2.4f},
        {-wall, -wall + farthest}, // at the left wall
    };
    // The 3D types look along the line between the fighters, not across a stage's length: no walls there.
    const bool walls = GetParam() == GameplayType::_2DFighter;
    for (const Place& place : places) {
        if (!walls && std::max(std::abs(place.left), std::abs(place.right)) > farthest)
            continue;
        SCOPED_TRACE(testing::Message() << "fighters at " << place.left << " and " << place.right);
        Frame(place.left, place.right);
        for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
            float filled = 0;
            for (float x : {place.left, place.right})
                EXPECT_TRUE(Whole(x, screen, filled));
            const float apart = place.right - place.left;
            if (GetParam() != GameplayType::_3DArena) { // the arena camera stands back by its zoom on top
                EXPECT_GE(filled, apart <= start ? 0.45f : 0.3f) << "a fighter fills too little of the picture";
            }
        }
        TearDown();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(InEachGameplayType, CastCameraTest,
                         ::testing::Values(GameplayType::_2DFighter, GameplayType::_3DFighter, GameplayType::_3DArena),
                         [](const auto& info) {
                             const std::string type = Reflect::EnumName(info.param); // "_2DFighter"
                             return type.substr(1);
                         });

} // namespace

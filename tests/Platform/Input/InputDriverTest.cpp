#include <gtest/gtest.h>

#include "Platform/Input/Input.h"
#include "Platform/Input/InputDriver.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Time.h"

using namespace Platform;

namespace {

// Reads a button the two ways the game does: in its fixed step, and once a frame.
class Reader : public Component
{
    VELLMOR_COMPONENT(Reader)
public:
    std::vector<bool> fixedReads, frameReads;
    void FixedUpdate() override { fixedReads.push_back(Input::GetButton("Jump")); }
    void Update() override { frameReads.push_back(Input::GetButton("Jump")); }
    static void Describe(Reflect::Fields<Reader>& f) { f.Base<Component>(); }
};

class InputDriverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        Input::Reset();
        InputMap map;
        map.axes.push_back({});
        map.axes[0].name = "Jump";
        map.axes[0].positiveButton = KeyCode::Space;
        Input::SetMap(map);
        Engine::AddListener(&driver);
    }
    void TearDown() override
    {
        Engine::Reset();
        Input::Reset();
    }
    static void Tap()
    {
        InputEvent e;
        e.kind = InputEvent::Kind::KeyDown;
        e.key = KeyCode::Space;
        Input::Post(e);
        e.kind = InputEvent::Kind::KeyUp;
        Input::Post(e);
    }
    InputDriver driver;
};

TEST_F(InputDriverTest, ATapBetweenTwoFramesReachesOneLaterFixedStep)
{
    Reader& reader = SceneObject::Create("Reader").AddComponent<Reader>();
    Engine::Tick(); // Start
    reader.fixedReads.clear();
    reader.frameReads.clear();
    // Frames faster than the fixed step: 1 ms each, so no fixed step runs for a while.
    Tap();
    for (int i = 0; i < 5; ++i)
        Engine::Tick(0.001);
    EXPECT_TRUE(reader.fixedReads.empty());
    EXPECT_EQ(reader.frameReads, std::vector<bool>(5, true)); // held until a fixed step has seen it
    Engine::Tick(1.0 / 60);
    EXPECT_EQ(reader.fixedReads, std::vector<bool>{true});
    EXPECT_FALSE(reader.frameReads.back()); // released after that step
    Engine::Tick(1.0 / 60);
    EXPECT_EQ(reader.fixedReads, (std::vector<bool>{true, false}));

    // With the virtual clock (one fixed step a frame) the per-frame reader and the next step both see it.
    reader.fixedReads.clear();
    reader.frameReads.clear();
    Tap();
    Engine::Tick();
    Engine::Tick();
    Engine::Tick();
    EXPECT_EQ(reader.frameReads, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(reader.fixedReads, (std::vector<bool>{true, true, false}));
}

} // namespace

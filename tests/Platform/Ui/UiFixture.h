#pragma once
// A fresh world with one screen canvas for interface tests, and helpers to build rectangles and feed frames.
#include <gtest/gtest.h>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Gui.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/UiInput.h"

namespace UiTest {

using namespace Platform;

struct UiFixture : ::testing::Test
{
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    void SetUp() override
    {
        Engine::Reset();
        AssetDatabase::Main().SetRoot(std::string(VELLMOR_SOURCE_DIR) + "/assets");
        Gui::Reset();
        UiFrameInput::NextFrame(Screen(1280, 720));
        canvasObject = &MakeCanvas("Canvas");
        canvas = canvasObject->GetComponent<Canvas>();
        events = &SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    }
    void TearDown() override
    {
        Engine::Reset();
        Gui::Reset();
    }

    static UiFrameInput Screen(float w, float h)
    {
        UiFrameInput in;
        in.screenSize = {w, h};
        return in;
    }
    SceneObject& MakeCanvas(const std::string& name, int order = 0)
    {
        SceneObject& o = SceneObject::Create(name, nullptr, true);
        o.AddComponent<Canvas>().sortingOrder = order;
        return o;
    }
    // A rectangle with both anchors at `anchor` (the middle by default), placed at `position` with `size`.
    static SceneObject& MakeRect(const std::string& name, SceneObject& parent, glm::vec2 position, glm::vec2 size,
                                 glm::vec2 anchor = {0.5f, 0.5f})
    {
        SceneObject& o = SceneObject::Create(name, &parent.transform(), true);
        RectTransform& r = *o.rectTransform();
        r.anchorMin = r.anchorMax = anchor;
        r.anchoredPosition = position;
        r.sizeDelta = size;
        return o;
    }
    // Runs one frame with this input (layout, events, Update of every component).
    void Frame(UiFrameInput input)
    {
        if (input.screenSize == glm::vec2(1280, 720) && UiFrameInput::current.screenSize != glm::vec2(1280, 720))
            input.screenSize = UiFrameInput::current.screenSize;
        UiFrameInput::NextFrame(std::move(input));
        Engine::Tick();
    }
    void Frame() { Frame(Screen(UiFrameInput::current.screenSize.x, UiFrameInput::current.screenSize.y)); }
    static UiPointer Mouse(glm::vec2 at, bool pressed = false, bool released = false, bool held = false)
    {
        UiPointer p;
        p.position = at;
        p.pressed = pressed;
        p.released = released;
        p.held = held;
        return p;
    }
    // A press and a release in one frame at a screen point (y up).
    void Click(glm::vec2 at)
    {
        UiFrameInput in = Screen(UiFrameInput::current.screenSize.x, UiFrameInput::current.screenSize.y);
        in.pointers.push_back(Mouse(at, true, true, false));
        Frame(in);
    }
    static glm::vec2 Centre(SceneObject& o) { return RectLayout::WorldRect(*o.rectTransform()).center(); }
};

} // namespace UiTest

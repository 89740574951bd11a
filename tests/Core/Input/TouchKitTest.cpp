// The touch-button kit through its bridge: a stick and a button held by two fingers at once, keys and pads beside
// them, hidden buttons that read nothing, every button back at the start of a battle, and a kit that steps aside for
// a screen shown over the battle.
#include "Platform/Ui/TouchKit.h"
#include "Core/Input/TouchKitBridge.h"
#include "Core/UI/Base/OvakScreen.h"
#include "InputFixture.h"
#include "Platform/Ui/RectLayout.h"

namespace InputTest {

namespace {

// `held` is true for each pointer made here, so `pressed` alone tells a finger that has just
// landed from one that was already down. Finger(3, {160, 160}, false) lies over the stick, yet it
// claims nothing because it did not land there in this call.
Platform::UiPointer Finger(int id, glm::vec2 at, bool pressed)
{
    Platform::UiPointer pointer;
    pointer.id = id;
    pointer.position = at;
    pointer.pressed = pressed;
    pointer.held = true;
    return pointer;
}

class TouchKitTest : public InputFixture
{
protected:
    // The order matters: the area gets its size and pivot first, the controls are added as its
    // children, PlaceTree then lays out the finished tree, and Init comes last, when the bridge
    // has a complete kit to work with. A control added after PlaceTree would miss that layout.
    void SetUp() override
    {
        InputFixture::SetUp();
        Platform::SceneObject& root = Platform::SceneObject::Create("Touch Kit", nullptr, true);
        Platform::RectTransform& area = *root.rectTransform();
        area.sizeDelta = {1280, 720};
        area.pivot = {0, 0};
        kit = &root.AddComponent<Platform::TouchKit>();
        bridge = &root.AddComponent<TouchKitBridge>();
        stick = &Place(root, "Stick", {150, 150}, {200, 200}).AddComponent<Platform::TouchStick>();
        stick->horizontalAxis = "P1 Horizontal";
        stick->verticalAxis = "P1 Vertical";
        punch = Button(root, "Punch", {1100, 150}, "P1 Button1", true);
        finisher = Button(root, "FinisherButton", {1100, 300}, "P1 Button4", false);
        Platform::RectLayout::PlaceTree(area);
        bridge->Init();
    }

    // Both anchors sit on the parent's lower left corner, so `at` counts from there and `size` is
    // the full size. The stick at {150, 150} with size {200, 200} covers 50 to 250 on both axes.
    Platform::SceneObject& Place(Platform::SceneObject& root, const char* name, glm::vec2 at, glm::vec2 size)
    {
        Platform::SceneObject& made = Platform::SceneObject::Create(name, &root.transform(), true);
        Platform::RectTransform& rect = *made.rectTransform();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        return made;
    }

    Platform::TouchKitButton* Button(Platform::SceneObject& root, const char* name, glm::vec2 at, const char* input,
                                     bool shown)
    {
        auto& button = Place(root, name, at, {100, 100}).AddComponent<Platform::TouchKitButton>();
        button.buttonName = input;
        button.shownInBattle = shown;
        return &button;
    }

    // Stands in for one frame of touch input. The controls all get the same list and pick out
    // their own finger, so a finger missing from the list counts as lifted, and an empty list
    // releases everything.
    void Fingers(const std::vector<Platform::UiPointer>& pointers)
    {
        stick->Read(pointers);
        punch->Read(pointers);
        finisher->Read(pointers);
    }

    // Plain pointers to components of the scene objects made in SetUp; the fixture never deletes
    // them.
    Platform::TouchKit* kit = nullptr;
    TouchKitBridge* bridge = nullptr;
    Platform::TouchStick* stick = nullptr;
    Platform::TouchKitButton* punch = nullptr;
    Platform::TouchKitButton* finisher = nullptr;
};

TEST_F(TouchKitTest, TwoFingersDriveTheStickAndAButtonInTheSameFrame)
{
    // Finger 1 is 90 units right of the stick's centre at 150, and half the stick's width is 100,
    // hence 0.9. Finger 2 lies inside the punch button, which covers 1050 to 1150 across and 100
    // to 200 up.
    Fingers({Finger(1, {240, 150}, true), Finger(2, {1100, 160}, true)});
    EXPECT_FLOAT_EQ(bridge->GetAxis("P1 Horizontal"), 0.9f);
    EXPECT_EQ(bridge->GetAxisRaw("P1 Horizontal"), 1);
    EXPECT_EQ(bridge->GetAxisRaw("P1 Vertical"), 0) << "inside the dead zone";
    EXPECT_TRUE(bridge->GetButton("P1 Button1"));

    // The stick's finger keeps it when it slides off; a finger that lands outside takes nothing.
    Fingers({Finger(1, {150, 600}, false), Finger(3, {160, 160}, false)});
    // Finger 1 is now at y 600, far above the stick's top edge at 250, and still pushes it fully
    // up. Finger 2 is gone from the list, which is what releases the punch.
    EXPECT_EQ(bridge->GetAxisRaw("P1 Vertical"), 1);
    EXPECT_FALSE(bridge->GetButton("P1 Button1"));
    Fingers({});
    EXPECT_EQ(bridge->GetAxis("P1 Horizontal"), 0);
}

TEST_F(TouchKitTest, KeysWorkBesideTheKit)
{
    Key(Platform::KeyCode::A, true);
    Frame();
    EXPECT_EQ(bridge->GetAxisRaw("P1 Horizontal"), -1);
    Fingers({Finger(1, {240, 150}, true)});
    // The stick replaces the key's value instead of being added to it: -1 and 1 together would
    // give 0.
    EXPECT_EQ(bridge->GetAxisRaw("P1 Horizontal"), 1) << "the kit's stick first";
}

TEST_F(TouchKitTest, AHiddenButtonReadsNothingAndABattleBringsEveryButtonBack)
{
    EXPECT_FALSE(finisher->gameObject().activeSelf()) << "the finisher waits for its moment";
    // Both states are turned round by hand, so that one finger rests on a hidden button and the
    // other on a shown one, and the battle start below has two changes to undo.
    finisher->gameObject().SetActive(true);
    punch->gameObject().SetActive(false);
    Fingers({Finger(1, {1100, 150}, true), Finger(2, {1100, 300}, true)});
    EXPECT_FALSE(bridge->GetButton("P1 Button1"));
    EXPECT_TRUE(bridge->GetButton("P1 Button4"));

    Ovak::FireGameBegins();
    bridge->OnGameBegin(nullptr, nullptr, nullptr);
    // `shownInBattle` decides what a battle start restores: true for the punch, which comes back,
    // and false for the finisher, which goes away again.
    EXPECT_TRUE(punch->gameObject().activeSelf());
    EXPECT_FALSE(finisher->gameObject().activeSelf());
    bridge->ShowBattleControls(false, false);
    EXPECT_FALSE(kit->gameObject().activeSelf());
}

TEST_F(TouchKitTest, AScreenShownOverTheBattleHidesTheKitUntilItGoes)
{
    // A static flag outlives the fixture, so the last line of the test sets it back for the tests
    // that follow.
    TouchKitBridge::touchSeen = true;
    bridge->ShowBattleControls(true, false);
    ASSERT_TRUE(kit->gameObject().activeSelf());
    Platform::SceneObject& result = Platform::SceneObject::Create("Challenge Result", nullptr, true);
    Ovak::currentScreen = &result.AddComponent<OvakScreen>();
    bridge->Update();
    EXPECT_FALSE(kit->gameObject().activeSelf()) << "the kit would lie over the result's buttons";
    Ovak::battleGUI = Ovak::currentScreen;
    bridge->Update();
    EXPECT_TRUE(kit->gameObject().activeSelf()) << "the battle overlay as the current screen is the battle itself";
    Ovak::battleGUI = nullptr;
    // `currentScreen` still points at the result here and `battleGUI` is null again, so only the
    // screen's inactive object can bring the kit back.
    result.SetActive(false);
    bridge->Update();
    EXPECT_TRUE(kit->gameObject().activeSelf());
    TouchKitBridge::touchSeen = false;
}

} // namespace

} // namespace InputTest

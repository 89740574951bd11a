#pragma once
// A scrolling stage list: StageButtonUI buttons inside a scroll view's content, the one nearest the screen's
// middle enlarged, left / right buttons that centre the neighbour, and a drag that springs back to the current
// button (ScrollHandler). A scene uses it by placing it; stage unlocks live in the wallet under the button's
// position in the list. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Scene/Object.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/EventSystem.h"

namespace Platform {
class Button;
class Image;
class ScrollRect;
class Sprite;
class Text;
} // namespace Platform

class StageSelector;

// An editor-made stage record of the scroll list; the list reads only the price.
struct StageData
{
    int32_t stageIndex = 0;
    std::string stageName;
    bool isUnlocked = false;
    int32_t unlockPrice = 0;
    std::shared_ptr<Platform::Sprite> stagePreview;

    static void Describe(Reflect::Fields<StageData>& f);
};

// One stage button of the list: its title, bar, flare and icon effect follow whether it is the centred one.
class StageButtonUI : public Platform::Component
{
    VELLMOR_COMPONENT(StageButtonUI)
public:
    Platform::Ref<Platform::SceneObject> lockOverlay;
    int32_t stageIndex = 0;
    Platform::Ref<Platform::Image> stageIcon; // carries a mesh effect, enabled only while centred
    Platform::Ref<Platform::Text> stageText;
    Platform::Ref<Platform::Image> backgroundBar;
    Platform::Ref<Platform::Image> flare;
    Platform::Ref<StageSelector> stageSelector;

    // The running animations of the title, the bar and the flare (run-time handles).
    Platform::Tween textTween, barTween, flareTween;

    // Asks the list to centre this button.
    void OnButtonClick();
    // Title, bar and flare fade towards the centred or the plain look over 0.3 s (the flare 0.5 s); the icon's
    // effect is on exactly when centred.
    void SetActiveState(bool isCentered);
    void SetStage(int32_t index, const std::shared_ptr<Platform::Sprite>& icon);
    void SetSelector(StageSelector* selector);

    // The flare spins for ever, 45 degrees a second.
    void Start() override;

    static void Describe(Reflect::Fields<StageButtonUI>& f);
};

class StageSelector : public Platform::Component
{
    VELLMOR_COMPONENT(StageSelector)
public:
    Platform::Ref<Platform::ScrollRect> scrollRect;
    Platform::Ref<Platform::RectTransform> content;
    std::vector<Platform::Ref<StageButtonUI>> stageButtons; // built when first active
    glm::vec2 bigSize{1.5f, 1.5f};
    glm::vec2 normalSize{1.0f, 1.0f};
    Platform::Ref<Platform::Button> leftButton;
    Platform::Ref<Platform::Button> rightButton;
    int32_t currentIndex = 0;
    Platform::Ref<Platform::Button> selectButton;
    Platform::Ref<Platform::Button> purchaseButton;
    Platform::Ref<Platform::Text> priceText; // its parent is the price badge
    Platform::Ref<Platform::SceneObject> unlockedPanel;
    Platform::Ref<Platform::SceneObject> noCoinsPanel;
    std::vector<std::shared_ptr<StageData>> stagesData;

    void MoveLeft();
    void MoveRight();
    // Logs the current button's stage; it selects nothing in the game.
    void SelectStage();
    // Buys the current stage through the wallet.
    void UnlockStage();
    void OnStageButtonClicked(StageButtonUI* button);
    // Scrolls the content so that the button's centre comes to the middle of the screen; nothing for an index
    // outside the list.
    void CenterOnButton(int32_t index);
    void SnapToClosestButton();
    // Screen x of the middle of a button's rectangle.
    float GetButtonCenterX(const StageButtonUI& button) const;
    // Enlarges the button nearest the screen's middle and makes it current.
    void UpdateHoveredStage();
    // Price, lock mark and purchase / select buttons of the current stage.
    void SetupUI();

    void Start() override;

    static void Describe(Reflect::Fields<StageSelector>& f);

private:
    int32_t ClosestToMiddle(int32_t fallback) const;
};

// Placed on a direct child of the list's object: at the end of a drag inside the scroll view, the list springs
// back to its current button.
class ScrollHandler : public Platform::Component, public Platform::IEndDragHandler
{
    VELLMOR_COMPONENT(ScrollHandler)
public:
    void OnEndDrag(Platform::PointerEventData& e) override;

    static void Describe(Reflect::Fields<ScrollHandler>& f) { f.Base<Platform::Component>(); }
};

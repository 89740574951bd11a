/*
 * Runs a horizontal row of stage buttons in which the one at the middle of the screen is the
 * current stage. Start collects the buttons, places the row and finds the middle one; after that
 * the arrows, a click on a button and the end of a drag go through CenterOnButton, which slides
 * the row, restyles the buttons and calls SetupUI. SetupUI and UnlockStage use currentIndex for
 * both stageButtons and stagesData and as the wallet's stage number, so the two lists must be in
 * the same order, starting at stage 0.
 */
#include "Scripts/StageSelector.h"

#include <cmath>

#include "Platform/Log/Log.h"
#include "Platform/Render/Texture.h"
#include "Platform/Tween/TweenHelpers.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiInput.h"
#include "Platform/Ui/Widgets.h"
#include "Scripts/ResourceManager.h"

using Platform::Ref;
using Platform::SceneObject;
using Platform::TweenHelpers;

namespace {

template <class T>
void ShowObjectOf(const Ref<T>& component, bool shown)
{
    if (component)
        component->gameObject().SetActive(shown);
}

// Half the screen width, for instance 960 on a screen 1920 wide. It is compared directly with the
// world X of the buttons, so both must be in the same units.
float ScreenMiddle()
{
    return Platform::UiFrameInput::current.screenSize.x / 2.0f;
}

glm::vec3 Flat(glm::vec2 size)
{
    // The configured sizes have only width and height; the depth scale becomes 0, which a flat
    // interface element does not show.
    return {size.x, size.y, 0.0f};
}

// A new scale animation replaces the one running on the button, so that only one button ends up enlarged.
void ScaleTo(StageButtonUI& button, glm::vec3 scale, float duration)
{
    Platform::Tweens::Kill(&button.transform());
    TweenHelpers::Scale(button.transform(), scale, duration);
}

} // namespace

// ---- records --------------------------------------------------------------------------------------------------

void StageData::Describe(Reflect::Fields<StageData>& f)
{
    f("stageIndex", &StageData::stageIndex)("stageName", &StageData::stageName)("isUnlocked", &StageData::isUnlocked)(
        "unlockPrice", &StageData::unlockPrice)("stagePreview", &StageData::stagePreview);
}

// ---- one stage button -----------------------------------------------------------------------------------------

void StageButtonUI::OnButtonClick()
{
    if (stageSelector)
        stageSelector->OnStageButtonClicked(this);
}

void StageButtonUI::SetActiveState(bool isCentered)
{
    if (stageText) {
        // The previous fade ends first, so a fade in and a fade out never drive the same text
        // together when the selection changes within 0.3 s.
        textTween.Kill();
        Platform::Text& text = *stageText;
        if (isCentered) {
            // Switched on before the fade, because an earlier fade out may have left the object
            // inactive.
            text.gameObject().SetActive(true);
            textTween = TweenHelpers::Fade(text, 1.0f, 0.3f);
        } else {
            // The callback keeps a reference to the object and tests it, since the text may be
            // gone by the time the fade ends. Switching the object off at once would cut the fade
            // short.
            Ref<SceneObject> object(&text.gameObject());
            textTween = TweenHelpers::Fade(text, 0.0f, 0.3f).OnComplete([object] {
                if (object)
                    object->SetActive(false);
            });
        }
    }
    if (backgroundBar) {
        barTween.Kill();
        // The centred button gets a faint white bar (6% opaque), the others a dark one (60%
        // black).
        barTween = TweenHelpers::Colour(
            *backgroundBar, isCentered ? Platform::Color{1, 1, 1, 0.06f} : Platform::Color{0, 0, 0, 0.6f}, 0.3f);
    }
    if (flare) {
        Platform::Image& image = *flare;
        if (isCentered) {
            image.gameObject().SetActive(true);
            flareTween = TweenHelpers::Fade(image, 0.25f, 0.5f).SetEase(Platform::Ease::Linear);
        } else {
            Ref<SceneObject> object(&image.gameObject());
            flareTween = TweenHelpers::Fade(image, 0.0f, 0.3f).OnComplete([object] {
                if (object)
                    object->SetActive(false);
            });
        }
    }
    // The icon's mesh effect is optional; where there is one, it is on just for the centred
    // button.
    if (stageIcon)
        if (auto* effect = stageIcon->gameObject().GetComponent<Platform::BaseMeshEffect>())
            effect->SetEnabled(isCentered);
}

void StageButtonUI::SetStage(int32_t index, const std::shared_ptr<Platform::Sprite>& icon)
{
    stageIndex = index;
    // An empty icon keeps the sprite already shown, while the index changes in any case.
    if (stageIcon && icon)
        stageIcon->sprite = icon;
}

void StageButtonUI::SetSelector(StageSelector* selector)
{
    stageSelector = selector;
}

void StageButtonUI::Start()
{
    // One full turn takes 8 s, which is 45 degrees a second, and repeats without end. Linear
    // easing keeps the speed even where one turn meets the next. It turns the transform, while
    // SetActiveState fades the image, so the two do not compete for a value.
    if (flare)
        TweenHelpers::Rotate(flare->transform(), {0.0f, 0.0f, 360.0f}, 8.0f, Platform::RotateMode::FastBeyond360)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Incremental);
}

void StageButtonUI::Describe(Reflect::Fields<StageButtonUI>& f)
{
    f.Base<Platform::Component>();
    f("lockOverlay", &StageButtonUI::lockOverlay)("stageIndex", &StageButtonUI::stageIndex)(
        "stageIcon", &StageButtonUI::stageIcon)("stageText", &StageButtonUI::stageText)(
        "backgroundBar", &StageButtonUI::backgroundBar)("flare", &StageButtonUI::flare)("stageSelector",
                                                                                        &StageButtonUI::stageSelector);
    f.Op("OnButtonClick", &StageButtonUI::OnButtonClick);
}

// ---- the list -------------------------------------------------------------------------------------------------

void StageSelector::Start()
{
    // The order in which the child search returns the buttons becomes their index, and with it the
    // stage they stand for.
    stageButtons.clear();
    if (content)
        for (StageButtonUI* button : content->gameObject().GetComponentsInChildren<StageButtonUI>()) {
            // Each button needs this link before it can report a click, whatever was set in its
            // own field.
            button->stageSelector = this;
            stageButtons.emplace_back(button);
        }
    if (leftButton)
        leftButton->onClick.AddListener(this, &StageSelector::MoveLeft);
    if (rightButton)
        rightButton->onClick.AddListener(this, &StageSelector::MoveRight);
    if (selectButton)
        selectButton->onClick.AddListener(this, &StageSelector::SelectStage);
    // The row is placed before UpdateHoveredStage measures it; placed afterwards, the stage chosen
    // would belong to the old position.
    if (content)
        content->anchoredPosition.x = 1595.827f;
    UpdateHoveredStage();
    // Runs last because it shows the price and lock state of the stage that the line above has
    // just made current.
    SetupUI();
}

float StageSelector::GetButtonCenterX(const StageButtonUI& button) const
{
    // A button without a rectangle is measured by its position alone.
    const Platform::RectTransform* rect = button.gameObject().rectTransform();
    if (!rect)
        return button.transform().position().x;
    // The mean of the bottom-left and top-right corners in the world.
    const glm::vec2 size = rect->sizeDelta;
    // The corners are taken relative to the pivot, so the result is the visual centre wherever the
    // pivot lies. With a width of 200, a pivot of 0.5 gives -100 to 100, and a pivot of 0 gives 0
    // to 200, whose centre lies 100 to the right of the pivot.
    const glm::vec2 lo = -rect->pivot * size;
    const glm::vec2 hi = lo + size;
    const glm::vec3 bottomLeft = rect->TransformPoint({lo.x, lo.y, 0.0f});
    const glm::vec3 topRight = rect->TransformPoint({hi.x, hi.y, 0.0f});
    return (bottomLeft.x + topRight.x) / 2.0f;
}

int32_t StageSelector::ClosestToMiddle(int32_t fallback) const
{
    // Button positions are those of the interface's layout: bring it up to date first.
    Platform::Canvas::UpdateAllLayouts();
    int32_t closest = fallback;
    float best = 0;
    for (size_t i = 0; i < stageButtons.size(); ++i) {
        if (!stageButtons[i])
            continue;
        const float distance = std::abs(GetButtonCenterX(*stageButtons[i]) - ScreenMiddle());
        if (closest == fallback || distance < best) {
            closest = static_cast<int32_t>(i);
            best = distance;
        }
    }
    return closest;
}

void StageSelector::UpdateHoveredStage()
{
    Log::Info("HoveredIndex{}", currentIndex);
    // With -1, which is no valid index, the first live button is accepted at whatever distance and
    // later ones must be nearer: distances of 300, 40 and 260 give index 1. A result of -1 means
    // that there is no live button.
    const int32_t hovered = ClosestToMiddle(-1);
    for (size_t i = 0; i < stageButtons.size(); ++i) {
        if (!stageButtons[i])
            continue;
        const bool isHovered = static_cast<int32_t>(i) == hovered;
        // Restyles the buttons where they are; unlike CenterOnButton, this method does not move
        // the row.
        ScaleTo(*stageButtons[i], Flat(isHovered ? bigSize : normalSize), 0.25f);
        stageButtons[i]->SetActiveState(isHovered);
    }
    // Without any live button the previous index stays.
    if (hovered >= 0)
        currentIndex = hovered;
}

void StageSelector::SnapToClosestButton()
{
    CenterOnButton(ClosestToMiddle(currentIndex));
}

void StageSelector::CenterOnButton(int32_t index)
{
    // Callers may pass any index: one out of range, or one whose button is gone, changes nothing.
    if (index < 0 || index >= static_cast<int32_t>(stageButtons.size()) || !stageButtons[index])
        return;
    if (content) {
        // The positions measured below come from the layout, so it has to be current.
        Platform::Canvas::UpdateAllLayouts();
        // A slide still running is stopped, so the new one starts from where the row is now and is
        // the only one moving it.
        Platform::Tweens::Kill(content.Get());
        // The distance from the button to the middle is how far the row must move the other way: a
        // button at 1200 with the middle at 960 gives 240, and a row at 500 slides to 260.
        const float shift = GetButtonCenterX(*stageButtons[index]) - ScreenMiddle();
        const glm::vec2 from = content->anchoredPosition;
        TweenHelpers::AnchorPos(*content, {from.x - shift, from.y}, 0.3f).SetEase(Platform::Ease::OutCubic);
    }
    Log::Info("index{}", index);
    // Set at once and not when the slide ends, so a quick second press of an arrow counts on from
    // the new stage.
    currentIndex = index;
    for (size_t i = 0; i < stageButtons.size(); ++i) {
        if (!stageButtons[i])
            continue;
        if (static_cast<int32_t>(i) == index) {
            // The scale here is a fixed 1.6 on all axes; bigSize applies in UpdateHoveredStage.
            ScaleTo(*stageButtons[i], glm::vec3(1.6f), 0.25f);
            stageButtons[i]->SetActiveState(true);
        } else {
            ScaleTo(*stageButtons[i], Flat(normalSize), 0.25f);
            stageButtons[i]->SetActiveState(false);
        }
    }
    // Needs the new currentIndex, so it follows the assignment above.
    SetupUI();
}

void StageSelector::MoveLeft()
{
    // The row does not wrap around: at the first stage the press has no effect.
    if (currentIndex > 0)
        CenterOnButton(currentIndex - 1);
}

void StageSelector::MoveRight()
{
    // The size is made signed before 1 is subtracted, so an empty list gives -1 and the test
    // fails; an unsigned 0 - 1 would become a huge number.
    if (currentIndex < static_cast<int32_t>(stageButtons.size()) - 1)
        CenterOnButton(currentIndex + 1);
}

void StageSelector::OnStageButtonClicked(StageButtonUI* button)
{
    for (size_t i = 0; i < stageButtons.size(); ++i)
        if (stageButtons[i].Get() == button) {
            // A click on the stage already current starts no new slide. The button is identified
            // by its place in the list, not by its stageIndex field.
            if (static_cast<int32_t>(i) != currentIndex)
                CenterOnButton(static_cast<int32_t>(i));
            return;
        }
}

void StageSelector::SetupUI()
{
    // The index must fit both lists, which may differ in length. If it does not, the display keeps
    // what it showed.
    if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(stagesData.size()) ||
        currentIndex >= static_cast<int32_t>(stageButtons.size()) || !stagesData[currentIndex])
        return;
    if (priceText)
        priceText->text = std::to_string(stagesData[currentIndex]->unlockPrice);
    // Without a wallet the stage counts as locked.
    const bool unlocked = ResourceManager::Instance && ResourceManager::Instance->IsStageUnlocked(currentIndex);
    // Just the current button's lock is refreshed; another button's lock follows when that button
    // becomes current.
    if (stageButtons[currentIndex] && stageButtons[currentIndex]->lockOverlay)
        stageButtons[currentIndex]->lockOverlay->SetActive(!unlocked);
    // Exactly one of the two buttons is offered: purchase for a locked stage, select for an
    // unlocked one.
    ShowObjectOf(purchaseButton, !unlocked);
    ShowObjectOf(selectButton, unlocked);
    if (priceText && priceText->transform().parent())
        priceText->transform().parent()->gameObject().SetActive(true);
}

void StageSelector::UnlockStage()
{
    // The same conditions as in SetupUI, plus a wallet, since both the price and the stage record
    // are needed below.
    if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(stagesData.size()) ||
        currentIndex >= static_cast<int32_t>(stageButtons.size()) || !stagesData[currentIndex] ||
        !ResourceManager::Instance)
        return;
    ResourceManager& wallet = *ResourceManager::Instance;
    // A stage already owned costs nothing again.
    if (!wallet.IsStageUnlocked(currentIndex)) {
        // The spend comes first and the stage is recorded only if it succeeded. A price of 500
        // with exactly 500 coins passes and leaves 0.
        if (wallet.SpendCoins(stagesData[currentIndex]->unlockPrice)) {
            wallet.UnlockStage(currentIndex);
            Log::Info("Stage Unlocked: {}", currentIndex);
            if (unlockedPanel)
                unlockedPanel->SetActive(true);
        } else {
            Log::Info("Not enough coins to unlock stage");
            if (noCoinsPanel)
                noCoinsPanel->SetActive(true);
        }
    }
    // Runs after success and refusal alike, so the lock and the two buttons match the wallet
    // again.
    SetupUI();
}

void StageSelector::SelectStage()
{
    if (currentIndex >= 0 && currentIndex < static_cast<int32_t>(stageButtons.size()) && stageButtons[currentIndex])
        Log::Info("Selected Stage: {}", stageButtons[currentIndex]->stageIndex);
}

void StageSelector::Describe(Reflect::Fields<StageSelector>& f)
{
    f.Base<Platform::Component>();
    // The button list is marked RunTime because Start empties and refills it from the children of
    // content.
    f("scrollRect", &StageSelector::scrollRect)("content", &StageSelector::content)(
        "stageButtons", &StageSelector::stageButtons, Reflect::Field::RunTime)("bigSize", &StageSelector::bigSize)(
        "normalSize", &StageSelector::normalSize)("leftButton", &StageSelector::leftButton)(
        "rightButton", &StageSelector::rightButton)("currentIndex", &StageSelector::currentIndex)(
        "selectButton", &StageSelector::selectButton)("purchaseButton", &StageSelector::purchaseButton)(
        "priceText", &StageSelector::priceText)("unlockedPanel", &StageSelector::unlockedPanel)(
        "noCoinsPanel", &StageSelector::noCoinsPanel)("stagesData", &StageSelector::stagesData);
    // Start adds listeners to the left, right and select buttons but not to the purchase button;
    // UnlockStage is offered by name here.
    f.Op("MoveLeft", &StageSelector::MoveLeft)
        .Op("MoveRight", &StageSelector::MoveRight)
        .Op("SelectStage", &StageSelector::SelectStage)
        .Op("UnlockStage", &StageSelector::UnlockStage)
        .Op("SnapToClosestButton", &StageSelector::SnapToClosestButton);
}

// ---- the end of a drag ----------------------------------------------------------------------------------------

void ScrollHandler::OnEndDrag(Platform::PointerEventData&)
{
    // The list is looked up on the parent object at the end of each drag, so this component must
    // sit directly below the one that carries the StageSelector.
    SceneObject* parent = transform().parent() ? &transform().parent()->gameObject() : nullptr;
    StageSelector* list = parent ? parent->GetComponent<StageSelector>() : nullptr;
    if (!list || !list->scrollRect)
        return;
    const double p = list->scrollRect->horizontalNormalizedPosition();
    static constexpr double edges[] = {0.0, 0.1227, 0.3747, 0.626, 0.87, 1.0};
    // Both comparisons are strict, so a position exactly on an edge or outside 0 to 1 matches no
    // band and the row stays where it was released. A position of 0.5 matches the band from 0.3747
    // to 0.626.
    for (size_t band = 0; band + 1 < std::size(edges); ++band)
        if (p > edges[band] && p < edges[band + 1]) {
            // Dragging does not change currentIndex, so the row slides back to the stage that was
            // current before the drag.
            list->CenterOnButton(list->currentIndex);
            Log::Info("Centered on button: {}", list->currentIndex);
            return;
        }
}

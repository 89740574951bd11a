/*
 * Runs a row of cards around one shared index, targetIndex, which also picks the price, button,
 * background and wallet entry. Start collects the cards, wires the two arrows and places
 * everything at once; afterwards Update turns a finger or mouse drag into a travel distance, and
 * OnTravel passes it to Next or Previous. Those change the index first and then call
 * AnimateToTargets, which derives positions, scales, visibility, price and background from it.
 * UnlockStage goes through the wallet and leaves the index alone.
 */
#include "Scripts/SwipeChildren.h"

#include <cmath>
#include <optional>

#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Tween/TweenHelpers.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/StageSelector.h"

using Platform::Ref;
using Platform::SceneObject;

namespace {

void Show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

template <class T>
void ShowObjectOf(const Ref<T>& component, bool shown)
{
    if (component)
        component->gameObject().SetActive(shown);
}

// The price badge: the parent of the price text.
void ShowBadge(const Ref<Platform::Text>& priceText, bool shown)
{
    // Both checks are needed, since a text at the root of the scene has no parent to switch.
    if (priceText && priceText->transform().parent())
        priceText->transform().parent()->gameObject().SetActive(shown);
}

// Gives an empty reference when the button or its StageButtonUI is absent; Show then does nothing,
// so callers need no check of their own.
Ref<SceneObject> LockOverlayOf(const Ref<Platform::Button>& stageButton)
{
    if (!stageButton)
        return {};
    const StageButtonUI* ui = stageButton->GetComponent<StageButtonUI>();
    return ui ? ui->lockOverlay : Ref<SceneObject>();
}

} // namespace

void StageInfo::Describe(Reflect::Fields<StageInfo>& f)
{
    f("unlockPrice", &StageInfo::unlockPrice);
}

void SwipeChildren::Start()
{
    for (Platform::Transform* child : transform().Children()) {
        const std::string& name = child->gameObject().name;
        // A child without a RectTransform is logged and gets no index, so later cards move up:
        // with card, plain object, card, the last one has index 1, not 2. Prices, stage buttons
        // and wallet entries must follow this count.
        auto* rect = dynamic_cast<Platform::RectTransform*>(child);
        if (!rect) {
            Log::Error("{}", "Child is missing RectTransform component: " + name);
            continue;
        }
        children.emplace_back(rect);
        // Every accepted card adds exactly one group, which keeps canvasGroups and children
        // aligned by index.
        auto* group = rect->gameObject().GetComponent<Platform::CanvasGroup>();
        if (!group)
            group = &rect->gameObject().AddComponent<Platform::CanvasGroup>();
        canvasGroups.emplace_back(group);
    }
    // A mismatch is only logged and the carousel still starts, which is why SetupUI and
    // UnlockStage check the index against both lists.
    if (children.size() != stageButtons.size() || children.size() != stagesData.size())
        Log::Error("stageButtons and stagesData arrays must match the number of children.");
    if (nextButton)
        nextButton->onClick.AddListener(this, &SwipeChildren::Next);
    if (previousButton)
        previousButton->onClick.AddListener(this, &SwipeChildren::Previous);
    // LayOut only appends to targetPositions, so the list has to be emptied before the call.
    targetPositions.clear();
    LayOut();
    UpdateAlpha();
    SetupUI();
    UpdateBackground();
}

void SwipeChildren::LayOut()
{
    for (size_t i = 0; i < children.size(); ++i) {
        // Offsets count from the centred card, which sits at 0. With spacing 200 and targetIndex
        // 1, cards 0 to 3 land at -200, 0, 200 and 400.
        const glm::vec2 target{spacing * (static_cast<float>(i) - static_cast<float>(targetIndex)), 0.0f};
        targetPositions.push_back(target);
        Platform::RectTransform& card = *children[i];
        card.anchoredPosition = target;
        card.localScale = glm::vec3(static_cast<int32_t>(i) == targetIndex ? centerScale : normalScale);
        card.sizeDelta = {500.0f, 285.0f};
    }
}

// Expects targetIndex to be changed already. Position and scale glide to their new values, while
// targetPositions holds the end points at once and visibility, price and background switch
// immediately.
void SwipeChildren::AnimateToTargets()
{
    targetPositions.clear();
    for (size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 target{spacing * (static_cast<float>(i) - static_cast<float>(targetIndex)), 0.0f};
        targetPositions.push_back(target);
        Platform::RectTransform& card = *children[i];
        Platform::TweenHelpers::AnchorPos(card, target, 0.3f).SetEase(Platform::Ease::InOutFlash);
        const float scale = static_cast<int32_t>(i) == targetIndex ? centerScale : normalScale;
        Platform::TweenHelpers::Scale(card, scale, scaleDuration).SetEase(Platform::Ease::InOutFlash);
    }
    UpdateAlpha();
    SetupUI();
    UpdateBackground();
}

void SwipeChildren::UpdateAlpha()
{
    // With targetIndex 2, cards 1, 2 and 3 get alpha 1 and the rest 0. The cards stay active and
    // are merely transparent.
    for (size_t i = 0; i < canvasGroups.size(); ++i)
        if (canvasGroups[i])
            canvasGroups[i]->alpha = std::abs(static_cast<int32_t>(i) - targetIndex) <= 1 ? 1.0f : 0.0f;
}

void SwipeChildren::SetupUI()
{
    if (targetIndex < 0 || targetIndex >= static_cast<int32_t>(stagesData.size()) ||
        targetIndex >= static_cast<int32_t>(stageButtons.size()))
        return;
    // Without a wallet the stage counts as locked, so the price and purchase button show.
    const bool unlocked = ResourceManager::Instance && ResourceManager::Instance->IsStageUnlocked(targetIndex);
    ShowBadge(priceText, !unlocked);
    Show(LockOverlayOf(stageButtons[targetIndex]), !unlocked);
    ShowObjectOf(purchaseButton, !unlocked);
    ShowObjectOf(trywithadbtn, !unlocked);
    ShowObjectOf(selectButton, unlocked);
    if (priceText)
        priceText->text = std::to_string(stagesData[targetIndex].unlockPrice);
}

void SwipeChildren::UpdateBackground()
{
    // If the list has no entry for this card, the previous background stays.
    if (backgroundImage && targetIndex >= 0 && targetIndex < static_cast<int32_t>(stageBackgrounds.size()))
        backgroundImage->sprite = stageBackgrounds[targetIndex];
}

void SwipeChildren::Next()
{
    // With no cards LastIndex is -1, so index 0 already stops here.
    if (targetIndex >= LastIndex())
        return;
    ++targetIndex;
    isSwiping = true;
    AnimateToTargets();
    // The arrow goes dead on reaching the last card; the opposite one is enabled because there is
    // now a card to go back to.
    if (nextButton)
        nextButton->SetInteractable(targetIndex < LastIndex());
    if (previousButton)
        previousButton->SetInteractable(true);
}

void SwipeChildren::Previous()
{
    if (targetIndex <= 0)
        return;
    --targetIndex;
    isSwiping = true;
    AnimateToTargets();
    if (previousButton)
        previousButton->SetInteractable(targetIndex > 0);
    if (nextButton)
        nextButton->SetInteractable(true);
}

void SwipeChildren::UnlockStage()
{
    if (targetIndex < 0 || targetIndex >= static_cast<int32_t>(stagesData.size()) ||
        targetIndex >= static_cast<int32_t>(stageButtons.size()) || !ResourceManager::Instance)
        return;
    ResourceManager& wallet = *ResourceManager::Instance;
    // A stage already owned costs nothing again.
    if (wallet.IsStageUnlocked(targetIndex)) {
        SetupUI();
        return;
    }
    // The unlock is recorded only if the wallet reports the coins as spent; otherwise the stage
    // stays locked and only the no-coins panel opens.
    if (wallet.SpendCoins(stagesData[targetIndex].unlockPrice)) {
        wallet.UnlockStage(targetIndex);
        Log::Info("Stage Unlocked: {}", targetIndex);
        Show(unlockedPanel, true);
        Show(LockOverlayOf(stageButtons[targetIndex]), false);
        ShowBadge(priceText, false);
        ShowObjectOf(selectButton, true);
        ShowObjectOf(purchaseButton, false);
        ShowObjectOf(trywithadbtn, false);
    } else {
        Log::Info("Not enough coins to unlock stage");
        Show(noCoinsPanel, true);
    }
}

void SwipeChildren::Update()
{
    using Platform::Input;
    // Stays empty unless a drag ended in this frame. A travel of 0 is still a value, so a plain
    // tap also reaches OnTravel and ends the swipe.
    std::optional<float> travel;
    // The mouse is read only in frames without touches, so one gesture is not handled through both
    // branches in the same frame.
    if (Input::touchCount() > 0) {
        const Platform::Touch& touch = Input::GetTouch(0);
        if (touch.phase == Platform::TouchPhase::Began) {
            touchStartPos = touch.position;
            isSwiping = true;
            return;
        }
        if (touch.phase == Platform::TouchPhase::Ended && isSwiping)
            travel = touch.position.x - touchStartPos.x;
    } else if (Input::GetMouseButtonDown(0)) {
        touchStartPos = Input::mousePosition();
        isSwiping = true;
    } else if (Input::GetMouseButtonUp(0) && isSwiping) {
        travel = Input::mousePosition().x - touchStartPos.x;
    }
    if (travel)
        OnTravel(*travel);
}

void SwipeChildren::OnTravel(float travel)
{
    // Dragging left brings in the card on the right: from x 300 to 240 the travel is -60, which
    // passes the threshold of 50 and calls Next. A travel of exactly 50 moves nothing.
    if (std::abs(travel) > swipeThreshold) {
        if (travel < 0)
            Next();
        else
            Previous();
    }
    // Cleared last because Next and Previous set the flag themselves; short drags end here too.
    isSwiping = false;
}

void SwipeChildren::Describe(Reflect::Fields<SwipeChildren>& f)
{
    f.Base<Platform::Component>();
    f("children", &SwipeChildren::children, Reflect::Field::RunTime)(
        "canvasGroups", &SwipeChildren::canvasGroups, Reflect::Field::RunTime)("spacing", &SwipeChildren::spacing)(
        "centerScale", &SwipeChildren::centerScale)("normalScale", &SwipeChildren::normalScale)(
        "swipeThreshold", &SwipeChildren::swipeThreshold)("scaleDuration", &SwipeChildren::scaleDuration)(
        "stagesData", &SwipeChildren::stagesData)("stageButtons", &SwipeChildren::stageButtons)(
        "backgroundImage", &SwipeChildren::backgroundImage)("stageBackgrounds", &SwipeChildren::stageBackgrounds)(
        "selectButton", &SwipeChildren::selectButton)("purchaseButton", &SwipeChildren::purchaseButton)(
        "priceText", &SwipeChildren::priceText)("unlockedPanel", &SwipeChildren::unlockedPanel)(
        "noCoinsPanel", &SwipeChildren::noCoinsPanel)("targetIndex", &SwipeChildren::targetIndex)(
        "targetPositions", &SwipeChildren::targetPositions,
        Reflect::Field::RunTime)("touchStartPos", &SwipeChildren::touchStartPos, Reflect::Field::RunTime)(
        "isSwiping", &SwipeChildren::isSwiping, Reflect::Field::RunTime)("nextButton", &SwipeChildren::nextButton)(
        "previousButton", &SwipeChildren::previousButton)("trywithadbtn", &SwipeChildren::trywithadbtn);
    f.Op("Next", &SwipeChildren::Next)
        .Op("Previous", &SwipeChildren::Previous)
        .Op("UnlockStage", &SwipeChildren::UnlockStage);
}

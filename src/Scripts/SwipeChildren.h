#pragma once
// The card carousel of the stage selection screen. Its direct children are the stage cards, laid out side by side
// with the centred card enlarged and only it and its two neighbours visible; the player swipes (finger or mouse)
// or presses next / previous, and the screen plays the stage at `targetIndex`. A locked stage shows its price and
// can be bought with coins here (or tried once after a rewarded advertisement, through the screen). Stage unlocks
// live in the wallet under the card's position. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Scene/Object.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Platform

// The price of one card.
struct StageInfo
{
    int32_t unlockPrice = 0; // coins

    static void Describe(Reflect::Fields<StageInfo>& f);
};

class SwipeChildren : public Platform::Component
{
    VELLMOR_COMPONENT(SwipeChildren)
public:
    std::vector<Platform::Ref<Platform::RectTransform>> children;   // the cards, in child order
    std::vector<Platform::Ref<Platform::CanvasGroup>> canvasGroups; // one per card
    float spacing = 200;       // distance between neighbouring card centres, interface units
    float centerScale = 1.6f;  // the centred card
    float normalScale = 1;     // every other card
    float swipeThreshold = 50; // pixels of horizontal travel a swipe needs (strictly more)
    float scaleDuration = 0.3f;
    std::vector<StageInfo> stagesData;                         // one per card
    std::vector<Platform::Ref<Platform::Button>> stageButtons; // one per card, each with a StageButtonUI
    Platform::Ref<Platform::Image> backgroundImage;
    std::vector<std::shared_ptr<Platform::Sprite>> stageBackgrounds; // per card; may be empty
    Platform::Ref<Platform::Button> selectButton;
    Platform::Ref<Platform::Button> purchaseButton;
    Platform::Ref<Platform::Text> priceText; // its parent object is the price badge
    Platform::Ref<Platform::SceneObject> unlockedPanel;
    Platform::Ref<Platform::SceneObject> noCoinsPanel;
    int32_t targetIndex = 0; // the centred card: the selected stage
    std::vector<glm::vec2> targetPositions;
    glm::vec2 touchStartPos{0.0f};
    bool isSwiping = false;
    Platform::Ref<Platform::Button> nextButton;
    Platform::Ref<Platform::Button> previousButton;
    Platform::Ref<Platform::Button> trywithadbtn; // shown only on locked stages

    // One card right / left (nothing at the ends), animated.
    void Next();
    void Previous();
    // Buys the centred stage: the wallet spends its price and records it, or the no-coins panel shows.
    void UnlockStage();

    void Start() override;
    // Swipe detection.
    void Update() override;

    static void Describe(Reflect::Fields<SwipeChildren>& f);

private:
    int32_t LastIndex() const { return static_cast<int32_t>(children.size()) - 1; }
    void LayOut();
    void AnimateToTargets();
    void UpdateAlpha();
    void SetupUI();
    void UpdateBackground();
    void OnTravel(float travel);
};

#pragma once
// The reward panel that pays a match's coins: an arrow sweeps along a bar of five zones worth x2, x3, x4, x3 and
// x2. The player watches a rewarded advertisement and gets the multiplier under the arrow at the moment the reward
// is earned times the wallet's coinsPerWin, or declines and gets coinsPerWin. It pays whenever the panel is used;
// which screen holds the panel is template data. Main thread only.
#include <cstdint>

#include <glm/vec3.hpp>

#include "Platform/Scene/Object.h"

namespace Platform {
class Button;
class Image;
class Text;
} // namespace Platform

class CoinMultiplier : public Platform::Component
{
    VELLMOR_COMPONENT(CoinMultiplier)
public:
    Platform::Ref<Platform::Image> arrow;
    Platform::Ref<Platform::Button> getCoinsButton; // offers the rewarded advertisement
    Platform::Ref<Platform::Button> noThanksButton;
    Platform::Ref<Platform::SceneObject> multiplierPanel; // bar, arrow and both buttons
    Platform::Ref<Platform::SceneObject> homePanel;       // shown after the choice
    float arrowSpeed = 0.75f;                             // bar lengths per second of game time
    float arrowPosition = 0;                              // 0..1 along the bar
    glm::vec3 startPosition{0};                           // the arrow's world position at the bar's left end
    int32_t multiplier = 1;                               // of the zone under the arrow
    int32_t coinsToGive = 0;                              // paid by the last choice
    Platform::Ref<Platform::Text> coinstxt;               // the amount paid
    Platform::Ref<Platform::Text> multipliedCoinsTxt;     // what the advertisement would pay now
    Platform::Ref<Platform::Text> noThanksCaption;        // "No thanks, take N": N is what declining pays

    // The multiplier of the zone at a position of the bar: 2, 3, 4, 3, 2 in fifths, each zone closed below.
    static int32_t ZoneMultiplier(float position);

    // Asks for a rewarded advertisement; the reward pays the multiplied coins. Without one ready nothing changes.
    void ShowRewardedAd();
    // Pays coinsPerWin.
    void OnNoThanks();
    // Pays multiplier x coinsPerWin, or coinsPerWin, into the wallet and shows the amount.
    void GiveReward(bool isMultiplied);

    void Start() override;

    static void Describe(Reflect::Fields<CoinMultiplier>& f);

private:
    Platform::Routine SweepArrow();
    void StepArrow();
    void OnRewarded();
    static int32_t CoinsPerWin();
};

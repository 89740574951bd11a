/*
 * Moves an arrow back and forth along a bar and pays coins into the wallet, multiplied by the zone
 * under the arrow or at the plain rate. Start connects the buttons, records the arrow's resting
 * place and launches an endless routine that steps the arrow. Each step refreshes arrowPosition,
 * from which the reward callback works out the multiplier when it arrives. Both choices swap the
 * panels and end in GiveReward, where the coins are added.
 */
#include "Scripts/CoinMultiplier.h"

#include <algorithm>
#include <cmath>

#include "Ads/AdvertisingFacade.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiInput.h"
#include "Scripts/ResourceManager.h"

// A position on a border belongs to the zone above it: 0.2 gives 3, 0.59 gives 4 and 0.8 gives 2.
// Values outside 0..1 fall into the outer zones and give 2.
int32_t CoinMultiplier::ZoneMultiplier(float position)
{
    if (position < 0.2f)
        return 2;
    if (position < 0.4f)
        return 3;
    if (position < 0.6f)
        return 4;
    if (position < 0.8f)
        return 3;
    return 2;
}

int32_t CoinMultiplier::CoinsPerWin()
{
    // Without a wallet 100 is used, so the captions still have a number to show.
    return ResourceManager::Instance ? ResourceManager::Instance->coinsPerWin : 100;
}

void CoinMultiplier::Start()
{
    if (getCoinsButton)
        getCoinsButton->onClick.AddListener(this, &CoinMultiplier::ShowRewardedAd);
    if (noThanksButton)
        noThanksButton->onClick.AddListener(this, &CoinMultiplier::OnNoThanks);
    if (noThanksCaption)
        noThanksCaption->text = "No thanks, take " + std::to_string(CoinsPerWin());
    if (arrow) {
        // The arrow's place on the bar comes from the interface's layout: bring it up to date first.
        Platform::Canvas::UpdateAllLayouts();
        // Recorded once and used as the base of each step, so the arrow's offsets do not add up
        // from step to step.
        startPosition = arrow->transform().position();
    }
    StartRoutine(SweepArrow());
}

Platform::Routine CoinMultiplier::SweepArrow()
{
    for (;;) {
        StepArrow();
        // The wait sets how often the arrow is redrawn, not how fast it moves: the position is
        // computed from the clock, so a late step still lands in the right place.
        co_await Platform::Wait(0.02);
    }
}

void CoinMultiplier::StepArrow()
{
    // A triangle wave on the application's game time: 0 -> 1 -> 0 every 2 / arrowSpeed seconds.
    const double t = Platform::Time::time() * arrowSpeed;
    // With arrowSpeed 0.75, at 2 s t is 1.5, r is 1.5 and the position 0.5, which is the x4 zone;
    // at 4 s t is 3, r is 1 and the arrow is at the far end.
    const double r = std::clamp(t - 2.0 * std::floor(t / 2.0), 0.0, 2.0);
    arrowPosition = static_cast<float>(1.0 - std::abs(r - 1.0));
    if (arrow) {
        // The sweep spans a fifth of the screen's width: at a width of 1000 and position 0.5 the
        // arrow stands 100 to the right of its start. The width is read at each step, so a resized
        // screen is followed.
        const float width = Platform::UiFrameInput::current.screenSize.x;
        arrow->transform().SetPosition(
            {startPosition.x + width * 0.2f * arrowPosition, startPosition.y, startPosition.z});
    }
    multiplier = ZoneMultiplier(arrowPosition);
    if (multipliedCoinsTxt)
        multipliedCoinsTxt->text = std::to_string(multiplier * CoinsPerWin());
}

void CoinMultiplier::ShowRewardedAd()
{
    Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current();
    if (!ads)
        return;
    // The reward may arrive after this component is gone, so the callback holds a reference that
    // it tests before use, not a bare pointer.
    Platform::Ref<CoinMultiplier> self(this);
    // The service's own reward value is not used: the arrow decides.
    ads->ShowRewardedAd([self](const Ads::Reward&) {
        if (self)
            self->OnRewarded();
    });
}

void CoinMultiplier::OnRewarded()
{
    // Worked out afresh from the arrow's position, so it is a real zone value even if no step has
    // yet replaced the field's initial 1.
    multiplier = ZoneMultiplier(arrowPosition);
    Log::Info("Rewarded with {} coins (x{})", multiplier * CoinsPerWin(), multiplier);
    if (multiplierPanel)
        multiplierPanel->SetActive(false);
    if (homePanel)
        homePanel->SetActive(true);
    if (getCoinsButton)
        getCoinsButton->SetInteractable(true);
    GiveReward(true);
}

void CoinMultiplier::OnNoThanks()
{
    Log::Info("Given default {} coins", CoinsPerWin());
    if (multiplierPanel)
        multiplierPanel->SetActive(false);
    if (homePanel)
        homePanel->SetActive(true);
    GiveReward(false);
}

void CoinMultiplier::GiveReward(bool isMultiplied)
{
    // With 100 coins per win and the arrow in the middle zone this is 400; declining gives 100.
    coinsToGive = isMultiplied ? multiplier * CoinsPerWin() : CoinsPerWin();
    if (ResourceManager::Instance)
        ResourceManager::Instance->AddCoins(coinsToGive);
    if (coinstxt)
        coinstxt->text = std::to_string(coinsToGive);
}

void CoinMultiplier::Describe(Reflect::Fields<CoinMultiplier>& f)
{
    f.Base<Platform::Component>();
    f("arrow", &CoinMultiplier::arrow)("getCoinsButton", &CoinMultiplier::getCoinsButton)(
        "noThanksButton", &CoinMultiplier::noThanksButton)("multiplierPanel", &CoinMultiplier::multiplierPanel)(
        "homePanel", &CoinMultiplier::homePanel)("arrowSpeed", &CoinMultiplier::arrowSpeed)(
        "arrowPosition", &CoinMultiplier::arrowPosition,
        Reflect::Field::RunTime)("startPosition", &CoinMultiplier::startPosition, Reflect::Field::RunTime)(
        "multiplier", &CoinMultiplier::multiplier, Reflect::Field::RunTime)("coinsToGive", &CoinMultiplier::coinsToGive,
                                                                            Reflect::Field::RunTime)(
        "coinstxt", &CoinMultiplier::coinstxt)("multipliedCoinsTxt", &CoinMultiplier::multipliedCoinsTxt);
    f("noThanksCaption", &CoinMultiplier::noThanksCaption);
    f.Op("ShowRewardedAd", &CoinMultiplier::ShowRewardedAd).Op("OnNoThanks", &CoinMultiplier::OnNoThanks);
}

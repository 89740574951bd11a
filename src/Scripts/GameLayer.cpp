/*
 * Gathers the game layer's component types and its static state into two functions that act on the
 * layer as a whole. RegisterComponents passes the type description of each listed component to the
 * reflection registry, and ResetStatics calls the reset of each listed class. Both are plain lists
 * kept by hand, so a new component or a new class with static state takes part only once it is
 * added here.
 */
#include "Scripts/GameLayer.h"

#include "Ads/AdmobManager.h"
#include "Platform/Reflect/Reflect.h"
#include "Scenes/SmallBehaviours.h"
#include "Scenes/StartupScenes.h"
#include "Scenes/TrainController.h"
#include "Scripts/CharacterSelectionPopUp.h"
#include "Scripts/CoinMultiplier.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/MusicManager.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/ShopManager.h"
#include "Scripts/StageSelector.h"
#include "Scripts/SwipeChildren.h"
#include "Scripts/TouchButton.h"
#include "Scripts/TutorialHandler.h"
#include "Services/AppVersionChecker.h"
#include "Services/FbRCManager.h"
#include "Services/FirebaseInitializer.h"

namespace GameLayer {

// Must run before a scene file that names one of these components is loaded, since the registry
// learns of them here.
void RegisterComponents()
{
    // The list holds pointers to type descriptions, which lets one loop handle unrelated classes.
    // Including a header registers nothing: MusicManager and UISounds share one header, yet each
    // needs its own entry, and so do CustomCharacterSelection and DummyCharacters.
    for (const Reflect::TypeInfo* type : {&Reflect::TypeOf<ResourceManager>(),
                                          &Reflect::TypeOf<CustomCharacterSelection>(),
                                          &Reflect::TypeOf<DummyCharacters>(),
                                          &Reflect::TypeOf<TouchButton>(),
                                          &Reflect::TypeOf<MusicManager>(),
                                          &Reflect::TypeOf<UISounds>(),
                                          &Reflect::TypeOf<SwipeChildren>(),
                                          &Reflect::TypeOf<StageSelector>(),
                                          &Reflect::TypeOf<StageButtonUI>(),
                                          &Reflect::TypeOf<ScrollHandler>(),
                                          &Reflect::TypeOf<CoinMultiplier>(),
                                          &Reflect::TypeOf<TutorialHandler>(),
                                          &Reflect::TypeOf<LoadScene>(),
                                          &Reflect::TypeOf<SplashScreen>(),
                                          &Reflect::TypeOf<TrainController>(),
                                          &Reflect::TypeOf<CustomBtn>(),
                                          &Reflect::TypeOf<Disableafterdelay>(),
                                          &Reflect::TypeOf<DoTweenEffects>(),
                                          &Reflect::TypeOf<ClickEffectRelay>(),
                                          &Reflect::TypeOf<EnableDisable>(),
                                          &Reflect::TypeOf<MonoDebug>(),
                                          &Reflect::TypeOf<FlareRotate>(),
                                          &Reflect::TypeOf<ShopManager>(),
                                          &Reflect::TypeOf<MoveButton>(),
                                          &Reflect::TypeOf<CharacterSelectionPopUp>(),
                                          &Reflect::TypeOf<AdmobManager>(),
                                          &Reflect::TypeOf<BannerAdComponent>(),
                                          &Reflect::TypeOf<InterstitialAdComponent>(),
                                          &Reflect::TypeOf<RewardedAdComponent>(),
                                          &Reflect::TypeOf<AppOpenAdComponent>(),
                                          &Reflect::TypeOf<ShowAdsScript>(),
                                          &Reflect::TypeOf<FirebaseInitializer>(),
                                          &Reflect::TypeOf<FbRCManager>(),
                                          &Reflect::TypeOf<AppVersionChecker>()})
        Reflect::Register(*type);
}

// Statics outlive scenes, so a fresh start within the same process has to clear them explicitly.
void ResetStatics()
{
    ResourceManager::ResetStatics();
    // This drops the reference to the live companion without destroying its object. With the
    // reference empty, the next companion to wake becomes the live one; otherwise it would take
    // itself for a duplicate and remove its object. The analytics receiver is cleared as well, so
    // it has to be installed after this call, not before.
    CustomCharacterSelection::ResetStatics();
    // The same holds for the music player, whose Awake also destroys its object when another
    // instance is registered.
    MusicManager::ResetStatics();
    AdmobManager::ResetStatics();
    FirebaseInitializer::ResetStatics();
    FbRCManager::ResetStatics();
    AppVersionChecker::ResetStatics();
}

} // namespace GameLayer

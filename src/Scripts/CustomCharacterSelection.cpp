/*
 * Keeps one companion alive across scenes and carries out what screens and the match flow ask of
 * it. Awake settles which object is the live one, and a duplicate hands over its music player if
 * needed before it goes. The unlock flags are a copy of the stored settings: CheckUnlockCharacters
 * takes it and GetUnlockedCharacterIndices reads only the copy, so the refresh must come first.
 * The battle start runs as a delayed routine, while the finisher switches look up the battle
 * buttons anew on each call.
 */
#include "Scripts/CustomCharacterSelection.h"

#include "Ads/AdvertisingFacade.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/StoredSettings.h"
#include "Scripts/MusicManager.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/TouchButton.h"

void DummyCharacters::Describe(Reflect::Fields<DummyCharacters>& f)
{
    f.Base<Platform::Component>();
    f("chrIndex", &DummyCharacters::chrIndex)("chrCost", &DummyCharacters::chrCost)("isUnlocked",
                                                                                    &DummyCharacters::isUnlocked);
}

void CustomCharacterSelection::CheckUnlockCharacters()
{
    // The key is the wallet's prefix followed by the id, so chrIndex 7 reads the prefix plus "7".
    // A missing entry reads as 0 and counts as locked, as does any stored value other than 1.
    for (const auto& entry : DummyCharacters)
        if (entry)
            entry->isUnlocked =
                Platform::StoredSettings::GetInt(
                    std::string(ResourceManager::CharacterKeyPrefix) + std::to_string(entry->chrIndex), 0) == 1;
}

// The result holds character ids, not slot numbers: records with ids 3, 5 and 8, of which 5 is
// locked, give 3 and 8.
std::vector<int32_t> CustomCharacterSelection::GetUnlockedCharacterIndices() const
{
    std::vector<int32_t> unlocked;
    for (const auto& entry : DummyCharacters)
        if (entry && entry->isUnlocked)
            unlocked.push_back(entry->chrIndex);
    return unlocked;
}

void CustomCharacterSelection::SetCameraPos()
{
    // Position, angles and field of view are set together, so callers get the same view whatever
    // was changed before.
    if (!leftCamera)
        return;
    leftCamera->transform().SetPosition(LeftCameraPos);
    leftCamera->transform().SetEulerAngles(LeftCameraRot);
    leftCamera->fieldOfView = 38.6f;
}

void CustomCharacterSelection::enableLight()
{
    if (directionalLight)
        directionalLight->SetActive(true);
}

void CustomCharacterSelection::disablescene()
{
    // Returns at once; the backdrop scene is still loaded when the caller goes on.
    StartRoutine(BattleStart());
}

Platform::Routine CustomCharacterSelection::BattleStart()
{
    co_await Platform::Wait(1.0);
    // The scene may not be loaded at this point, so it is looked up before it is unloaded.
    if (Platform::SceneManager::GetSceneByName("bar_fight"))
        Platform::SceneManager::UnloadScene("bar_fight");
    // The player set in the scene lives with it; after a scene change the current one plays.
    MusicManager* music = musicManager ? musicManager.Get() : MusicManager::Instance.Get();
    if (music)
        music->PlayRandomMusic();
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current()) {
        ads->HideTopBanner();
        ads->ShowBottomBanner();
    }
    Log::Info("show ad");
    const auto config = Ovak::config;
    // Without a configuration or a selected stage the name is empty, and the event is still
    // reported.
    const std::string stage = config && config->selectedStage ? config->selectedStage->stageName : std::string();
    if (analyticsEvent)
        analyticsEvent("gameplay_started", "stage", stage);
    else
        Log::Info("analytics event gameplay_started stage={}", stage);
    // Cleared only at the end, so the flag stays set during the one-second wait and the steps
    // after it.
    isTryStageLevel = false;
}

void CustomCharacterSelection::FindMoveButtons()
{
    // The companion outlives scenes, so the old list may refer to buttons of an earlier one. The
    // search includes inactive objects because the previous switch hid some buttons, and these
    // must be found again to be shown.
    moveButtons.clear();
    for (TouchButton* button : Platform::FindObjectsOfType<TouchButton>(/*includeInactive=*/true))
        moveButtons.emplace_back(button);
}

void CustomCharacterSelection::enablefinisherButton()
{
    FindMoveButtons();
    for (const auto& button : moveButtons) {
        const bool finisher = button->gameObject().name == "FinisherButton";
        button->gameObject().SetActive(finisher);
        if (finisher)
            Log::Info("Enabled Finisher Button");
        else
            Log::Info("disable moves Button");
    }
}

void CustomCharacterSelection::disablefinisherButton()
{
    FindMoveButtons();
    for (const auto& button : moveButtons) {
        const std::string& name = button->gameObject().name;
        // This is not an exact inverse of enablefinisherButton: "Usless" buttons are hidden by
        // both switches. The spelling must match the objects' name, or such buttons would be shown
        // here.
        button->gameObject().SetActive(name != "FinisherButton" && name != "Usless");
    }
}

void CustomCharacterSelection::Awake()
{
    // The first companion to wake stays. A duplicate returns before isInstance is set, which is
    // how OnDestroy tells the two apart.
    if (instance && instance.Get() != this) {
        // The scene's own music player replaces one that went with an earlier scene.
        if (!instance->musicManager && musicManager)
            instance->musicManager = musicManager;
        Platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    isInstance = true;
    // The static reference is meant to serve later scenes, so the object must not be unloaded with
    // the one it came from.
    Platform::DontDestroyOnLoad(&gameObject());
}

void CustomCharacterSelection::Start()
{
    Log::Info("START");
    // The flags are read once here; an unlock made later shows in them after another call.
    CheckUnlockCharacters();
}

void CustomCharacterSelection::OnDestroy()
{
    // A duplicate is destroyed while the live companion is still in use, so only the live one may
    // clear the reference.
    if (isInstance && instance.Get() == this)
        instance.Reset();
}

void CustomCharacterSelection::ResetStatics()
{
    instance.Reset();
    // After a reset the battle start only logs its event until a new receiver is installed.
    analyticsEvent = nullptr;
}

void CustomCharacterSelection::Describe(Reflect::Fields<CustomCharacterSelection>& f)
{
    f.Base<Platform::Component>();
    f("leftplayers", &CustomCharacterSelection::leftplayers)("rightplayers", &CustomCharacterSelection::rightplayers)(
        "directionalLight", &CustomCharacterSelection::directionalLight)("homeEnv", &CustomCharacterSelection::homeEnv)(
        "musicManager", &CustomCharacterSelection::musicManager)("moveButtons", &CustomCharacterSelection::moveButtons,
                                                                 Reflect::Field::RunTime)(
        "DummyCharacters", &CustomCharacterSelection::DummyCharacters)("isTryStageLevel",
                                                                       &CustomCharacterSelection::isTryStageLevel)(
        "leftCamera", &CustomCharacterSelection::leftCamera)("LeftCameraPos", &CustomCharacterSelection::LeftCameraPos)(
        "LeftCameraRot", &CustomCharacterSelection::LeftCameraRot)("trainCameraShake",
                                                                   &CustomCharacterSelection::trainCameraShake);
    f.Op("CheckUnlockCharacters", &CustomCharacterSelection::CheckUnlockCharacters)
        .Op("SetCameraPos", &CustomCharacterSelection::SetCameraPos)
        .Op("enableLight", &CustomCharacterSelection::enableLight)
        .Op("disablescene", &CustomCharacterSelection::disablescene)
        .Op("enablefinisherButton", &CustomCharacterSelection::enablefinisherButton)
        .Op("disablefinisherButton", &CustomCharacterSelection::disablefinisherButton);
}

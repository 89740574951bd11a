/*
 * Runs the forced-update check in steps that routines of this component carry through time.
 * FbRCManager's fetch calls CheckVersionInit, which settles the installed version and schedules
 * CheckVersion; that call repeats itself until the manager is ready and then hands over to
 * PerformVersionCheck. The result is kept in IsUpdateRequired, which later decides whether the
 * popup may be opened by hand. The latest version is read from FbRCManager's table, so the table
 * must be filled before a check can find anything.
 */
#include "Services/AppVersionChecker.h"

#include <charconv>

#include "Platform/Log/Log.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/Application.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Selectable.h"
#include "Scenes/StartupScenes.h"
#include "Services/FbRCManager.h"

void AppVersionChecker::Awake()
{
    if (Instance && Instance.Get() != this) {
        // The whole object goes, with any other components on it, and Instance keeps pointing at
        // the first checker.
        Platform::Destroy(&gameObject());
        return;
    }
    Instance = Platform::Ref<AppVersionChecker>(this);
}

void AppVersionChecker::Start()
{
    if (!updateButton)
        return;
    Log::Info("A B C");
    updateButton->onClick.AddListener(this, &AppVersionChecker::OnUpdateButtonClicked);
}

void AppVersionChecker::OnDestroy()
{
    // A duplicate destroyed by Awake also passes through here; without this test it would empty
    // the slot of the checker that stays.
    if (Instance.Get() == this)
        Instance = {};
}

void AppVersionChecker::ResetStatics()
{
    Instance = {};
}

void AppVersionChecker::InitializeCurrentVersion()
{
    // Fills the version only when it is empty, so a value set in the scene data wins over the
    // application's, and a second fetch keeps what the first one settled.
    if (currentAppVersion.empty())
        currentAppVersion = Platform::Application::version();
    if (showDebugLogs)
        Log::Info("Current App Version: {}", currentAppVersion);
}

void AppVersionChecker::CheckVersionInit()
{
    InitializeCurrentVersion();
    // Fetch calls this while its isFetching flag is still set, so a check made on the spot would
    // find the manager not ready. The delay lets the fetch finish first.
    if (autoCheckOnStart)
        StartRoutine(CheckAfter(checkDelay));
}

Platform::Routine AppVersionChecker::CheckAfter(double seconds)
{
    co_await Platform::Wait(seconds);
    CheckVersion();
}

void AppVersionChecker::CheckVersion()
{
    // A missing manager ends the check for good: no retry is scheduled and neither event is
    // raised.
    if (!FbRCManager::Instance) {
        Log::Error("FbRCManager instance not found!");
        return;
    }
    if (FbRCManager::Instance->IsReady()) {
        PerformVersionCheck();
        return;
    }
    if (showDebugLogs)
        Log::Info("Firebase Remote Config not ready. Retrying in 2 seconds...");
    // Starts a new routine that calls back into this method, so the retries go on for as long as
    // the manager is not ready.
    StartRoutine(CheckAfter(2));
}

void AppVersionChecker::PerformVersionCheck()
{
    if (showDebugLogs)
        Log::Info("Performing version check...");
    const std::string latest = FbRCManager::Instance->GetFromListKey();
    // An empty text means that no latest version is known, for instance because the key was not
    // fetched. The game then goes on as if it were up to date.
    const bool required = !latest.empty() && IsVersionLower(currentAppVersion, latest);
    // Set before the popup and the events, so that listeners already read the new result.
    IsUpdateRequired = required;
    if (showDebugLogs) {
        Log::Info("Version Check Results:");
        Log::Info("Current: {}, Latest: {}", currentAppVersion, latest);
        Log::Info("Update Required: {}", required ? "True" : "False");
    }
    if (required) {
        ShowUpdatePopup();
        // A splash still counting never loads the main scene now.
        if (splashScreen)
            splashScreen->isLoading = false;
        if (OnUpdateRequired.HasSubscribers())
            OnUpdateRequired.Raise();
    }
    // Raised after a check with either result, and after OnUpdateRequired when an update is
    // needed.
    if (OnVersionCheckComplete.HasSubscribers())
        OnVersionCheckComplete.Raise();
}

std::optional<std::array<int, 4>> AppVersionChecker::ParseVersion(std::string_view text)
{
    // Components that are not given keep -1. "1.4" gives {1, 4, -1, -1}.
    std::array<int, 4> parts{-1, -1, -1, -1};
    size_t count = 0;
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        const std::string_view piece = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // The count is tested before the number is stored, so a fifth component is refused instead
        // of being written past the array. The digit test also turns away signs and spaces, and an
        // empty piece stands for "1..2" or a trailing dot.
        if (count == 4 || piece.empty() || piece.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        // Digits alone can still fail here: a component too large for int reports an error and
        // makes the whole text invalid.
        const auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[count]);
        if (error != std::errc() || stop != piece.data() + piece.size())
            return std::nullopt;
        ++count;
        if (dot == std::string_view::npos)
            break;
        // After a trailing dot, start equals the text's length, which substr accepts; the empty
        // piece it returns is refused in the next round.
        start = dot + 1;
    }
    if (count < 2)
        return std::nullopt;
    return parts;
}

bool AppVersionChecker::IsVersionLower(const std::string& currentVersion, const std::string& compareVersion) const
{
    if (currentVersion.empty() || compareVersion.empty())
        return false;
    const auto current = ParseVersion(currentVersion);
    const auto compare = ParseVersion(compareVersion);
    // Only one text is named in the error; when both are invalid it is the current version.
    if (!current || !compare) {
        Log::Error("Error comparing versions: '{}' is not a valid version number",
                   current ? compareVersion : currentVersion);
        return false;
    }
    // Arrays compare from the first component on, as numbers. For 1.4.2 against 1.4.10 the third
    // pair decides, 2 < 10, although as text "1.4.10" would come first.
    return *current < *compare;
}

void AppVersionChecker::ShowUpdatePopup()
{
    // Without a popup the button is left alone too; a popup without a button is still shown.
    if (!updatePopup)
        return;
    updatePopup->SetActive(true);
    if (updateButton) {
        updateButton->gameObject().SetActive(true);
        // The keyboard and pad stay on the popup's one way on.
        if (Platform::EventSystem* events = Platform::EventSystem::current())
            events->SetSelectedGameObject(&updateButton->gameObject());
    }
}

void AppVersionChecker::ShowUpdatePopupManually()
{
    // Does nothing until a check has found the installed version too low.
    if (IsUpdateRequired)
        ShowUpdatePopup();
}

void AppVersionChecker::HideUpdatePopup()
{
    if (updatePopup)
        updatePopup->SetActive(false);
}

void AppVersionChecker::OnUpdateButtonClicked()
{
    Log::Info(" C D E");
    Platform::Application::OpenURL(thisgameStoreURLAndroid);
    Log::Info("Store open");
    // The quit runs as a routine, so this handler returns at once and the store page has a second
    // to open.
    StartRoutine(QuitSoon());
}

Platform::Routine AppVersionChecker::QuitSoon()
{
    co_await Platform::Wait(1.0);
    Platform::Application::Quit();
}

void AppVersionChecker::Describe(Reflect::Fields<AppVersionChecker>& f)
{
    f.Base<Platform::Component>();
    f("currentAppVersion", &AppVersionChecker::currentAppVersion)("autoCheckOnStart",
                                                                  &AppVersionChecker::autoCheckOnStart)(
        "checkDelay", &AppVersionChecker::checkDelay)("updatePopup", &AppVersionChecker::updatePopup)(
        "updateButton", &AppVersionChecker::updateButton)("showDebugLogs", &AppVersionChecker::showDebugLogs)(
        "thisgameStoreURLAndroid",
        &AppVersionChecker::thisgameStoreURLAndroid)("thisgameStoreURLIOS", &AppVersionChecker::thisgameStoreURLIOS)(
        "IsUpdateRequired", &AppVersionChecker::IsUpdateRequired,
        Reflect::Field::RunTime)("splashScreen", &AppVersionChecker::splashScreen);
    f.Op("OnUpdateButtonClicked", &AppVersionChecker::OnUpdateButtonClicked)
        .Op("ShowUpdatePopupManually", &AppVersionChecker::ShowUpdatePopupManually)
        .Op("HideUpdatePopup", &AppVersionChecker::HideUpdatePopup);
}

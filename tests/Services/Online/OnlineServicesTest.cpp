// The start-up services against a real HTTP server on loopback: the connectivity test, the services' start, the
// remote configuration's fetch and the forced-update check, with the splash counting beside them. Every failure is
// its log line and the game goes on.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "Devices/Web/CurlWebClient.h"
#include "Platform/Log/Log.h"
#include "Platform/Online/AppServices.h"
#include "Platform/Online/WebClient.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Application.h"
#include "Platform/Ui/Selectable.h"
#include "Scenes/StartupScenes.h"
#include "Scripts/GameFixture.h"
#include "Services/AppVersionChecker.h"
#include "Services/FbRCManager.h"
#include "Services/FirebaseInitializer.h"

namespace {

using GameTest::GameFixture;
using Platform::NetworkReachability;

// Reachability that the test switches.
struct SwitchedProbe : Platform::ReachabilityProbe
{
    // Static because the probe itself is handed over to Application: a test can still change the
    // answer afterwards. The value outlives a test, so SetUp sets it back.
    static inline NetworkReachability answer = NetworkReachability::ReachableViaLocalAreaNetwork;
    NetworkReachability Probe() override { return answer; }
};

// The loopback server: a connectivity page, remote configurations of two versions, a failing one, a malformed
// one, one too long and one that never answers while the test runs.
class TestServer
{
public:
    // All routes are registered before the thread starts to listen, so no request can meet a
    // half-built table. Handlers run on the server's own threads, apart from the game's frames.
    TestServer()
    {
        server.Get("/", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/html"); });
        server.Get("/current", [](const httplib::Request&, httplib::Response& r) {
            // Each value tries a different conversion: a version, a JSON number, text that only
            // begins like a number, and a switch in capitals.
            r.set_content(R"({"latest_version": "1.0.0", "count": 42, "partial": "12abc", "on": "TRUE"})",
                          "application/json");
        });
        server.Get("/outdated", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"latest_version": "1.1.0"})", "application/json");
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("server fault", "text/plain");
        });
        server.Get("/malformed", [](const httplib::Request&, httplib::Response& r) {
            // The object breaks off after the colon, so the transfer succeeds with status 200 and
            // only the parsing fails.
            r.set_content(R"({"latest_version": )", "application/json");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            // 5000 digits exceed the limit of 4096 bytes, although the text is valid JSON.
            r.set_content("{\"latest_version\": \"" + std::string(5000, '9') + "\"}", "application/json");
        });
        // Holds the request open until the server is being destroyed, or for 20 s at most. Waiting
        // on the condition rather than sleeping lets the end of the test wake the handler at once.
        server.Get("/silent", [this](const httplib::Request&, httplib::Response& r) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(20), [this] { return ending; });
            r.set_content("{}", "application/json");
        });
        // The system picks a free port, so test processes running side by side don't collide.
        // Binding happens before the thread starts, so the port is known when the first address is
        // built.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server is accepting, so that neither a request nor an early stop can
        // come before it listens.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer()
    {
        {
            // The flag is set under the lock, so a handler can't miss it between checking the
            // condition and going to sleep. Waking the handlers comes before stop and join,
            // because a silent request would otherwise hold up the join for as long as 20 s.
            std::lock_guard lock(mutex);
            ending = true;
        }
        released.notify_all();
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool ending = false;
    int port = 0;
};

class OnlineServicesTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Replaces the asset folder the base fixture chose, and must happen before the build list
        // is read from it.
        Platform::AssetDatabase::Main().SetRoot(std::string(VELLMOR_SOURCE_DIR) + "/tests/Services/Online/data");
        Platform::SceneManager::SetBuildList("scenes/build.json");
        Platform::SceneManager::LoadSceneNow("Splash");
        // The profile lies inside the settings folder, so the base TearDown deletes it too and no
        // analytics file reaches the next test.
        profile = settingsFolder / "profile";
        Platform::Application::SetPersistentDataPath(profile);
        // The version every comparison starts from: equal to what /current reports and below the
        // 1.1.0 of /outdated.
        Platform::Application::SetVersion("1.0.0");
        SwitchedProbe::answer = NetworkReachability::ReachableViaLocalAreaNetwork;
        Platform::Application::SetReachabilityProbe(std::make_unique<SwitchedProbe>());
        Platform::Online::WebClient::Install(std::make_unique<Devices::CurlWebClient>());
        Log::SetInfoEnabled(true);
    }
    void TearDown() override
    {
        Log::SetInfoEnabled(false);
        // The game's objects go first, while the web client and the application settings they may
        // use are still there.
        GameFixture::TearDown();
        Platform::Online::WebClient::Install(nullptr);
        Platform::Application::Reset();
        // The overrides hold this server's port and would otherwise lead the next test to an
        // address that no longer answers. Clear then drops the settings loaded with them.
        Platform::AssetDatabase::Main().ClearOverrides();
        Platform::AssetDatabase::Main().Clear();
    }

    // The start-up scene: a splash of `splashSeconds` and the persistent services with their two popups.
    void StartUp(const std::string& configPath, const std::string& testPath = "/", float splashSeconds = 3)
    {
        Platform::AssetDatabase& assets = Platform::AssetDatabase::Main();
        // An override is JSON text, so the quotation marks belong to the value. The order matters:
        // overrides first, then Clear to forget a loaded copy, then the services read the settings
        // anew.
        assets.AddOverride("services.json", "remoteConfigAddress", "\"" + server.Url(configPath) + "\"");
        assets.AddOverride("services.json", "connectivityTestAddress", "\"" + server.Url(testPath) + "\"");
        assets.Clear();
        Platform::Online::AppServices::Install(nullptr); // reads the settings again

        splash = &Platform::SceneObject::Create("Splash").AddComponent<SplashScreen>();
        splash->loadDuration = splashSeconds;
        splash->sceneToLoad = "Main";

        Platform::SceneObject& services = Platform::SceneObject::Create("Services");
        noInternetPopup = &Popup(services, "No Internet Popup", "Retry");
        updatePopup = &Popup(services, "Update Popup", "Update");
        remote = &services.AddComponent<FbRCManager>();
        remote->enableDebugLog = true;
        // The list of keys the game asks for, with their starting values. A key that isn't listed
        // reads as an empty string even after a successful fetch.
        remote->remoteConfigs = {{"latest_version", "1.0.0"}, {"count", ""}, {"partial", ""}, {"on", ""}};
        checker = &services.AddComponent<AppVersionChecker>();
        checker->updatePopup = Platform::Ref<Platform::SceneObject>(updatePopup);
        checker->updateButton = Platform::Ref<Platform::Button>(ButtonOf(*updatePopup));
        checker->thisgameStoreURLAndroid = "https://store.vellmor.example/android";
        // A checked reference, because the splash may be destroyed with its scene before the
        // version check runs.
        checker->splashScreen = Platform::Ref<SplashScreen>(splash);
        // Added last, as a scene would have filled its fields before it woke.
        services.SetActive(false);
        initializer = &services.AddComponent<FirebaseInitializer>();
        initializer->noInternetPopup = Platform::Ref<Platform::SceneObject>(noInternetPopup);
        initializer->retryConnectionBtn = Platform::Ref<Platform::Button>(ButtonOf(*noInternetPopup));
        initializer->remoteConfigManager = Platform::Ref<FbRCManager>(remote);
        services.SetActive(true);
    }

    // Builds a hidden popup whose button is its first child; ButtonOf relies on that position. As
    // a child of the services' object it stays when the splash scene is replaced.
    static Platform::SceneObject& Popup(Platform::SceneObject& parent, const std::string& name,
                                        const std::string& button)
    {
        Platform::SceneObject& popup = Platform::SceneObject::Create(name, &parent.transform());
        Platform::SceneObject::Create(button, &popup.transform()).AddComponent<Platform::Button>();
        popup.SetActive(false);
        return popup;
    }
    static Platform::Button* ButtonOf(Platform::SceneObject& popup)
    {
        return popup.transform().GetChild(0)->gameObject().GetComponent<Platform::Button>();
    }

    // Frames of the virtual clock, each given a little real time so that the loopback server can answer.
    static void Run(double seconds)
    {
        // The count is cut to whole frames: Run(1.1) is 66 and Run(6) is 360. The 0.8 ms pause
        // gives those 360 frames at least 0.29 s of real time, far less than they count on the
        // virtual clock.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Platform::Engine::Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(800));
        }
    }

    // Needs the whole line to match, whatever its level.
    bool Logged(const std::string& text) const
    {
        return std::any_of(log.lines.begin(), log.lines.end(), [&](const auto& l) { return l.text == text; });
    }
    bool LoggedStart(const std::string& text) const
    {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test that doesn't scan the line.
        return std::any_of(log.lines.begin(), log.lines.end(),
                           [&](const auto& l) { return l.text.rfind(text, 0) == 0; });
    }

    // The server is a member, so it outlives TearDown and a second SetUp: a test that restarts the
    // game inside its body keeps the same port.
    TestServer server;
    Log::Capture log;
    std::filesystem::path profile;
    SplashScreen* splash = nullptr;
    Platform::SceneObject* noInternetPopup = nullptr;
    Platform::SceneObject* updatePopup = nullptr;
    FirebaseInitializer* initializer = nullptr;
    FbRCManager* remote = nullptr;
    AppVersionChecker* checker = nullptr;
};

TEST_F(OnlineServicesTest, UpToDateTheSplashLoadsTheMainSceneAndNothingIsShown)
{
    StartUp("/current");
    // Six seconds cover the 3 s splash and leave time for the fetch and the check.
    Run(6);
    EXPECT_TRUE(Logged("[FirebaseInitializer] Internet connection confirmed. Initializing Firebase..."));
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_EQ(remote->GetConfigValue("latest_version"), "1.0.0");
    EXPECT_EQ(remote->GetIntConfigValue("count", 7), 42);
    // "12abc" isn't accepted as 12: text that is not a number as a whole gives the caller's
    // default, here 7.
    EXPECT_EQ(remote->GetIntConfigValue("partial", 7), 7);
    EXPECT_TRUE(remote->GetBoolConfigValue("on", false));
    EXPECT_EQ(remote->GetConfigValue("not listed"), "");
    EXPECT_TRUE(Logged("[Remote Config] [FbRCManager] Remote Config fetched and activated successfully."));
    EXPECT_TRUE(Logged("Current: 1.0.0, Latest: 1.0.0"));
    EXPECT_TRUE(Logged("Update Required: False"));
    EXPECT_FALSE(updatePopup->activeSelf());
    EXPECT_FALSE(noInternetPopup->activeSelf());
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(OnlineServicesTest, OutdatedThePopupStopsTheSplashAndItsButtonOpensTheStoreAndQuits)
{
    // Ten seconds keep the splash counting when the answer arrives, so there is something to stop.
    StartUp("/outdated", "/", /*splashSeconds=*/10);
    Run(5);
    EXPECT_TRUE(Logged("Update Required: True"));
    EXPECT_TRUE(checker->IsUpdateRequired);
    EXPECT_TRUE(updatePopup->activeSelf());
    EXPECT_FALSE(splash->isLoading);
    const float stoppedAt = splash->elapsedTime;
    EXPECT_LT(stoppedAt, 10.0f);
    // With the first 5 s this makes 13 s, more than the splash needs; only a stopped splash can
    // still be on its scene.
    Run(8);
    EXPECT_EQ(splash->elapsedTime, stoppedAt); // stays on its percentage
    EXPECT_EQ(ActiveScene(), "Splash");

    ButtonOf(*updatePopup)->Press();
    EXPECT_EQ(Platform::Application::lastOpenedUrl(), "https://store.vellmor.example/android");
    // The quit comes about a second after the store page is opened, not in the same call, so the
    // check is made on both sides of that delay.
    EXPECT_FALSE(Platform::Application::isQuitRequested());
    Run(1.1);
    EXPECT_TRUE(Platform::Application::isQuitRequested());
}

TEST_F(OnlineServicesTest, AnAnswerThatComesAfterTheSplashStillStopsTheGame)
{
    StartUp("/outdated", "/", /*splashSeconds=*/1);
    // 72 frames let the 1 s splash finish. Its object goes with the scene, so `splash` must not be
    // read from here on.
    Run(1.2);
    ASSERT_EQ(ActiveScene(), "Main"); // the splash and its scene are gone before the fetch is back
    Run(4);
    EXPECT_TRUE(Logged("Update Required: True"));
    EXPECT_TRUE(updatePopup->activeSelf());
}

TEST_F(OnlineServicesTest, UnreachableShowsThePopupAndARetryWithTheNetworkBackStartsTheServices)
{
    // Set before StartUp, because reachability is asked for as the services start.
    SwitchedProbe::answer = NetworkReachability::NotReachable;
    StartUp("/current");
    Run(0.1);
    EXPECT_TRUE(Logged("[FirebaseInitializer] No internet connection detected."));
    EXPECT_TRUE(noInternetPopup->activeSelf());
    initializer->LogEvent("mode_selected", {{"mode", "versus_mode"}});
    EXPECT_TRUE(Logged("[FirebaseInitializer] Firebase not initialized. Cannot log event: mode_selected"));
    // Brings the total to 3.6 s, past the 3 s splash: a missing network must not hold up the main
    // scene.
    Run(3.5);
    EXPECT_EQ(ActiveScene(), "Main"); // the game goes on

    SwitchedProbe::answer = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Pressing twice without a frame between starts two connectivity tests at once. Both can
    // succeed, so the count further down checks that the second success doesn't start the services
    // again.
    ButtonOf(*noInternetPopup)->Press();
    ButtonOf(*noInternetPopup)->Press(); // two tests; the services start once
    EXPECT_FALSE(noInternetPopup->activeSelf());
    Run(4);
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_EQ(std::count_if(
                  log.lines.begin(), log.lines.end(),
                  [](const auto& l) { return l.text == "[FirebaseInitializer] Starting Firebase initialization..."; }),
              1);
    EXPECT_TRUE(Logged("Update Required: False"));
}

TEST_F(OnlineServicesTest, AFailedConnectivityTestShowsThePopup)
{
    // No route has this path, so the server answers 404. The network counts as reachable, which
    // shows that reachability alone isn't enough.
    StartUp("/current", "/missing-page");
    Run(1);
    EXPECT_TRUE(Logged("[FirebaseInitializer] Internet connectivity test failed: HTTP status 404"));
    EXPECT_TRUE(noInternetPopup->activeSelf());
    EXPECT_FALSE(initializer->IsInitialized());
}

TEST_F(OnlineServicesTest, ADependencyFailureKeepsTheServicesOffAndItsQuietLogShowsOnlyErrors)
{
    // An analytics file outside the profile folder fails the services' own check.
    Platform::AssetDatabase::Main().AddOverride("services.json", "analyticsFile", "\"../outside.jsonl\"");
    StartUp("/outdated");
    // Turned off before the first frame runs. Errors must still come through; the loop below
    // checks that no other level does.
    initializer->enableDebugLog = false;
    Run(5);
    EXPECT_TRUE(log.Contains("[FirebaseInitializer] Dependency error: UnavailableInvalid", Log::Level::Error));
    EXPECT_FALSE(initializer->IsInitialized());
    EXPECT_FALSE(initializer->isInitializing);
    initializer->LogEvent("mode_selected", {{"mode", "versus_mode"}});
    EXPECT_TRUE(log.Contains("[FirebaseInitializer] Firebase not initialized. Cannot log event: mode_selected",
                             Log::Level::Error));
    for (const auto& line : log.lines)
        if (line.text.rfind("[FirebaseInitializer] ", 0) == 0) {
            EXPECT_EQ(line.level, Log::Level::Error) << line.text;
        }
    // Neither the remote configuration nor the update check ever starts: the outdated answer is never read.
    EXPECT_FALSE(remote->IsInitialized());
    EXPECT_FALSE(LoggedStart("[Remote Config]"));
    EXPECT_FALSE(updatePopup->activeSelf());
    // The rejected path is taken relative to the profile, so this is where the file would have
    // appeared.
    EXPECT_FALSE(std::filesystem::exists(profile.parent_path() / "outside.jsonl"));
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(OnlineServicesTest, AFailedFetchIsItsLogLineAndTheGameGoesOn)
{
    // Each case fails at another stage: the status, the parsing, the size limit and the wait for
    // an answer.
    const struct
    {
        const char* path;
        const char* line;
    } cases[] = {
        {"/broken", "[FbRCManager] Failed to fetch Remote Config: HTTP status 500"},
        {"/malformed", "[FbRCManager] Failed to fetch Remote Config: the remote configuration is not valid JSON"},
        {"/big", "[FbRCManager] Failed to fetch Remote Config: The answer is longer than 4096 bytes"},
        {"/silent", "[FbRCManager] Remote Config fetch timed out."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case gets a fresh game. The first TearDown undoes the framework's SetUp, and the
        // framework's own TearDown closes the last case, so the calls stay in pairs.
        TearDown();
        SetUp();
        StartUp(c.path);
        // Long enough on the virtual clock for the fetch to give up on /silent, whose handler is
        // still holding the request.
        Run(7);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_TRUE(Logged("[FbRCManager] Remote Config fetch failed."));
        EXPECT_FALSE(remote->isFetching);
        EXPECT_EQ(remote->GetFromListKey(), "");
        EXPECT_FALSE(LoggedStart("Performing version check")); // the check follows only a successful fetch
        EXPECT_FALSE(updatePopup->activeSelf());
        EXPECT_EQ(ActiveScene(), "Main");
    }
}

TEST_F(OnlineServicesTest, EventsLoggedWhileTheServicesStartAreWrittenInOrderOnceTheyHaveStarted)
{
    StartUp("/current");
    // Steps one frame at a time to stop inside the short phase in which the services are starting.
    // If they were already done, the loop would end too and the assertion after it would report
    // it.
    while (!initializer->isInitializing && !initializer->isInitialized)
        Run(1.0 / 60);
    ASSERT_TRUE(initializer->isInitializing);
    // These two events arrive too early and are queued; the one after the next Run is logged with
    // the services running. The file must show all three in the order of the calls.
    initializer->LogEvent("mode_selected", {{"mode", "versus_mode"}});
    initializer->LogEvent("character_selected", {{"character_1", "Sefa Lune"}});
    EXPECT_TRUE(Logged("[FirebaseInitializer] Event 'mode_selected' queued for logging after initialization."));
    Run(1);
    initializer->LogEvent("gameplay_started", {{"stage", "Salt Quay"}});

    // Read while the game is still running, so the events must have reached the file by now and
    // not only when the services close.
    std::ifstream file(profile / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    // Only the event and its parameters are searched for, which leaves open what else the line
    // holds.
    EXPECT_NE(lines[0].find(R"("event":"mode_selected","parameters":{"mode":"versus_mode"})"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("event":"character_selected","parameters":{"character_1":"Sefa Lune"})"),
              std::string::npos);
    EXPECT_NE(lines[2].find(R"("event":"gameplay_started","parameters":{"stage":"Salt Quay"})"), std::string::npos);
}

// Parts are compared as numbers: in "1.0.3" and "1.0.10", 3 is below 10, though as text it would
// sort after it. A missing part counts less than 0, so "1.2" is lower than "1.2.0" but not the
// other way round. An empty current version never asks for an update.
TEST(VersionRules, CompareComponentByComponentWithMissingPartsBelowZero)
{
    const struct
    {
        const char* current;
        const char* latest;
        bool lower;
    } cases[] = {
        {"1.0.3", "1.0.10", true}, {"1.2", "1.2.0", true},    {"1.2.0", "1.2", false},      {"1.9", "1.10", true},
        {"1.0.0", "1.0.0", false}, {"2.0", "1.9.9.9", false}, {"1.0.0.1", "1.0.0.2", true}, {"", "1.0", false},
    };
    AppVersionChecker checker;
    for (const auto& c : cases)
        EXPECT_EQ(checker.IsVersionLower(c.current, c.latest), c.lower) << c.current << " < " << c.latest;

    // Started only after the valid cases, so that the count of six below holds just the lines of
    // the malformed ones.
    Log::Capture log;
    // A letter, one part, five parts, an empty part, a negative part and a trailing space. Each
    // must log one line and return false, so that a mistyped remote value can't lock players out.
    for (const char* bad : {"v1.2", "1", "1.2.3.4.5", "1..2", "1.-2", "1.2 "})
        EXPECT_FALSE(checker.IsVersionLower("1.0", bad)) << bad;
    ASSERT_EQ(log.lines.size(), 6u);
    EXPECT_EQ(log.lines[0].text, "Error comparing versions: 'v1.2' is not a valid version number");
}

TEST(RemoteValues, NumbersAndSwitchesAreKeptAsTheirText)
{
    // Values come back as text whatever their JSON type: 42 becomes "42" and true becomes "true".
    // Converting them is left to the reader of each value. Valid JSON that isn't an object, such
    // as a list, is refused with an exception.
    EXPECT_EQ(Platform::Online::LocalAppServices::ParseValues(R"({"a": "12abc", "b": 42, "c": true})"),
              (std::map<std::string, std::string>{{"a", "12abc"}, {"b", "42"}, {"c", "true"}}));
    EXPECT_THROW(Platform::Online::LocalAppServices::ParseValues("[1, 2]"), Platform::Online::ServiceError);
}

} // namespace

/*
 * Checks the random generator and the application services: opening addresses, network state, and
 * notices of focus, pause and quitting. The generator tests use fixed seeds, so their statistical
 * limits give the same result in each run. The application tests work on state shared through
 * static calls, which the fixture resets before and after each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "Platform/Log/Log.h"
#include "Platform/Services/Application.h"
#include "Platform/Services/Random.h"

using namespace Platform;

namespace {

TEST(RandomTest, TheSameSeedGivesTheSameDrawsAndStateRestoresThem)
{
    Random::InitState(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(Random::NextUInt());
    Random::InitState(42);
    // Taken before the first draw, so restoring it has to bring back first[0]; reading the state
    // must not use up a draw.
    const Random::State saved = Random::state();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Random::NextUInt(), first[i]);
    Random::SetState(saved);
    EXPECT_EQ(Random::NextUInt(), first[0]);
    Random::InitState(43);
    EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(RandomTest, KnownSequenceForSeedOne)
{
    // Fixed values (computed independently): a change of the generator would change every recorded run.
    Random::Generator g(1);
    EXPECT_EQ(g.Next(), 3690984874u);
    EXPECT_EQ(g.Next(), 2346916618u);
    EXPECT_EQ(g.Next(), 2899782266u);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndReachThem)
{
    Random::Generator g(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = g.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The upper bound of a whole-number range is excluded: -2 to 3 can give -2, -1, 0, 1 and 2,
    // which makes five values.
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(g.Range(4, 4), 4);
    EXPECT_EQ(g.Range(5, 1), 5);
    float lo = 10, hi = -10;
    for (int i = 0; i < 20000; ++i) {
        const float f = g.Range(5.0f, 15.0f);
        ASSERT_GE(f, 5.0f);
        ASSERT_LE(f, 15.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        const float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The lowest 0.01 is a thousandth of the range's width of 10, so about 20 of the 20000 draws
    // should fall there, and as many at the top.
    EXPECT_LT(lo, 5.01f);
    EXPECT_GT(hi, 14.99f);
}

TEST(RandomTest, UniformEnoughOverSmallCounts)
{
    Random::Generator g(123);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i)
        ++counts[g.Range(0, 3)];
    // Each value is expected 10000 times with a standard deviation near 82, so 400 allows almost
    // five deviations.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 400);
}

// Openers, probes and listeners set by one test would otherwise reach the next one, as Application
// keeps them outside the fixture.
class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened)
{
    // A scheme in capitals passes. Refused are other schemes, a missing host, and addresses
    // holding a space, a line break or shell characters.
    struct Case
    {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/page?x=1", true},
        {"HTTP://example.org", true},
        {"http://a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://host/with space", false},
        {"https://host/\nnext", false},
        {"https://host/$(reboot)`x`", false},
        {"ftp://host", false},
        {"", false},
        {"mailto:a@b", false},
    };
    for (const Case& c : cases) {
        Log::Capture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.ok) << c.url;
        // The capture is new for each address, so a refusal must log exactly one warning and an
        // accepted address none.
        EXPECT_EQ(log.Count(Log::Level::Warning), c.ok ? 0u : 1u) << c.url;
    }
    // The third address was the last one accepted; the refused ones after it must not replace it.
    EXPECT_EQ(Application::lastOpenedUrl(), "http://a");
}

TEST_F(ApplicationTest, OpenerIsCalledWithTheAddressAndItsFailureIsReported)
{
    struct Fake : UrlOpener
    {
        // Points at a vector of the test, because the fake itself is handed over to Application
        // and could not be asked afterwards.
        std::vector<std::string>* seen;
        bool result;
        bool Open(const std::string& url) override
        {
            seen->push_back(url);
            return result;
        }
    };
    std::vector<std::string> seen;
    auto fake = std::make_unique<Fake>();
    fake->seen = &seen;
    fake->result = false;
    Application::SetUrlOpener(std::move(fake));
    Log::Capture log;
    EXPECT_FALSE(Application::OpenURL("https://store.example/app"));
    EXPECT_FALSE(Application::OpenURL("file:///x"));
    // The web address reached the opener, which reported failure; the file address was refused
    // before the opener was asked.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "https://store.example/app");
    EXPECT_TRUE(log.Contains("Could not open", Log::Level::Warning));
}

TEST_F(ApplicationTest, HeadlessNetworkIsUnreachableUntilAProbeIsInstalled)
{
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    struct Lan : ReachabilityProbe
    {
        NetworkReachability Probe() override { return NetworkReachability::ReachableViaLocalAreaNetwork; }
    };
    Application::SetReachabilityProbe(std::make_unique<Lan>());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Passing null takes the probe away and brings back the answer given without one.
    Application::SetReachabilityProbe(nullptr);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(ApplicationTest, FocusPauseAndQuitNoticesFireOnChangesOnly)
{
    std::vector<std::string> events;
    Application::focusChanged().Add([&](bool f) { events.push_back(f ? "focus" : "blur"); });
    int pauseId = Application::pauseChanged().Add([&](bool p) { events.push_back(p ? "pause" : "resume"); });
    Application::quitting().Add([&] { events.push_back("quit"); });
    Application::NotifyFocus(true); // already focused
    Application::NotifyFocus(false);
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    // With its listener gone, the resume below adds no entry, but the paused state must still
    // change, as the last check shows.
    Application::pauseChanged().Remove(pauseId);
    Application::NotifyPause(false);
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    Application::NotifyQuitting();
    // A second quit notice must not reach the listeners again: "quit" is expected once.
    Application::NotifyQuitting();
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "quit"}));
    EXPECT_FALSE(Application::isPaused());
}

TEST_F(ApplicationTest, NoticeListenersMayRemoveThemselvesAndAddOthersWhileRaised)
{
    Notice<int> notice;
    std::vector<int> calls;
    // Captured by reference, because the id is known only when Add has returned, while the
    // listener needs it later to remove itself.
    int first = 0;
    first = notice.Add([&](int v) {
        calls.push_back(v);
        notice.Remove(first);
        notice.Add([&](int w) { calls.push_back(100 + w); });
    });
    notice.Add([&](int v) { calls.push_back(10 + v); });
    notice.Raise(1);
    notice.Raise(2);
    // The first raise gives 1 and 11; the listener added during it is not yet called. The second
    // raise gives 12 and then 102, as the first listener is gone and the new one stands last.
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 102}));
    EXPECT_EQ(notice.Count(), 2u);
}

} // namespace

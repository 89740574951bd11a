/*
 * Pins down what Event does when handlers come and go during a raise, how subscriptions are
 * compared, and what becomes of those whose target is destroyed. Listeners and the free handler
 * write what they hear to one list of strings, so a single comparison checks both the calls and
 * their order. The last part uses a Probe from the scene fixture, since it needs a target that can
 * be destroyed.
 */
#include "Platform/Scene/Event.h"

#include "SceneFixture.h"

using namespace Platform;
using SceneTest::Probe;

namespace {

using Strings = std::vector<std::string>;

class Events : public SceneTest::SceneFixture
{};

struct Listener
{
    std::string name;
    Strings* heard;
    Event<int>* event = nullptr;
    Listener* drop = nullptr;
    Listener* add = nullptr;
    void Hear(int value)
    {
        heard->push_back(name + std::to_string(value));
        if (drop)
            event->Unsubscribe(drop, &Listener::Hear);
        if (add)
            event->Subscribe(add, &Listener::Hear);
        // Each change is made once. Without this, a would subscribe c again on the second raise,
        // and c would hear a third one twice.
        drop = add = nullptr;
    }
    void Other(int) { heard->push_back(name + "!"); }
    void Look(int value) const { heard->push_back(name + " saw " + std::to_string(value)); }
};

// A free function has no target to carry the list, so the test sets this before raising.
Strings* freeHeard = nullptr;
void FreeHandler(int value)
{
    freeHeard->push_back("free" + std::to_string(value));
}

TEST_F(Events, HandlersMaySubscribeAndUnsubscribeWhileItIsRaised)
{
    Strings heard;
    Event<int> event;
    Listener a{"a", &heard, &event}, b{"b", &heard, &event}, c{"c", &heard, &event};
    a.drop = &b;
    a.add = &c;
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(heard, (Strings{"a1"})) << "b was removed before its turn; c waits for the next raise";
    event.Raise(2);
    EXPECT_EQ(heard, (Strings{"a1", "a2", "c2"}));

    // A handler that removes itself, then one that removes a handler already called.
    heard.clear();
    Event<int> other;
    Listener self{"self", &heard, &other}, after{"after", &heard, &other};
    // self is gone by the time after tries to drop it again; that second removal must do no harm.
    self.drop = &self;
    after.drop = &self;
    other.Subscribe(&self, &Listener::Hear);
    other.Subscribe(&after, &Listener::Hear);
    other.Raise(5);
    other.Raise(6);
    EXPECT_EQ(heard, (Strings{"self5", "after5", "after6"}));
}

TEST_F(Events, SubscriptionsCompareByTargetAndMemberAndDeadTargetsAreSkipped)
{
    Strings heard;
    freeHeard = &heard;
    Event<int> event;
    Listener a{"a", &heard, &event};
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&a, &Listener::Other);
    event.Subscribe(&a, &Listener::Hear);
    event += Delegate<int>(&FreeHandler);
    const Listener& watcher = a;
    event.Subscribe(Delegate<int>(&watcher, &Listener::Look));
    EXPECT_TRUE(event.Contains(Delegate<int>(&a, &Listener::Other)));
    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::Hear)) << "removes one of the two";
    EXPECT_FALSE(Delegate<int>(&a, &Listener::Hear) == Delegate<int>(&a, &Listener::Other));
    event.Raise(1);
    // a1 comes before a!, so of the two equal subscriptions the later one was removed.
    EXPECT_EQ(heard, (Strings{"a1", "a!", "free1", "a saw 1"}));

    Probe& probe = MakeProbe("probe");
    Event<int> counts;
    counts.Subscribe(&probe, &Probe::SetCount);
    Event<int> stored = counts; // a copy holds the same subscriptions
    counts.Raise(4);
    EXPECT_EQ(probe.count, 4);
    EXPECT_TRUE(stored.HasSubscribers());
    Destroy(&probe.gameObject());
    EXPECT_FALSE(stored.HasSubscribers()) << "a destroyed target counts as gone at once";
    stored.Raise(9);
    EXPECT_EQ(probe.count, 4);
    EXPECT_EQ(stored.Count(), 0u);
}

} // namespace

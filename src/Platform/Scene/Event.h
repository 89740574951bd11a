#pragma once
// Plain C++ events and the comparable calls they hold. A Delegate is a (target, member function) pair, or a free
// function, that can be compared, found, removed and copied (into a stored frame, for example). When the target is
// a scene object or component, the delegate holds its handle and is skipped once the target is destroyed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Platform {

class Object;

namespace Detail {
Object* Resolve(uint64_t handle);
// The handle of `object` when it is a scene object or component, else 0 (plain targets never die).
uint64_t HandleOfObject(const Object* object);
} // namespace Detail

template <class... Args>
class Delegate
{
public:
    Delegate() = default;

    // A free or static function.
    Delegate(void (*function)(Args...)) : call(&CallFunction)
    {
        static_assert(sizeof(function) <= sizeof(Storage));
        std::memcpy(member.data(), &function, sizeof(function));
    }

    // A member function of `target`. A target derived from Object is checked for life on every call; any other
    // target must outlive the delegate.
    template <class T>
    Delegate(T* target, void (T::*function)(Args...)) : call(&CallMember<T>)
    {
        static_assert(sizeof(function) <= sizeof(Storage));
        std::memcpy(member.data(), &function, sizeof(function));
        object = target;
        if constexpr (std::is_base_of_v<Object, T>) {
            handle = Detail::HandleOfObject(static_cast<const Object*>(target));
            checked = true;
        }
    }

    // A const member function of `target`.
    template <class T>
    Delegate(const T* target, void (T::*function)(Args...) const) : call(&CallConstMember<T>)
    {
        static_assert(sizeof(function) <= sizeof(Storage));
        std::memcpy(member.data(), &function, sizeof(function));
        object = const_cast<T*>(target);
        if constexpr (std::is_base_of_v<Object, T>) {
            handle = Detail::HandleOfObject(static_cast<const Object*>(target));
            checked = true;
        }
    }

    // Whether it names something to call and, for an object target, that target is alive.
    bool IsAlive() const
    {
        if (!call)
            return false;
        if (!checked)
            return true;
        return handle != 0 && Detail::Resolve(handle) != nullptr;
    }
    explicit operator bool() const { return IsAlive(); }

    // Calls it; a dead target is skipped. Returns whether it was called.
    bool operator()(Args... args) const
    {
        if (!IsAlive())
            return false;
        call(object, member.data(), args...);
        return true;
    }

    // The target (null for a free function), as given.
    void* Target() const { return object; }
    // Whether the target is `target`, alive or not.
    bool TargetIs(const void* target) const { return object == target; }

    bool operator==(const Delegate& other) const
    {
        // The handle too: a new object made where a destroyed one was is another target.
        return call == other.call && object == other.object && member == other.member && handle == other.handle;
    }

private:
    using Storage = std::array<std::byte, 2 * sizeof(void*)>;
    using Caller = void (*)(void* target, const std::byte* member, Args... args);

    static void CallFunction(void*, const std::byte* bytes, Args... args)
    {
        void (*function)(Args...);
        std::memcpy(&function, bytes, sizeof(function));
        function(args...);
    }
    template <class T>
    static void CallMember(void* target, const std::byte* bytes, Args... args)
    {
        void (T::*function)(Args...);
        std::memcpy(&function, bytes, sizeof(function));
        (static_cast<T*>(target)->*function)(args...);
    }

    template <class T>
    static void CallConstMember(void* target, const std::byte* bytes, Args... args)
    {
        void (T::*function)(Args...) const;
        std::memcpy(&function, bytes, sizeof(function));
        (static_cast<const T*>(target)->*function)(args...);
    }

    Caller call = nullptr;
    void* object = nullptr;
    Storage member{};
    uint64_t handle = 0;
    bool checked = false;
};

// A list of delegates raised in the order they subscribed. Handlers may subscribe and unsubscribe while it is
// raised: a raise calls the handlers that were subscribed when it began and are still subscribed when their turn
// comes; a handler added during a raise is first called by the next one. Dead targets are skipped, and dropped.
template <class... Args>
class Event
{
public:
    Event() = default;
    // Copies hold the same subscriptions (a stored frame keeps its own list).
    Event(const Event& other) : entries(other.LiveEntries()) {}
    Event& operator=(const Event& other)
    {
        if (this == &other)
            return *this;
        std::vector<Entry> copied = other.LiveEntries();
        if (raising) {
            for (Entry& entry : entries)
                entry.removed = true;
            entries.insert(entries.end(), copied.begin(), copied.end());
        } else {
            entries = std::move(copied);
        }
        return *this;
    }

    // Adds a handler; the same handler may be added twice and is then called twice.
    void Subscribe(const Delegate<Args...>& handler) { entries.push_back({handler, false}); }
    template <class T>
    void Subscribe(T* target, void (T::*function)(Args...))
    {
        Subscribe(Delegate<Args...>(target, function));
    }
    // Removes the last subscription equal to `handler`; returns whether there was one.
    bool Unsubscribe(const Delegate<Args...>& handler)
    {
        for (size_t i = entries.size(); i-- > 0;) {
            if (!entries[i].removed && entries[i].handler == handler) {
                Remove(i);
                return true;
            }
        }
        return false;
    }
    template <class T>
    bool Unsubscribe(T* target, void (T::*function)(Args...))
    {
        return Unsubscribe(Delegate<Args...>(target, function));
    }
    // Removes every subscription whose target is `target`.
    void UnsubscribeAll(const void* target)
    {
        for (size_t i = entries.size(); i-- > 0;)
            if (!entries[i].removed && entries[i].handler.TargetIs(target))
                Remove(i);
    }
    void Clear()
    {
        for (size_t i = entries.size(); i-- > 0;)
            Remove(i);
    }

    void operator+=(const Delegate<Args...>& handler) { Subscribe(handler); }
    void operator-=(const Delegate<Args...>& handler) { Unsubscribe(handler); }

    bool Contains(const Delegate<Args...>& handler) const
    {
        for (const Entry& entry : entries)
            if (!entry.removed && entry.handler == handler)
                return true;
        return false;
    }
    // Whether any handler with a live target is subscribed.
    bool HasSubscribers() const
    {
        for (const Entry& entry : entries)
            if (!entry.removed && entry.handler.IsAlive())
                return true;
        return false;
    }
    size_t Count() const
    {
        size_t n = 0;
        for (const Entry& entry : entries)
            n += !entry.removed && entry.handler.IsAlive() ? 1 : 0;
        return n;
    }

    void Raise(Args... args)
    {
        ++raising;
        const size_t end = entries.size();
        try {
            for (size_t i = 0; i < end; ++i) {
                if (entries[i].removed)
                    continue;
                const Delegate<Args...> handler = entries[i].handler; // the list may grow while it runs
                if (!handler(args...))
                    Remove(i);
            }
        } catch (...) {
            if (--raising == 0)
                Retire();
            throw;
        }
        if (--raising == 0)
            Retire();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry
    {
        Delegate<Args...> handler;
        bool removed;
    };
    void Remove(size_t i)
    {
        if (raising)
            entries[i].removed = true;
        else
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void Retire()
    {
        std::erase_if(entries, [](const Entry& e) { return e.removed || !e.handler.IsAlive(); });
    }
    std::vector<Entry> LiveEntries() const
    {
        std::vector<Entry> out;
        for (const Entry& entry : entries)
            if (!entry.removed && entry.handler.IsAlive())
                out.push_back(entry);
        return out;
    }

    std::vector<Entry> entries;
    int raising = 0;
};

} // namespace Platform

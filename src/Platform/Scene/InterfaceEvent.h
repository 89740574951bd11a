#pragma once
// An interface event: a field of a component, written in scene and template files as the calls it makes, each a
// node path of the same file, a component type on that node and an operation that type registered with
// Fields::Op, with an optional argument written as text and read by the operation's argument kind ("true", "3",
// "0.5", a text, or the path of a node, or "path:Type" for a component on it):
//
//     "onClick": {"calls": [{"target": "Canvas/Menu", "component": "MainMenuScreen", "operation": "StartGame"}]}
//
// The calls are resolved when the file loads (an unknown node, component or operation, or an argument of the wrong
// kind, is a load error naming the file and field path). Code adds its own handlers with AddListener. Invoke runs
// the calls in order, then the listeners; calls whose target is destroyed are skipped, and handlers may be added
// and removed while it runs.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Reflect/Reflect.h"
#include "Platform/Scene/Event.h"

namespace Platform {

class Object;
class SceneObject;
struct InterfaceCall;

// The node an interface call names. Read like a Ref field (a node path of the file), so that the file's loader
// can resolve the whole call once its tree exists.
class CallTarget
{
public:
    using ReflectTarget = SceneObject;
    static void* ReflectGet(const CallTarget& target);
    static bool ReflectSet(CallTarget& target, void* object);

    uint64_t handle = 0;           // the node
    InterfaceCall* call = nullptr; // the call this target belongs to; kept right by InterfaceCall's copies
};

struct InterfaceCall
{
    CallTarget target;     // node path from the top of the file
    std::string component; // registered type name; empty: the node itself (operations of SceneObject)
    std::string operation; // registered operation name
    std::string argument;  // read by the operation's argument kind; empty for operations without one

    InterfaceCall() { target.call = this; }
    InterfaceCall(const InterfaceCall& other);
    InterfaceCall& operator=(const InterfaceCall& other);

    static void Describe(Reflect::Fields<InterfaceCall>& f);

    // Filled when the file loads; a call whose resolvedOperation is null is not resolved and is skipped.
    uint64_t resolvedTarget = 0; // handle of the component (or node) whose operation is called
    const Reflect::Operation* resolvedOperation = nullptr;
    bool boolArgument = false;
    int64_t intArgument = 0;
    double floatArgument = 0.0;
    uint64_t objectArgument = 0; // handle of the object argument (a node or a component)
};

class InterfaceEvent
{
public:
    InterfaceEvent() = default;
    // Copies take the calls, not the listeners added by code.
    InterfaceEvent(const InterfaceEvent& other) : calls(other.calls) {}
    InterfaceEvent& operator=(const InterfaceEvent& other)
    {
        calls = other.calls;
        return *this;
    }

    std::vector<InterfaceCall> calls;

    void AddListener(const Delegate<>& handler) { listeners.Subscribe(handler); }
    template <class T>
    void AddListener(T* target, void (T::*member)())
    {
        listeners.Subscribe(target, member);
    }
    bool RemoveListener(const Delegate<>& handler) { return listeners.Unsubscribe(handler); }
    template <class T>
    bool RemoveListener(T* target, void (T::*member)())
    {
        return listeners.Unsubscribe(target, member);
    }
    void RemoveAllListeners() { listeners.Clear(); }
    size_t ListenerCount() const { return listeners.Count(); }

    void Invoke();

    static void Describe(Reflect::Fields<InterfaceEvent>& f);

private:
    Event<> listeners;
};

} // namespace Platform

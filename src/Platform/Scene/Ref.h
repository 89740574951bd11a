#pragma once
// Ref<T>: a generation-checked handle to a scene object or component. It tests false once its target has been
// destroyed (from the moment Destroy is called), so "a destroyed screen counts as missing" is `if (screen)`.
// Reaching through a dead Ref with -> or * throws std::logic_error: using a dead object is a programming error.
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace Platform {

class Object;

namespace Detail {
// The slot table behind every Ref. Main thread only.
uint64_t Register(Object* object); // a fresh handle for a new object
void Unregister(uint64_t handle);  // the object is gone (or marked destroyed): its handles die
Object* Resolve(uint64_t handle);  // the live object, or null
[[noreturn]] void ThrowDead(const char* typeName);
} // namespace Detail

template <class T>
class Ref
{
public:
    using ReflectTarget = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target); // defined in Object.h, where T is complete
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle(other.handle) {}

    // The target, or null once it is destroyed.
    T* Get() const;
    T* operator->() const
    {
        T* target = Get();
        if (!target)
            Detail::ThrowDead(typeid(T).name());
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { handle = 0; }
    uint64_t Handle() const { return handle; }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return handle == other.handle;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Field-table hooks: a Ref field names a node of its tree.
    static void* ReflectGet(const Ref& ref) { return ref.Get(); }
    static bool ReflectSet(Ref& ref, void* target);

private:
    template <class U>
    friend class Ref;
    uint64_t handle = 0;
};

} // namespace Platform

/*
 * Builds one table per C++ type the first time it is asked for, and fills it mostly with small
 * functions that work on void pointers, so that code without the static type can create, read and
 * write values. TypeOf takes the shared lock and hands the table to Fill, which picks one branch
 * from the type's traits. Containers, shared pointers and references call TypeOf again for what
 * they hold, so filling recurses. Those functions cast without checking, so a caller must pair
 * each pointer with the table of its exact type.
 */
#pragma once
// Template machinery behind Reflect.h: how each C++ type maps to a TypeInfo. Not for direct use.
#include <concepts>
#include <cstring>
#include <mutex>
#include <typeinfo>

namespace Reflect {

namespace Detail {

// One lock covers every table. It is recursive because Fill calls TypeOf for element types while
// the same thread already holds it; a plain mutex would deadlock there.
std::recursive_mutex& TableMutex();
std::string DemangledName(const std::type_info& type);
const char* EnumNameOf(const TypeInfo& type, int64_t value);

template <class T>
struct IsVector : std::false_type
{};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type
{
    using Element = E;
};

template <class T>
struct IsShared : std::false_type
{};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type
{
    using Element = E;
};

// A number type of its own that is read and written through double (Fix64).
template <class T>
concept DecimalType = requires(const T& value, double d)
{
    {
        // Having these static functions with exactly these return types is what opts a type in. If
        // one is missing, Fill passes on to its later branches.
        T::ReflectFromDouble(d)
        } -> std::same_as<T>;
    {
        T::ReflectToDouble(value)
        } -> std::same_as<double>;
    {
        T::ReflectToText(value)
        } -> std::same_as<std::string>;
};

// A handle to a scene node or component (Ref<T>).
template <class T>
concept ObjectRefType = requires(T& ref, const T& cref, void* target)
{
    typename T::ReflectTarget;
    {
        T::ReflectGet(cref)
        } -> std::same_as<void*>;
    {
        T::ReflectSet(ref, target)
        } -> std::same_as<bool>;
};

template <class T>
void FillCommon(TypeInfo& info)
{
    info.size = sizeof(T);
    if constexpr (std::is_default_constructible_v<T>) {
        info.create = []() -> void* { return new T(); };
    }
    // `p` must come from `new T`, as `create` does it; a pointer to a member or a vector element
    // must not be passed.
    info.destroy = [](void* p) { delete static_cast<T*>(p); };
    if constexpr (std::is_copy_assignable_v<T>) {
        info.assign = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
    }
}

// Declared ahead because TypeOf calls it and its body calls TypeOf.
template <class T>
void Fill(TypeInfo& info);

} // namespace Detail

template <class T>
const TypeInfo& TypeOf()
{
    using U = std::remove_cv_t<T>;
    // Never destroyed: objects with static lifetime (asset caches, registries) walk tables while they end.
    static TypeInfo& info = *new TypeInfo();
    // Kept apart from the initialisation of `info`, because a type that contains itself comes back
    // in here, and re-entering the initialiser of a local static is undefined. It is read and
    // written only under the lock, so other threads wait until the table is complete.
    static bool filled = false;
    std::lock_guard lock(Detail::TableMutex());
    if (!filled) {
        filled = true; // set first: a type that contains itself finds its own (still filling) table
        Detail::Fill<U>(info);
    }
    return info;
}

namespace Detail {

template <class T>
void Fill(TypeInfo& info)
{
    FillCommon<T>(info);
    // Tested before the integers, since std::is_integral also holds for bool.
    if constexpr (std::is_same_v<T, bool>) {
        info.kind = Kind::Bool;
        info.name = "bool";
        info.getInt = [](const void* p) -> int64_t { return *static_cast<const bool*>(p) ? 1 : 0; };
        info.setInt = [](void* p, int64_t v) { *static_cast<bool*>(p) = v != 0; };
    } else if constexpr (DescribedEnum<T>) {
        using Under = std::underlying_type_t<T>;
        info.kind = Kind::Enum;
        // The null pointer only carries the type, so that overload resolution finds the function
        // declared for this enum.
        info.name = ReflectEnumName(static_cast<T*>(nullptr));
        info.members = ParseEnumText(ReflectEnumText(static_cast<T*>(nullptr)));
        if constexpr (requires(T * e) { ReflectEnumIsFlags(e); }) {
            info.flags = true;
        }
        info.isSigned = std::is_signed_v<Under>;
        info.getInt = [](const void* p) -> int64_t { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        info.setInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(static_cast<Under>(v)); };
    } else if constexpr (std::is_integral_v<T>) {
        info.kind = Kind::Int;
        info.name =
            std::is_signed_v<T> ? "int" + std::to_string(sizeof(T) * 8) : "uint" + std::to_string(sizeof(T) * 8);
        // Tells readers how to take the int64_t: the largest uint64_t comes out of getInt as -1
        // and is only right when read as unsigned.
        info.isSigned = std::is_signed_v<T>;
        info.getInt = [](const void* p) -> int64_t { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        // Keeps the low bits without a range check: 300 stored in a uint8_t becomes 44.
        info.setInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (std::is_floating_point_v<T>) {
        info.kind = Kind::Float;
        info.name = sizeof(T) == 4 ? "float" : "double";
        info.getDouble = [](const void* p) -> double { return static_cast<double>(*static_cast<const T*>(p)); };
        info.setDouble = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.kind = Kind::String;
        info.name = "string";
        // Returns a reference into the object, valid only while that string lives.
        info.getString = [](const void* p) -> const std::string& { return *static_cast<const std::string*>(p); };
        info.setString = [](void* p, std::string v) { *static_cast<std::string*>(p) = std::move(v); };
    } else if constexpr (DecimalType<T>) {
        info.kind = Kind::Decimal;
        info.name = DemangledName(typeid(T));
        info.getDouble = [](const void* p) -> double { return T::ReflectToDouble(*static_cast<const T*>(p)); };
        info.setDouble = [](void* p, double v) { *static_cast<T*>(p) = T::ReflectFromDouble(v); };
        info.toText = [](const void* p) -> std::string { return T::ReflectToText(*static_cast<const T*>(p)); };
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        info.kind = Kind::Array;
        // The element's table may still be filling when a type contains itself. Keeping its
        // address is fine, as tables never move.
        info.element = &TypeOf<E>();
        info.name = "array of " + info.element->name;
        info.count = [](const void* p) -> size_t { return static_cast<const T*>(p)->size(); };
        // `i` must be below `count`, and the pointer holds only until the vector is resized.
        // std::vector<bool> does not compile here, because its elements have no address of their
        // own.
        info.at = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
        info.resize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
    } else if constexpr (IsShared<T>::value) {
        using E = typename IsShared<T>::Element;
        info.kind = Kind::Asset;
        info.element = &TypeOf<E>();
        // The same name as the element's, so only `kind` tells the pointer from the thing it
        // points to.
        info.name = info.element->name;
        info.getShared = [](const void* p) -> std::shared_ptr<void> { return *static_cast<const T*>(p); };
        // The cast is unchecked: the void pointer must have been made from a pointer to E itself,
        // since no adjustment between base and derived classes happens here.
        info.setShared = [](void* p, std::shared_ptr<void> v) { *static_cast<T*>(p) = std::static_pointer_cast<E>(v); };
    } else if constexpr (ObjectRefType<T>) {
        info.kind = Kind::ObjectRef;
        info.element = &TypeOf<typename T::ReflectTarget>();
        info.name = "reference to " + info.element->name;
        info.getObject = [](const void* p) -> void* { return T::ReflectGet(*static_cast<const T*>(p)); };
        info.setObject = [](void* p, void* target) -> bool { return T::ReflectSet(*static_cast<T*>(p), target); };
    } else {
        info.kind = Kind::Record;
        // Set before Build runs, so that a record holding a vector of itself already has a name
        // when "array of " is put in front of it.
        info.name = DemangledName(typeid(T));
        if constexpr (std::is_polymorphic_v<T>) {
            info.polymorphic = true;
        }
        // Optional hook, found by its presence; a type without it keeps the table's initial
        // `afterRead`.
        if constexpr (requires(T & value) { value.ReflectAfterRead(); }) {
            info.afterRead = [](void* p) { static_cast<T*>(p)->ReflectAfterRead(); };
        }
        Fields<T> fields(info);
        Describe<T>::Build(fields);
    }
}

// Decides what an operation's caller must place behind the `arg` pointer: a bool, an int64_t for
// integers and enums, a double, a std::string or a void*. bool again comes before the integers.
template <class A>
constexpr Operation::Argument ArgumentKind()
{
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return Operation::Argument::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return Operation::Argument::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return Operation::Argument::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return Operation::Argument::String;
    else {
        static_assert(std::is_pointer_v<D>, "an operation takes no argument or a bool, number, text or pointer");
        return Operation::Argument::Object;
    }
}

} // namespace Detail

template <class T>
template <class R, class A>
Fields<T>& Fields<T>::Op(std::string_view name, R (T::*op)(A))
{
    using D = std::remove_cvref_t<A>;
    constexpr Operation::Argument kind = Detail::ArgumentKind<A>();
    // Casts the widened argument back to the parameter's type: a float parameter is read as a
    // double and then narrowed. `target` must point to a T, and whatever the method returns is
    // dropped.
    info.operations.push_back({std::string(name), kind, [op](void* target, const void* arg) {
                                   T* self = static_cast<T*>(target);
                                   if constexpr (kind == Operation::Argument::Bool)
                                       (self->*op)(*static_cast<const bool*>(arg));
                                   else if constexpr (kind == Operation::Argument::Int)
                                       (self->*op)(static_cast<D>(*static_cast<const int64_t*>(arg)));
                                   else if constexpr (kind == Operation::Argument::Float)
                                       (self->*op)(static_cast<D>(*static_cast<const double*>(arg)));
                                   else if constexpr (kind == Operation::Argument::String)
                                       (self->*op)(D(*static_cast<const std::string*>(arg)));
                                   else
                                       (self->*op)(static_cast<D>(*static_cast<void* const*>(arg)));
                               }});
    // Object arguments are cast unchecked, so the expected type is recorded for callers to
    // compare. const is removed because TypeOf keeps a separate table for each spelling of a type,
    // and `const X*` should lead to the table of X.
    if constexpr (kind == Operation::Argument::Object)
        info.operations.back().argumentType = &TypeOf<std::remove_cv_t<std::remove_pointer_t<D>>>();
    return *this;
}

template <class E>
const char* EnumName(E value)
{
    // Widened the same way as getInt does it, so a value of -1 is looked up as -1 whatever the
    // enum's size.
    return Detail::EnumNameOf(TypeOf<E>(), static_cast<int64_t>(value));
}

} // namespace Reflect

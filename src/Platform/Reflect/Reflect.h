#pragma once
// Field tables: each record, component and enumeration lists its members once, beside its declaration, and that
// one table serves loading from JSON, deep copies, the pre-battle warm-up walk, the state recorder and the dump.
//
// A record describes itself with a static member:
//
//     struct RoundOptions {
//         int32_t totalRounds = 3;
//         Fix64 p = Fix64(1);
//         static void Describe(Reflect::Fields<RoundOptions>& f) { f("totalRounds", &RoundOptions::totalRounds)("p",
//         &RoundOptions::p); }
//     };
//
// A type that cannot carry a member (glm, a type of another layer) specialises Reflect::Describe<T>. Enumerations
// are declared with VELLMOR_ENUM so that their members are known by name. Everything here is type-erased: a table
// is built once, on first use, and walking it instantiates no templates.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Reflect {

enum class Kind : uint8_t
{
    Bool,
    Int,     // any signed or unsigned integer up to 64 bits
    Float,   // float or double
    Decimal, // a number type of its own (Fix64) read and written through double
    String,
    Enum,
    Record,   // a value with fields (possibly with a described base)
    Array,    // std::vector<E>
    Asset,    // std::shared_ptr<T>: another asset, named by path, or an inline record
    ObjectRef // Ref<T>: a node or component elsewhere in the same scene or template tree
};

struct TypeInfo;

// One member of a record.
struct Field
{
    enum Flags : uint32_t
    {
        None = 0,
        Recorded = 1,   // carries the recorder mark: kept in filtered snapshots and restored
        EditorOnly = 2, // not loaded or walked at run time
        Hidden = 4,     // not written to dumps
        RunTime = 8,    // set while a copy is in use, never edited: a deep copy starts it at its default
    };
    std::string name;
    const TypeInfo* type = nullptr;
    uint32_t flags = None;
    // Address of the member inside an owner of the declaring type.
    void* (*address)(void* owner, const void* memberPointer) = nullptr;
    std::shared_ptr<const void> memberPointer;

    void* In(void* owner) const { return address(owner, memberPointer.get()); }
    const void* In(const void* owner) const { return address(const_cast<void*>(owner), memberPointer.get()); }
    bool Has(Flags flag) const { return (flags & flag) != 0; }
};

// An operation that interface events may call by name, with no argument or one of these.
struct Operation
{
    enum class Argument : uint8_t
    {
        None,
        Bool,
        Int,
        Float,
        String,
        Object
    };
    std::string name;
    Argument argument = Argument::None;
    // arg points at a bool, int64_t, double, std::string or a void* object, by `argument`; null for None.
    std::function<void(void* target, const void* arg)> invoke;
    // Object: the described type the pointer must point at (the void* is of exactly that type).
    const TypeInfo* argumentType = nullptr;
};

struct EnumMember
{
    std::string name;
    int64_t value = 0;
};

struct TypeInfo
{
    std::string name;
    Kind kind = Kind::Record;
    size_t size = 0;
    bool isSigned = false; // Int
    bool tuple = false;    // Record written as an array of its fields (vectors, colours)

    // Lifetime, for every kind: a new default value, its destruction, and assignment.
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*assign)(void* dst, const void* src) = nullptr;

    // Scalars: Bool, Int, Float, Decimal, Enum (as its underlying integer), String.
    int64_t (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, int64_t) = nullptr;
    double (*getDouble)(const void*) = nullptr;
    void (*setDouble)(void*, double) = nullptr;
    const std::string& (*getString)(const void*) = nullptr;
    void (*setString)(void*, std::string) = nullptr;
    std::string (*toText)(const void*) = nullptr; // Decimal: its exact text for dumps

    // Enum
    std::vector<EnumMember> members;
    bool flags = false; // members are bits that combine

    // Record
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<Field> fields;         // declared by this type only, in declaration order
    std::vector<Operation> operations; // declared by this type only
    bool polymorphic = false;
    // Called once a value of this record type has been read, its bases' fields included (T::ReflectAfterRead()).
    void (*afterRead)(void*) = nullptr;
    const TypeInfo* (*dynamicType)(const void*) = nullptr; // the most derived described type of a polymorphic value

    // Array
    const TypeInfo* element = nullptr;
    size_t (*count)(const void*) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    void (*resize)(void*, size_t) = nullptr;

    // Asset and ObjectRef: `element` is the target type.
    std::shared_ptr<void> (*getShared)(const void*) = nullptr;
    void (*setShared)(void*, std::shared_ptr<void>) = nullptr;
    void* (*getObject)(const void*) = nullptr;        // ObjectRef: the target or null
    bool (*setObject)(void*, void* target) = nullptr; // ObjectRef: false when the target is of another type

    // Finds a field by name here or in a base; `owner` is adjusted to the declaring type.
    const Field* FindField(std::string_view fieldName, void** owner = nullptr) const;
    const Operation* FindOperation(std::string_view operationName, void** owner = nullptr) const;
    const EnumMember* FindMember(std::string_view memberName) const;
    const EnumMember* FindMember(int64_t value) const;
    // Whether this record type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    // Every field of the record and its bases, bases first, with the owner adjusted for each.
    void ForEachField(void* owner, const std::function<void(const Field&, void* member)>& visit) const;
};

template <class T>
const TypeInfo& TypeOf();

// Describe<T>::Build(Fields<T>&) fills the table of a record. The primary template calls T::Describe.
template <class T>
struct Describe;

template <class T>
class Fields
{
public:
    explicit Fields(TypeInfo& info) : info(info) {}

    template <class M>
    Fields& operator()(std::string_view name, M T::*member, uint32_t flags = Field::None)
    {
        Field field;
        field.name = std::string(name);
        field.type = &TypeOf<M>();
        field.flags = flags;
        field.memberPointer = std::make_shared<M T::*>(member);
        field.address = [](void* owner, const void* pointer) -> void* {
            return &(static_cast<T*>(owner)->**static_cast<M T::*const*>(pointer));
        };
        info.fields.push_back(std::move(field));
        return *this;
    }

    // Marks the record as derived from a described base, whose fields load first.
    template <class B>
    Fields& Base()
    {
        static_assert(std::is_base_of_v<B, T>);
        info.base = &TypeOf<B>();
        info.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        return *this;
    }

    // An operation that interface events can name: void T::op() or void T::op(A) with A bool, an integer, a float,
    // std::string or a pointer to a described record or component.
    template <class R>
    Fields& Op(std::string_view name, R (T::*op)())
    {
        info.operations.push_back({std::string(name), Operation::Argument::None,
                                   [op](void* target, const void*) { (static_cast<T*>(target)->*op)(); }});
        return *this;
    }
    template <class R, class A>
    Fields& Op(std::string_view name, R (T::*op)(A));

    // Writes the record as a JSON array of its fields (vectors, colours); an object is read as well.
    Fields& Tuple()
    {
        info.tuple = true;
        return *this;
    }

private:
    TypeInfo& info;
};

template <class T>
struct Describe
{
    static void Build(Fields<T>& f) { T::Describe(f); }
};

// ---- enumerations --------------------------------------------------------------------------------------------

// Parses "A, B = 4, C" into members with their values (implicit ones count on from the last).
std::vector<EnumMember> ParseEnumText(std::string_view text);

#define VELLMOR_ENUM(Name, Underlying, ...)                                                                            \
    enum class Name : Underlying                                                                                       \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] constexpr const char* ReflectEnumText(Name*)                                                      \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    [[maybe_unused]] constexpr const char* ReflectEnumName(Name*)                                                      \
    {                                                                                                                  \
        return #Name;                                                                                                  \
    }

// The same inside a class or struct.
#define VELLMOR_NESTED_ENUM(Name, Underlying, ...)                                                                     \
    enum class Name : Underlying                                                                                       \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] friend constexpr const char* ReflectEnumText(Name*)                                               \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    [[maybe_unused]] friend constexpr const char* ReflectEnumName(Name*)                                               \
    {                                                                                                                  \
        return #Name;                                                                                                  \
    }

// A bit-flag enumeration: a JSON value is a member name, a list of names or a number.
#define VELLMOR_FLAGS(Name, Underlying, ...)                                                                           \
    VELLMOR_ENUM(Name, Underlying, __VA_ARGS__)                                                                        \
    [[maybe_unused]] constexpr bool ReflectEnumIsFlags(Name*)                                                          \
    {                                                                                                                  \
        return true;                                                                                                   \
    }

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E* e)
{
    ReflectEnumText(e);
};

template <class E>
const char* EnumName(E value); // the member's name, or "" when the value names none

// ---- the type registry: components and assets created by name -------------------------------------------------

// Makes a described type findable by its name (scene files name component types).
void Register(const TypeInfo& type);
const TypeInfo* FindType(std::string_view name);

} // namespace Reflect

#include "Platform/Reflect/ReflectImpl.h"

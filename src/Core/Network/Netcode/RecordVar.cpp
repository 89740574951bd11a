// The reflective recorder over the field tables.
#include "Core/Network/Netcode/RecordVar.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "Platform/Scene/Object.h"

namespace OvakNetcode {

namespace {

// The list is created on first call, so a registration made during another file's static
// initialisation already finds it.
std::vector<const Reflect::TypeInfo*>& Interfaces()
{
    static std::vector<const Reflect::TypeInfo*> types;
    return types;
}

// Makes a separate heap copy of a member. A void pointer cannot know how to delete its target, so
// `type.destroy` travels along as the deleter.
std::shared_ptr<void> CopyOf(const void* member, const Reflect::TypeInfo& type)
{
    std::shared_ptr<void> copy(type.create(), type.destroy);
    type.assign(copy.get(), member);
    return copy;
}

// Text for the optional writer only; no restore reads it. Containers and references are shortened:
// an array shows its element type's name and count, such as Name[3], and a reference shows a type
// name or null, not which object it is.
std::string TextOf(const void* member, const Reflect::TypeInfo& type)
{
    using Reflect::Kind;
    switch (type.kind) {
    case Kind::Bool:
        return type.getInt(member) != 0 ? "True" : "False";
    case Kind::Int:
        return fmt::format("{}", type.getInt(member));
    case Kind::Float:
        return fmt::format("{}", type.getDouble(member));
    case Kind::Decimal:
        return type.toText ? type.toText(member) : fmt::format("{}", type.getDouble(member));
    case Kind::String:
        return type.getString(member);
    case Kind::Enum: {
        // A value that matches no named member is printed as its number.
        const Reflect::EnumMember* m = type.FindMember(type.getInt(member));
        return m ? m->name : fmt::format("{}", type.getInt(member));
    }
    case Kind::Array:
        return fmt::format("{}[{}]", type.element ? type.element->name : "", type.count(member));
    case Kind::Asset:
        return type.getShared(member) ? (type.element ? type.element->name : type.name) : "null";
    case Kind::ObjectRef: {
        const void* target = type.getObject(member);
        return target ? (type.element ? type.element->name : type.name) : "null";
    }
    case Kind::Record:
        return type.name;
    }
    return type.name;
}

// Whether values of the kind are plain bytes of the type's size (numbers, flags and enums).
bool Plain(Reflect::Kind kind)
{
    using Reflect::Kind;
    return kind == Kind::Bool || kind == Kind::Int || kind == Kind::Float || kind == Kind::Decimal ||
           kind == Kind::Enum;
}

// Whether a value of the type is wholly its plain fields: numbers, flags and enums, or a record whose described
// plain fields fill it to the byte (nothing undescribed that a copy of the bytes would duplicate).
bool PlainBytes(const Reflect::TypeInfo& type)
{
    if (Plain(type.kind))
        return true;
    // A base or a polymorphic type is ruled out at once, since such a record holds bytes that its
    // own fields do not describe.
    if (type.kind != Reflect::Kind::Record || type.base || type.polymorphic || type.fields.empty())
        return false;
    size_t covered = 0;
    for (const Reflect::Field& field : type.fields) {
        if (!Plain(field.type->kind))
            return false;
        covered += field.type->size;
    }
    // Padding fails this test too. Two 4-byte integers cover all 8 bytes and pass; a 4-byte
    // integer and a 1-byte flag cover 5 of typically 8 and fail, so that record is copied through
    // its type instead.
    return covered == type.size;
}

// Picks the form of a snapshot: nested tracker, list, inline bytes or heap copy. The registered
// interface types are tested first, because otherwise they would be copied whole instead of member
// by member.
RecordedValue Record(void* member, const Reflect::TypeInfo& type, bool filter, std::string* writer)
{
    RecordedValue out;
    out.type = &type;
    if (type.kind == Reflect::Kind::Record && RecordVar::IsOvakInterface(type)) {
        out.kind = RecordedValue::Kind::Nested;
        out.object = member;
        out.objectType = &type;
        out.nested = std::make_shared<Tracker>();
        RecordVar::SaveStateTrackers(member, type, *out.nested, filter, writer);
        return out;
    }
    if (type.kind == Reflect::Kind::Asset && type.element && RecordVar::IsOvakInterface(*type.element)) {
        // The snapshot holds a strong reference, so the target lives at least as long as the
        // record. A null reference falls through to the plain copy below, and restoring that sets
        // the member back to null.
        std::shared_ptr<void> target = type.getShared(member);
        if (target) {
            out.kind = RecordedValue::Kind::Nested;
            out.reference = target;
            out.object = target.get();
            out.objectType = type.element;
            out.nested = std::make_shared<Tracker>();
            RecordVar::SaveStateTrackers(out.object, *type.element, *out.nested, filter, writer);
            return out;
        }
    }
    if (type.kind == Reflect::Kind::Array)
        return RecordVar::SaveListTracker(member, type, filter, writer);
    // Small plain values go straight into the record, which saves a heap allocation for each
    // number, flag or enum.
    if (type.size <= RecordedValue::InlineSize && PlainBytes(type)) {
        std::memcpy(out.bytes, member, type.size);
        out.inlined = true;
        return out;
    }
    out.value = CopyOf(member, type);
    return out;
}

void Restore(void* member, const Reflect::TypeInfo& type, const RecordedValue& recorded)
{
    switch (recorded.kind) {
    case RecordedValue::Kind::Value:
        type.assign(member, recorded.Value());
        return;
    case RecordedValue::Kind::Nested:
        if (recorded.reference) {
            // Rewinds the contents of the object referenced at save time, then points the member
            // at it again, even if the member refers to another object by now.
            RecordVar::LoadStateTrackers(recorded.object, *recorded.objectType, *recorded.nested);
            type.setShared(member, recorded.reference);
        } else {
            // Uses the live member's address, not the recorded one, because resizing a list may
            // have moved its elements.
            RecordVar::LoadStateTrackers(member, type, *recorded.nested);
        }
        return;
    case RecordedValue::Kind::List:
        RecordVar::LoadListTracker(member, type, recorded);
        return;
    }
}

// Strict equality of two values of one described type (no definition is compared by content).
bool Same(const void* a, const void* b, const Reflect::TypeInfo& type)
{
    using Reflect::Kind;
    // Compares bits, not numbers: 0.0 and -0.0 count as different, while a NaN equals another with
    // the same bits.
    if (Plain(type.kind))
        return std::memcmp(a, b, type.size) == 0;
    switch (type.kind) {
    case Kind::String:
        return type.getString(a) == type.getString(b);
    // References are equal only if they point to the same object; the contents of two separate
    // objects are not looked at.
    case Kind::Asset:
        return type.getShared(a) == type.getShared(b);
    case Kind::ObjectRef:
        return type.getObject(a) == type.getObject(b);
    case Kind::Array: {
        const size_t n = type.count(a);
        if (n != type.count(b))
            return false;
        for (size_t i = 0; i < n; ++i)
            if (!Same(type.at(const_cast<void*>(a), i), type.at(const_cast<void*>(b), i), *type.element))
                return false;
        return true;
    }
    // The base part is compared first, then the type's own described fields, each by its own kind.
    // Members missing from the field table have no influence on the result.
    default: // Kind::Record; the scalars are above
        if (type.base && type.toBase &&
            !Same(type.toBase(const_cast<void*>(a)), type.toBase(const_cast<void*>(b)), *type.base))
            return false;
        for (const Reflect::Field& field : type.fields)
            if (!Same(field.In(a), field.In(b), *field.type))
                return false;
        return true;
    }
}

} // namespace

bool operator==(const RecordedValue& a, const RecordedValue& b)
{
    if (a.kind != b.kind || a.type != b.type)
        return false;
    switch (a.kind) {
    case RecordedValue::Kind::Value:
        // If either side has no value, they are equal only when both have none; Same must not get
        // a null pointer.
        if (!a.Value() || !b.Value())
            return a.Value() == b.Value();
        return Same(a.Value(), b.Value(), *a.type);
    case RecordedValue::Kind::Nested:
        // Nested snapshots must come from the same object at the same address. Two objects with
        // identical contents are therefore different, and so is a nested list element that has
        // moved in memory.
        if (a.object != b.object || a.objectType != b.objectType || a.reference != b.reference)
            return false;
        if (!a.nested || !b.nested)
            return a.nested == b.nested;
        return *a.nested == *b.nested;
    case RecordedValue::Kind::List:
        // Elements are compared by position, so both count and order matter.
        return a.elements == b.elements;
    }
    return false;
}

// Members are identified by the address of their field descriptor, not by name. The search is
// linear.
RecordedValue* Tracker::Find(const Reflect::Field* member)
{
    for (auto& [field, value] : entries)
        if (field == member)
            return &value;
    return nullptr;
}

const RecordedValue* Tracker::Find(const Reflect::Field* member) const
{
    return const_cast<Tracker*>(this)->Find(member);
}

// Overwrites the member's entry or appends a new one. The returned reference may dangle once
// another entry is appended.
RecordedValue& Tracker::Set(const Reflect::Field* member, RecordedValue value)
{
    if (RecordedValue* existing = Find(member))
        return *existing = std::move(value);
    entries.emplace_back(member, std::move(value));
    return entries.back().second;
}

Tracker* RecordVar::SaveStateTrackers(void* object, const Reflect::TypeInfo& type, Tracker& map, bool filter,
                                      std::string* writer)
{
    if (!object)
        return nullptr;
    // A map that starts empty gets each member once, in order: nothing to look up.
    const bool fresh = map.entries.empty();
    // Decided once before the loop, as the map is no longer empty after the first append. A map
    // with entries goes through Set instead, so saving into it again replaces values and adds no
    // duplicates.
    if (fresh)
        map.entries.reserve(type.fields.size());
    for (const Reflect::Field& field : type.fields) {
        if (filter && !field.Has(Reflect::Field::Recorded))
            continue;
        void* member = field.In(object);
        RecordedValue value = Record(member, *field.type, filter, writer);
        // Record has already run, so the lines of a nested object precede the line of the member
        // that holds it.
        if (writer)
            *writer += fmt::format("{0} = {1}\n", type.name + "." + field.name, TextOf(member, *field.type));
        if (fresh)
            map.entries.emplace_back(&field, std::move(value));
        else
            map.Set(&field, std::move(value));
    }
    return &map;
}

Tracker* RecordVar::SaveStateTrackers(Platform::Component* object, Tracker& map, bool filter, std::string* writer)
{
    if (!object)
        return nullptr;
    // The cast to void yields the start of the complete object, which the field table of its
    // actual type works from. The Component pointer itself may point elsewhere in an object with
    // several bases.
    return SaveStateTrackers(dynamic_cast<void*>(object), object->Type(), map, filter, writer);
}

void* RecordVar::LoadStateTrackers(void* object, const Reflect::TypeInfo& type, const Tracker& map)
{
    if (!object)
        return nullptr;
    for (const Reflect::Field& field : type.fields) {
        // Loading always honours the flag, so members captured with `filter` off but not flagged
        // as recorded stay untouched. A flagged member without an entry in the map also keeps its
        // current value.
        if (!field.Has(Reflect::Field::Recorded))
            continue;
        if (const RecordedValue* recorded = map.Find(&field))
            Restore(field.In(object), *field.type, *recorded);
    }
    return object;
}

Platform::Component* RecordVar::LoadStateTrackers(Platform::Component* object, const Tracker& map)
{
    if (!object)
        return nullptr;
    LoadStateTrackers(dynamic_cast<void*>(object), object->Type(), map);
    return object;
}

bool RecordVar::IsOvakInterface(const Reflect::TypeInfo& type)
{
    const auto& types = Interfaces();
    // Follows the chain of bases, so registering one type also covers the types derived from it.
    for (const Reflect::TypeInfo* t = &type; t; t = t->base)
        if (std::find(types.begin(), types.end(), t) != types.end())
            return true;
    return false;
}

// Registering a type twice has no further effect. Types are compared by address, and the list
// keeps that pointer, so the TypeInfo must outlive it.
void RecordVar::RegisterInterface(const Reflect::TypeInfo& type)
{
    auto& types = Interfaces();
    if (std::find(types.begin(), types.end(), &type) == types.end())
        types.push_back(&type);
}

RecordedValue RecordVar::SaveListTracker(void* list, const Reflect::TypeInfo& listType, bool filter,
                                         std::string* writer)
{
    RecordedValue out;
    out.kind = RecordedValue::Kind::List;
    out.type = &listType;
    const size_t n = listType.count(list);
    out.elements.reserve(n);
    // Each element passes through Record and picks its own form, so a list of registered records
    // becomes a list of nested trackers, and lists within lists work too.
    for (size_t i = 0; i < n; ++i)
        out.elements.push_back(Record(listType.at(list, i), *listType.element, filter, writer));
    return out;
}

void RecordVar::LoadListTracker(void* list, const Reflect::TypeInfo& listType, const RecordedValue& recorded)
{
    // Elements that still exist are restored in place (their unrecorded members stay); missing ones are made.
    listType.resize(list, recorded.elements.size());
    // The live list now has the recorded length, so each index is valid. With 3 recorded elements,
    // a live list of 5 has lost its last two, and a list of 1 has gained two new elements that are
    // filled here.
    for (size_t i = 0; i < recorded.elements.size(); ++i)
        Restore(listType.at(list, i), *listType.element, recorded.elements[i]);
}

} // namespace OvakNetcode

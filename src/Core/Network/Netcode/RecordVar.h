#pragma once
// The reflective recorder: snapshots the public members of an object through its field table into a tracker (a
// map from member to recorded value, in the table's order) and writes such a snapshot back. A member flagged
// Reflect::Field::Recorded is a recorded member: the filtered snapshot and every restore consider those only.
//
// Recorded values: a value whose type is a registered OvakInterface record (inline, or named by a shared pointer)
// becomes a nested tracker that also names the object it was taken from; a list becomes a new list whose
// OvakInterface elements are nested trackers; anything else is a copy of the value (a shared pointer is copied,
// so its target is shared). Field tables have no map kind, so maps are never members of a recorded object.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Network/Netcode/OvakInterface.h"
#include "Platform/Reflect/Reflect.h"

namespace Platform {
class Component;
}

namespace OvakNetcode {

struct Tracker;

struct RecordedValue
{
    enum class Kind : uint8_t
    {
        Value,  // `value` holds a copy of the member
        Nested, // `nested` holds the members of `object`, a value implementing OvakInterface
        List    // `elements` holds one recorded value per element
    };
    Kind kind = Kind::Value;
    const Reflect::TypeInfo* type = nullptr; // the member's type (for a list: the list type)
    std::shared_ptr<void> value;             // Value: an owned copy of type `type`, unless it is held in `bytes`
    // Value of numbers, flags and enums, or of a record made of nothing else (a vector), of at most InlineSize
    // bytes: the copy is held here. A spawned object records a few dozen of these every frame.
    static constexpr size_t InlineSize = 32;
    alignas(16) unsigned char bytes[InlineSize] = {};
    bool inlined = false;
    // Value: the copy, wherever it is held.
    const void* Value() const { return inlined ? static_cast<const void*>(bytes) : value.get(); }
    // Nested: the object the snapshot was taken from (the member's own storage for an inline record, the target
    // of a shared pointer otherwise), the shared pointer itself when there was one, and the members.
    void* object = nullptr;
    const Reflect::TypeInfo* objectType = nullptr;
    std::shared_ptr<void> reference;
    std::shared_ptr<Tracker> nested;
    std::vector<RecordedValue> elements; // List

    // The same recording: numbers by their bits, texts by content, shared pointers and scene references by what
    // they point at, nested trackers member by member. Restoring either gives the same members.
    friend bool operator==(const RecordedValue& a, const RecordedValue& b);
};

// Member → recorded value, in the order the members were first recorded.
struct Tracker
{
    std::vector<std::pair<const Reflect::Field*, RecordedValue>> entries;

    RecordedValue* Find(const Reflect::Field* member);
    const RecordedValue* Find(const Reflect::Field* member) const;
    RecordedValue& Set(const Reflect::Field* member, RecordedValue value);
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    friend bool operator==(const Tracker& a, const Tracker& b) { return a.entries == b.entries; }
};

class RecordVar
{
public:
    // Records `object` (of exactly the described type `type`) into `map` and returns it; null for a null object.
    // With `filter` only recorded members are considered; with `writer` one line "{0} = {1}\n" per member is
    // appended ({0}: "Class.member", {1}: the value's text).
    static Tracker* SaveStateTrackers(void* object, const Reflect::TypeInfo& type, Tracker& map, bool filter,
                                      std::string* writer = nullptr);
    // The same for a component, through its most derived described type.
    static Tracker* SaveStateTrackers(Platform::Component* object, Tracker& map, bool filter,
                                      std::string* writer = nullptr);
    // Writes the recorded values of `map` back into the recorded members of `object`; returns the object.
    static void* LoadStateTrackers(void* object, const Reflect::TypeInfo& type, const Tracker& map);
    static Platform::Component* LoadStateTrackers(Platform::Component* object, const Tracker& map);

    // Whether values of `type` are recorded as nested trackers: the type, or one of its described bases, was
    // registered as implementing OvakInterface.
    static bool IsOvakInterface(const Reflect::TypeInfo& type);
    static void RegisterInterface(const Reflect::TypeInfo& type);
    template <class T>
    static void RegisterInterface()
    {
        static_assert(std::is_base_of_v<OvakInterface, T>);
        RegisterInterface(Reflect::TypeOf<T>());
    }

    // Lists: a new list of the elements, OvakInterface elements as nested trackers, and back.
    static RecordedValue SaveListTracker(void* list, const Reflect::TypeInfo& listType, bool filter,
                                         std::string* writer);
    static void LoadListTracker(void* list, const Reflect::TypeInfo& listType, const RecordedValue& recorded);
};

} // namespace OvakNetcode

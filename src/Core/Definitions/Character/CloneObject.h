#pragma once
// The deep copy of definition records, walked over their field tables. A copy is a new value whose fields are
// taken from the source in declaration order: numbers, texts, enumerations and fixed-point values as they are;
// nested records and arrays copied deeply; data assets and platform resources (clips, sounds, textures,
// templates) shared, never copied; a record held by pointer that is neither (an optional nested record) copied
// into a new one. Fields marked run-time start at their defaults in the copy, so a move played from a copy
// starts with its flags clear. A character's definitions are copied when it is loaded, and every move is played
// from a copy of its own.
#include <memory>
#include <type_traits>
#include <vector>

#include "Core/Definitions/Global/OvakDataFile.h"
#include "Platform/Reflect/Reflect.h"

namespace Ovak3D {

class CloneObject
{
public:
    // The reflection deep copy of a value.
    template <class T>
    static T Clone(const T& source)
    {
        T copy{};
        ReflectionClone(Reflect::TypeOf<T>(), &source, &copy);
        return copy;
    }

    // A new instance copied from `source`; null for null.
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source)
    {
        if (!source)
            return nullptr;
        auto copy = std::make_shared<T>();
        ReflectionClone(Reflect::TypeOf<T>(), source.get(), copy.get());
        return copy;
    }

    // With `serialized`, the source is written into an in-memory byte stream and read back into the new instance
    // (a data file's serialisation hooks run around it); else the reflection deep copy. Both give the same value.
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source, bool serialized)
    {
        if (!serialized || !source)
            return Clone(source);
        auto copy = std::make_shared<T>();
        if constexpr (std::is_base_of_v<OvakDataFile, T>)
            source->OnBeforeSerialize();
        SerializedClone(Reflect::TypeOf<T>(), source.get(), copy.get());
        if constexpr (std::is_base_of_v<OvakDataFile, T>)
            copy->OnAfterDeserialize();
        return copy;
    }

    // Copies `source` into `target`, a newly made value of the same type (its defaults in place).
    static void ReflectionClone(const Reflect::TypeInfo& type, const void* source, void* target);
    // The same for a value of an array type: `target` becomes as long as `source`, each element copied deeply
    // unless it is a number, text, data asset or resource.
    static void ReflectionCloneArray(const Reflect::TypeInfo& arrayType, const void* source, void* target);
    // Writes `source` into a byte stream and reads it back into `target` (a new value of the same type).
    static void SerializedClone(const Reflect::TypeInfo& type, const void* source, void* target);

    // A new list holding the source's elements unchanged (no deep copy).
    template <class T>
    static std::vector<T> CloneList(const std::vector<T>& source)
    {
        return std::vector<T>(source.begin(), source.end());
    }

    // Whether a field of this asset type shares its target in a copy (data assets, resources, other objects).
    static bool SharesTarget(const Reflect::TypeInfo& targetType);
};

} // namespace Ovak3D

/*
 * Copies records by walking their reflected field tables, either straight from source to target or
 * through a byte stream in memory. Both routes visit base fields first, skip run-time fields and
 * ask SharesTarget whether a pointer is shared or its record duplicated, which is what keeps their
 * results alike. The direct route recurses between ReflectionClone and CloneValue; the stream
 * route pairs Write with Read, which must stay mirror images because the stream carries no field
 * names. A new field kind needs handling in both.
 */
#include "Core/Definitions/Character/CloneObject.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "Platform/Assets/Resource.h"

namespace Ovak3D {

using Reflect::Field;
using Reflect::Kind;
using Reflect::TypeInfo;

namespace {

// The reflection accessors toBase and at take a non-const pointer even for reading. Callers use
// the result only to read the source.
void* Mutable(const void* p)
{
    return const_cast<void*>(p);
}

// Calls visit(field, sourceMember, targetMember) for every field that a copy takes, bases first.
template <class Visit>
void ForEachCopiedField(const TypeInfo& type, const void* source, void* target, Visit&& visit)
{
    // toBase turns the object's address into that of its base part, which the base's own field
    // table expects; source and target are converted alike.
    if (type.base)
        ForEachCopiedField(*type.base, type.toBase(Mutable(source)), type.toBase(target), visit);
    for (const Field& field : type.fields)
        if (!field.Has(Field::RunTime))
            visit(field, field.In(source), field.In(target));
}

void CloneValue(const TypeInfo& type, const void* source, void* target);

// A null pointer is stored as null, replacing any default in the target. Two fields that hold the
// same unshared record end up with two separate copies.
void CloneShared(const TypeInfo& type, const void* source, void* target)
{
    std::shared_ptr<void> value = type.getShared(source);
    // This test must precede create(): SharesTarget answers true for types without a create
    // function, so the code below has one to call.
    if (!value || CloneObject::SharesTarget(*type.element)) {
        type.setShared(target, std::move(value));
        return;
    }
    const TypeInfo& element = *type.element;
    // A shared_ptr<void> does not know the object's type, so the type's own destroy function is
    // passed as the deleter.
    std::shared_ptr<void> copy(element.create(), element.destroy);
    CloneObject::ReflectionClone(element, value.get(), copy.get());
    type.setShared(target, std::move(copy));
}

void CloneValue(const TypeInfo& type, const void* source, void* target)
{
    switch (type.kind) {
    case Kind::Record:
        CloneObject::ReflectionClone(type, source, target);
        return;
    case Kind::Array:
        CloneObject::ReflectionCloneArray(type, source, target);
        return;
    case Kind::Asset:
        CloneShared(type, source, target);
        return;
    default:
        // Numbers, texts, enumerations and object references end here; a reference is assigned as
        // it is, so the copy refers to the same object.
        type.assign(target, source);
        return;
    }
}

// ---- the byte stream of the serialized copy -------------------------------------------------------------------

// Scalars go in as their bytes; shared targets (data assets, resources) as an index into a table beside the bytes,
// as the platform's serializer keeps references to assets rather than their contents.
struct Stream
{
    // Example: the text "Idle" takes 12 bytes, 8 for its length and 4 for its letters. Values are
    // stored in their in-memory form, which suffices because the stream lives only within one
    // SerializedClone call.
    std::vector<unsigned char> bytes;
    std::vector<std::shared_ptr<void>> references;
    size_t readAt = 0;

    void Put(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    void PutCount(uint64_t count) { Put(&count, sizeof count); }
    void Get(void* data, size_t size)
    {
        // Checked before copying, so a reader that has fallen out of step with the writer throws
        // instead of reading beyond the buffer.
        if (readAt + size > bytes.size())
            throw std::logic_error("serialized copy read past the end of its stream");
        std::memcpy(data, bytes.data() + readAt, size);
        readAt += size;
    }
    uint64_t GetCount()
    {
        uint64_t count = 0;
        Get(&count, sizeof count);
        return count;
    }
};

void Write(Stream& stream, const TypeInfo& type, const void* value);
void Read(Stream& stream, const TypeInfo& type, void* value);

// ReadRecord must keep the same base-first order and the same run-time filter; one field more or
// less on either side would shift all later reads.
void WriteRecord(Stream& stream, const TypeInfo& type, const void* value)
{
    if (type.base)
        WriteRecord(stream, *type.base, type.toBase(Mutable(value)));
    for (const Field& field : type.fields)
        if (!field.Has(Field::RunTime))
            Write(stream, *field.type, field.In(value));
}

void ReadRecord(Stream& stream, const TypeInfo& type, void* value)
{
    if (type.base)
        ReadRecord(stream, *type.base, type.toBase(value));
    for (const Field& field : type.fields)
        if (!field.Has(Field::RunTime))
            Read(stream, *field.type, field.In(value));
}

void Write(Stream& stream, const TypeInfo& type, const void* value)
{
    switch (type.kind) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Float:
    case Kind::Decimal:
    case Kind::Enum:
        stream.Put(value, type.size);
        return;
    case Kind::String: {
        const std::string& text = type.getString(value);
        stream.PutCount(text.size());
        stream.Put(text.data(), text.size());
        return;
    }
    case Kind::Record:
        WriteRecord(stream, type, value);
        return;
    case Kind::Array: {
        const size_t count = type.count(value);
        stream.PutCount(count);
        for (size_t i = 0; i < count; ++i)
            Write(stream, *type.element, type.at(Mutable(value), i));
        return;
    }
    case Kind::Asset: {
        std::shared_ptr<void> target = type.getShared(value);
        // The form byte tells Read what follows: 0 nothing (null), 1 an index into references, 2
        // the record's fields inline.
        const unsigned char form = !target ? 0 : CloneObject::SharesTarget(*type.element) ? 1 : 2;
        stream.Put(&form, 1);
        if (form == 1) {
            // The size before push_back is the index the target is about to get, so the first
            // reference is written as 0.
            stream.PutCount(stream.references.size());
            stream.references.push_back(std::move(target));
        } else if (form == 2) {
            WriteRecord(stream, *type.element, target.get());
        }
        return;
    }
    case Kind::ObjectRef: {
        void* object = type.getObject(value);
        // Only the address is written, so the copy points to the same object as the source.
        stream.Put(&object, sizeof object);
        return;
    }
    }
}

void Read(Stream& stream, const TypeInfo& type, void* value)
{
    switch (type.kind) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Float:
    case Kind::Decimal:
    case Kind::Enum:
        stream.Get(value, type.size);
        return;
    case Kind::String: {
        std::string text(stream.GetCount(), '\0');
        stream.Get(text.data(), text.size());
        type.setString(value, std::move(text));
        return;
    }
    case Kind::Record:
        ReadRecord(stream, type, value);
        return;
    case Kind::Array: {
        const size_t count = stream.GetCount();
        // Emptying first replaces existing elements with new ones. Otherwise their run-time
        // fields, which are not in the stream, would keep old values.
        type.resize(value, 0);
        type.resize(value, count);
        for (size_t i = 0; i < count; ++i)
            Read(stream, *type.element, type.at(value, i));
        return;
    }
    case Kind::Asset: {
        unsigned char form = 0;
        stream.Get(&form, 1);
        if (form == 0) {
            type.setShared(value, nullptr);
        } else if (form == 1) {
            type.setShared(value, stream.references.at(stream.GetCount()));
        } else {
            const TypeInfo& element = *type.element;
            std::shared_ptr<void> made(element.create(), element.destroy);
            ReadRecord(stream, element, made.get());
            type.setShared(value, std::move(made));
        }
        return;
    }
    case Kind::ObjectRef: {
        void* object = nullptr;
        stream.Get(&object, sizeof object);
        type.setObject(value, object);
        return;
    }
    }
}

} // namespace

bool CloneObject::SharesTarget(const TypeInfo& targetType)
{
    // Only a record that can be created and is neither a data asset nor a resource is duplicated.
    // The kind and create tests come first and also cover types that could not be built anew.
    return targetType.kind != Kind::Record || !targetType.create || targetType.IsA(Reflect::TypeOf<DataAsset>()) ||
           targetType.IsA(Reflect::TypeOf<Platform::Resource>());
}

void CloneObject::ReflectionClone(const TypeInfo& type, const void* source, void* target)
{
    // Lets callers pass a type of any kind. CloneValue sends only records back here, so the two do
    // not call each other endlessly.
    if (type.kind != Kind::Record) {
        CloneValue(type, source, target);
        return;
    }
    ForEachCopiedField(type, source, target,
                       [](const Field& field, const void* from, void* to) { CloneValue(*field.type, from, to); });
}

void CloneObject::ReflectionCloneArray(const TypeInfo& arrayType, const void* source, void* target)
{
    const size_t count = arrayType.count(source);
    // A target may already hold elements: a new CharacterInfo has one gauge slot, which is dropped
    // before the source's slots are copied in.
    arrayType.resize(target, 0); // every element starts from a new value's defaults
    arrayType.resize(target, count);
    for (size_t i = 0; i < count; ++i)
        CloneValue(*arrayType.element, arrayType.at(Mutable(source), i), arrayType.at(target, i));
}

void CloneObject::SerializedClone(const TypeInfo& type, const void* source, void* target)
{
    // Writing finishes before reading starts at byte 0. The stream's reference table keeps shared
    // targets alive until the new value holds them.
    Stream stream;
    Write(stream, type, source);
    Read(stream, type, target);
}

} // namespace Ovak3D

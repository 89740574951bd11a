/*
 * Carries values between JSON and memory, guided by a TypeInfo that tells a value's kind and how
 * to get at it. ReadJson and WriteJson switch on that kind and come back to themselves for record
 * fields, array elements and inline assets. Reading passes a path such as a.b[2] down with it, so
 * that a LoadError can name the spot; the first mismatch ends the read, and values set before it
 * stay set. ApplyOverride edits a parsed document, so it takes effect only when it runs before
 * ReadJson.
 */
#include "Platform/Reflect/JsonValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Reflect {

using nlohmann::json;

// The base class is built first, so the message is formatted before the members move the texts
// away.
LoadError::LoadError(std::string file_, std::string path_, std::string problem_)
    : std::runtime_error(fmt::format("{}: {}{}", file_.empty() ? "<text>" : file_,
                                     path_.empty() ? std::string() : path_ + ": ", problem_)),
      file(std::move(file_)), path(std::move(path_)), problem(std::move(problem_))
{}

namespace {

const char* JsonTypeName(const json& value)
{
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::object:
        return "an object";
    case json::value_t::array:
        return "an array";
    case json::value_t::string:
        return "a text";
    case json::value_t::boolean:
        return "true or false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        return "a whole number";
    case json::value_t::number_float:
        return "a number with a fraction";
    default:
        return "something else";
    }
}

// An enum lists its members: one named Side with Left and Right gives "one of Side (Left, Right)".
std::string Expected(const TypeInfo& type)
{
    switch (type.kind) {
    case Kind::Bool:
        return "true or false";
    case Kind::Int:
        return fmt::format("a whole number ({})", type.name);
    case Kind::Float:
    case Kind::Decimal:
        return "a number";
    case Kind::String:
        return "a text";
    case Kind::Enum: {
        std::string names;
        for (const EnumMember& member : type.members)
            names += (names.empty() ? "" : ", ") + member.name;
        return fmt::format("one of {} ({})", type.name, names);
    }
    case Kind::Record:
        return fmt::format("an object ({})", type.name);
    case Kind::Array:
        return "an array";
    case Kind::Asset:
        return fmt::format("a path to a {} asset or an object", type.name);
    case Kind::ObjectRef:
        return fmt::format("the path of a {} in this tree", type.element->name);
    }
    return "a value";
}

// Never returns, so a caller may go on after its check as if the JSON had the right type.
[[noreturn]] void Refuse(const ReadContext& context, const std::string& path, const TypeInfo& type, const json& found)
{
    throw LoadError(context.file, path, fmt::format("expected {}, found {}", Expected(type), JsonTypeName(found)));
}

std::string Join(const std::string& path, const std::string& name)
{
    return path.empty() ? name : path + "." + name;
}

// Refuses a number the target can't hold instead of cutting it down. A number written 5.0 counts
// as a float and is refused too.
void ReadInt(const TypeInfo& type, void* value, const json& j, const ReadContext& context, const std::string& path)
{
    if (!j.is_number_integer())
        Refuse(context, path, type, j);
    const unsigned bits = static_cast<unsigned>(type.size * 8);
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        // Shifting by all 64 bits is undefined, so 64-bit types take their limits from constants.
        // For one byte, signed gives (1 << 7) - 1 = 127 and unsigned (1 << 8) - 1 = 255.
        const uint64_t max = type.isSigned ? (bits >= 64 ? uint64_t(INT64_MAX) : (uint64_t(1) << (bits - 1)) - 1)
                                           : (bits >= 64 ? UINT64_MAX : (uint64_t(1) << bits) - 1);
        if (v > max)
            throw LoadError(context.file, path, fmt::format("{} is out of range for {}", v, type.name));
        // A uint64_t above INT64_MAX passes through setInt as a negative number with the same
        // bits; WriteJson casts it back.
        type.setInt(value, static_cast<int64_t>(v));
        return;
    }
    const int64_t v = j.get<int64_t>();
    // Parsed text gets here only with a minus sign. One signed byte allows down to -(1 << 7) =
    // -128; an unsigned type refuses -1, its least value being 0.
    const int64_t min = !type.isSigned ? 0 : (bits >= 64 ? INT64_MIN : -(int64_t(1) << (bits - 1)));
    const int64_t max =
        bits >= 64 ? INT64_MAX
                   : (type.isSigned ? (int64_t(1) << (bits - 1)) - 1 : (int64_t(1) << std::min(bits, 63u)) - 1);
    if (v < min || v > max)
        throw LoadError(context.file, path, fmt::format("{} is out of range for {}", v, type.name));
    type.setInt(value, v);
}

// A plain enum takes one member name. A flags enum also takes a list of names joined by OR (values
// 1 and 4 give 5, an empty list 0) or a whole number, stored as it stands.
void ReadEnum(const TypeInfo& type, void* value, const json& j, const ReadContext& context, const std::string& path)
{
    auto member = [&](const json& item) -> int64_t {
        if (!item.is_string())
            Refuse(context, path, type, item);
        const EnumMember* found = type.FindMember(item.get<std::string>());
        if (!found)
            throw LoadError(context.file, path,
                            fmt::format("'{}' is not a member of {}; expected {}", item.get<std::string>(), type.name,
                                        Expected(type)));
        return found->value;
    };
    if (type.flags && j.is_array()) {
        int64_t bits = 0;
        for (const json& item : j)
            bits |= member(item);
        type.setInt(value, bits);
        return;
    }
    if (type.flags && j.is_number_integer()) {
        type.setInt(value, j.get<int64_t>());
        return;
    }
    type.setInt(value, member(j));
}

// Fields the JSON doesn't mention keep the value they had, so the caller sets the defaults by what
// it passes in. afterRead runs once the fields are in, and not at all when one is refused.
void ReadRecord(const TypeInfo& type, void* value, const json& j, const ReadContext& context, const std::string& path)
{
    // A tuple type may be written as a bare array matched to its fields by position, so the counts
    // must agree. An object is accepted for it as well, further down.
    if (type.tuple && j.is_array()) {
        std::vector<std::pair<const Field*, void*>> all;
        type.ForEachField(value, [&](const Field& field, void* member) { all.emplace_back(&field, member); });
        if (j.size() != all.size())
            throw LoadError(context.file, path,
                            fmt::format("expected {} numbers for {}, found {}", all.size(), type.name, j.size()));
        for (size_t i = 0; i < all.size(); ++i)
            ReadJson(*all[i].first->type, all[i].second, j[i], context, fmt::format("{}[{}]", path, i));
        if (type.afterRead)
            type.afterRead(value);
        return;
    }
    if (!j.is_object())
        Refuse(context, path, type, j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        // FindField can point owner at something other than value, so the member's address is
        // worked out from owner, which starts afresh for each key.
        void* owner = value;
        const Field* field = type.FindField(it.key(), &owner);
        // An editor-only field is refused like an unknown one; only a key that starts with // may
        // go unmatched, so a misspelt name is reported.
        if (!field || field->Has(Field::EditorOnly)) {
            if (it.key().starts_with("//"))
                continue; // a comment
            throw LoadError(context.file, Join(path, it.key()),
                            fmt::format("{} has no field '{}'", type.name, it.key()));
        }
        ReadJson(*field->type, field->In(owner), it.value(), context, Join(path, it.key()));
    }
    if (type.afterRead)
        type.afterRead(value);
}

void ReadArray(const TypeInfo& type, void* value, const json& j, const ReadContext& context, const std::string& path)
{
    if (!j.is_array())
        Refuse(context, path, type, j);
    type.resize(value, 0); // a fresh array: elements start from their defaults
    // The array gets its full size before any element is read, because ReadJson may hand an
    // element's address to Defer and growing later could move it.
    type.resize(value, j.size());
    for (size_t i = 0; i < j.size(); ++i)
        ReadJson(*type.element, type.at(value, i), j[i], context, fmt::format("{}[{}]", path, i));
}

// Null clears the reference, a text is looked up by the resolver, and an object is read into a new
// asset made for this reference alone.
void ReadAsset(const TypeInfo& type, void* value, const json& j, const ReadContext& context, const std::string& path)
{
    if (j.is_null()) {
        type.setShared(value, nullptr);
    } else if (j.is_string()) {
        if (!context.assets)
            throw LoadError(context.file, path,
                            fmt::format("asset paths are not allowed here ('{}')", j.get<std::string>()));
        type.setShared(value, context.assets->Resolve(*type.element, j.get<std::string>(), context.file, path));
    } else if (j.is_object()) {
        if (!type.element->create)
            throw LoadError(context.file, path, fmt::format("{} can't be made inline", type.element->name));
        const TypeInfo& element = *type.element;
        // Owned before it is read, so a throw destroys the half-read object, and value keeps its
        // old target until setShared.
        std::shared_ptr<void> made(element.create(), element.destroy);
        ReadJson(element, made.get(), j, context, path);
        type.setShared(value, made);
    } else {
        Refuse(context, path, type, j);
    }
}

} // namespace

// Checks the JSON type before it stores anything and converts no text: "5" is not a number. A
// whole number will do for a Float or Decimal.
void ReadJson(const TypeInfo& type, void* value, const json& j, const ReadContext& context, const std::string& path)
{
    switch (type.kind) {
    case Kind::Bool:
        if (!j.is_boolean())
            Refuse(context, path, type, j);
        type.setInt(value, j.get<bool>() ? 1 : 0);
        return;
    case Kind::Int:
        ReadInt(type, value, j, context, path);
        return;
    case Kind::Float:
    case Kind::Decimal:
        if (!j.is_number())
            Refuse(context, path, type, j);
        type.setDouble(value, j.get<double>());
        return;
    case Kind::String:
        if (!j.is_string())
            Refuse(context, path, type, j);
        type.setString(value, j.get<std::string>());
        return;
    case Kind::Enum:
        ReadEnum(type, value, j, context, path);
        return;
    case Kind::Record:
        ReadRecord(type, value, j, context, path);
        return;
    case Kind::Array:
        ReadArray(type, value, j, context, path);
        return;
    case Kind::Asset:
        ReadAsset(type, value, j, context, path);
        return;
    case Kind::ObjectRef:
        // Null leaves the reference as it was, whereas for an asset it clears it.
        if (j.is_null())
            return;
        if (!j.is_string())
            Refuse(context, path, type, j);
        if (!context.objects)
            throw LoadError(context.file, path, "references to scene objects are not allowed here");
        // Nothing is looked up here. Defer receives the address of value, so the object being read
        // must stay where it is while the resolver holds it.
        context.objects->Defer(type, value, j.get<std::string>(), path);
        return;
    }
}

// Only the parse is inside the try block, so a LoadError from ReadJson keeps its own path.
void ReadJsonText(const TypeInfo& type, void* value, std::string_view text, const ReadContext& context)
{
    json document;
    try {
        document = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& error) { // a syntax error, or a number beyond a double
        throw LoadError(context.file, "", fmt::format("malformed JSON: {}", error.what()));
    }
    ReadJson(type, value, document, context, "");
}

// With skipDefaults, a record's fields that equal those of a freshly created record are left out.
// Without a resolver in assets, every asset is written inline.
json WriteJson(const TypeInfo& type, const void* value, bool skipDefaults, const AssetResolver* assets)
{
    switch (type.kind) {
    case Kind::Bool:
        return type.getInt(value) != 0;
    case Kind::Int:
        if (type.isSigned)
            return type.getInt(value);
        return static_cast<uint64_t>(type.getInt(value));
    case Kind::Float:
    case Kind::Decimal: {
        const double d = type.getDouble(value);
        return std::isfinite(d) ? json(d) : json(nullptr);
    }
    case Kind::String:
        return type.getString(value);
    case Kind::Enum: {
        const int64_t v = type.getInt(value);
        // A member with exactly this value wins, so a named zero or combination gives one name.
        // Otherwise flags become a list: with A = 1 and B = 4, the value 5 gives A and B.
        if (const EnumMember* member = type.FindMember(v))
            return member->name;
        if (type.flags) {
            json names = json::array();
            for (const EnumMember& member : type.members)
                if (member.value != 0 && (v & member.value) == member.value)
                    names.push_back(member.name);
            return names;
        }
        return v;
    }
    case Kind::Record: {
        // A type without create has no defaults to compare with, so skipDefaults drops none of its
        // own fields.
        std::unique_ptr<void, void (*)(void*)> defaults(
            skipDefaults && type.create ? type.create() : nullptr, type.destroy ? type.destroy : [](void*) {});
        // Tuple elements are known by position alone, so none is left out, default or not.
        if (type.tuple) {
            json out = json::array();
            type.ForEachField(const_cast<void*>(value), [&](const Field& field, void* member) {
                out.push_back(WriteJson(*field.type, member, skipDefaults, assets));
            });
            return out;
        }
        json out = json::object();
        std::vector<std::pair<const Field*, void*>> defaultFields;
        if (defaults)
            type.ForEachField(defaults.get(),
                              [&](const Field& field, void* member) { defaultFields.emplace_back(&field, member); });
        size_t index = 0;
        type.ForEachField(const_cast<void*>(value), [&](const Field& field, void* member) {
            // Counted before the skips, because defaultFields holds the skipped fields too;
            // otherwise later fields would be compared with the wrong defaults.
            const size_t i = index++;
            if (field.Has(Field::EditorOnly) || field.type->kind == Kind::ObjectRef)
                return;
            // Comparing the written forms lets one test serve every kind: a field whose default is
            // 5 is dropped at 5 and written at 8.
            json written = WriteJson(*field.type, member, skipDefaults, assets);
            if (defaults && i < defaultFields.size() &&
                written == WriteJson(*field.type, defaultFields[i].second, skipDefaults, assets))
                return;
            out[field.name] = std::move(written);
        });
        return out;
    }
    case Kind::Array: {
        // Elements are never left out, since that would shift the ones after them.
        json out = json::array();
        const size_t n = type.count(value);
        for (size_t i = 0; i < n; ++i)
            out.push_back(WriteJson(*type.element, type.at(const_cast<void*>(value), i), skipDefaults, assets));
        return out;
    }
    case Kind::Asset: {
        std::shared_ptr<void> target = type.getShared(value);
        if (!target)
            return nullptr;
        if (assets) {
            // An asset with a path is written as that path, which also ends a ring there; an empty
            // path leads on to the inline form.
            std::string path = assets->PathOf(target.get());
            if (!path.empty())
                return path;
        }
        // Inline, unless it is already being written further up: a ring has no inline form.
        thread_local std::vector<const void*> writing;
        if (std::find(writing.begin(), writing.end(), target.get()) != writing.end())
            throw std::invalid_argument(
                fmt::format("a {} that refers back to itself can be written only by path", type.element->name));
        // The list holds the assets being written on this thread, and each leaves it on success
        // and on a throw alike. So A to B to A throws, while two fields sharing A write it twice.
        writing.push_back(target.get());
        try {
            json out = WriteJson(*type.element, target.get(), skipDefaults, assets);
            writing.pop_back();
            return out;
        } catch (...) {
            writing.pop_back();
            throw;
        }
    }
    case Kind::ObjectRef:
        return nullptr;
    }
    return nullptr;
}

std::string WriteJsonText(const TypeInfo& type, const void* value, bool skipDefaults, const AssetResolver* assets)
{
    return WriteJson(type, value, skipDefaults, assets).dump(2);
}

// Gives a short text that isn't meant to be parsed: strings have no quotes, and hidden and
// editor-only fields are missing. A record with whole numbers x and y gives "{x: 1, y: 2}".
std::string ValueText(const TypeInfo& type, const void* value)
{
    switch (type.kind) {
    case Kind::Decimal:
        return type.toText(value);
    case Kind::String:
        return type.getString(value);
    case Kind::Enum: {
        const EnumMember* member = type.FindMember(type.getInt(value));
        return member ? member->name : std::to_string(type.getInt(value));
    }
    case Kind::Record: {
        std::string out = "{";
        type.ForEachField(const_cast<void*>(value), [&](const Field& field, void* member) {
            if (field.Has(Field::Hidden) || field.Has(Field::EditorOnly))
                return;
            out += (out.size() > 1 ? ", " : "") + field.name + ": " + ValueText(*field.type, member);
        });
        return out + "}";
    }
    case Kind::Array: {
        std::string out = "[";
        const size_t n = type.count(value);
        for (size_t i = 0; i < n; ++i)
            out += (i ? ", " : "") + ValueText(*type.element, type.at(const_cast<void*>(value), i));
        return out + "]";
    }
    case Kind::Asset: {
        std::shared_ptr<void> target = type.getShared(value);
        // Only the type's name is given, so assets that refer to each other can't make this
        // recurse without end.
        return target ? type.element->name : "null";
    }
    case Kind::ObjectRef:
        return type.getObject(value) ? type.element->name : "null";
    default:
        return WriteJson(type, value, false).dump();
    }
}

// Replaces the node that path leads to; "a.b[1]" goes through key a, key b and index 1. Missing
// keys are added, but an array never grows, so index 1 needs two elements already there. An empty
// path replaces the whole document.
void ApplyOverride(json& document, std::string_view path, const json& value, const std::string& file)
{
    json* node = &document;
    std::string walked;
    size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        if (path[i] == '[') {
            const size_t close = path.find(']', i);
            if (close == std::string_view::npos)
                throw LoadError(file, std::string(path), "an index is not closed with ']'");
            const std::string digits(path.substr(i + 1, close - i - 1));
            size_t index = 0;
            try {
                index = std::stoul(digits);
            } catch (const std::exception&) {
                throw LoadError(file, std::string(path), fmt::format("'{}' is not an index", digits));
            }
            if (!node->is_array() || index >= node->size())
                throw LoadError(file, walked, fmt::format("expected an array with an element {}", index));
            node = &(*node)[index];
            walked += "[" + digits + "]";
            i = close + 1;
            continue;
        }
        size_t end = path.find_first_of(".[", i);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string key(path.substr(i, end - i));
        // A key added by the step before holds null and becomes an object here, which lets "a.b"
        // work on an empty document.
        if (node->is_null())
            *node = json::object();
        if (!node->is_object())
            throw LoadError(file, walked, fmt::format("expected an object to hold '{}'", key));
        node = &(*node)[key];
        walked += (walked.empty() ? "" : ".") + key;
        i = end;
    }
    *node = value;
}

} // namespace Reflect

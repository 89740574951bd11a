#pragma once
// Reading and writing described values as JSON. Fields go under their C++ names, enumerations by member name,
// other assets by path; a record may leave out any field (it keeps its default) but may not name an unknown one.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Reflect/Reflect.h"

namespace Reflect {

// A value that does not fit its field: "file: field.path: expected X, found Y".
class LoadError : public std::runtime_error
{
public:
    LoadError(std::string file, std::string path, std::string problem);
    std::string file;
    std::string path;
    std::string problem;
};

// Turns an asset path found in a file into the asset, loading it once. Throws LoadError when it can't.
class AssetResolver
{
public:
    virtual ~AssetResolver() = default;
    virtual std::shared_ptr<void> Resolve(const TypeInfo& type, const std::string& path, const std::string& fromFile,
                                          const std::string& fieldPath) = 0;
    // The path under which a loaded asset is known, for writing; empty when it was made inline.
    virtual std::string PathOf(const void* /*asset*/) const { return {}; }
};

// Collects references to scene nodes, which can be resolved only once the whole tree exists.
class ObjectResolver
{
public:
    virtual ~ObjectResolver() = default;
    virtual void Defer(const TypeInfo& refType, void* field, std::string target, std::string fieldPath) = 0;
};

struct ReadContext
{
    std::string file;                  // named in every error
    AssetResolver* assets = nullptr;   // null: an asset path is an error; inline records still load
    ObjectResolver* objects = nullptr; // null: a node reference is an error
};

// Parses `text` and reads it into `value` of type `type`. Throws LoadError (malformed JSON included).
void ReadJsonText(const TypeInfo& type, void* value, std::string_view text, const ReadContext& context);

template <class T>
void ReadJsonText(T& value, std::string_view text, const ReadContext& context)
{
    ReadJsonText(TypeOf<T>(), &value, text, context);
}

// Writes `value` as indented JSON; with `skipDefaults` fields equal to a new record's are left out. Assets are written
// by path when `assets` knows one, else inline; an asset that refers back to itself with no path throws
// std::invalid_argument.
std::string WriteJsonText(const TypeInfo& type, const void* value, bool skipDefaults = true,
                          const AssetResolver* assets = nullptr);

template <class T>
std::string WriteJsonText(const T& value, bool skipDefaults = true)
{
    return WriteJsonText(TypeOf<T>(), &value, skipDefaults);
}

// One line of text for a value, as the state dump shows it: numbers, texts, enumeration names, [a, b], {x, y}.
std::string ValueText(const TypeInfo& type, const void* value);

} // namespace Reflect

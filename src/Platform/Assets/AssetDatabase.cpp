/*
 * Turns paths below one folder into shared objects and remembers them by path, so that a repeated
 * request finds the first result. Load answers from that map, then sends Resource types to a
 * registered loader and reads other types as JSON text with overrides applied. While JSON is read,
 * the database itself resolves the asset fields, so Resolve leads back into Load for the files
 * they name. Assets can hold each other through shared pointers, which is why releasing them takes
 * more than emptying the map.
 */
#include "Platform/Assets/AssetDatabase.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "Platform/Assets/Resource.h"
#include "Platform/Reflect/JsonValue.h"

namespace Platform {

AssetDatabase::AssetDatabase(std::filesystem::path root_) : root(std::move(root_)) {}

AssetDatabase::~AssetDatabase()
{
    // Emptying the map alone would leave assets in a ring alive, each held by the next.
    Release();
}

namespace {

// Sets to null every asset field below `value` that names one of `assets`; records made inline are walked too.
void CutLinks(const Reflect::TypeInfo& type, void* value, const std::set<const void*>& assets,
              std::set<const void*>& walked)
{
    switch (type.kind) {
    case Reflect::Kind::Record:
        type.ForEachField(
            value, [&](const Reflect::Field& field, void* member) { CutLinks(*field.type, member, assets, walked); });
        return;
    case Reflect::Kind::Array:
        for (size_t i = 0, n = type.count(value); i < n; ++i)
            CutLinks(*type.element, type.at(value, i), assets, walked);
        return;
    case Reflect::Kind::Asset: {
        std::shared_ptr<void> target = type.getShared(value);
        if (!target)
            return;
        // A link to a loaded asset is cut but not followed, since Release visits that asset
        // itself. Other targets are entered once; the walked set ends the recursion when they
        // refer to each other.
        if (assets.count(target.get()))
            type.setShared(value, nullptr);
        else if (walked.insert(target.get()).second)
            CutLinks(*type.element, target.get(), assets, walked);
        return;
    }
    default:
        return;
    }
}

} // namespace

void AssetDatabase::Release()
{
    // Addresses are gathered before any cutting, so a link is recognised wherever its target
    // stands in the map. The map keeps the objects alive during the walk, hence the clear comes
    // last.
    std::set<const void*> assets;
    for (const auto& [path, entry] : loaded)
        assets.insert(entry.object.get());
    std::set<const void*> walked;
    for (const auto& [path, entry] : loaded)
        CutLinks(*entry.type, entry.object.get(), assets, walked);
    loaded.clear();
}

AssetDatabase& AssetDatabase::Main()
{
    // Never destroyed: at exit the field tables that releasing walks may already be gone.
    static AssetDatabase* database = new AssetDatabase();
    return *database;
}

void AssetDatabase::SetRoot(std::filesystem::path newRoot)
{
    root = std::move(newRoot);
    // The same path may name another file under the new root, so remembered objects can't be
    // reused. Overrides and loaders stay.
    loaded.clear();
}

std::filesystem::path AssetDatabase::FullPath(const std::string& path) const
{
    // "model.glb#Clip" names a part of the file "model.glb".
    const std::filesystem::path relative = std::filesystem::path(path.substr(0, path.find('#'))).lexically_normal();
    // The test runs on the normalised path: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    if (path.empty() || relative.is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        throw Reflect::LoadError(path, "", "expected a path inside the data folder");
    return root / relative;
}

bool AssetDatabase::Exists(const std::string& path) const
{
    try {
        // Only the file part is tested: "model.glb#Clip" exists as soon as "model.glb" does,
        // whether or not it has that clip. A folder gives false.
        return std::filesystem::is_regular_file(FullPath(path));
    } catch (const Reflect::LoadError&) {
        return false;
    }
}

std::string AssetDatabase::ReadText(const std::string& path) const
{
    std::ifstream in(FullPath(path), std::ios::binary);
    if (!in)
        throw Reflect::LoadError(path, "", "the file can't be read");
    std::ostringstream text;
    text << in.rdbuf();
    auto it = overrides.find(path);
    // Without overrides the text is returned untouched and unparsed, so files that are not JSON
    // can be read this way too.
    if (it == overrides.end())
        return text.str();
    nlohmann::json document;
    try {
        // The last two arguments make the parser throw on errors and skip comments.
        document = nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::exception& error) {
        throw Reflect::LoadError(path, "", fmt::format("malformed JSON: {}", error.what()));
    }
    // Applied in the order they were added, each to the result of those before it.
    for (const Override& o : it->second) {
        nlohmann::json value;
        try {
            // The value 30 becomes a number and true a boolean; Duel is not valid JSON and is
            // taken as text.
            value = nlohmann::json::parse(o.jsonValue);
        } catch (const nlohmann::json::exception&) {
            value = o.jsonValue; // a bare word is a text: --set config.json:gameName=Duel
        }
        Reflect::ApplyOverride(document, o.fieldPath, value, path);
    }
    return document.dump();
}

bool AssetDatabase::IsResource(const Reflect::TypeInfo& type)
{
    return type.IsA(Reflect::TypeOf<Resource>());
}

std::shared_ptr<void> AssetDatabase::LoadResource(const Reflect::TypeInfo& type, const std::string& path)
{
    const std::filesystem::path full = FullPath(path);
    if (!std::filesystem::is_regular_file(full))
        throw Reflect::LoadError(path, "", "the file does not exist");
    std::shared_ptr<void> object;
    // Walks from the requested type towards its bases, so a loader for a base also serves derived
    // types and the nearest one wins. A loader that returns null passes the request on to the next
    // base.
    for (const Reflect::TypeInfo* t = &type; t && !object; t = t->base) {
        auto it = loaders.find(t);
        if (it != loaders.end())
            object = it->second(full, path);
    }
    if (!object) {
        object = std::shared_ptr<void>(type.create(), type.destroy);
        void* owner = object.get();
        const Reflect::Field* field = type.FindField("path", &owner);
        field->type->setString(field->In(owner), path);
    }
    // Stored only after loading succeeded, so a loader that throws leaves no entry behind.
    loaded[path] = {&type, object};
    return object;
}

size_t AssetDatabase::ReleaseUnused()
{
    size_t released = 0;
    // Erasing one asset may drop the last outside hold on another that was already passed. If "b"
    // holds "a", the first pass skips "a" and erases "b", the second erases "a", and the third
    // finds nothing and ends the loop.
    for (bool again = true; again;) {
        again = false;
        for (auto it = loaded.begin(); it != loaded.end();) {
            // A count of one means that only the map's own pointer is left.
            if (it->second.object.use_count() == 1) {
                it = loaded.erase(it);
                ++released;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return released;
}

void AssetDatabase::RegisterLoader(const Reflect::TypeInfo& type, Loader loader)
{
    loaders[&type] = std::move(loader);
}

std::shared_ptr<void> AssetDatabase::Load(const Reflect::TypeInfo& type, const std::string& path)
{
    auto it = loaded.find(path);
    if (it != loaded.end()) {
        // An entry loaded as a derived type satisfies a request for its base, but not the other
        // way round.
        if (!it->second.type->IsA(type))
            throw Reflect::LoadError(
                path, "",
                fmt::format("expected a {} asset, but it was loaded as {}", type.name, it->second.type->name));
        return it->second.object;
    }
    if (type.kind == Reflect::Kind::Record && IsResource(type))
        return LoadResource(type, path);
    if (!type.create)
        throw Reflect::LoadError(path, "", fmt::format("{} can't be loaded as an asset", type.name));
    const std::string text = ReadText(path);
    std::shared_ptr<void> object(type.create(), type.destroy);
    // Known before it is read, so that a file naming itself (or a ring of files) finds it.
    loaded[path] = {&type, object};
    try {
        Reflect::ReadJsonText(type, object.get(), text, {path, this, nullptr});
    } catch (...) {
        // The entry was made before reading, so it must go on failure; a later Load would
        // otherwise return the half-read object.
        loaded.erase(path);
        throw;
    }
    return object;
}

std::shared_ptr<void> AssetDatabase::Resolve(const Reflect::TypeInfo& type, const std::string& path,
                                             const std::string& fromFile, const std::string& fieldPath)
{
    // Checked here as well as in Load so that the error names the file and field holding the
    // reference, not just the missing target.
    if (!Exists(path))
        throw Reflect::LoadError(fromFile, fieldPath, fmt::format("the asset '{}' does not exist", path));
    auto it = loaded.find(path);
    if (it != loaded.end() && !it->second.type->IsA(type))
        throw Reflect::LoadError(
            fromFile, fieldPath,
            fmt::format("expected a {} asset, but '{}' was loaded as {}", type.name, path, it->second.type->name));
    return Load(type, path);
}

std::string AssetDatabase::PathOf(const void* asset) const
{
    for (const auto& [path, entry] : loaded)
        if (entry.object.get() == asset)
            return path;
    return {};
}

void AssetDatabase::AddOverride(const std::string& assignment)
{
    const size_t colon = assignment.find(':');
    // The search starts at the colon, so an equals sign in the file name is ignored and the first
    // one after the colon ends the field path. In "config.json:rules.time=30" the colon is at 11
    // and the sign at 22, which gives a field path of 10 characters.
    const size_t equals = assignment.find('=', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || equals == std::string::npos || colon == 0 || equals == colon + 1)
        throw Reflect::LoadError("--set", "", fmt::format("expected FILE:FIELD.PATH=JSON, found '{}'", assignment));
    AddOverride(assignment.substr(0, colon), assignment.substr(colon + 1, equals - colon - 1),
                assignment.substr(equals + 1));
}

void AssetDatabase::AddOverride(const std::string& file, const std::string& fieldPath, const std::string& jsonValue)
{
    overrides[file].push_back({fieldPath, jsonValue});
    // Forgotten so that the next Load reads the file with the override; objects already handed out
    // keep their old values. The file must be spelled as in Load, since both maps use the plain
    // string as key.
    loaded.erase(file);
}

} // namespace Platform

#pragma once
// Loads data assets (JSON files of described records) by path below one folder, each once: a second request for
// the same path gives the same shared object, so assets that name each other in a ring load. Overrides given on
// the command line (--set FILE:FIELD.PATH=JSON) are applied to a file's JSON as it loads.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Reflect/Json.h"

namespace Platform {

class AssetDatabase : public Reflect::AssetResolver
{
public:
    explicit AssetDatabase(std::filesystem::path root = {});
    // Releases every loaded asset (see Release).
    ~AssetDatabase() override;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The game's own database, alive until the process ends; its root is set once by the application (--data).
    static AssetDatabase& Main();

    const std::filesystem::path& Root() const { return root; }
    void SetRoot(std::filesystem::path newRoot);

    // Loads `path` (relative to the root, '/'-separated) as a T. Throws Reflect::LoadError naming the file and field.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(Load(Reflect::TypeOf<T>(), path));
    }
    std::shared_ptr<void> Load(const Reflect::TypeInfo& type, const std::string& path);

    // The text of a file below the root, after its overrides; throws Reflect::LoadError when it can't be read.
    std::string ReadText(const std::string& path) const;
    // Whether a file exists below the root.
    bool Exists(const std::string& path) const;
    // The full path of a file below the root; throws Reflect::LoadError for a path that leaves the root.
    std::filesystem::path FullPath(const std::string& path) const;

    // Sets FIELD.PATH of FILE to a JSON value whenever FILE loads. "FILE:FIELD.PATH=JSON"; throws on bad syntax.
    void AddOverride(const std::string& assignment);
    void AddOverride(const std::string& file, const std::string& fieldPath, const std::string& jsonValue);
    void ClearOverrides() { overrides.clear(); }

    // Reads files of `type` (a Resource) for Load; `fullPath` is on disk, `path` as named. Throws LoadError.
    using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& fullPath, const std::string& path)>;
    void RegisterLoader(const Reflect::TypeInfo& type, Loader loader);

    // Forgets every loaded asset (objects still held elsewhere live on).
    void Clear() { loaded.clear(); }
    // Forgets the loaded assets that nothing outside the database holds any more (and those only they held);
    // returns how many. Assets that hold each other in a ring stay.
    size_t ReleaseUnused();
    // Forgets every loaded asset and first cuts the links between them (their asset fields that name another
    // loaded asset become null), so that assets naming each other in a ring are freed. Objects still held
    // elsewhere live on with those links cut.
    void Release();

    std::shared_ptr<void> Resolve(const Reflect::TypeInfo& type, const std::string& path, const std::string& fromFile,
                                  const std::string& fieldPath) override;
    std::string PathOf(const void* asset) const override;

private:
    struct Entry
    {
        const Reflect::TypeInfo* type;
        std::shared_ptr<void> object;
    };
    struct Override
    {
        std::string fieldPath;
        std::string jsonValue;
    };
    static bool IsResource(const Reflect::TypeInfo& type);
    std::shared_ptr<void> LoadResource(const Reflect::TypeInfo& type, const std::string& path);

    std::filesystem::path root;
    std::map<std::string, Entry> loaded;
    std::map<std::string, std::vector<Override>> overrides;
    std::map<const Reflect::TypeInfo*, Loader> loaders;
};

} // namespace Platform

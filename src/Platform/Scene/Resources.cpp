#include "Platform/Scene/Resources.h"

#include <algorithm>
#include <filesystem>

#include "Platform/Assets/Resource.h"
#include "Platform/Log/Log.h"

namespace Platform {

namespace {

// The folder below the data folder that named resources are read from.
const std::string& Folder()
{
    static const std::string folder = "resources";
    return folder;
}

} // namespace

std::string Resources::PathOf(std::string_view name)
{
    if (name.empty())
        return {};
    AssetDatabase& db = AssetDatabase::Main();
    const std::string stem =
        std::filesystem::path(Folder() + "/" + std::string(name)).lexically_normal().generic_string();
    if (!stem.starts_with(Folder() + "/"))
        return {}; // a name that leaves the resources folder names nothing
    std::filesystem::path dir;
    try {
        dir = db.FullPath(stem).parent_path();
    } catch (const Reflect::LoadError&) {
        return {}; // a name that leaves the data folder names nothing
    }
    const std::string base = std::filesystem::path(stem).filename().string();
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path file = entry.path().filename();
        if (file.stem().string() == base && file.has_extension())
            found.push_back(file.string());
    }
    if (found.empty())
        return {};
    // A data file (.json) first, then the others by name, so the same name gives the same file everywhere.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        const bool aj = a.ends_with(".json");
        const bool bj = b.ends_with(".json");
        return aj != bj ? aj : a < b;
    });
    const std::string parent = std::filesystem::path(stem).parent_path().generic_string();
    return parent + "/" + found.front();
}

std::shared_ptr<void> Resources::Load(const Reflect::TypeInfo& type, std::string_view name)
{
    const std::string path = PathOf(name);
    if (path.empty()) {
        Log::Info("Resources: nothing is named '{}' in {}/", name, Folder());
        return nullptr;
    }
    return AssetDatabase::Main().Load(type, path);
}

size_t Resources::UnloadUnusedAssets()
{
    return AssetDatabase::Main().ReleaseUnused();
}

} // namespace Platform

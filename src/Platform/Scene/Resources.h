#pragma once
// Named resources: assets found by a name below the resources folder of the data folder ("resources/"), without
// their extension: Resources::Load<Template>("stages/Arena") loads "resources/stages/Arena.json". Loaded through
// AssetDatabase::Main(), so a resource is loaded once and shared.
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Reflect/Reflect.h"

namespace Platform {

class Resources
{
public:
    // The asset named `name` as a T, or null when no file has that name (logged at information level only: the
    // callers report what is missing in their own words). A file that exists but is refused throws LoadError.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name)
    {
        return std::static_pointer_cast<T>(Load(Reflect::TypeOf<T>(), name));
    }
    static std::shared_ptr<void> Load(const Reflect::TypeInfo& type, std::string_view name);
    // The path below the data folder of the resource named `name`, or "" when there is none.
    static std::string PathOf(std::string_view name);

    // Forgets loaded assets that nothing else holds any more; returns how many were released.
    static size_t UnloadUnusedAssets();
};

} // namespace Platform

#pragma once
// Base of the assets that are not JSON records: pictures, sounds, clips, models, videos and object templates.
// Fields name them by path like any other asset; the module that can read the file registers a loader for the
// type with AssetDatabase::RegisterLoader. Without one, the file must exist and the object carries only its path
// (enough for the simulation, which never draws or plays).
#include <string>

#include "Platform/Reflect/Reflect.h"

namespace Platform {

struct Resource
{
    Resource() = default;
    Resource(const Resource&) = default;
    Resource& operator=(const Resource&) = default;
    virtual ~Resource() = default;

    std::string path; // as named in the data files, relative to the data folder

    static void Describe(Reflect::Fields<Resource>& f) { f("path", &Resource::path); }
};

} // namespace Platform

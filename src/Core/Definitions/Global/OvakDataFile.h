#pragma once
// Base types of the editor-made data assets. A data asset is loaded once by path and shared by every record that
// names it: copies of records (including the deep copy) share data assets and never copy them.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Reflect/Reflect.h"

namespace Ovak3D {

// Any editor-made data asset: characters, moves, move sets, the configuration, hit-box tracks, baked maps, scripts.
struct DataAsset
{
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;
    virtual ~DataAsset() = default;

    static void Describe(Reflect::Fields<DataAsset>&) {}
};

// The base of the system's own data assets (the configuration, characters, move sets, moves, opponent assets).
class OvakDataFile : public DataAsset
{
public:
    std::string guid; // identity of the asset: moves are told apart by it
    int64_t fileId = 0;
    std::string version;

    const std::string& id() const { return guid; }
    int64_t fId() const { return fileId; }

    // Raised with the data file before it is written; handlers are plain functions, so they compare and remove.
    using SerializeHandler = void (*)(const OvakDataFile&);
    static inline std::vector<SerializeHandler> OnSerialize;

    // Raises OnSerialize(this) when it has subscribers.
    virtual void OnBeforeSerialize() const;
    // Called after the data file was read back (the deep copy through the serializer); does nothing here.
    virtual void OnAfterDeserialize() {}

    static void Describe(Reflect::Fields<OvakDataFile>& f);
};

} // namespace Ovak3D

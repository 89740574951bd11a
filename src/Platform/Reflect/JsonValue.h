#pragma once
// The same as Json.h, over an nlohmann::json value already parsed. Include only where a file holds more than one
// described value (scenes, templates); nlohmann/json is slow to compile.
#include <nlohmann/json.hpp>

#include "Platform/Reflect/Json.h"

namespace Reflect {

// Reads `json` into `value`; `path` is the field path so far, for errors ("" at the top).
void ReadJson(const TypeInfo& type, void* value, const nlohmann::json& json, const ReadContext& context,
              const std::string& path = {});

nlohmann::json WriteJson(const TypeInfo& type, const void* value, bool skipDefaults = true,
                         const AssetResolver* assets = nullptr);

// Sets the value at `path` ("a.b[2].c") of a parsed document, creating objects on the way. Throws LoadError
// (with `file`) when the path runs through a value that is neither an object nor an array of that size.
void ApplyOverride(nlohmann::json& document, std::string_view path, const nlohmann::json& value,
                   const std::string& file);

} // namespace Reflect

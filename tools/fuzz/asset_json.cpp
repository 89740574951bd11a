// Asset text as a damaged or hand-edited data folder may hold it: reading the game's configuration and a fighter
// from any text either succeeds or raises a LoadError naming the file; nothing else escapes.
#include <cstdint>
#include <string_view>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Registration.h"
#include "Platform/Reflect/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = (Ovak3D::RegisterCoreTypes(), true);
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reflect::ReadContext context{"fuzzed.json"};
    try {
        Ovak3D::GlobalInfo config;
        Reflect::ReadJsonText(config, text, context);
        (void)Reflect::WriteJsonText(config);
    } catch (const Reflect::LoadError&) {
    }
    try {
        Ovak3D::CharacterInfo character;
        Reflect::ReadJsonText(character, text, context);
    } catch (const Reflect::LoadError&) {
    }
    return 0;
}

// Version texts as the remote configuration and the installation give them: two texts (split at the first line
// break) are parsed and compared; a text either parses or is refused, and of two versions at most one is lower.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Platform/Scene/Object.h"
#include "Services/AppVersionChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static AppVersionChecker* checker =
        &Platform::SceneObject::Create("version checker").AddComponent<AppVersionChecker>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find('\n');
    const std::string a(text.substr(0, cut));
    const std::string b(cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1));
    const bool lower = checker->IsVersionLower(a, b);
    const bool higher = checker->IsVersionLower(b, a);
    if (lower && higher)
        std::abort();
    if ((lower || higher) && (!AppVersionChecker::ParseVersion(a) || !AppVersionChecker::ParseVersion(b)))
        std::abort();
    return 0;
}

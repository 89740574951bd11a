/*
 * Keeps a single registration in a function-local static, created on first use, and returns it
 * only for an exact match of the class name.
 */
#include "Core/Input/KeyRemappingAddon.h"

namespace Ovak3D {

namespace {
std::shared_ptr<KeyRemappingAddon>& Registered()
{
    static std::shared_ptr<KeyRemappingAddon> addon;
    return addon;
}
} // namespace

std::shared_ptr<KeyRemappingAddon> KeyRemappingAddon::Find(std::string_view className)
{
    return className == ClassName ? Registered() : nullptr;
}

void KeyRemappingAddon::Register(std::shared_ptr<KeyRemappingAddon> addon)
{
    Registered() = std::move(addon);
}

} // namespace Ovak3D

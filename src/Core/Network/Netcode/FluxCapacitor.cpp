#include "Core/Network/Netcode/FluxCapacitor.h"

#include <stdexcept>
#include <string>

namespace Ovak3D {

namespace {
[[noreturn]] void NoNetwork(const char* what)
{
    throw std::logic_error(std::string("FluxCapacitor::") + what + ": network play needs a network add-on");
}
} // namespace

void FluxCapacitor::DoFixedUpdate()
{
    NoNetwork("DoFixedUpdate");
}

void FluxCapacitor::ReadInputs(int32_t, bool)
{
    NoNetwork("ReadInputs");
}

void FluxCapacitor::ClearBuffer(int64_t)
{
    NoNetwork("ClearBuffer");
}

void FluxCapacitor::TakeNetworkFrame(int64_t, GameStepInputs&)
{
    NoNetwork("TakeNetworkFrame");
}

} // namespace Ovak3D

#pragma once
// The machine's side of the application services: opening a web page in the user's browser (SDL asks the system's
// opener directly, with no shell in between) and telling whether a network interface is up.
#include "Platform/Services/Application.h"

namespace Devices {

class SdlUrlOpener : public Platform::UrlOpener
{
public:
    bool Open(const std::string& url) override;
};

// Reachable through the local network when an interface other than loopback is up, running and has an address.
class InterfaceReachability : public Platform::ReachabilityProbe
{
public:
    Platform::NetworkReachability Probe() override;
};

} // namespace Devices

/*
 * Hands web addresses to the system's opener through SDL and derives reachability from the
 * operating system's list of network interfaces, keeping no state between calls.
 */
#include "Devices/Input/DesktopServices.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "Platform/Log/Log.h"

namespace Devices {

bool SdlUrlOpener::Open(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Info("The browser could not be asked to open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

Platform::NetworkReachability InterfaceReachability::Probe()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return Platform::NetworkReachability::NotReachable;
    bool up = false;
    // The walk ends at the first interface that qualifies. The family test passes over link-layer
    // entries, so an interface without an IPv4 or IPv6 address doesn't count.
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    ::freeifaddrs(list);
    return up ? Platform::NetworkReachability::ReachableViaLocalAreaNetwork
              : Platform::NetworkReachability::NotReachable;
}

} // namespace Devices

/*
 * Holds the one advertising service in use and builds a HouseAdvertising on the first Current call
 * when none is installed. Install destroys the previous service, so references from an earlier
 * Current call end there.
 */
#include "Platform/Online/Advertising.h"

#include "Platform/Online/HouseAdvertising.h"

namespace Platform::Online {

namespace {
std::unique_ptr<AdvertisingService>& Installed()
{
    static std::unique_ptr<AdvertisingService> service;
    return service;
}
} // namespace

AdvertisingService& AdvertisingService::Current()
{
    std::unique_ptr<AdvertisingService>& service = Installed();
    if (!service)
        service = std::make_unique<HouseAdvertising>();
    return *service;
}

void AdvertisingService::Install(std::unique_ptr<AdvertisingService> service)
{
    Installed() = service ? std::move(service) : std::make_unique<HouseAdvertising>();
}

} // namespace Platform::Online

/*
 * Keeps one non-owning pointer to the facade in use; a dying facade clears it only if still
 * registered.
 */
#include "Ads/AdvertisingFacade.h"

namespace Ads {

namespace {
AdvertisingFacade* current = nullptr;
}

AdvertisingFacade::~AdvertisingFacade()
{
    if (current == this)
        current = nullptr;
}

AdvertisingFacade* AdvertisingFacade::Current()
{
    return current;
}

void AdvertisingFacade::SetCurrent(AdvertisingFacade* facade)
{
    current = facade;
}

} // namespace Ads

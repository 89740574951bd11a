/*
 * Hands menu events to the callback that FirebaseInitializer's Awake sets; from then on the log
 * line here is not written, even for refused events.
 */
#include "UI_Templates/Analytics.h"

#include "Platform/Log/Log.h"
#include "Scripts/CustomCharacterSelection.h"

namespace Analytics {

void LogEvent(const std::string& name, const std::string& parameter, const std::string& value)
{
    if (CustomCharacterSelection::analyticsEvent) {
        CustomCharacterSelection::analyticsEvent(name, parameter, value);
        return;
    }
    Log::Info("analytics event {} {}={}", name, parameter, value);
}

} // namespace Analytics

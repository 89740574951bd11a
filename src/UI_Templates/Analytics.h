#pragma once
// Analytics events of the menus: sent through the services' event sink when one is installed, else only logged.
#include <string>

namespace Analytics {

void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

} // namespace Analytics

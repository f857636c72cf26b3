#pragma once

#include <string>

namespace daycare {

// Analytics go to the trace alone: nothing about a child leaves the machine.
void logScreenView(const std::string& screen);
void logEvent(const std::string& event);

}  // namespace daycare

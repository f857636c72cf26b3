/*
 * Passes screen views and events to the director's trace, under separate kinds so that they can be
 * told apart.
 */
#include "bridge/analytics.h"

#include "engine/director.h"

namespace daycare {

void logScreenView(const std::string& screen) { director().trace().record(Trace::Kind::kScreen, screen); }

void logEvent(const std::string& event) { director().trace().record(Trace::Kind::kEvent, event); }

}  // namespace daycare

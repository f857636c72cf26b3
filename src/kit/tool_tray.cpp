/*
 * Moves a tray between places measured from its home, and brings single tools onto it or resets
 * them.
 */
#include "kit/tool_tray.h"

#include "kit/conventions.h"
#include "kit/motions.h"

namespace daycare {

ToolTray::ToolTray(Point home, Point entryOffset, int z, const std::string& picture)
    : Sprite(picture), home_(home) {
  arrange(home + entryOffset, {.z = z});
}

Action ToolTray::enter() const { return slideIn(0.5, home_); }

Action ToolTray::leave(Point offset) const { return slideOut(0.5, home_ + offset); }

void ToolTray::present(Node& tool, Point place, double after, Callback arm) {
  // The hop never ends, so `arm` has to come before it in the sequence.
  tool.run(delay(after), slideIn(0.5, place), std::move(arm), hopInPlace(place));
}

void ToolTray::putBack(Node& tool, Point place) {
  // Stopped first, or the hop would move the tool off its place again.
  tool.stopActions();
  tool.setPosition(place);
  tool.setTag(kIdle);
  tool.show();
}

}  // namespace daycare

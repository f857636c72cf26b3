#pragma once

#include "shell/buttons.h"

namespace daycare {

// The activity strip: a row of thumbnails, the least played first, along the bottom of the screen. It goes
// into a layer that holds the design area.
class PopupLevel : public Layer {
 public:
  // The host hears of a tap at once, so that it starts nothing else in the half second until the switch.
  explicit PopupLevel(Callback onChosen);

  // For a host that is on its way out.
  void ignoreTaps() { lock_.engage(2); }

 private:
  TapLock& lock_ = add<TapLock>();
};

}  // namespace daycare

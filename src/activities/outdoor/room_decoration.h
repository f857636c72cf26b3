#pragma once

#include "activities/outdoor/room.h"
#include "kit/category_panel.h"

namespace daycare {

// The child chooses a wallpaper, a bed, a mobile, a lamp, a mirror and a rug for the clean room.
class RoomDecoration {
 public:
  // `onLeaving` comes as the panels slide away, `onDone` half a second later.
  RoomDecoration(ActivityScene& scene, const Room& room, Callback onLeaving, Callback onDone);

  void start() { panel_.slideIn(); }

 private:
  void sendFlying(const CategoryPanel::Choice& choice);
  void apply(const CategoryPanel::Choice& choice) const;

  const Room& room_;
  CategoryPanel panel_;
};

}  // namespace daycare

#pragma once

#include "activities/dress/skin_spots.h"
#include "kit/activity_scene.h"
#include "kit/figure/figure_parts.h"
#include "kit/tool_tray.h"

namespace daycare {

// The tray with the cream and the powder, and the spots on the girl that they are for.
class SkinCare {
 public:
  // `onTreated` runs when the last spot has its cream, and again when the last has its powder.
  SkinCare(ActivityScene& scene, const FigureParts& girl, Callback onTreated);

  void bringCream();
  void bringPowder();
  void heal() const;
  void clearAway(Callback then);

 private:
  using Treatment = void (SkinCare::*)(int index);

  void offer(Sprite& icon, DragProxy& tool, const SkinSpots& spots, Point tip, Treatment treat);
  void Tool1Action(int index);
  void putJarAway();
  void offerPowder();
  void Tool2Action(int index);
  void putPowderDown();

  ActivityScene& scene_;
  Callback onTreated_;
  SkinPatch body_;
  SkinPatch face_;
  SkinPatch rightHand_;
  SkinPatch leftUpperArm_;
  SkinSpots injurySpots_;
  SkinSpots creamSpots_;
  ToolTray& tray_;
  Sprite& jarIcon_;
  Sprite& powderIcon_;
  DragProxy& jar_;
  Sprite& scoop_;
  DragProxy& powder_;
  Sprite& shaker_;
  int spotCount_ = 0;  // finished with the tool at hand
};

}  // namespace daycare

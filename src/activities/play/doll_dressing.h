#pragma once

#include <functional>
#include <vector>

#include "activities/play/doll.h"
#include "kit/hub.h"

namespace daycare {

// Each of four buttons puts the next item of its category on the doll. She is done once all have been used.
class DollDressing : public MiniGamePopup {
 public:
  using HandOver = std::function<void(const Doll&)>;

  DollDressing(ActivityScene& room, HandOver onDressed);

 private:
  struct Button {
    Doll::Category category;
    Sprite& face;
    Sprite& tick;
    Point sparkleAt;
  };

  void addButton(Doll::Category category, Point at, Point sparkleAt);
  void enter() override;
  void offerButtons();
  void press(const Button& button);
  void changeItem(const Button& button);
  void popTick(Sprite& tick);
  void offerDoneButton();
  void finish();

  HandOver onDressed_;
  bool DollPopupShown = true;  // until the doll is handed over, a second before the popup shuts
  Sprite& backdrop_ = addSprite("ShapePopupBg.png", {320, 605});
  Sprite& doneButton_ = addSprite("SettingRightBtn.png", fromBottom(565, 252), {.hidden = true});
  Doll& doll_ = add<Doll>(Point{300, 580});
  ParticleSystem& dollSparkles_ = addParticles("DollDressPartical.plist", {}, {.z = 1});
  Sprite& bar_ = addSprite("DollPopupThumb.png", {320, -600}, {.hidden = true});
  ParticleSystem& tickSparkles_ = bar_.addParticles("RigthBackPartical.plist", {}, {.z = 1});
  std::vector<Button> buttons_;
};

}  // namespace daycare

#include "activities/dress/dress_up.h"

namespace daycare {

DressupView::DressupView()
    : FigureScene({.backdrop = "DressupViewBG.png"}),
      girl_(furnishRoom()),
      wardrobe_(*this, girl_, [this] { finish(); }),
      skinCare_(*this, girl_.parts(), [this] { OpenClock(); }),
      CareStep({[this] { skinCare_.bringCream(); }, [this] { skinCare_.bringPowder(); },
                [this] { skinCare_.clearAway([this] { wardrobe_.open(); }); }}) {
  lockNode().run(delay(1), [this] { CareStep.ToolEffect(); });
  CharcterAnimation();
  girl_.startBabbling();
}

// Answers the girl, who sits in front of it all.
BabyFigure& DressupView::furnishRoom() {
  constexpr Point kLamp{75, 596};
  Layer& room = figureLayer();
  room.addSprite("DressupViewCarpet.png", {278, 240});
  room.addSprite("DressupViewBGLamp.png", kLamp, {.hidden = true})
      .run(forever(delay(1), blink(1, 2), vanish(), delay(2)));
  room.addSprite("DressupViewBGLamp.png", kLamp);
  return addGirl({.at = {276, 356}, .face = kFaceInFront, .glanceResumes = AtGate::kAfter});
}

// The cream or the powder needs time to work.
void DressupView::OpenClock() {
  const auto goOn = [this] {
    CareStep.next();
    panel().ShowSettingPanel();
    playSound("sound_4.mp3");
    girl_.celebrate();
  };
  girl_.resumeGlance();
  // Nothing is on offer meanwhile, but her eyes still follow the finger.
  clock_.OpenClock({.shutsGate = false, .opened = [this] { skinCare_.heal(); }, .continuation = goOn});
}

void DressupView::finish() {
  girl_.celebrate();
  CompletionCall();
}

}  // namespace daycare

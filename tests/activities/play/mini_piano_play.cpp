#include "support/play_through.h"

namespace daycare {
namespace {

void play(Child& child) {
  if (const auto done = child.sees("SettingRightBtn.png")) {
    child.step("done");
    return child.tap(child.middle(*done));
  }
  if (const auto hint = child.hint()) {
    child.step(hint->from.y < 370 ? "the hand shows a key" : "the hand shows a tune");
    return child.followHint();
  }
  if (child.activity()->hand().hint()) return;  // it is about to show
  // The hand rests during a tune, and sometimes has nothing to suggest. Any key brings it back.
  if (const auto key = child.sees("PianoViewMainBtn_*")) {
    child.wait(0.7);
    if (!child.sound().music().empty()) child.step("a tune plays");
    child.tap(child.middle(*key));
    child.wait(0.3);
  }
}

const PlayThrough kMiniPiano("PianoView", play);

}  // namespace
}  // namespace daycare

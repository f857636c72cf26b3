#pragma once

#include "activities/play/instrument_panel.h"
#include "activities/play/volume_knob.h"

namespace daycare {

// Eight white keys and five black, four tunes, a volume knob and a turning CD.
class Piano : public InstrumentPanel {
 public:
  explicit Piano(const Stage& stage);

  void opened() override;
  void closed() override;
  void fingerDown(const Touch& touch) override;
  void fingerMoved(const Touch& touch) override;
  void fingerGone() override;

 private:
  void NoteBurst() override;

  Sprite* disc_;
  VolumeKnob* knob_;
};

class DrumKit : public InstrumentPanel {
 public:
  explicit DrumKit(const Stage& stage);
};

class Xylophone : public InstrumentPanel {
 public:
  explicit Xylophone(const Stage& stage);
};

// Five keys and two tunes.
class Saxophone : public InstrumentPanel {
 public:
  explicit Saxophone(const Stage& stage);

 private:
  void NoteBurst() override;
};

}  // namespace daycare

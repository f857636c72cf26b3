#pragma once

#include <string>

#include "engine/engine.h"
#include "kit/conventions.h"
#include "kit/drag.h"
#include "kit/gestures.h"
#include "kit/hint_hand.h"
#include "kit/markers.h"
#include "kit/motions.h"
#include "shell/screen_fit.h"
#include "shell/setting_panel.h"

namespace daycare {

// The frame of every activity: the panel, two layers, the hand, the arrow and the sparkles, and the gate that
// touches pass on their way to whatever the activity offers.
class ActivityScene : public Scene {
 public:
  struct Frame {
    std::string backdrop;
    int burstGlobalZ = 5;
    std::string probePicture = HitProbe::kPicture;
    int burstKinds = 3;
  };

  explicit ActivityScene(const Frame& frame);

  SettingPanel& panel() { return panel_; }
  Layer& figureLayer() { return figureLayer_; }  // the backdrop, the furniture and the girl
  Layer& uiLayer() { return uiLayer_; }          // tools, trays, hints and sparkles
  Sprite& backdrop() { return backdrop_; }
  HintHand& hand() { return hand_; }
  TargetArrow& arrow() { return arrow_; }
  HitProbe& probe() { return probe_; }
  DragProxy& proxy() { return proxy_; }
  // A further layer that holds the design area.
  Layer& addLayer(const Look& look = {}) { return add<Layer>(layerOffset(), look); }
  // The finger in the design area.
  Point layerPoint(const Touch& touch) const { return uiLayer_.toLocal(touch.location); }

  // --- What the child may do.
  Gestures& gestures() { return gestures_; }
  Dragging& drag() { return drag_; }
  // One touch on the item: it becomes idle, the hand is parked, and `onTouched` runs. Where the item lies
  // under a shown button of the panel, a touch there is the button's alone.
  void offerTap(Node& item, Callback onTouched, int tag = kArmed);
  bool onPanelButton(const Touch& touch) const { return panel_.covers(touch); }

  // --- The gate. Touches are ignored while the lock node runs any action, the quit dialog is open or the
  // scene is busy.
  Node& lockNode() { return backdrop_; }
  void InputLock(double seconds) { lockNode().run(delay(seconds)); }
  void setBusy(bool busy) { busy_ = busy; }
  bool takesTouches() const;

  // The listener form of the lock: the touch under way is cut off, and a newer lock replaces an older one.
  enum class Deaf { kThisScene, kEverything };
  void setToucheOff(double seconds, Deaf who = Deaf::kThisScene);

  // --- Rewards.
  void sparkle(Point at) { bursts_.ToolParticalStart(at); }
  // The end of most steps: the panel is back, sparkles fly and a chime sounds.
  void reward(Point at, const std::string& chime = "sound_4.mp3");
  void CompletionCall();

 protected:
  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void update(double seconds) override;

 private:
  void setTouche();

  SettingPanel& panel_;
  Layer& figureLayer_;
  Layer& uiLayer_;
  Sprite& backdrop_;
  TargetArrow& arrow_;
  HintHand& hand_;
  DragProxy& proxy_;
  HitProbe& probe_;
  SparkleBurst bursts_;
  Gestures gestures_;
  Dragging drag_{*this};
  bool busy_ = false;
  bool orphaned_ = false;  // the gesture under way belongs to an earlier finger
};

}  // namespace daycare

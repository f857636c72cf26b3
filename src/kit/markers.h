#pragma once

#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/sprite.h"
#include "kit/conventions.h"

namespace daycare {

// The bobbing arrow over the place where the held item belongs. It bobs up from that place and back.
class TargetArrow : public Sprite {
 public:
  static constexpr double kBob = 30;

  TargetArrow();
  // The bob goes on where it was, so that it still starts from the new place.
  void pointAt(Point target);
  Point target() const { return target_; }
  // All that the arrow covers while it bobs, in its parent's space. A drop is judged against this, so that it
  // does not hang on the moment of the bob at which the finger arrives.
  Rect reach() const;

 private:
  Point target_ = OffscreenPoint;
};

// Stands, unseen, for the finger or a tool's tip: its box is the tolerance of every contact.
class HitProbe : public Sprite {
 public:
  static constexpr const char* kPicture = "SurgeryMainScreenSoundOFF.png";

  explicit HitProbe(const std::string& picture = kPicture);

  // Goes to the finger, plus an offset in its parent's space.
  void follow(const Touch& touch, Point offset = {});
  // The target may lie anywhere in the scene.
  bool meets(const Node& target) const;
  bool meets(const TargetArrow& arrow) const;
  void park() { setPosition(OffscreenPoint); }

 private:
  bool meets(const Node* space, Rect box) const;
};

// Carries a tool's look under the finger while the tool itself is hidden.
class DragProxy : public Sprite {
 public:
  explicit DragProxy(const std::string& picture = {});
  void park() { setPosition(OffscreenPoint); }
};

// A grey copy of the held piece at its slot. Any sprite can be one.
struct DropGuide {
  static constexpr Color kGrey{150, 150, 150};

  static void showAt(Sprite& guide, Point slot, bool pulses = true);
  // Stops the pulse and gives the sprite its colour and size back.
  static void clear(Sprite& guide);
};

// One of a few kinds of sparkles, drawn at random.
class SparkleBurst {
 public:
  SparkleBurst(Node& parent, int globalZ, int kinds = 3);
  void ToolParticalStart(Point at);

 private:
  std::vector<ParticleSystem*> bursts_;
};

}  // namespace daycare

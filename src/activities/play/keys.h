#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/activity_scene.h"

namespace daycare {

// The number, from 1, of the sprite under the finger. Where boxes overlap, the nearest middle wins.
std::optional<int> numberUnder(const std::vector<Sprite*>& sprites, const Touch& touch);

// A row of things that each sound one note: keys, bars or drums. They are numbered from 1.
class Keys {
 public:
  struct Kind {
    std::string picture;         // %d is the key's number
    std::string pressedPicture;  // none if it looks the same when pressed
    std::string sound;
    double tapHold;  // how long it stays down
    double slideHold = 0;
    double slideLock = 0;  // touches are ignored for so long after a finger has slid onto it
    Callback onDown = [] {};
    Callback onUp = [] {};
  };

  struct Place {
    Point rest;
    std::optional<Point> pressed;  // a key without one shrinks instead
    double rotation = 0;
  };

  static std::vector<Place> inRow(double y, const std::vector<double>& xs);

  Keys(ActivityScene& scene, Node& parent, Kind kind, std::vector<Place> places);
  Keys(const Keys&) = delete;
  Keys& operator=(const Keys&) = delete;

  const std::vector<Sprite*>& sprites() const { return sprites_; }
  Sprite& key(int number) const { return *sprites_[number - 1]; }
  Node& frame() const { return *key(1).parent(); }
  std::optional<int> under(const Touch& touch) const { return numberUnder(sprites_, touch); }

  // Decodes the notes, one every other frame, so that none is late for its first tap.
  Action preloading() const;
  // A tap cuts off whatever sounds; a slide lets it ring on.
  void tap(int number);
  void slideOnto(int number);
  // The keys go down by themselves, silently, until they are put to rest.
  void BtnEffect();
  void rest();

 private:
  void play(int number, double hold);
  Action dip(int number, double hold);
  Action flash(int number) const;
  void showPressed(int number, bool pressed);

  ActivityScene& scene_;
  Kind kind_;
  std::vector<Place> places_;
  std::vector<Sprite*> sprites_;
};

// One finger's way over the keys, from the key that it came down on.
class Slide {
 public:
  // The tag of `throttle` spaces out the floating notes.
  Slide(const Keys& row, int firstKey, Node& throttle, double secondsBetweenBursts)
      : firstRow_(row), SlideKey(firstKey), throttle_(throttle), burstGap_(secondsBetweenBursts) {}

  // Plays the first key near the finger other than the one played last, and answers whether there was one.
  bool moveOver(Keys& keys, const Touch& touch);
  int key() const { return SlideKey; }
  // Whether floating notes are due; a yes starts the wait for the next.
  bool takeBurst();
  // The finger has gone, and the next slide need not wait for its notes.
  void end() { throttle_.setTag(kIdle); }

 private:
  const Keys& firstRow_;
  int SlideKey;
  Node& throttle_;
  double burstGap_;
  bool sliding_ = false;
};

}  // namespace daycare

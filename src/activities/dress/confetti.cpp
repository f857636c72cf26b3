#include "activities/dress/confetti.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "kit/conventions.h"
#include "shell/screen_fit.h"

namespace daycare {
namespace {

struct Flight {
  Point start;
  Point target;
};

using BigFlights = std::array<Flight, 4>;
constexpr BigFlights kBigFromLeft{
    {{{94, 433}, {123, 666}}, {{160, 394}, {225, 483}}, {{185, 345}, {363, 565}}, {{272, 354}, {362, 432}}}};
constexpr BigFlights kBigFromRight{
    {{{547, 430}, {544, 678}}, {{493, 382}, {425, 503}}, {{475, 340}, {318, 517}}, {{384, 357}, {309, 391}}}};

// Where each popper fires from, from its own edge of the screen.
constexpr double kLeftPopperX = 65;
constexpr double kRightPopperX = 588;

constexpr int kStars = 50;
constexpr int kPaperBits = 100;

Point somewhereBetween(Point low, Point high) {
  Random& random = director().random();
  return {std::lerp(low.x, high.x, random.fraction()), std::lerp(low.y, high.y, random.fraction())};
}

Action flutterDown(double seconds, double degrees, double drop) {
  return sequence(together(rotateTo(seconds, degrees), moveBy(seconds, {0, -drop})), removeSelf());
}

// A turn to 720 degrees from upright, or from a whole turn, goes the shorter way round, as the engine's turns
// do: once.
constexpr double kOnceRound = 360;

// One piece of a flow, which a sky full of them keeps busy: it moves by its own clocks, not by actions.
class FallingPiece final : public Sprite {
 public:
  FallingPiece(const std::string& picture, Point at) : Sprite(picture), from_(at) {
    setPosition(at);
    setUpdating(true);
  }

 protected:
  void update(double seconds) override {
    double spinning = seconds;
    double falling = seconds;
    spin_.advance(spinning);
    fall_.advance(falling);
    setRotation(kOnceRound * spin_.share());
    setPosition(from_ + Point{0, -1500} * fall_.share());
    if (spin_.ended() && fall_.ended()) remove();
  }

 private:
  Point from_;
  Stretch spin_{3};
  Stretch fall_{4};
};

// The stars of one shot, moved by one clock: a hundred and fifty stars with actions of their own would cost
// more to tick than the rest of the party. Each flies out for a second, turning once, then tumbles down for
// three, turning back once.
class StarBurst final : public Node {
 public:
  struct Star {
    std::string picture;
    Point start;
    Point target;
  };

  explicit StarBurst(const std::vector<Star>& stars) {
    for (const Star& star : stars) {
      sprites_.push_back(&addSprite(star.picture, star.start));
      starts_.push_back(star.start);
      ways_.push_back(star.target - star.start);
    }
    setUpdating(true);
  }

 protected:
  void update(double seconds) override {
    const bool flying = !flight_.advance(seconds);
    const bool gone = !flying && fall_.advance(seconds);
    const double share = flying ? flight_.share() : fall_.share();
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
      const Point flown = starts_[i] + ways_[i] * (flying ? share : 1.0);
      sprites_[i]->setPosition(flying ? flown : flown + Point{0, -1000} * share);
      sprites_[i]->setRotation((flying ? kOnceRound : -kOnceRound) * share);
    }
    if (gone) remove();
  }

 private:
  std::vector<Sprite*> sprites_;
  std::vector<Point> starts_;
  std::vector<Point> ways_;
  Stretch flight_{1};
  Stretch fall_{3};
};

}  // namespace

void dropConfetti(Node& layer, ConfettiSet set) {
  const std::string picture =
      numbered("ConficParticalFlow_%d_%d.png", set.number, randomInt(1, set.pictures));
  layer.add<FallingPiece>(picture, somewhereBetween(fromLeft(0, 1300), fromRight(568, 1300)));
}

ConfettiCannon::ConfettiCannon(Node& layer, Side side)
    : layer_(layer),
      side_(side),
      back_(layer.addSprite("KidPartyConffity_Back.png", waitingPlace(), {.flipX = !onTheLeft()})) {
  // A flip does not move children, and the rope must stay on the popper's tail.
  const Point tail{onTheLeft() ? 6 : back_.size().width - 6, 0};
  back_.addSprite("KidPartyConffity_Rope.png", tail, {.flipX = !onTheLeft()});
  back_.addSprite("KidPartyConffity_Up.png", back_.centre(), {.z = 1});
}

Point ConfettiCannon::atItsCorner(Point place) const {
  return onTheLeft() ? fromBottomLeft(place.x, place.y) : fromBottomRight(place.x, place.y);
}

Point ConfettiCannon::firingPlace() const {
  return atItsCorner({onTheLeft() ? kLeftPopperX : kRightPopperX, 260});
}

Point ConfettiCannon::waitingPlace() const {
  return firingPlace() + (onTheLeft() ? EntryOffset::kLeft : EntryOffset::kRight);
}

void ConfettiCannon::fire(Callback onBurst, Callback onGone) {
  back_.run(
      moveTo(0.5, firingPlace()), sound("Confetti Cannon.mp3"), std::move(onBurst),
      [this] { ConfiParticalRun(); }, delay(2), moveTo(0.5, waitingPlace()), std::move(onGone));
}

void ConfettiCannon::ConfiParticalRun() {
  throwBigPieces();
  throwStars();
}

void ConfettiCannon::throwBigPieces() {
  int number = 0;
  for (const Flight& flight : onTheLeft() ? kBigFromLeft : kBigFromRight) {
    ++number;
    Sprite& piece = layer_.addSprite(numbered("ConficParticalPartBig_%d.png", number),
                                     atItsCorner(flight.start), {.flipX = !onTheLeft() && number > 1});
    piece.run(moveTo(0.5, atItsCorner(flight.target)), flutterDown(2, 720, 400));
  }
}

void ConfettiCannon::throwStars() {
  // Out of the popper's mouth: the right one's band is the left one's, mirrored about its popper.
  const auto atTheMouth = [&](Point onTheLeftPopper) {
    return atItsCorner({onTheLeft() ? onTheLeftPopper.x : kLeftPopperX + kRightPopperX - onTheLeftPopper.x,
                        onTheLeftPopper.y});
  };
  const Point startLow = atTheMouth({90, 298});
  const Point startHigh = atTheMouth({133, 330});
  const Point targetLow = onTheLeft() ? fromBottomLeft(20, 400) : fromLeft(20, 400 + layerOffset().y);
  const Point targetHigh = Point{685, 990} + layerOffset();
  std::vector<StarBurst::Star> stars;
  for (int i = 0; i < kStars + kPaperBits; ++i) {
    const std::string picture =
        numbered("ConficParticalStar_%d.png", i < kStars ? randomInt(1, 10) : randomInt(11, 32));
    const Point start = somewhereBetween(startLow, startHigh);
    stars.push_back({picture, start, somewhereBetween(targetLow, targetHigh)});
  }
  layer_.add<StarBurst>(stars);
}

}  // namespace daycare

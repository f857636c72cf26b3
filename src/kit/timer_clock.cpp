/*
 * Runs one timed wait at a time: OpenClock dims the scene and pops up the clock, scheduled ticks
 * turn the hand, and close resumes the scene and runs the continuation.
 */
#include "kit/timer_clock.h"

#include "kit/activity_scene.h"

namespace daycare {
namespace {

constexpr int kOverThePanel = 100;
constexpr int kDimming = 210;

}  // namespace

void TimerClock::OpenClock(Wait wait) {
  wait_ = std::move(wait);
  scene_.setBusy(wait_.shutsGate);
  scene_.panel().HideSettingPanel();
  // A closed clock is only shrunk to 0, so the previous one is removed here.
  if (clock_ != nullptr) clock_->remove();

  dimmer_ = &scene_.add<ColorLayer>(Color{10, 10, 10}, kDimming);
  dimmer_->setGlobalZ(wait_.dimmerGlobalZ);
  dimmer_->setZ(kOverThePanel);
  dimmer_->setScale(1.2);
  clock_ = &scene_.addLayer({.z = kOverThePanel, .scale = 0});
  clock_->addSprite("Gym_Clock.png", {537, 378});
  hand_ = &clock_->addSprite("Gym_WatchKata1.png", {536, 380}, {.anchor = Point{0.1, 0.1}});
  ticks_ = 0;

  clock_->run(popOpen(), wait_.opened, [this] {
    ticking_ = playSound("clock timer.mp3", Play::kLooping);
    clock_->schedule("UpdateClockTime", 0.05, [this] { UpdateClockTime(); });
  });
}

void TimerClock::UpdateClockTime() {
  // With 180 degrees, ticks 1 to 180 turn the hand, about 9 s, and the next one closes the clock.
  if (ticks_ == wait_.degrees) close();
  hand_->setRotation(++ticks_);
}

void TimerClock::close() {
  audio().stopEffect(ticking_);
  clock_->unschedule("UpdateClockTime");
  scene_.setBusy(false);
  scene_.lockNode().run(delay(0.7), wait_.continuation);
  playSound("pop up Window close.mp3");
  clock_->run(popShut(), wait_.closed);
  // The same 0.3 s that popShut takes, so dimmer and clock vanish together.
  dimmer_->run(delay(0.3), removeSelf());
}

}  // namespace daycare

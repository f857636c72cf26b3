#include "soak/toddler.h"

#include <utility>

#include "support/play_through.h"

namespace daycare {
namespace {

// Unlike the driver's, these let no tick pass.
Input& input() { return director().input(); }
void press(Point at) { input().touchDown(at + layerOffset()); }
void slide(Point to) { input().touchMove(to + layerOffset()); }

bool isButton(const Child::SpriteInfo& sprite) {
  const std::string& file = sprite.file;
  return file.starts_with("SettingItem") || file.starts_with("LS_Levels") || file.find("Btn") != file.npos;
}

}  // namespace

Toddler::Toddler(Child& child, std::uint64_t seed, bool mayLeave)
    : child_(child), random_(seed), touches_(child, ~seed, mayLeave), mayLeave_(mayLeave) {}

int Toddler::act() {
  if (!mayLeave_ && closeOverlay(child_)) return 2;
  // The moments just after a step, and the middle of one, are where things go wrong.
  if (oneIn(5)) oneIn(2) ? playFor(random_.fraction() * 4) : playUntilSomethingSounds();

  switch (random_.between(1, 10)) {
    case 1: return drum();
    case 2: return mayLeave_ || oneIn(3) ? raceTwoButtons() : flick();
    case 3: return holdWhileSomethingHappens();
    case 4:
    case 5: return flick();
    case 6:
    case 7: return pileUp();
    default: return touches_.act();
  }
}

Point Toddler::somewhere() { return oneIn(mayLeave_ ? 8 : 40) ? onAButton() : touches_.somewhereTempting(); }

Point Toddler::onAButton() {
  std::vector<Child::SpriteInfo> buttons = child_.sprites();
  std::erase_if(buttons, std::not_fn(isButton));
  if (buttons.empty()) return touches_.somewhereTempting();
  return child_.middle(buttons[random_.between(0, static_cast<int>(buttons.size()) - 1)]);
}

void Toddler::playFor(double seconds) {
  playUntilTick([this, end = child_.time() + seconds] { return child_.time() >= end; });
}

void Toddler::playUntilSomethingSounds() {
  const std::size_t enough = child_.trace().size() + random_.between(1, 4);
  const double end = child_.time() + 10;
  playUntilTick([&] { return child_.trace().size() >= enough || child_.time() >= end; });
}

// A play-through makes whole moves, so it is thrown out of them between two ticks.
void Toddler::playUntilTick(const std::function<bool()>& stop) {
  struct Distracted {};
  if (child_.activity() == nullptr) return;
  const Callback usual = child_.afterTick;
  child_.afterTick = [&, scene = director().scene(), name = child_.scene()] {
    usual();
    const bool left = director().sceneCount() == 1 && director().scene() != scene && child_.scene() != name;
    if (stop() || left || director().ended()) throw Distracted{};
  };
  try {
    child_.up();
    playUntil(child_, [] { return false; });
  } catch (const Distracted&) {
  }
  child_.afterTick = usual;
}

int Toddler::sendAnything() {
  const int choice = random_.between(1, 20);
  if (choice <= 9) {
    press(somewhere());
  } else if (choice <= 14) {
    slide(somewhere());
  } else if (choice <= 18) {
    input().touchUp();
  } else if (choice == 19 && (mayLeave_ || oneIn(4))) {
    input().keyReleased(Key::kBack);
  } else {
    input().touchCancel();
  }
  return 1;
}

// A whole hand lands, or a slow frame delivers everything at once.
int Toddler::pileUp() {
  int events = 0;
  for (int left = random_.between(2, 7); left > 0; --left) events += sendAnything();
  child_.tick();
  return events;
}

// Two fingers in turn, so that one of them meets the very tick in which a lock opens.
int Toddler::drum() {
  const Point first = somewhere();
  const Point second = oneIn(2) ? first : somewhere();
  const int taps = random_.between(2, 45);
  for (int tap = 0; tap < taps; ++tap) {
    press(tap % 2 == 0 ? first : second);
    input().touchUp();
    child_.tick();
  }
  return 2 * taps;
}

// The second comes while the first is still being squeezed, or in the tick in which it takes effect.
int Toddler::raceTwoButtons() {
  const auto hit = [this](Point at) {
    if (oneIn(5)) return input().keyReleased(Key::kBack);
    press(at);
    input().touchUp();
  };
  hit(oneIn(2) ? onAButton() : somewhere());
  const int ticks = oneIn(2) ? random_.between(0, 60) : 6 * random_.between(0, 6) - random_.between(0, 1);
  child_.wait(ticks * kTickSeconds);
  hit(oneIn(2) ? onAButton() : somewhere());
  child_.tick();
  return 3;
}

// From an item to its target in no time, and perhaps straight on to the next item.
int Toddler::flick() {
  const auto hint = child_.hint();
  child_.down(hint && oneIn(2) ? hint->from : somewhere());
  slide(child_.arrow().value_or(hint ? hint->to : somewhere()));
  oneIn(2) ? input().touchUp() : press(somewhere());
  child_.tick();
  return 3;
}

int Toddler::holdWhileSomethingHappens() {
  if (oneIn(2)) child_.down(somewhere());
  if (oneIn(2)) {
    child_.background();
    sendAnything();
    child_.tick();
    child_.foreground();
  } else {
    child_.wait(random_.fraction() * 3);
  }
  child_.move(somewhere());
  return 3;
}

}  // namespace daycare

// The care activities through the real replay tool, with scripts that never look at the screen.
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/geometry.h"
#include "fixtures/screenshot.h"
#include "programs/command.h"

namespace daycare {
namespace {

using testing::HasSubstr;
using testing::Not;

// Every gesture is followed by a wait that outlasts whatever it sets going.
class Script {
 public:
  Script() { wait(kPause); }

  void wait(double seconds) { lines_ << "wait " << seconds << '\n'; }
  void shot(const std::string& file) { lines_ << "shot " << file << '\n'; }
  const std::ostringstream& lines() const { return lines_; }
  void tap(Point at) { rub(at, {}, 0); }
  // Straight there and let go, with no lingering.
  void drag(Point from, Point to) { rub(from, {to}, 1); }
  // Picks up what is at `from` and goes round the stops.
  void rub(Point from, const std::vector<Point>& stops, int rounds) {
    write("down", from);
    for (int round = 0; round < rounds; ++round) {
      for (const Point to : stops) {
        for (int i = 1; i <= kMoves; ++i) write("move", from + (to - from) * (1.0 * i / kMoves));
        from = to;
      }
    }
    lines_ << "up\n";
    wait(kPause);
  }

  void expectToFinish(const std::string& scene) const {
    const ScratchFolder folder;
    for (const std::string girl : {"1", "2", "3", "4"}) {
      const std::string command = "replay --start " + scene + " --girl " + girl + " --seed " + girl;
      SCOPED_TRACE(command);
      // Each girl finds the arrows at another point of their bob.
      const std::string input =
          "wait 0." + girl + "\nwait 0." + girl + "\n" + lines_.str() + "sprites\nshot end.png\n";
      const Outcome outcome = runIn(folder, command, input);
      EXPECT_EQ(outcome.status, 0) << outcome.errors;
      EXPECT_THAT(outcome.out, HasSubstr("\tsound\tViewComplateSound.mp3\n"));
      EXPECT_THAT(outcome.out, Not(HasSubstr("\tmissing\t")));
      if (girl != "1") continue;

      // The same input gives the same output through the whole activity, to its last sprite and pixel.
      const std::string picture = contentsOf(folder / "end.png");
      const Outcome again = runIn(folder, command, input);
      EXPECT_TRUE(again.out == outcome.out) << "the output differs";
      EXPECT_TRUE(contentsOf(folder / "end.png") == picture) << "the last frame differs";
    }
  }

 private:
  static constexpr int kMoves = 12;
  static constexpr double kPause = 8;

  void write(const char* command, Point at) { lines_ << command << ' ' << at.x << ' ' << at.y << '\n'; }

  std::ostringstream lines_;
};

TEST(CareScripts, PottyByItsHintsAndArrows) {
  Script script;
  script.drag({513, 194}, {333, 439});
  script.rub({263, 477}, {{351, 477}, {263, 477}}, 6);
  script.wait(9);
  script.drag({270, 435}, {145, 215});
  script.drag({333, 439}, {513, 194});
  script.rub({125, 170}, {{301, 431}, {333, 439}}, 12);  // the towel hops, and has no hand
  script.drag({513, 194}, {333, 439});
  script.tap({334, 154});
  script.drag({315, 428}, {315, 528});
  script.drag({490, 765}, {390, 765});
  script.drag({158, 760}, {258, 760});
  script.drag({334, 154}, {320, 480});
  script.expectToFinish("PottyView");
}

void intoTheTub(Script& script) {
  script.drag({334, 397}, {191, 151});
  script.drag({332, 303}, {191, 151});
  script.tap({334, 397});
}

void soapHer(Script& script) { script.rub({480, 138}, {{316, 655}, {322, 442}}, 25); }

TEST(CareScripts, BathByItsHintsAndArrows) {
  Script script;
  intoTheTub(script);
  soapHer(script);
  script.rub({478, 198}, {{278, 551}}, 25);
  script.drag({158, 58}, {178, 337});
  // No hand shows the other toys, nor the towel: they are taken by their middles.
  script.drag({255, 84}, {529, 383});
  script.drag({385, 84}, {238, 251});
  script.drag({515, 84}, {477, 241});
  script.tap({365, 412});
  script.rub({540, 583}, {{316, 655}, {316, 655}, {287, 335}, {287, 335}}, 10);
  script.drag({492, 402}, {329, 388});
  script.drag({492, 402}, {326, 298});
  script.expectToFinish("BathView");
}

// Mud is olive on every skin: red and green alike, both well above blue.
int mudAround(const Screenshot& shot, const Rect& area) {
  int mud = 0;
  for (int x = static_cast<int>(area.left()); x < area.right(); ++x) {
    for (int y = static_cast<int>(area.bottom()); y < area.top(); ++y) {
      const Color pixel = shot.at(x, y);
      const int red = pixel.r;
      const int green = pixel.g;
      const int blue = pixel.b;
      mud += std::abs(red - green) < 12 && red - blue > 35 && green - blue > 35 && red < 180 ? 1 : 0;
    }
  }
  return mud;
}

TEST(CareScripts, FullFoamHidesTheMudOnHerFaceAndBody) {
  const Rect herFaceAndChest{{200, 380}, {260, 330}};  // in the tub
  for (const std::string girl : {"1", "3"}) {
    Script script;
    intoTheTub(script);
    script.shot("muddy.png");
    soapHer(script);
    script.shot("soaped.png");
    const ScratchFolder folder;
    const Outcome outcome = runIn(folder, "replay --start BathView --girl " + girl, script.lines().str());
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_GT(mudAround(Screenshot(folder / "muddy.png"), herFaceAndChest), 500) << "girl " << girl;
    EXPECT_LT(mudAround(Screenshot(folder / "soaped.png"), herFaceAndChest), 10) << "girl " << girl;
  }
}

// The soap dish comes in from the right and stops with all of itself in view, on the tall phone too.
TEST(CareScripts, TheSoapDishStopsWhollyOnTheScreen) {
  constexpr Color kDish{0xb7, 0x9c, 0xf2};
  for (const std::string size : {"640x1136", "1080x2340"}) {
    Script script;
    intoTheTub(script);
    script.shot("soap.png");
    const ScratchFolder folder;
    const Outcome outcome = runIn(folder, "replay --start BathView --size " + size, script.lines().str());
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const Screenshot shot(folder / "soap.png");
    const auto dishIn = [&](int fromX) {
      int dish = 0;
      for (int x = fromX; x < shot.size().width; ++x) {
        for (int y = 0; y < shot.size().height / 4; ++y) dish += shot.at(x, y) == kDish ? 1 : 0;
      }
      return dish;
    };
    EXPECT_GT(dishIn(0), 1000) << size;
    EXPECT_EQ(dishIn(static_cast<int>(shot.size().width) - 8), 0) << size;
  }
}

TEST(CareScripts, BedtimeByItsHintsAndArrows) {
  Script script;
  const auto pullRope = [&] { script.drag({179, 903}, {181, 782}); };
  pullRope();
  script.drag({245, 103}, {355, 461});
  script.drag({240, 160}, {341, 640});
  script.tap({345, 522});
  script.drag({164, 161}, {355, 461});
  script.drag({245, 103}, {355, 461});
  script.drag({123, 180}, {317, 567});  // the pacifier has no hand: from the arrow that later marks its tray
  script.tap({71, 745});
  pullRope();
  script.wait(18);
  pullRope();
  script.tap({71, 745});
  script.drag({389, 535}, {161, 137});
  script.drag({355, 461}, {245, 103});
  script.tap({355, 426});
  script.expectToFinish("SleepingVIew");
}

}  // namespace
}  // namespace daycare

/*
 * Drives the PianoView scene through a scripted child and checks its keys, tunes, hint hand and
 * done button. The fixture starts a fresh child for each of its tests, while the hand test makes
 * its own children because it needs several seeds. Buttons are looked up by picture name when they
 * are tapped, and results are read from sprites, sounds and music. The waits matter, as they
 * decide which tunes and animations have ended.
 */
#include <gmock/gmock.h>

#include <set>

#include "shell/application.h"
#include "support/play_through.h"

namespace daycare {
namespace {

class MiniPiano : public testing::Test {
 protected:
  MiniPiano() { child.wait(0.6); }

  // The trailing wildcard finds a key in either state: key(1) matches PianoViewMainBtn_1.png and
  // the pressed PianoViewMainBtn_1_1.png.
  Child::SpriteInfo key(int number) const { return child.sees(numbered("*MainBtn_%d*", number)).value(); }
  Child::SpriteInfo tune(int number) const { return child.sees(numbered("*MusicBtn_%d*", number)).value(); }
  bool doneButtonShows() const { return child.sees("SettingRightBtn.png").has_value(); }

  void tap(const Child::SpriteInfo& button, double thenWait = 0.55) {
    child.tap(child.middle(button));
    child.wait(thenWait);
  }

  Child child{{.start = "PianoView"}};
};

TEST(MiniPianoHand, PointsOnlyAtWhatIsUntriedAndEveryPointHitsItsButton) {
  std::set<std::pair<float, float>> points;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Child child({.seed = seed, .start = "PianoView"});
    const auto tried = [&] { return child.all("PianoView*Btn_*", kDone).size(); };
    // The loop ends once no hint has come for 66 s, which is how a child runs out of untried
    // buttons.
    while (child.waitUntil([&] { return child.hint().has_value(); }, 66)) {
      const Point point = child.hint()->from;
      const std::size_t before = tried();
      child.followHint();
      ASSERT_EQ(tried(), before + 1) << point.x << ", " << point.y;
      points.emplace(point.x, point.y);
    }
  }
  // Equal points from different seeds collapse in the set, so ten means one steady point for each
  // of the ten buttons.
  EXPECT_EQ(points.size(), 10U);
}

TEST_F(MiniPiano, ASlidePlaysEveryKeyButOnlyTheFirstCountsAsTapped) {
  child.drag(child.middle(key(1)), child.middle(key(5)), 2);
  EXPECT_THAT(child.texts(Trace::Kind::kSound), testing::IsSupersetOf(frames("instru_1_%d.mp3", 1, 5)));
  EXPECT_EQ(child.all("PianoViewMainBtn_*", kDone).size(), 1U);
}

TEST_F(MiniPiano, AKeyCutShortByTheNextGetsItsSizeAndPictureBack) {
  // 0.2 s is short enough to leave the key still pressed, which the two assertions confirm before
  // the second key cuts in.
  tap(key(1), 0.2);
  ASSERT_EQ(key(1).file, "PianoViewMainBtn_1_1.png");
  ASSERT_TRUE(child.sees("PianoViewEye_2_1.png"));
  tap(key(2), 0);
  EXPECT_EQ(key(1).file, "PianoViewMainBtn_1.png");
  EXPECT_EQ(key(1).node->scaleX(), 1);
}

TEST_F(MiniPiano, ANewTuneReplacesTheOldAndAKeyEndsIt) {
  tap(tune(3), 10);
  // Tune 3 lasts a little over 20 s, so its own end would fall about 10 s into this wait. Tune 2
  // still playing after 30 s shows that the old timer no longer acts.
  tap(tune(2), 30);
  EXPECT_EQ(child.sound().music(), "PianoMusic_2.mp3");
  child.wait(0.3);
  EXPECT_EQ(child.sound().music(), "");

  tap(tune(1), 0.8);
  tap(key(1), 2.1);
  EXPECT_EQ(child.sound().music(), "");
  EXPECT_FALSE(
      child.waitUntil([&] { return child.sees("PianoView*_?_1.png") || child.sees("*Partical_?.png"); }, 2));
}

TEST_F(MiniPiano, TheDoneButtonWaitsForTheNextHintAndAfterItNothingAnswersOrBeckons) {
  for (int number = 1; number <= 4; ++number) tap(key(number));
  for (const int number : {1, 2, 4}) tap(tune(number));
  tap(key(1));
  EXPECT_FALSE(doneButtonShows());
  // Tune 3 is kept for last: at 20 s it still runs and holds the button back, and half a second
  // later it is over.
  tap(tune(3), 20);
  EXPECT_FALSE(doneButtonShows());
  child.wait(0.5);
  ASSERT_TRUE(doneButtonShows());

  tap(tune(3));
  tap(child.sees("SettingRightBtn.png").value(), 2);
  tap(key(5));
  EXPECT_FALSE(child.heard("instru_1_5.mp3"));
  EXPECT_EQ(child.all("PianoView*Btn_*", 20).size(), 10U);
  EXPECT_EQ(child.sound().music(), "PianoMusic_3.mp3");
  // 25 s outlasts the tune started above, so the hand would have had time to come back after it.
  EXPECT_FALSE(child.waitUntil([&] { return child.hint() || doneButtonShows(); }, 25));
  EXPECT_EQ(child.count(Trace::Kind::kSound, "ViewComplateSound.mp3"), 1);
}

TEST_F(MiniPiano, IsSilentWithTheSwitchOff) {
  Application::setMusicStatus(false);
  Application::setSoundStatus(false);
  tap(key(1));
  tap(tune(1));
  EXPECT_EQ(child.sound().musicVolume() + child.sound().effectsVolume(), 0);
}

}  // namespace
}  // namespace daycare

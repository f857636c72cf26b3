/*
 * Checks the MusicalView scene: its cards, the four instrument panels, tunes, volume knob and
 * completion fanfare. Tests open a panel through its thumbnail, touch it and then compare the
 * sounds made since the last look, so the order of calls to the note reader matters. The opening
 * and closing helpers wait long enough for a panel to move before the next touch. The last test
 * also covers the mini piano, because both scenes must hold a tune while the activity picker is on
 * top.
 */
#include <gmock/gmock.h>

#include "shell/application.h"
#include "support/play_through.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values are the numbers in the thumbnails' file names, so they start at 1.
enum Instrument { kPiano = 1, kDrums, kXylophone, kSaxophone };

class MusicTime : public testing::Test {
 protected:
  // The child is a member and is therefore built before this body runs, so the wait already acts
  // on the started scene.
  MusicTime() { child.wait(1.6); }

  Point at(const std::string& file) const { return child.middle(child.sees(file).value()); }

  void tap(const std::string& file, double thenWait = 0.25) {
    child.tap(at(file));
    child.wait(thenWait);
  }
  void open(Instrument instrument) { tap(numbered("MusicalThumb_%d.png", instrument), 1.5); }
  void close() { tap("SettingCloseBtn.png", 1.5); }

  // The sounds since the last call, without the girl's voice and the buttons.
  std::vector<std::string> notes() {
    std::vector<std::string> sounds = child.texts(Trace::Kind::kSound);
    // The exchange hands back the old count and stores the new total before anything is erased.
    // With 3 sounds read and 5 recorded, it drops the first 3, keeps 2 and stores 5. This must
    // come before the filter below, because the count refers to the unfiltered list.
    sounds.erase(sounds.begin(), sounds.begin() + std::exchange(soundsRead_, std::ssize(sounds)));
    std::erase_if(sounds,
                  [](const auto& file) { return file.starts_with("Girl") || file == "ButtonTap.mp3"; });
    return sounds;
  }

  // Keeps the finger at the knob's own height, so only x changes.
  void dragKnobTo(double x) { child.drag(at("*VolumeBtn.png"), {x, at("*VolumeBtn.png").y}); }

  Child child{{.start = "MusicalView"}};

 private:
  std::ptrdiff_t soundsRead_ = 0;
};

// The cards lie in front of her feet; above them and between them she is only herself.
TEST_F(MusicTime, ATapOnHerLapOrBetweenTheCardsOpensNothing) {
  for (const Point girl : {Point{200, 480}, Point{420, 470}, Point{312, 400}, Point{312, 200}}) {
    child.tap(girl);
    child.wait(1.5);
    EXPECT_FALSE(child.heard("ButtonTap.mp3")) << girl.x << ", " << girl.y;
  }
  // A real card does make the sound, which gives the silence checked above its meaning.
  open(kSaxophone);
  EXPECT_TRUE(child.heard("ButtonTap.mp3"));
}

TEST_F(MusicTime, ATremblingTapOnTheMiddleOfAKeyPlaysThatKeyAloneAndAtOnce) {
  const struct {
    Instrument instrument;
    int keys;
    const char* picture;
    const char* sound;
  } rows[] = {{kPiano, 8, "MPianoColorKey_%d_*", "piano_%d.mp3"},
              {kPiano, 5, "MPianoBlackKey_%d_*", "BlackKeySound_%d.mp3"},
              {kDrums, 9, "MusicalDrumItem_%d.png", "DrumSound_%d.mp3"},
              {kXylophone, 8, "MusiclXyloBtn_%d.png", "SFX_xylophone_sound%d.mp3"},
              {kSaxophone, 5, "MusicSexoBtn_%d.png", "SFX_Flute_sound%d.mp3"}};
  for (const auto& row : rows) {
    open(row.instrument);
    for (int key = 1; key <= row.keys; ++key) {
      const Point middle = at(numbered(row.picture, key));
      child.down(middle);
      // Read before any move, so the note must come from the touch itself. Reading also marks it
      // as consumed, and the later check sees only what the trembling or the release adds.
      EXPECT_THAT(notes(), ElementsAre(numbered(row.sound, key)));
      // The offset runs 0, 1, 2, 0 and so on, so the finger never strays more than 2 units from
      // the middle.
      for (int moves = 0; moves < 20; ++moves) child.move(middle + Point{moves % 3, 0});
      child.up();
      EXPECT_THAT(notes(), IsEmpty()) << numbered(row.picture, key);
    }
    close();
  }
}

TEST_F(MusicTime, AFingerRestingOnTheBorderOfTwoKeysPlaysThemInTurn) {
  open(kPiano);
  const Point border = at("MPianoColorKey_3_*") + Point{33, -50};
  child.down(border);
  // The touch on the border sounds key 3, one unit to the right sounds key 4, and stepping back
  // sounds key 3 again.
  for (const int tremble : {1, 0}) {
    child.wait(0.15);
    child.move(border + Point{tremble, 0});
  }
  EXPECT_THAT(notes(), ElementsAre("piano_3.mp3", "piano_4.mp3", "piano_3.mp3"));
}

TEST_F(MusicTime, AQuickTapOnABlackKeyLeavesTheWhiteKeysAlive) {
  open(kPiano);
  child.down(at("MPianoBlackKey_1_*"));
  // Touches are blocked while the black key is held. The white key tapped 0.1 s after the release
  // shows that the block is lifted again.
  ASSERT_FALSE(child.mayTouch());
  child.up();
  child.wait(0.1);
  tap("MPianoColorKey_4_*");
  EXPECT_THAT(notes(), ElementsAre("BlackKeySound_1.mp3", "piano_4.mp3"));
}

TEST_F(MusicTime, ASlidePlaysTheKeysItReachesButNoDrums) {
  open(kPiano);
  const Point belowBlackKeys{0, -60};
  child.drag(at("MPianoColorKey_1_*") + belowBlackKeys, at("MPianoColorKey_8_*") + belowBlackKeys, 0.9);
  EXPECT_THAT(notes(), testing::IsSupersetOf(frames("piano_%d.mp3", 1, 8)));
  // Eight keys sound during the slide, yet the sprites are those of two bursts, not of one for
  // each key.
  EXPECT_EQ(child.all("PianoMusicPartical_*").size(), 6U) << "one burst for the tap and one for the slide";
  child.wait(0.2);
  close();

  open(kDrums);
  child.drag(at("MusicalDrumItem_2.png"), at("MusicalDrumItem_4.png"), 1);
  EXPECT_THAT(notes(), ElementsAre("DrumSound_2.mp3"));
}

TEST_F(MusicTime, SaxophoneKeysComeBackToRestAfterAFingerHasLingeredBetweenThem) {
  open(kSaxophone);
  const Point second = at("MusicSexoBtn_2.png");
  const Point third = at("MusicSexoBtn_3.png");
  child.rub(third, (second + third) * 0.5, 120);
  child.wait(0.5);
  // More than five notes prove that the rub really crossed between the keys; without that, the
  // position checks below would show nothing.
  EXPECT_GT(notes().size(), 5U);
  EXPECT_LT(distance(at("MusicSexoBtn_2.png"), second), 0.1);
  EXPECT_LT(distance(at("MusicSexoBtn_3.png"), third), 0.1);
}

TEST_F(MusicTime, ATuneRunsForItsTimeUnlessAnotherTuneOrAKeyEndsIt) {
  open(kPiano);
  tap("MusicalPianoSBtn_4.png", 5);
  EXPECT_EQ(child.sound().music(), "KeyMusic4.mp3");
  EXPECT_FALSE(child.sound().musicLoops());
  // Tune 4 lasts about 12 s and has played for 5, so its own end would fall some 7 s into this
  // wait. Tune 2 must survive that and stop by itself between 18.2 and 18.5 s.
  tap("MusicalPianoSBtn_2.png", 18.2);
  EXPECT_EQ(child.sound().music(), "KeyMusic2.mp3");
  EXPECT_TRUE(child.sees("PianoMusicPartical_*"));
  child.wait(0.3);
  EXPECT_EQ(child.sound().music(), "");

  tap("MusicalPianoSBtn_1.png", 1.1);
  tap("MPianoColorKey_1_*", 2.1);
  EXPECT_EQ(child.sound().music(), "");
  // Watches for two more seconds, since a leftover timer of the ended tune could still press a key
  // or release a burst.
  EXPECT_FALSE(
      child.waitUntil([&] { return child.sees("MPiano*_2.png") || child.sees("*Partical_?.png"); }, 2));
  EXPECT_EQ(child.sees("MusicalPianoSBtn_1.png")->node->scaleX(), 1);
}

TEST_F(MusicTime, TheKnobSetsBothVolumesUntilThePianoIsClosed) {
  open(kPiano);
  const struct {
    // The knob stays between 136 and 212: a finger at 60 or 300 leaves it at an end, while 165
    // lies inside and is followed exactly. Music is half as loud as the effects at the last two
    // stops, but at the left end it keeps 0.001 while the effects reach 0.
    double finger, knob, music, effects;
  } stops[] = {{60, 136, 0.001, 0}, {300, 212, 0.5, 1}, {165, 165, 0.2, 0.4}};
  for (const auto& stop : stops) {
    dragKnobTo(stop.finger);
    EXPECT_NEAR(at("*VolumeBtn.png").x, stop.knob, 0.01);
    EXPECT_NEAR(child.sound().musicVolume(), stop.music, 1e-4);
    EXPECT_NEAR(child.sound().effectsVolume(), stop.effects, 1e-4);
  }
  close();
  // The last stop left 0.2 and 0.4, so these values can only come from closing the panel.
  EXPECT_EQ(child.sound().musicVolume(), 0.5);
  EXPECT_EQ(child.sound().effectsVolume(), 1);
}

TEST_F(MusicTime, LeavingWithThePianoTurnedDownDoesNotMuteTheGame) {
  open(kPiano);
  dragKnobTo(60);
  // Leaves with the panel still open, so the reset that comes with closing it is not what restores
  // the volume here.
  child.back();
  child.wait(1);
  tap("QuitBtn_1.png", 2);
  ASSERT_EQ(child.scene(), "NewLevelScreen");
  EXPECT_GT(child.sound().effectsVolume(), 0);
}

TEST_F(MusicTime, WithTheSwitchOffNothingBringsTheSoundBack) {
  Application::setMusicStatus(false);
  Application::setSoundStatus(false);
  // The check hangs on the tick, so it covers the steps below and not just their end. A failed
  // assertion leaves only this lambda, and the test body runs on.
  child.afterTick = [&] { ASSERT_EQ(child.sound().musicVolume() + child.sound().effectsVolume(), 0); };
  open(kPiano);
  dragKnobTo(200);
  // 200 is within the knob's range, so staying at 136 shows that the drag was ignored.
  EXPECT_EQ(at("*VolumeBtn.png").x, 136);
  EXPECT_EQ(child.sees("*VolumeBtn.png")->opacity, 150);
  tap("MusicalPianoSBtn_1.png");
  close();
}

TEST_F(MusicTime, KeysWithoutAPressedPicturePlayAlongWithATune) {
  open(kSaxophone);
  tap("MusicSexoMusicBtn_1.png", 2);
  EXPECT_THAT(child.texts(Trace::Kind::kMissing), IsEmpty());
}

TEST_F(MusicTime, CompletesOnceWhenAPanelClosesAfterAllFourWerePlayed) {
  const auto fanfares = [&] { return child.count(Trace::Kind::kSound, "ViewComplateSound.mp3"); };
  open(kXylophone);
  close();  // looked at, but not played
  // The piano and the saxophone are played through a tune button only, so a tune must count as
  // playing the instrument.
  for (const auto& [instrument, button] : {std::pair{kPiano, "MusicalPianoSBtn_1.png"},
                                           {kDrums, "MusicalDrumItem_1.png"},
                                           {kSaxophone, "MusicSexoMusicBtn_2.png"}}) {
    open(instrument);
    tap(button);
    close();
  }
  open(kXylophone);
  tap("MusiclXyloBtn_1.png");
  // Waits 1.3 s instead of the usual 1.5 to look just before the fanfare, which then has to come
  // within the next 2 s.
  tap("SettingCloseBtn.png", 1.3);
  EXPECT_EQ(fanfares(), 0);
  child.wait(2);
  EXPECT_EQ(fanfares(), 1);
  // Closing another panel after completion must not bring a second fanfare.
  open(kDrums);
  close();
  child.wait(2);
  EXPECT_EQ(fanfares(), 1);
}

// In music time and on the mini piano alike, a tune waits under the activity picker with its scene: the
// notes that rise with it and the timer that ends it go on where they stopped.
TEST(Tunes, WaitUnderThePickerWithTheirScene) {
  const struct {
    const char* scene;
    std::vector<std::string> taps;  // the last starts the tune
    const char* tune;
    double seconds;
  } rows[] = {{"MusicalView", {"MusicalThumb_1.png", "MusicalPianoSBtn_4.png"}, "KeyMusic4.mp3", 11.94},
              {"PianoView", {"PianoViewMusicBtn_3.png"}, "PianoMusic_3.mp3", 20.35}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.scene);
    Child child({.start = row.scene});
    child.wait(1.6);
    for (const std::string& picture : row.taps) {
      child.tap(child.middle(child.sees(picture).value()));
      child.wait(1.5);
    }
    child.tap(child.middle(child.sees("More_AppBtn_1.png").value()));
    // Together with the 1.5 s already played, this exceeds the length of either tune (21.5 s
    // against 11.94 and 20.35). A timer that ran on under the picker would have ended the music by
    // now.
    child.wait(20);
    ASSERT_EQ(child.scene(), "PlayareaPopupLevel");
    EXPECT_TRUE(child.sound().musicHeld());

    child.tap({55, 975});  // the picker's close button, which takes 0.2 s
    // For the first tune this is 10.44 s, of which the picker takes 0.2 to close. With the 1.5 s
    // before, about 11.74 of its 11.94 s have passed, so it still plays, and the 2.5 s below carry
    // it past its end.
    child.wait(row.seconds - 1.5);
    ASSERT_EQ(child.scene(), row.scene);
    EXPECT_EQ(child.sound().music(), row.tune);
    EXPECT_FALSE(child.sound().musicHeld());
    EXPECT_TRUE(child.sees("PianoMusicPartical_*"));
    child.wait(2.5);
    EXPECT_EQ(child.sound().music(), "");
    EXPECT_FALSE(child.sees("PianoMusicPartical_*"));
  }
}

}  // namespace
}  // namespace daycare

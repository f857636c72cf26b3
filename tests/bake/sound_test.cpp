/*
 * Bakes small sound recipes in a scratch folder and checks the errors, the count of baked sounds
 * and the files that come out. A test writes toys.sounds, and sometimes a score, under
 * assets/sound, then hands the assets folder to bakeAssets with an output folder beside it. The
 * output folder's name matters: a new one forces a bake from nothing, while a repeated one lets
 * the second bake see what the first left.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "bake/bake.h"
#include "bake/files.h"
#include "fixtures/scratch_folder.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundBake : public testing::Test {
 protected:
  SoundBake() { fs::create_directories(sources_); }

  void write(const std::string& name, const std::string& text) { std::ofstream(sources_ / name) << text; }
  void writeScore(const std::string& bars) {
    write("tune.abc", "X:1\nM:2/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 12\n" + bars + "\n");
  }
  Outcome bakeInto(const std::string& folder) { return bakeAssets(root_ / "assets", root_ / folder); }

  // Members are built in this order and each path comes from the one above, so scratch_ has to
  // stay first.
  const daycare::ScratchFolder scratch_;
  const fs::path root_ = scratch_.path();
  const fs::path sources_ = root_ / "assets" / "sound";
};

TEST_F(SoundBake, AFaultNamesItsTableAndSoundAndLeavesNoFile) {
  // In 2/4 with quarter-note units a bar holds two notes; the second bar has three, which is the
  // fault behind the abc2midi row.
  writeScore("C D | E F G | A B |");
  const std::pair<std::string, std::string> faults[] = {
      {"", "has no layer"},
      {"synth 0.1 sine 440\nlouder 3", "unknown keyword 'louder'"},
      {"notes kazoo C", "unknown instrument 'kazoo'"},
      {"synth 0.1 sine 440\nloop 0", "bad number '0'"},
      {"synth 0.1 sine 440\nat 0 soon", "bad number 'soon'"},
      {"level -3\nsynth 0.1 sine 440", "before the first layer"},
      {"each C D\nnotes harp $", "'each'"},
      {"score lost.abc", "lost.abc"},
      {"score tune.abc", "abc2midi"},
      {"synth 0.1 sine 440\nshape wobble 3", "sox failed"},
      {"synth 0.1 sine 440\nnotes harp z4", "layer 2 is silent"},
      {"synth 0.1 sine 440\nfinish vol 0", "the mix is silent"},
      {"synth 0.1 sine 440\nsound Bad.mp3\nsynth 0.1 sine 220", "is also given"},
  };
  for (const auto& [recipe, problem] : faults) {
    SCOPED_TRACE(recipe);
    write("toys.sounds", "sound Bad.mp3\n" + recipe + "\n");
    EXPECT_THAT(bakeInto("out").errors,
                ElementsAre(AllOf(HasSubstr("toys.sounds: Bad.mp3: "), HasSubstr(problem))));
    // In the last recipe the first Bad.mp3 is complete and the second sound of that name is the
    // fault, so here the file must exist.
    EXPECT_EQ(fs::exists(root_ / "out/Bad.mp3"), problem == "is also given");
  }
}

TEST_F(SoundBake, EveryKindOfLayerGivesTheSameBytesEachTime) {
  write("toys.sounds",
        "sound Tom & Tim's; $HOME.mp3\n"
        "notes snare c\nnotes harp CE\nsay Hello\nsynth 0.05 pinknoise\nscatter 5 0.5\nfinish reverb\n");
  ASSERT_THAT(bakeInto("first").errors, IsEmpty());
  ASSERT_THAT(bakeInto("second").errors, IsEmpty());
  const std::string name = "Tom & Tim's; $HOME.mp3";
  EXPECT_TRUE(readFile(root_ / "first" / name) == readFile(root_ / "second" / name));
}

TEST_F(SoundBake, AnEditedScoreRemakesItsSoundAlone) {
  write("toys.sounds", "sound Tune.mp3\nscore tune.abc\nsound Beep.mp3\nsynth 0.1 sine 440\n");
  writeScore("C D |");
  ASSERT_THAT(bakeInto("out").errors, IsEmpty());
  const std::string before = readFile(root_ / "out/Tune.mp3");

  // toys.sounds is left as it was, so a count of 1 shows that Beep.mp3 was not made again.
  writeScore("E F |");
  EXPECT_EQ(bakeInto("out").baked, 1);
  EXPECT_FALSE(readFile(root_ / "out/Tune.mp3") == before);
}

}  // namespace
}  // namespace bake

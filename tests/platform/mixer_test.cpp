/*
 * Plays sounds through the mixer and asks SDL_mixer itself what is playing or paused. Each test
 * gets its Mixer from mixerOn, because the driver must be chosen before the device opens; the
 * dummy driver needs no sound hardware. The counts cover all channels of the one device that
 * SDL_mixer keeps for the whole program.
 */
#include "platform/sdl/mixer.h"

#include "fixtures/bare_engine.h"

namespace daycare::sdl {
namespace {

const std::string kShower = baked("Shower.mp3");  // three seconds long

Mixer mixerOn(const char* driver) {
  // The override priority makes this choice win over an SDL_AUDIODRIVER set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return {};
}

int playing() { return Mix_Playing(-1); }

TEST(Mixer, EffectsOverlapStopByIdAndAPauseSparesLaterOnes) {
  Mixer mixer = mixerOn("dummy");
  for (const SoundId id : {1, 2, 3}) ASSERT_TRUE(mixer.playEffect(id, kShower, Play::kLooping));
  mixer.stopEffect(2);
  mixer.stopEffect(0);
  EXPECT_EQ(playing(), 2);

  mixer.pauseAllEffects();
  mixer.playEffect(4, kShower, Play::kLooping);
  mixer.stopEffect(2);  // whose channel now plays 4
  // Ids 1, 3 and 4 are left. Mix_Playing counts paused channels too, and 4, started after the
  // pause, is not among the paused.
  EXPECT_EQ(playing(), 3);
  EXPECT_EQ(Mix_Paused(-1), 2);
}

TEST(Mixer, AHeldTuneWaitsThroughASleepAndTheNextTuneIsHeard) {
  Mixer mixer = mixerOn("dummy");
  mixer.playMusic(kShower, Play::kOnce);
  mixer.holdMusic(true);
  mixer.setAsleep(true);
  mixer.setAsleep(false);
  // Holding and sleeping are separate reasons for silence, so waking up must not release a held
  // tune.
  EXPECT_EQ(Mix_PausedMusic(), 1);
  mixer.holdMusic(false);
  EXPECT_EQ(Mix_PausedMusic(), 0);

  mixer.holdMusic(true);
  mixer.stopMusic();
  mixer.playMusic(kShower, Play::kLooping);
  // The hold ended with the tune it was put on, so the next one needs no holdMusic(false).
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST(Mixer, WithAllChannelsBusyANewEffectIsHeardAndLoopsGoOn) {
  Mixer mixer = mixerOn("dummy");
  mixer.playEffect(1, kShower, Play::kLooping);
  constexpr SoundId kLast = 3 * Mixer::kChannels;
  for (SoundId id = 2; id <= kLast; ++id) ASSERT_TRUE(mixer.playEffect(id, kShower, Play::kOnce));
  for (SoundId id = 2; id < kLast; ++id) mixer.stopEffect(id);
  // Three times as many effects as channels were started, so some had to give way. The loop, 1,
  // and the newest, kLast, are the two that remain.
  EXPECT_EQ(playing(), 2);
}

TEST(Mixer, RefusesGarbageAndSurvivesATruncatedFile) {
  Mixer mixer = mixerOn("dummy");
  const ScratchFolder folder;
  for (const std::string& file : {folder / "absent.mp3", folder.write("empty.mp3", ""),
                                  folder.write("junk.mp3", std::string(900, 'j'))}) {
    EXPECT_FALSE(mixer.playEffect(1, file, Play::kLooping)) << file;
    EXPECT_FALSE(mixer.playMusic(file, Play::kOnce)) << file;
  }
  mixer.playEffect(2, folder.write("cut.mp3", contentsOf(kShower).substr(0, 700)), Play::kLooping);
  EXPECT_TRUE(mixer.playMusic(kShower, Play::kLooping));
}

TEST(Mixer, WithoutADeviceIsSilentAndBlamesNoFile) {
  Mixer mixer = mixerOn("there-is-none");
  ASSERT_FALSE(mixer.open());
  mixer.setVolumes(1, 1);
  mixer.preloadEffect(kShower);
  // True although nothing sounds: false would blame the file, as it does for junk.
  EXPECT_TRUE(mixer.playEffect(1, kShower, Play::kOnce));
  EXPECT_TRUE(mixer.playMusic(kShower, Play::kLooping));
  mixer.stopEffect(1);
  mixer.stopMusic();
}

TEST(EffectCache, KeepsToItsBudgetButNeverDropsWhatIsPlaying) {
  const Mixer mixer = mixerOn("dummy");
  EffectCache cache(1);
  Mix_Chunk* shower = cache.get(kShower);
  Mix_PlayChannel(0, shower, -1);
  cache.get(baked("piano_1.mp3"));
  const Mix_Chunk* latest = cache.get(baked("piano_2.mp3"));
  EXPECT_EQ(playing(), 1);
  // With a budget of 1, piano_1 goes when piano_2 is fetched, while the looping shower stays.
  EXPECT_EQ(cache.bytes(), shower->alen + latest->alen);
}

}  // namespace
}  // namespace daycare::sdl

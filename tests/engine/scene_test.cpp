/*
 * Follows the stack of scenes through pushes, pops, replacements and fades, and checks what goes
 * with a scene: its actions, pictures and looping sounds. Scene changes are requests that take
 * effect between ticks, so a test ticks before it looks at the result. The last tests turn to
 * saved progress: a flush is carried out when the tick is over, several flushes in a tick make one
 * save, and going to the background saves without a flush.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "fixtures/bare_engine.h"

namespace daycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scenes : public BareEngine {
 protected:
  // Returns a factory, not a scene, as the game builds the scene itself; the tag tells later which
  // scene is on top.
  static SceneFactory tagged(int tag) {
    return [tag] {
      auto scene = std::make_unique<Scene>();
      scene->setTag(tag);
      return scene;
    };
  }

  // The scenes faded here draw nothing of their own, so the last quad is the black cover and no
  // quad at all means no darkness.
  int darkness() {
    const auto& quads = game.listForDrawing().quads();
    return quads.empty() ? 0 : quads.back().opacity;
  }
};

TEST_F(Scenes, ChangeBetweenTicksInTheOrderAsked) {
  game.pushScene(tagged(1));
  tick();
  // The second callback still finds tag 1, as both changes wait for the tick to end. Then the pop
  // uncovers the first scene and the replacement takes that one's place, which leaves a single
  // scene.
  scene().run(
      [&] {
        game.popScene();
        game.replaceScene(tagged(2));
      },
      [&] { notes.push_back(std::to_string(scene().tag())); });
  tick();
  EXPECT_THAT(notes, ElementsAre("1"));
  EXPECT_EQ(scene().tag(), 2);
  EXPECT_EQ(game.sceneCount(), 1);

  game.pushScene(tagged(3));
  // Applies to the scene pushed just before as well, so the order of the two requests shows in the
  // count.
  game.replaceAllScenes(tagged(4));
  tick();
  EXPECT_EQ(game.sceneCount(), 1);

  // Popping the last scene ends the game.
  game.popScene();
  tick();
  EXPECT_TRUE(game.ended());
}

TEST_F(Scenes, ACoveredSceneIsFrozenAndSoIsOneInTheBackground) {
  scene().run(delay(1), note("done"));
  game.pushScene(tagged(1));
  wait(5);
  game.popScene();
  tick();
  game.pause();
  wait(5);
  game.resume();
  // The action needs 1 s in all: neither the 5 s under another scene nor the 5 s in the background
  // may count towards it.
  wait(0.9);
  EXPECT_THAT(notes, IsEmpty());
  wait(0.1);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Scenes, ASceneHearsWhenItIsCoveredAndWhenItIsOnTopAgain) {
  class Watched : public Scene {
   public:
    explicit Watched(std::vector<std::string>& notes) : notes_(notes) {}
    void covered() override { notes_.emplace_back("covered"); }
    void uncovered() override { notes_.emplace_back("uncovered"); }

   private:
    std::vector<std::string>& notes_;
  };
  game.replaceScene([&] { return std::make_unique<Watched>(notes); });
  game.pushScene(tagged(1));
  // This push covers the scene with tag 1, not the watched one, and the first pop uncovers that
  // same scene. The watched scene therefore hears one call of each kind.
  game.pushScene(tagged(2));
  tick();
  game.popScene();
  game.popScene();
  tick();
  EXPECT_THAT(notes, ElementsAre("covered", "uncovered"));
}

TEST_F(Scenes, PicturesThatOnlyASceneLeftBehindShowedGoWithIt) {
  const auto showing = [](std::vector<std::string> names) {
    return [names] {
      auto scene = std::make_unique<Scene>();
      for (const std::string& name : names) scene->addSprite(name, {100, 100});
      return scene;
    };
  };
  // A weak pointer does not keep the picture alive, so its expiry shows that the cache has let go
  // of it.
  const auto cached = [&](const std::string& name) { return std::weak_ptr(game.pictures().get(name)); };
  game.replaceScene(showing({picture("left.png", 4, 4), picture("both.png", 4, 4)}));
  tick();
  const auto left = cached("left.png");
  const auto both = cached("both.png");

  game.pushScene(showing({picture("over.png", 4, 4)}));
  tick();
  const auto over = cached("over.png");
  game.popScene();
  tick();
  EXPECT_TRUE(over.expired());
  // The scene that shows left.png was merely covered and is still on the stack.
  EXPECT_FALSE(left.expired());

  game.replaceScene(showing({"both.png"}));
  tick();
  EXPECT_TRUE(left.expired());
  // The same object as before, so a picture that both the old and the new scene show is not loaded
  // again.
  EXPECT_EQ(both.lock(), game.pictures().get("both.png"));
}

TEST_F(Scenes, AFadeGoesThroughBlack) {
  // The first half of the second darkens the old scene and the second half clears the new one.
  // After 0.25 s the cover is half opaque, about 127, and the scenes change at full black.
  game.replaceScene(tagged(1), 1);
  tick();
  wait(0.25);
  EXPECT_NEAR(darkness(), 127, 1);
  EXPECT_EQ(scene().tag(), 0);
  wait(0.25);
  EXPECT_EQ(darkness(), 255);
  EXPECT_EQ(scene().tag(), 1);
  wait(0.5);
  EXPECT_EQ(darkness(), 0);
  EXPECT_FALSE(game.changingScene());
}

TEST_F(Scenes, LoopingEffectsStopByIdOrWithTheirSceneButMusicPlaysOn) {
  const std::string shower = borrow("Shower.mp3");
  audio().playMusic(shower);
  const SoundId first = playSound(shower, Play::kLooping);
  playSound(shower, Play::kLooping);
  // Two loops of the same file are running; stopping by id leaves the other one, which a pushed
  // scene does not silence either.
  audio().stopEffect(first);
  game.pushScene(tagged(1));
  tick();
  EXPECT_THAT(speaker.loopingEffects(), ElementsAre(shower));

  game.replaceAllScenes(tagged(2));
  tick();
  EXPECT_THAT(speaker.loopingEffects(), IsEmpty());
  EXPECT_EQ(speaker.music(), shower);
}

TEST_F(Scenes, VolumesAreKeptFromSilenceToFull) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const std::pair<double, double> cases[] = {{0.3, 0.3}, {0, 0},         {1, 1},          {1.5, 1},
                                             {-0.2, 0},  {kInfinity, 1}, {-kInfinity, 0}, {NAN, 0}};
  for (const auto& [asked, heard] : cases) {
    audio().setMusicVolume(asked);
    audio().setEffectsVolume(1 - asked);
    // NAN counts as silence. It needs a case of its own for the effects, since std::clamp would
    // hand a NaN back unchanged.
    EXPECT_EQ(speaker.musicVolume(), heard) << asked;
    EXPECT_EQ(speaker.effectsVolume(), std::isnan(asked) ? 0 : std::clamp(1 - asked, 0.0, 1.0)) << asked;
  }
}

TEST_F(Scenes, ProgressIsSavedAfterTheTickThatFlushesAndOnGoingToTheBackground) {
  // Opens a new Store on the file, so it reads what is on disk and not what the game holds in
  // memory.
  const auto saved = [&] { return Store(assets / "progress.toml").getInt("plays"); };
  store.setInt("plays", 1);
  store.flush();
  EXPECT_EQ(saved(), 0);
  tick();
  EXPECT_EQ(saved(), 1);

  // Without a flush the tick leaves the file alone; pausing writes the value all the same.
  store.setInt("plays", 2);
  tick();
  EXPECT_EQ(saved(), 1);
  game.pause();
  EXPECT_EQ(saved(), 2);
}

// Each save ends in a rename, which the folder's watch sees. It watches both ends of the rename, or two saves
// in a row would be told as one.
TEST_F(Scenes, ProgressIsSavedAtMostOnceATickHoweverOftenTheGameFlushes) {
  // Non-blocking, so that read() fails once the queue is empty and the counting loop ends instead
  // of waiting.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(inotify_add_watch(watch, assets.path().c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
  const auto saves = [&] {
    int seen = 0;
    alignas(inotify_event) std::array<char, 4096> events{};
    for (ssize_t got; (got = read(watch, events.data(), events.size())) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(&events[at]);
        // Both ends of a rename are reported, but just the arriving one is counted, so one save
        // makes one.
        seen += (event->mask & IN_MOVED_TO) != 0 ? 1 : 0;
        // Records vary in length: each header is followed by len bytes of name.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return seen;
  };
  int plays = 0;
  scene().schedule("play", kTickSeconds, [&] {
    for (int flush = 0; flush < 20; ++flush) {
      store.setInt("plays", ++plays);
      store.flush();
    }
  });
  for (int ticks = 1; ticks <= 10; ++ticks) {
    tick();
    ASSERT_EQ(plays, ticks * 20);
    EXPECT_EQ(saves(), 1) << ticks;
  }
  // The save at the end of a tick must hold the last of its twenty values, so the file ends at
  // 200.
  EXPECT_EQ(Store(assets / "progress.toml").getInt("plays"), plays);
  close(watch);
}

}  // namespace
}  // namespace daycare

/*
 * Visits scenes one after another, each with a Child of its own, and turns what is seen there into
 * numbered pictures. The visit picks a way through the scene by its kind, while two hooks on the
 * child, onLook and afterTick, pass the moments worth a picture to the Album. At the end the album
 * puts its pictures on one sheet. A scene that gets stuck or misses a file makes the whole tour
 * fail, but the scenes after it are still visited.
 */
#include "tour/tour.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>

#include "alternative/older_loading_scene.h"
#include "app/scenes.h"
#include "bake/art/contact_sheet.h"
#include "support/play_through.h"
#include "support/shell_walk.h"

namespace daycare {
namespace {

namespace fs = std::filesystem;

// While the child only watches, a picture is taken this often.
constexpr double kWatchingSeconds = 3.5;
constexpr int kContactCell = 420;
// Later than this in a round, the watching child takes no more pictures.
constexpr double kLongestWatch = 400;
// An activity that goes several ways is played at most this often.
constexpr int kMostRounds = 8;

// The pictures of one scene: build/tour/SCENE/NN-step.png, and all of them on build/tour/SCENE.png.
class Album {
 public:
  Album(Child& child, const std::string& scene) : child_(child), folder_(fs::path(TOUR_DIR) / scene) {
    // Pictures of an earlier run would otherwise stay among the new ones.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  void take(std::string name) {
    // The name becomes part of a file name, where a slash would start a folder: "cup, a/b" turns
    // into "cup-ab".
    std::ranges::replace(name, ' ', '-');
    std::erase_if(name, [](char letter) { return letter == ',' || letter == '/'; });
    // The first picture gets 1001 without its leading digit, so 001. The zeros keep the files in
    // order when sorted by name.
    const std::string number = std::to_string(1001 + shots_.size()).substr(1);
    shots_.push_back(folder_ / (number + "-" + name + ".png"));
    child_.shot(shots_.back());
    takenAt_ = child_.time();
  }

  // Counts from the last picture of whatever cause, so a step that was just shown puts off the
  // next "later".
  bool overdue() const { return child_.time() - takenAt_ >= kWatchingSeconds; }

  fs::path close() const {
    const fs::path sheet = fs::path(folder_).concat(".png");
    bake::writeContactSheet(shots_, kContactCell, sheet);
    return sheet;
  }

 private:
  Child& child_;
  fs::path folder_;
  std::vector<fs::path> shots_;
  double takenAt_ = 0;
};

// No touch opens it.
void lookAtRatingPopup(Child& child, LodingScreen& loading) {
  child.wait(0.8);
  child.look("loading");
  loading.RatePopupOpen();
  child.wait(0.5);
  child.look("the rating popup");
}

// Plays the activity to its end, and again in a fresh scene until it has gone each of its ways.
bool playEveryWay(Child& child, const PlayThrough& play, Album& album) {
  std::set<std::string> shown;
  for (int round = 1;; ++round) {
    const double start = child.time();
    // The hook refers to local variables of this round, so it is taken off again as soon as the
    // playing ends.
    child.afterTick = [&] {
      if (album.overdue() && child.time() - start < kLongestWatch) album.take("later");
    };
    const bool fine = playToTheEnd(child);
    child.afterTick = {};
    child.wait(1.2);
    album.take(fine ? "done" : "stuck");
    // An activity without a function for the way taken has just one way, and a single round
    // settles it.
    if (!fine || play.ways.taken == nullptr) return fine;
    shown.insert(play.ways.taken(child));
    if (std::ranges::all_of(play.ways.all, [&](const std::string& way) { return shown.contains(way); }))
      return true;
    if (round == kMostRounds) {
      std::cout << play.scene << " went only " << shown.size() << " of its " << play.ways.all.size()
                << " ways\n";
      return false;
    }
    // The round just played has ended its scene, so the next one starts in a new scene of the same
    // name, under the same child.
    director().replaceScene(sceneNamed(play.scene).create);
    child.wait(0.1);
    album.take("again");
  }
}

bool visit(const std::string& scene, const TourOptions& options) {
  Child child({.window = options.window, .seed = options.seed, .girl = options.girl, .start = scene});
  Album album(child, scene);
  bool fine = true;
  child.onLook = [&](const std::string& name) { album.take(name); };
  if (scene == kFirstScene) {
    fine = walkThroughShell(child);
  } else if (auto* loading = dynamic_cast<LodingScreen*>(director().scene())) {
    lookAtRatingPopup(child, *loading);
  } else if (const PlayThrough* play = PlayThrough::of(scene)) {
    fine = playEveryWay(child, *play, album);
  } else {
    // The waits add up: the pictures come about 0.8, 3 and 7 seconds after the start.
    for (const auto& [name, after] : {std::pair{"opening", 0.8}, {"open", 2.2}, {"later", 4.0}}) {
      child.wait(after);
      album.take(name);
    }
  }
  if (!fine) std::cout << scene << " is stuck at: " << child.currentStep() << '\n';
  // A missing file fails the visit even if the scene was played to its end.
  for (const std::string& file : child.texts(Trace::Kind::kMissing)) {
    std::cout << scene << " misses " << file << '\n';
    fine = false;
  }
  std::cout << album.close().string() << std::endl;
  return fine;
}

}  // namespace

bool tour(const TourOptions& options) {
  std::vector<std::string> scenes = options.scenes;
  if (scenes.empty()) {
    for (const SceneEntry& entry : allScenes()) scenes.emplace_back(entry.name);
  }
  bool fine = true;
  // Unlike &&, this still calls visit after an earlier scene has failed.
  for (const std::string& scene : scenes) fine &= visit(scene, options);
  return fine;
}

}  // namespace daycare

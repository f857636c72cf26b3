#include "shell_game.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <tuple>

namespace daycare {
namespace {

Driver::Options withStandIns(Driver::Options options) {
  options.activities.emplace();
  for (int id = 1; id <= Total_Level; ++id) {
    // The id is captured by value, so a factory called long after the loop still makes its own
    // number.
    options.activities->at(id) = [id] { return std::make_unique<StandIn>(id); };
  }
  return options;
}

}  // namespace

StandIn::StandIn(int id) : id(id) {
  setTouchEnabled(true);
  playSound("Shower.mp3", Play::kLooping);
}

bool StandIn::onTouchesBegan(const Touch& /*touch*/) {
  ++touches;
  return true;
}

DataFolder::DataFolder(const std::string& settings)
    : path_(std::filesystem::temp_directory_path() / ("daycare-shell-" + std::to_string(getpid()))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  std::ofstream(path_ / "settings.toml") << settings;
}

DataFolder::~DataFolder() { std::filesystem::remove_all(path_); }

ShellGame::ShellGame(Options options) : Driver(withStandIns(std::move(options))) {}

ShellGame::~ShellGame() { EXPECT_THAT(texts(Kind::kMissing), testing::IsEmpty()); }

StandIn& ShellGame::enter(int position) {
  app().state.which_phase = position;
  // FireLevelValue turns the list position into an activity id, so position and id may differ.
  director().replaceScene(app().activities[app().state.FireLevelValue[position]]);
  wait(1.6);
  return activity();
}

void ShellGame::complete() {
  SettingPanel& panel = activity().panel;
  panel.OpenSettingPanel();
  panel.ViewComplete();
  panel.EnableNextButton();
  wait(1.1);
}

std::optional<Point> ShellGame::find(const std::string& file) const {
  std::optional<Point> middle;
  for (const SpriteInfo& sprite : sprites()) {
    // There is no break: a later match replaces an earlier one, and the last in the list wins.
    if (sprite.file == file) middle = sprite.box.centre();
  }
  return middle;
}

void ShellGame::tapOn(const std::string& file, double thenWait) {
  const std::optional<Point> middle = find(file);
  if (!middle) throw std::runtime_error(file + " is not to be seen in " + scene());
  tap(*middle);
  wait(thenWait);
}

void ShellGame::openQuitDialog() {
  back();
  wait(1.5);
}

std::vector<int> ShellGame::thumbnails() const {
  std::vector<SpriteInfo> seen = sprites();
  // Higher rows come first, then left before right: (top 900, left 300) comes before (top 600,
  // left 50).
  std::ranges::sort(
      seen, {}, [](const SpriteInfo& sprite) { return std::tuple(-sprite.box.top(), sprite.box.left()); });
  std::vector<int> numbers;
  for (const SpriteInfo& sprite : seen) {
    if (int number = 0; std::sscanf(sprite.file.c_str(), "LS_Levels_%d", &number) == 1)
      numbers.push_back(number);
  }
  return numbers;
}

int ShellGame::shown(const std::string& file) const {
  // This matches a beginning, where find() wants the whole name: "SettingItem1" would count
  // "SettingItem10.png" too.
  return static_cast<int>(std::ranges::count_if(
      sprites(), [&](const SpriteInfo& sprite) { return sprite.file.starts_with(file); }));
}

}  // namespace daycare

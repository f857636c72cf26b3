#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "replay/driver.h"
#include "shell/setting_panel.h"

namespace daycare {

using Kind = Trace::Kind;

// An activity with nothing in it but the panel, a looping effect and a count of the touches that reach it.
class StandIn : public Scene {
 public:
  explicit StandIn(int id);

  const int id;
  SettingPanel& panel = add<SettingPanel>();
  int touches = 0;

 protected:
  bool onTouchesBegan(const Touch& touch) override;
};

// A data folder that lasts as long as the test, for settings and for more than one launch.
class DataFolder {
 public:
  explicit DataFolder(const std::string& settings = {});
  ~DataFolder();

  std::string path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The real shell around fourteen stand-ins. No file may be missing when it ends.
class ShellGame : public Driver {
 public:
  explicit ShellGame(Options options);
  ~ShellGame();

  // Goes straight to the activity at a list position, and waits until its panel takes taps.
  StandIn& enter(int position);
  void complete();
  // Throws unless a stand-in is running.
  StandIn& activity() const { return dynamic_cast<StandIn&>(*director().scene()); }
  int activityId() const { return scene() == "StandIn" ? activity().id : 0; }

  // The middle of the frontmost sprite with that picture.
  std::optional<Point> find(const std::string& file) const;
  // Taps it and waits. Throws if it cannot be seen.
  void tapOn(const std::string& file, double thenWait = 0);
  void openQuitDialog();
  // The numbers of the thumbnails that can be seen, in reading order.
  std::vector<int> thumbnails() const;
  int shown(const std::string& file) const;
};

inline constexpr const char* kGear = "SettingItem1.png";
inline constexpr const char* kHome = "SettingItem2.png";
inline constexpr const char* kNext = "SettingItem5.png";
inline constexpr const char* kClosePicker = "SettingItem5.png";
inline constexpr const char* kPicker = "More_AppBtn_1.png";
inline constexpr const char* kQuit = "QuitBtn_1.png";
inline constexpr const char* kStay = "QuitBtn_2.png";
inline constexpr const char* kKnob = "New_Level-Scroll_Button.png";

inline std::string thumbnailOf(int id) { return numbered("LS_Levels_%d.png", id); }

}  // namespace daycare

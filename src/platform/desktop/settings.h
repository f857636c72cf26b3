#pragma once

#include <string>

namespace daycare {

// What settings.toml may say. On a phone the app around the game knows these things.
struct Settings {
  std::string storeLink;
  std::string videoLink;
  std::string moreGamesLink;
  std::string activityOrder;
  std::string activityFlags;

  // The defaults if there is no such file, and also, with a message on stderr, if it is malformed. A line
  // that names no setting, or gives one something other than a text, is told of and left out.
  static Settings read(const std::string& file);
};

}  // namespace daycare

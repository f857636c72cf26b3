#include "platform/desktop/settings.h"

#include <toml++/toml.h>

#include <filesystem>
#include <iostream>
#include <map>

namespace daycare {
namespace {

Settings fromTable(const toml::table& table) {
  Settings settings;
  const std::map<std::string_view, std::string*> fields{
      {"store_link", &settings.storeLink},          {"video_link", &settings.videoLink},
      {"more_games_link", &settings.moreGamesLink}, {"activity_order", &settings.activityOrder},
      {"activity_flags", &settings.activityFlags},
  };
  for (const auto& [key, value] : table) {
    const auto field = fields.find(key.str());
    const std::string name(key.str());
    if (field == fields.end()) throw toml::parse_error(("there is no setting " + name).c_str(), key.source());
    if (!value.is_string()) throw toml::parse_error((name + " must be in quotes").c_str(), value.source());
    *field->second = value.as_string()->get();
  }
  return settings;
}

}  // namespace

Settings Settings::read(const std::string& file) {
  if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return {};
  try {
    return fromTable(toml::parse_file(file));
  } catch (const toml::parse_error& error) {
    std::cerr << file << ", line " << error.source().begin.line << ": " << error.description()
              << "; using the default settings\n";
    return {};
  }
}

}  // namespace daycare

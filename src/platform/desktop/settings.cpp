/*
 * Reads the settings file into a Settings value and reports problems on stderr, so that a bad file
 * does not stop the game. The text is loaded, parsed as TOML and matched against the known names;
 * complaints are gathered on the way and printed at the end. A syntax error costs the whole file,
 * a wrong entry only itself.
 */
#include "platform/desktop/settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <vector>

#include "engine/data_files.h"

namespace daycare {
namespace {

struct Complaint {
  toml::source_index line;
  std::string words;
};

// Takes every line that names a setting and gives it a text; each other line is a complaint of its own.
Settings fromTable(const toml::table& table, std::vector<Complaint>& complaints) {
  Settings settings;
  // Maps each name in the file to the member it fills. The pointers lead into the local
  // `settings`, so the map must not outlive it.
  const std::map<std::string_view, std::string*> fields{
      {"store_link", &settings.storeLink},          {"video_link", &settings.videoLink},
      {"more_games_link", &settings.moreGamesLink}, {"activity_order", &settings.activityOrder},
      {"activity_flags", &settings.activityFlags},
  };
  for (const auto& [key, value] : table) {
    const auto field = fields.find(key.str());
    const std::string name(key.str());
    if (field == fields.end()) {
      complaints.push_back({key.source().begin.line, "there is no setting " + name});
    } else if (!value.is_string()) {
      complaints.push_back({value.source().begin.line, name + " must be in quotes"});
    } else {
      *field->second = value.as_string()->get();
    }
  }
  return settings;
}

}  // namespace

Settings Settings::read(const std::string& file) {
  std::string text;
  if (const std::error_code error = readWithoutWaiting(file, text)) {
    // A missing file is normal and passes silently.
    if (error != std::errc::no_such_file_or_directory)
      std::cerr << file << " cannot be read (" << error.message() << "); using the default settings\n";
    return {};
  }
  try {
    std::vector<Complaint> complaints;
    const Settings settings = fromTable(toml::parse(text, file), complaints);
    std::ranges::sort(complaints, {}, &Complaint::line);
    for (const Complaint& complaint : complaints)
      std::cerr << file << ", line " << complaint.line << ": " << complaint.words
                << "; the line is left out\n";
    return settings;
  } catch (const toml::parse_error& error) {
    std::cerr << file << ", line " << error.source().begin.line << ": " << error.description()
              << "; using the default settings\n";
    return {};
  }
}

}  // namespace daycare

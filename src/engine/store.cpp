/*
 * Keeps flags and counters in a map that is read from a TOML file once, at construction, and
 * written back whole. Setters touch only the map and mark it changed. The file is written by
 * save(), called directly or through saveIfFlushed() when a flush was asked for or a failed save
 * is due for another try. An unreadable file is renamed, if possible, so that a later save does
 * not overwrite it.
 */
#include "engine/store.h"

#include <toml++/toml.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <utility>

namespace daycare {
namespace {

constexpr int kTicksBetweenTries = 60;

// Answers the name it has now.
std::string setAside(const std::string& file) {
  std::error_code error;
  std::string aside = file + ".damaged";
  // symlink_status does not follow links, so even a dangling link counts as a taken name.
  for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++copy)
    aside = file + ".damaged-" + std::to_string(copy);
  std::filesystem::rename(file, aside, error);
  return error ? file : aside;
}

}  // namespace

Store::Store(std::string file, FileSystem& system) : file_(std::move(file)), system_(system) {
  if (file_.empty()) return;
  clearLeftDrafts(file_);
  load();
}

void Store::load() {
  std::string text;
  const std::error_code error = readWithoutWaiting(file_, text);
  if (error == std::errc::no_such_file_or_directory) return;
  std::string problem = error.message();
  if (!error) {
    try {
      for (const auto& [key, value] : toml::parse(text, file_)) {
        // Flags are tested first, because value<int>() would accept a bool as 1 or 0. The whole
        // text is parsed before the loop starts, so a damaged file leaves values_ empty, not half
        // filled.
        if (const auto flag = value.value_exact<bool>()) {
          values_.emplace(key.str(), *flag);
        } else if (const auto number = value.value<int>()) {
          values_.emplace(key.str(), *number);
        }
      }
      return;
    } catch (const toml::parse_error&) {
      problem = "it is damaged";
    }
  }
  std::cerr << "The saved progress cannot be read (" << problem
            << "), so the game starts afresh. The old file is " << setAside(file_) << '\n';
}

bool Store::getBool(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() && found->second == Value(true);
}

int Store::getInt(const std::string& key) const {
  const auto found = values_.find(key);
  const int* number = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
  return number != nullptr ? *number : 0;
}

void Store::set(const std::string& key, Value value) {
  const auto [entry, isNew] = values_.try_emplace(key, value);
  // A new key was stored by try_emplace already. For an old one the exchange stores the value and
  // yields the former, so setting an equal value causes no write.
  changed_ |= isNew || std::exchange(entry->second, value) != value;
}

void Store::saveIfFlushed() {
  // Counts only while saves fail: the 60th, 120th, ... call after the first failure tries again.
  const bool tryAgain = failing_ && ++ticksFailing_ % kTicksBetweenTries == 0;
  if (std::exchange(flushAsked_, false) || tryAgain) save();
}

void Store::save() {
  if (!changed_ || file_.empty()) return;
  toml::table table;
  for (const auto& entry : values_) {
    std::visit([&](auto value) { table.insert(entry.first, value); }, entry.second);
  }
  std::ostringstream text;
  text << table << '\n';

  const std::error_code error = writeSafely(file_, text.str(), system_);
  if (error && !failing_) {
    std::cerr << "The progress cannot be saved in " << file_ << " (" << error.message()
              << "); the game goes on and tries again\n";
    ticksFailing_ = 0;
  }
  changed_ = failing_ = static_cast<bool>(error);
}

}  // namespace daycare

#include "engine/store.h"

#include <toml++/toml.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <utility>

#include "engine/safe_write.h"

namespace daycare {
namespace {

// Answers the name it has now.
std::string setAside(const std::string& file) {
  std::error_code error;
  std::string aside = file + ".damaged";
  for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
    aside = file + ".damaged-" + std::to_string(copy);
  std::filesystem::rename(file, aside, error);
  return error ? file : aside;
}

}  // namespace

Store::Store(std::string file) : file_(std::move(file)) {
  if (std::error_code ignored; std::filesystem::exists(file_, ignored)) load();
}

void Store::load() {
  try {
    for (const auto& [key, value] : toml::parse_file(file_)) {
      if (const auto flag = value.value_exact<bool>()) {
        values_.emplace(key.str(), *flag);
      } else if (const auto number = value.value<int>()) {
        values_.emplace(key.str(), *number);
      }
    }
  } catch (const toml::parse_error&) {
    std::cerr << "The saved progress cannot be read, so the game starts afresh. The old file is "
              << setAside(file_) << '\n';
  }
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
  changed_ |= isNew || std::exchange(entry->second, value) != value;
}

void Store::saveIfFlushed() {
  if (std::exchange(flushAsked_, false)) save();
}

void Store::save() {
  if (!changed_ || file_.empty()) return;
  toml::table table;
  for (const auto& entry : values_) {
    std::visit([&](auto value) { table.insert(entry.first, value); }, entry.second);
  }
  std::ostringstream text;
  text << table << '\n';

  const std::error_code error = writeSafely(file_, text.str());
  if (error && !failing_)
    std::cerr << "The progress cannot be saved in " << file_ << ": " << error.message() << '\n';
  changed_ = failing_ = static_cast<bool>(error);
}

}  // namespace daycare

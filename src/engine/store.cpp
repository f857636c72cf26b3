#include "engine/store.h"

#include <utility>

namespace daycare {

Store::Store(std::string file) : file_(std::move(file)) {}

bool Store::getBool(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() && found->second == std::variant<bool, int>(true);
}

int Store::getInt(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second)
                                                                              : 0;
}

void Store::setBool(const std::string& key, bool value) {
  values_[key] = value;
  changed_ = true;
}

void Store::setInt(const std::string& key, int value) {
  values_[key] = value;
  changed_ = true;
}

void Store::saveIfFlushed() {
  if (std::exchange(flushAsked_, false)) save();
}

void Store::save() { changed_ = false; }

}  // namespace daycare

#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/data_files.h"

namespace daycare {

// Flags and counters that outlast the process. A key that was never written reads as false or 0.
class Store {
 public:
  // Without a file (an empty path) the values live in memory only. What earlier saves left half done is
  // cleared away.
  explicit Store(std::string file = {}, FileSystem& system = FileSystem::real());

  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  void setBool(const std::string& key, bool value) { set(key, value); }
  void setInt(const std::string& key, int value) { set(key, value); }

  // Asks for the values to be saved when the tick ends.
  void flush() { flushAsked_ = true; }
  // Once a tick. After a failed save it tries again now and then, asked or not.
  void saveIfFlushed();
  // Writes the file now, if anything has changed. After a failure the next save tries again.
  void save();

 private:
  using Value = std::variant<bool, int>;

  void load();
  void set(const std::string& key, Value value);

  std::string file_;
  FileSystem& system_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
  bool flushAsked_ = false;
  bool failing_ = false;  // and we have said so
  int ticksFailing_ = 0;
};

}  // namespace daycare

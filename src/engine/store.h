#pragma once

#include <map>
#include <string>
#include <variant>

namespace daycare {

// Flags and counters that outlast the process. A key that was never written reads as false or 0.
class Store {
 public:
  // Without a file (an empty path) the values live in memory only.
  explicit Store(std::string file = {});

  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);

  // Asks for the values to be saved when the tick ends.
  void flush() { flushAsked_ = true; }
  void saveIfFlushed();
  // Writes the file now, if anything has changed.
  void save();

 private:
  std::string file_;
  std::map<std::string, std::variant<bool, int>> values_;
  bool changed_ = false;
  bool flushAsked_ = false;
};

}  // namespace daycare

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
  void setBool(const std::string& key, bool value) { set(key, value); }
  void setInt(const std::string& key, int value) { set(key, value); }

  // Asks for the values to be saved when the tick ends.
  void flush() { flushAsked_ = true; }
  void saveIfFlushed();
  // Writes the file now, if anything has changed. After a failure the next save tries again.
  void save();

 private:
  using Value = std::variant<bool, int>;

  void load();
  void set(const std::string& key, Value value);

  std::string file_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
  bool flushAsked_ = false;
  bool failing_ = false;  // and we have said so
};

}  // namespace daycare

#pragma once

#include <string>

namespace daycare {

// The app around the game. A call to a method that the host lacks does nothing and answers an empty text.
class Host {
 public:
  enum class Class { kMainActivity, kFurtherGames };

  virtual ~Host() = default;
  virtual void call(Class owner, const std::string& method) = 0;
  virtual void call(Class owner, const std::string& method, const std::string& text) = 0;
  virtual std::string ask(Class owner, const std::string& method, int number) = 0;
  // Answers whether the link was opened.
  virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace daycare

#pragma once

#include <functional>
#include <string>

#include "engine/host.h"
#include "platform/desktop/settings.h"

namespace daycare {

// Stands in for the Java side where there is none, and answers from the settings.
class DesktopHost : public Host {
 public:
  // The ways out of the game. Left as they are, they lead nowhere.
  struct Desktop {
    std::function<bool(const std::string&)> browse = [](const std::string&) { return true; };
    std::function<void(const std::string&)> copyToClipboard = [](const std::string&) {};
  };

  DesktopHost(Settings settings, Desktop desktop);

  const Settings& settings() const { return settings_; }

  void call(Class owner, const std::string& method) override;
  void call(Class owner, const std::string& method, const std::string& text) override;
  std::string ask(Class owner, const std::string& method, int number) override;
  bool openUrl(const std::string& url) override;

 private:
  Settings settings_;
  Desktop desktop_;
};

}  // namespace daycare

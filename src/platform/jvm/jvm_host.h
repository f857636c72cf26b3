#pragma once

#include <jni.h>

#include <string>

#include "engine/host.h"

namespace daycare {

// The Java app around the game: each call is one to a static method. A method that is missing or throws does
// nothing. It serves the threads that the JVM knows, as the one that runs the game inside a Java app is.
class JvmHost : public Host {
 public:
  explicit JvmHost(JavaVM& jvm) : jvm_(jvm) {}

  void call(Class owner, const std::string& method) override;
  void call(Class owner, const std::string& method, const std::string& text) override;
  std::string ask(Class owner, const std::string& method, int number) override;
  // Through `static boolean openUrl(String)` of the main activity.
  bool openUrl(const std::string& url) override;

 private:
  JavaVM& jvm_;
};

}  // namespace daycare

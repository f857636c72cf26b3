#pragma once

#include <string>

namespace daycare {

// All that the game asks of the app around it.
class Plovix {
 public:
  // Tells the Java side that the relay texts (analytics_relay.h) hold a new event.
  static void FireBaseEvent();
  static void openShareGameLink(const std::string& link);
  // The remote-configuration value of that number; empty when it is not set.
  static std::string Show_Level_No(int number);
  static void showMoreApps();
};

class AdSponsor {
 public:
  // Asks for the review prompt.
  static void RateGame();
};

}  // namespace daycare

#pragma once

#include <string>

namespace daycare {

// The event that the Java side reads back after Plovix::FireBaseEvent has told it of one.
struct AnalyticsRelay {
  std::string FireBaseIdString;
  std::string FireBaseNameString;
  std::string FireBaseTypeString;
};

// The texts belong to the process, not to a game: any thread may ask for them at any time.
AnalyticsRelay relayTexts();
void setRelayTexts(AnalyticsRelay texts);

}  // namespace daycare

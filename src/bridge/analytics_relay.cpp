/*
 * Keeps the latest texts behind a mutex and hands out copies, made under the lock, so no reader
 * sees a half-replaced set.
 */
#include "bridge/analytics_relay.h"

#include <mutex>
#include <utility>

namespace daycare {
namespace {

std::mutex guard;
AnalyticsRelay latest;

}  // namespace

AnalyticsRelay relayTexts() {
  const std::scoped_lock lock(guard);
  return latest;
}

void setRelayTexts(AnalyticsRelay texts) {
  const std::scoped_lock lock(guard);
  latest = std::move(texts);
}

}  // namespace daycare

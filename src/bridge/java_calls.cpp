/*
 * Forwards the game's requests to the Java side through the director's host. The method name is
 * traced before each call, so the trace shows the request even if the call fails.
 */
#include "bridge/java_calls.h"

#include "engine/director.h"

namespace daycare {
namespace {

template <class... Text>
void callHost(Host::Class owner, const std::string& method, const Text&... text) {
  director().trace().record(Trace::Kind::kJava, method);
  director().host().call(owner, method, text...);
}

}  // namespace

void Plovix::FireBaseEvent() { callHost(Host::Class::kMainActivity, "FireBaseStutus"); }

void Plovix::openShareGameLink(const std::string& link) {
  callHost(Host::Class::kMainActivity, "callShare", link);
}

// Does not use callHost, which returns nothing: this one needs the host's answer. The trace gets
// the method name without the number.
std::string Plovix::Show_Level_No(int number) {
  const std::string method = "Show_Level_call";
  director().trace().record(Trace::Kind::kJava, method);
  return director().host().ask(Host::Class::kMainActivity, method, number);
}

void Plovix::showMoreApps() { callHost(Host::Class::kFurtherGames, "moreApps"); }

void AdSponsor::RateGame() { callHost(Host::Class::kMainActivity, "Review_Popup"); }

}  // namespace daycare

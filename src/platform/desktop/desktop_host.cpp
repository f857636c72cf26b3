/*
 * Answers the game's calls to its host on a desktop. Each call is matched by owner and method, and
 * some also by number; what matches nothing is ignored or gets an empty string. The two ways out,
 * browser and clipboard, go through the functions in Desktop.
 */
#include "platform/desktop/desktop_host.h"

#include <algorithm>
#include <utility>

#include "engine/director.h"

namespace daycare {
namespace {

constexpr int kRemoteOrder = 1;
constexpr int kRemoteFlags = 3;

bool isWebLink(const std::string& url) {
  // Letters are taken as unsigned, or bytes above 127 could count as negative and be refused along
  // with blanks and control characters.
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

DesktopHost::DesktopHost(Settings settings, Desktop desktop)
    : settings_(std::move(settings)), desktop_(std::move(desktop)) {}

void DesktopHost::call(Class owner, const std::string& method) {
  // By way of the director, so that the trace hears of it.
  if (owner == Class::kFurtherGames && method == "moreApps") director().openUrl(settings_.moreGamesLink);
}

void DesktopHost::call(Class owner, const std::string& method, const std::string& text) {
  if (owner == Class::kMainActivity && method == "callShare" && !text.empty()) desktop_.copyToClipboard(text);
}

std::string DesktopHost::ask(Class owner, const std::string& method, int number) {
  if (owner != Class::kMainActivity || method != "Show_Level_call") return {};
  if (number == kRemoteOrder) return settings_.activityOrder;
  if (number == kRemoteFlags) return settings_.activityFlags;
  return {};
}

// The link is checked first, so browse is not called for an empty setting or another scheme.
bool DesktopHost::openUrl(const std::string& url) { return isWebLink(url) && desktop_.browse(url); }

}  // namespace daycare

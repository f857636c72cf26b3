#include "bridge/remote_order.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bridge/java_calls.h"

namespace daycare {
namespace {

constexpr int kOrderValue = 1;
constexpr int kFlagsValue = 3;

// Tested byte by byte: each byte of the minus sign and of the two curly quotes is forbidden on its own.
constexpr std::string_view kForbiddenBytes =
    " \xE2\x88\x92!@#$%^&*()+=-[\xE2\x80\x98;/.{}|:\xE2\x80\x9D<>?`~]"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

using Tokens = std::vector<std::string_view>;

Tokens splitAtCommas(std::string_view text) {
  Tokens tokens;
  for (std::size_t comma = 0; (comma = text.find(',')) != text.npos; text.remove_prefix(comma + 1)) {
    tokens.push_back(text.substr(0, comma));
  }
  tokens.push_back(text);
  return tokens;
}

// The number that a token starts with, after any white space.
std::optional<int> valueOf(std::string_view token) {
  token.remove_prefix(std::min(token.find_first_not_of("\t\n\v\f\r"), token.size()));
  int value = 0;
  if (std::from_chars(token.data(), token.data() + token.size(), value).ec != std::errc{}) return {};
  return value;
}

// Tokens are alike only when their texts are: "3" and "03" differ here.
bool hasRepeatedToken(const Tokens& tokens) {
  std::set<std::string_view> seen;
  return !std::ranges::all_of(tokens, [&seen](std::string_view token) { return seen.insert(token).second; });
}

}  // namespace

void FIR_CONFIG::Firebase_Init() {
  const std::string order = Plovix::Show_Level_No(kOrderValue);
  const std::string flags = Plovix::Show_Level_No(kFlagsValue);
  if (Split_Value_Call(order)) {
    Split_Hide_Show_Lvl(flags);
  } else {
    Default_Value_Show();
  }
}

bool FIR_CONFIG::Split_Value_Call(std::string_view order) {
  if (order.find_first_of(kForbiddenBytes) != order.npos) return false;
  Tokens tokens = splitAtCommas(order);
  if (tokens.back().empty()) tokens.pop_back();  // a trailing comma is allowed
  if (tokens.size() < Total_Level || std::ranges::count(tokens, "") > 0 || hasRepeatedToken(tokens))
    return false;

  // "3" and "03" would put two activities at one place in the list and leave another place empty.
  std::set<int> taken;
  for (int id = 1; id <= Total_Level; ++id) {
    Level_Seq[id] = valueOf(tokens[id - 1]).value_or(0);
    if (Level_Seq[id] < 1 || Level_Seq[id] > Total_Level || !taken.insert(Level_Seq[id]).second) return false;
  }
  return true;
}

void FIR_CONFIG::Split_Hide_Show_Lvl(std::string_view flags) {
  Tokens tokens = splitAtCommas(flags);
  tokens.resize(Total_Level);
  // A list without a single activity would leave the child nothing to play.
  const bool keepAll = std::ranges::count(tokens, "true") == 0;
  for (int id = 1; id <= Total_Level; ++id) {
    Show_Lvl_Thumb[id] = keepAll || tokens[id - 1] == "true" ? Level_Seq[id] : 0;
  }
}

void FIR_CONFIG::Default_Value_Show() { std::iota(Show_Lvl_Thumb.begin(), Show_Lvl_Thumb.end(), 0); }

}  // namespace daycare

/*
 * Fills the {placeholders} in a text from a row of named values, and splits texts into words or
 * parts. A placeholder is tried as a column first, then for its fallback after a bar, and at last
 * as a sum to be worked out by Arithmetic. Texts that cannot be resolved end in a SheetFault.
 */
#include "bake/art/placeholders.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// The dot belongs here so that 1.5 is read as one word.
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Works out + - * / %, brackets, sin, cos, abs and floor over numbers and columns.
class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Values& values) : whole_(text), rest_(text), values_(values) {}

  double result() {
    // Each method takes its part off the front of rest_, so anything left over is an error, as in
    // "2 3". Division by zero is not checked where it happens, but a result that is infinite or
    // not a number is refused here.
    const double value = sum();
    if (!rest_.empty() || !std::isfinite(value)) fail("cannot be worked out");
    return value;
  }

 private:
  // Works from left to right, so 7 - 2 - 1 is 4. Products are read whole before adding, which
  // gives * / % their precedence.
  double sum() {
    for (double value = product();;) {
      if (take('+'))
        value += product();
      else if (take('-'))
        value -= product();
      else
        return value;
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*'))
        value *= factor();
      else if (take('/'))
        value /= factor();
      else if (take('%'))
        value = std::fmod(value, factor());
      else
        return value;
    }
  }

  double factor() {
    if (take('-')) return -factor();
    if (take('(')) return bracketed();
    // The failed takes above have already skipped the spaces, so the word starts at once. After a
    // dangling operator, as in "3 +", it is empty and number refuses it.
    const std::string_view word(rest_.begin(), std::ranges::find_if_not(rest_, isNameCharacter));
    rest_.remove_prefix(word.size());
    if (take('(')) return call(word, bracketed());
    const auto column = values_.find(word);
    // A column wins over a number, but its text must be a plain number itself; it is not worked
    // out in turn.
    return number(column == values_.end() ? word : column->second);
  }

  double bracketed() {
    const double value = sum();
    if (!take(')')) fail("lacks a closing bracket");
    return value;
  }

  double call(std::string_view function, double argument) const {
    // Angles are in degrees: sin(30) is 0.5.
    constexpr double kDegree = std::numbers::pi / 180;
    if (function == "sin") return std::sin(argument * kDegree);
    if (function == "cos") return std::cos(argument * kDegree);
    if (function == "abs") return std::abs(argument);
    if (function == "floor") return std::floor(argument);
    fail("calls an unknown function");
  }

  double number(std::string_view word) const {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, so "12px" fails instead of counting as 12.
    if (error != std::errc() || end != word.end())
      fail("has no column or number \"" + std::string(word) + '"');
    return value;
  }

  bool take(char c) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void fail(const std::string& problem) const {
    throw SheetFault("{" + std::string(whole_) + "} " + problem);
  }

  std::string_view whole_;
  std::string_view rest_;
  const Values& values_;
};

std::string valueOf(std::string_view placeholder, const Values& values) {
  const size_t bar = placeholder.find('|');
  // A column's text is returned as it stands, so it may be a colour or a name as well as a number.
  if (const auto column = values.find(placeholder.substr(0, bar)); column != values.end())
    return column->second;
  // For "tone|red" without a column tone, this gives "red", which is not worked out.
  if (bar != std::string_view::npos) return std::string(placeholder.substr(bar + 1));
  // Adding zero turns -0 into 0.
  const double rounded = std::round(Arithmetic(placeholder, values).result() * 1000) / 1000 + 0.0;
  char digits[32];
  // Writes no needless zeros: 10 / 4 becomes 2.5, and 1 / 3, rounded above to three places, 0.333.
  return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::general, 15).ptr};
}

}  // namespace

// A placeholder ends at the first closing brace, so they cannot be nested. What was filled in is
// not searched again, even if it holds a brace.
std::string fillIn(std::string_view text, const Values& values) {
  std::string filled;
  for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos)
      throw SheetFault("unclosed placeholder in \"" + std::string(text) + '"');
    filled.append(text.substr(0, open)).append(valueOf(text.substr(open + 1, close - open - 1), values));
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

// Splits at white space, but keeps a quoted stretch together: a "b c" gives a and b c. A quote
// that is never closed runs to the end of the text.
std::vector<std::string> wordsOf(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::vector<std::string> words;
  for (size_t at = 0; (at = text.find_first_not_of(kSpace, at)) != std::string_view::npos; ++at) {
    const bool quoted = text[at] == '"';
    const size_t start = at + quoted;
    at = std::min(text.find_first_of(quoted ? "\"" : kSpace, start), text.size());
    words.emplace_back(text.substr(start, at - start));
  }
  return words;
}

// Empty parts are kept: "a..b" split at dots gives three, and an empty text gives one empty part,
// so there is always a first.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find(separator, at), text.size());
    parts.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

}  // namespace bake

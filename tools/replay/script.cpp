/*
 * Plays a script of one command a line on a Driver and writes what happens as lines of
 * tab-separated fields: time, kind and details. Words splits and checks a line, and Player turns
 * it into a callback, runs it, and then writes the trace lines that are new since the last time. A
 * faulty line stops the script with an error that names its number.
 */
#include "replay/script.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace daycare {
namespace {

const char* nameOf(Trace::Kind kind) {
  switch (kind) {
    case Trace::Kind::kScene: return "scene";
    case Trace::Kind::kSound: return "sound";
    case Trace::Kind::kMusic: return "music";
    case Trace::Kind::kScreen: return "screen";
    case Trace::Kind::kEvent: return "event";
    case Trace::Kind::kJava: return "java";
    case Trace::Kind::kUrl: return "url";
    case Trace::Kind::kMissing: return "missing";
  }
  return "";
}

// The words of one line, taken from the left.
class Words {
 public:
  // A '#' starts a comment anywhere in a line, so a file name cannot hold one. Without it, find
  // gives npos and the whole line is kept.
  explicit Words(const std::string& line) : words_(line.substr(0, line.find('#'))) {}

  std::string next() {
    std::string word;
    words_ >> word;
    return word;
  }

  double number() {
    constexpr double kLargest = 1e6;
    const std::string word = next();
    if (word.empty()) throw std::invalid_argument("a number is missing");
    // Stays NAN if the number is out of range, as 1e999 is. The comparison below is written as a
    // negation because NAN fails every comparison, so it is refused too. In "12x" reading stops
    // before the x, short of the end.
    double value = NAN;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, value).ptr != end || !(std::abs(value) <= kLargest)) {
      throw std::invalid_argument("'" + word + "' is not a number up to a million");
    }
    return value;
  }

  double seconds() {
    const double value = number();
    if (value < 0) throw std::invalid_argument("time does not run backwards");
    return value;
  }

  // Braces fix the order of evaluation from left to right, so x is read before y. Parentheses
  // would not.
  Point point() { return {number(), number()}; }

  // All that is left, since a name may hold spaces.
  std::string fileName() {
    std::string name;
    if (!std::getline(words_ >> std::ws, name)) throw std::invalid_argument("a file name is missing");
    // Cuts blanks and the carriage return of a Windows line ending: "a b.png \r" becomes "a
    // b.png".
    return name.substr(0, name.find_last_not_of(" \t\r") + 1);
  }

  void expectEnd() {
    if (const std::string word = next(); !word.empty())
      throw std::invalid_argument("'" + word + "' is too much");
  }

 private:
  std::istringstream words_;
};

class Player {
 public:
  Player(Driver& game, std::ostream& out) : game_(game), out_(out) { out_ << std::fixed; }

  void play(const std::string& line) {
    Words words(line);
    // Reading takes all arguments from the line before anything runs, so a line with a bad or
    // surplus word, such as "down 10 20 30", leaves the game untouched.
    const Callback command = read(words);
    words.expectEnd();
    command();
  }

  // `written_` counts the trace lines already written, so each appears once. This relies on nobody
  // calling forgetTrace() while a script plays.
  void writeNews() {
    for (; written_ < game_.trace().size(); ++written_) {
      const Driver::Line& line = game_.trace()[written_];
      startLine(line.time, nameOf(line.kind)) << '\t' << line.text << '\n';
    }
    // Lets a program at the other end of a pipe read the answer before it sends its next command.
    out_.flush();
  }

 private:
  Callback read(Words& words) {
    const std::string name = words.next();
    if (name.empty()) return [] {};
    if (name == "wait") return [this, seconds = words.seconds()] { game_.wait(seconds); };
    if (name == "down") return [this, at = words.point()] { game_.down(at); };
    if (name == "move") return [this, to = words.point()] { game_.move(to); };
    if (name == "up") return [this] { game_.up(); };
    if (name == "back") return [this] { game_.back(); };
    if (name == "background") return [this] { game_.background(); };
    if (name == "foreground") return [this] { game_.foreground(); };
    if (name == "shot") return [this, file = words.fileName()] { game_.shot(file); };
    if (name == "sprites") return [this] { writeSprites(); };
    throw std::invalid_argument("there is no command '" + name + "'");
  }

  std::ostream& startLine(double time, const char* kind) {
    // Time gets three decimals and what follows gets one, as in 1.500 and 12.3. The constructor's
    // std::fixed makes the precision count decimals.
    return out_ << std::setprecision(3) << time << '\t' << kind << std::setprecision(1);
  }

  void writeSprites() {
    for (const Driver::SpriteInfo& sprite : game_.drawnSprites()) {
      const Rect& box = sprite.box;
      startLine(game_.time(), "sprite") << '\t' << sprite.file;
      for (const float edge : {box.left(), box.bottom(), box.right(), box.top()}) out_ << '\t' << edge;
      out_ << '\t' << sprite.opacity << '\t' << sprite.tag << '\n';
    }
    // Marks the end of the list, which is written even if no sprite is drawn.
    startLine(game_.time(), "end") << '\n';
  }

  Driver& game_;
  std::ostream& out_;
  std::size_t written_ = 0;
};

}  // namespace

void playScript(Driver& game, std::istream& commands, std::ostream& out) {
  Player player(game, out);
  // Launching the game may already have left lines in the trace, and they belong before the first
  // command.
  player.writeNews();
  int number = 1;
  // Empty lines and comments do nothing but are counted, so that the number in an error matches
  // the script.
  for (std::string line; std::getline(commands, line); ++number) {
    try {
      player.play(line);
    } catch (const std::exception& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
    player.writeNews();
  }
}

}  // namespace daycare

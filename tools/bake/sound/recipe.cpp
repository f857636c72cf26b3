/*
 * Reads a table of sounds into recipes. The text is first grouped into entries, a `sound` line
 * with the lines under it; then each entry is expanded into one recipe, or into one for each
 * member of a family, and a fresh reader takes its lines in order. Along the way the reader
 * gathers a fingerprint of all that the recipe depends on. Faults are thrown as a BakeError that
 * names the table and, where known, the sound.
 */
#include "bake/sound/recipe.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "bake/files.h"
#include "bake/job.h"
#include "bake/sound/instruments.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The upper bound for every number in a table, whether seconds, decibels or copies.
constexpr double kLargestNumber = 600;
// Above zero, so that a loop has samples to wrap into: 0.01 seconds is 441 of them.
constexpr double kShortestSeconds = 0.01;

// In `notes` a plain note lasts a tenth of a second, and none is accented.
constexpr char kNotesHeader[] = "X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI nobeataccents\n";

struct Line {
  std::string keyword;
  std::string rest;
};

// A `sound` line and the lines under it.
struct Entry {
  std::string name;
  Words members;
  std::vector<Line> lines;
};

// Spaces before and after the first word are dropped, but those within and after the rest stay. A
// lone word leaves the rest empty.
Line splitOffFirstWord(const std::string& text) {
  std::istringstream stream(text);
  Line line;
  std::getline(stream >> line.keyword >> std::ws, line.rest);
  return line;
}

std::string replaced(std::string text, const std::string& mark, const std::string& value) {
  // The search goes on behind the inserted value, so a value that contains the mark is not
  // replaced again without end.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

std::vector<Entry> readEntries(const fs::path& table) {
  std::istringstream file(readFile(table));
  std::vector<Entry> entries;
  for (std::string text; std::getline(file, text);) {
    const Line line = splitOffFirstWord(text);
    // Only a # at the start of a line makes a comment; later in the line it is part of the text.
    if (line.keyword.empty() || line.keyword.starts_with('#')) continue;
    if (line.keyword == "sound") {
      entries.push_back({.name = line.rest});
    } else if (entries.empty()) {
      throw BakeError(table, "", "'" + line.keyword + "' comes before the first sound");
    } else if (line.keyword == "each") {
      entries.back().members = splitWords(line.rest);
    } else {
      entries.back().lines.push_back(line);
    }
  }
  return entries;
}

// Builds up one recipe as it reads, so each recipe needs a reader of its own.
class RecipeReader {
 public:
  RecipeReader(const fs::path& table, const std::string& name) : table_(table), recipe_{.name = name} {}

  Recipe read(const std::vector<Line>& lines, const std::string& member) {
    if (!recipe_.name.ends_with(".mp3")) fail("the name must end in .mp3");
    // The member goes into the rest of the line only, never into the keyword.
    for (const Line& line : lines) take(line.keyword, replaced(line.rest, "$", member));
    if (recipe_.layers.empty()) fail("has no layer");
    return recipe_;
  }

 private:
  void take(const std::string& keyword, const std::string& rest) {
    // Taken after the member was filled in, so the recipes of one family differ here wherever
    // their lines do.
    recipe_.fingerprint += keyword + " " + rest + "\n";
    if (keyword == "notes") return addLayer(Layer::Source::kAbc, notesAsTune(rest));
    if (keyword == "score") return addLayer(Layer::Source::kAbc, readScore(rest));
    if (keyword == "synth") return addLayer(Layer::Source::kSynth, rest);
    if (keyword == "say") return addLayer(Layer::Source::kSpeech, rest);

    if (keyword == "shape") {
      lastLayer().effects = splitWords(rest);
    } else if (keyword == "level") {
      lastLayer().decibels = number(rest, -kLargestNumber);
    } else if (keyword == "at") {
      lastLayer().starts = times(rest);
    } else if (keyword == "scatter") {
      // A layer's settings go to the latest layer, and a second one of the same kind replaces the
      // first. A fraction of a copy is dropped: 2.7 gives 2.
      const auto [copies, seconds] = splitOffFirstWord(rest);
      lastLayer().scatter = {static_cast<int>(number(copies, 1)), number(seconds, kShortestSeconds)};
    } else if (keyword == "finish") {
      recipe_.effects = splitWords(rest);
    } else if (keyword == "cut") {
      recipe_.maxSeconds = number(rest, kShortestSeconds);
    } else if (keyword == "fade") {
      recipe_.fadeSeconds = number(rest, kShortestSeconds);
    } else if (keyword == "loop") {
      recipe_.loopSeconds = number(rest, kShortestSeconds);
    } else if (keyword == "softer") {
      recipe_.softerDecibels = number(rest, 0);
    } else {
      fail("unknown keyword '" + keyword + "'");
    }
  }

  void addLayer(Layer::Source source, const std::string& text) { recipe_.layers.push_back({source, text}); }

  Layer& lastLayer() {
    // This has to come first, as back() on an empty vector is undefined.
    if (recipe_.layers.empty()) fail("a layer's setting comes before the first layer");
    return recipe_.layers.back();
  }

  std::string notesAsTune(const std::string& text) {
    const auto [instrument, notes] = splitOffFirstWord(text);
    const auto directives = instrumentDirectives(instrument);
    if (!directives) fail("unknown instrument '" + instrument + "'");
    // The line holds only the instrument's name, so its directives are added for a change in them
    // to show.
    recipe_.fingerprint += *directives;
    return kNotesHeader + *directives + notes + "\n";
  }

  std::string readScore(const std::string& name) {
    const fs::path file = table_.parent_path() / name;
    if (!fs::is_regular_file(file)) fail("there is no score '" + name + "'");
    const std::string score = readFile(file);
    // Likewise the line holds only the file's name, so the score itself is added.
    recipe_.fingerprint += score;
    return score;
  }

  double number(const std::string& text, double least) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    // Written as a negation so that "nan", which from_chars accepts, fails too: it compares false
    // with everything. Text left over after the number, even a space, is also a fault.
    if (!(isNumber && value >= least && value <= kLargestNumber)) fail("bad number '" + text + "'");
    return value;
  }

  std::vector<double> times(const std::string& text) const {
    std::vector<double> result;
    // No time may be negative, since it becomes an unsigned sample index.
    for (const std::string& word : splitWords(text)) result.push_back(number(word, 0));
    if (result.empty()) fail("'at' needs a time");
    return result;
  }

  [[noreturn]] void fail(const std::string& problem) const { throw BakeError(table_, recipe_.name, problem); }

  fs::path table_;
  Recipe recipe_;
};

}  // namespace

Words splitWords(const std::string& text) {
  std::istringstream stream(text);
  // Words end at white space and nowhere else; quotes do not hold them together.
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Recipe> readRecipes(const fs::path& table) {
  std::vector<Recipe> recipes;
  for (const Entry& entry : readEntries(table)) {
    const bool isFamily = entry.name.find("%d") != std::string::npos;
    // True on both sides means a %d without members, false on both means members without a %d.
    if (isFamily == entry.members.empty()) throw BakeError(table, entry.name, "%d and 'each' go together");
    int number = 0;
    // A plain sound goes round once with an empty member. A family counts from 1: "pop%d.mp3" with
    // "each C E" gives pop1.mp3, where $ becomes C, and pop2.mp3, where it becomes E.
    for (const std::string& member : isFamily ? entry.members : Words{""}) {
      const std::string name = replaced(entry.name, "%d", std::to_string(++number));
      recipes.push_back(RecipeReader(table, name).read(entry.lines, member));
    }
  }
  return recipes;
}

}  // namespace bake

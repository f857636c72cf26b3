/*
 * Maps instrument names to the MIDI directives that select them in an abc tune.
 */
#include "bake/sound/instruments.h"

#include <map>

namespace bake {
namespace {

// General MIDI programs, counted from 0.
const std::map<std::string, int> kPrograms = {
    {"piano", 0},    {"celesta", 8},    {"glockenspiel", 9}, {"music-box", 10}, {"vibraphone", 11},
    {"marimba", 12}, {"xylophone", 13}, {"pizzicato", 45},   {"harp", 46},      {"strings", 48},
    {"trumpet", 56}, {"saxophone", 66}, {"flute", 73},       {"ocarina", 79},   {"kalimba", 108},
};

// General MIDI percussion keys.
const std::map<std::string, int> kDrums = {
    {"bass-drum", 36}, {"side-stick", 37}, {"snare", 38},      {"large-tom", 45},  {"hi-hat", 46},
    {"cymbal", 49},    {"small-tom", 50},  {"tambourine", 54}, {"high-bongo", 60}, {"low-bongo", 61},
    {"maracas", 70},   {"high-block", 76}, {"low-block", 77},  {"triangle", 81},
};

}  // namespace

// "harp" gives program 46. "snare" gives channel 10, the percussion channel of General MIDI, and
// maps the note c to key 38. No name is in both tables, so the order of the tests does not matter;
// an unknown name gives nullopt, which the caller must handle.
std::optional<std::string> instrumentDirectives(const std::string& name) {
  if (kPrograms.contains(name)) return "%%MIDI program " + std::to_string(kPrograms.at(name)) + "\n";
  if (kDrums.contains(name)) {
    return "%%MIDI channel 10\n%%MIDI drummap c " + std::to_string(kDrums.at(name)) + "\n";
  }
  return std::nullopt;
}

}  // namespace bake

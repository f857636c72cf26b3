#include "bake/sound/studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "bake/files.h"

namespace bake {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

const std::string kRate = std::to_string(kSampleRate);
const Words kRawFormat = {"-t", "f32", "-r", kRate, "-c", "1"};

// The same noise on every run, and no dither.
const Words kSox = {"sox", "-R", "-D", "-V1"};

Words joined(std::initializer_list<Words> parts) {
  Words all;
  for (const Words& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

void save(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

// Unpacking the font's samples takes far longer than playing them, so it is loaded without the usual
// piano and drum kit. A tune chooses its own programs, but never the kit.
std::string fontCommands(const std::string& abcTune) {
  const bool hasDrums = abcTune.find("%%MIDI drum") != std::string::npos ||
                        abcTune.find("%%MIDI channel 10") != std::string::npos;
  return std::string("load ") + kSoundFont + " 0\n" + (hasDrums ? "prog 9 0\n" : "");
}

// abc2midi and FluidSynth report most faults and then exit as though all were well.
void rejectComplaints(const std::string& program, const std::string& output) {
  for (const char* mark : {"Error", "Warning", "error:"}) {
    const size_t at = output.find(mark);
    if (at == std::string::npos) continue;
    throw std::runtime_error(program + ": " + output.substr(at, output.find('\n', at) - at));
  }
}

}  // namespace

Samples Studio::play(const std::string& abcTune) const {
  save(file("tune.abc"), abcTune);
  rejectComplaints("abc2midi", run({"abc2midi", file("tune.abc"), "-o", file("tune.mid")}));

  save(file("commands"), fontCommands(abcTune));
  const Words settings = splitWords(
      "-niq -R 0 -C 0 -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 "
      "-o player.reset-synth=0 -o synth.default-soundfont=");
  const Words files = {"-f", file("commands"), "-F", file("tune.wav"), file("tune.mid")};
  rejectComplaints("fluidsynth", run(joined({{"fluidsynth", "-r", kRate}, settings, files})));
  return soxOutput({file("tune.wav")}, {});
}

Samples Studio::synthesise(const std::string& soxSynthArguments) const {
  return soxOutput({"-r", kRate, "-n"}, splitWords("synth " + soxSynthArguments));
}

// A woman's voice, spoken slowly and then sped up: that lifts the formants to a child's with the pitch.
Samples Studio::speak(const std::string& words) const {
  const Words voice = splitWords(
      "-voice slt --setf int_f0_target_mean=235 --setf int_f0_target_stddev=42 --setf duration_stretch=1.4");
  run(joined({{"flite"}, voice, {"-t", words, "-o", file("speech.wav")}}));
  return soxOutput({file("speech.wav")}, splitWords("gain -6 speed 1.25 highpass 150 treble 4"));
}

Samples Studio::shape(const Samples& sound, const Words& soxEffects) const {
  return soxEffects.empty() ? sound : soxOutput(soxInput(sound), soxEffects);
}

// Only at a variable bit rate does SoX write the header that tells a decoder how much padding to drop.
// Without it every sound would start 25 ms late and every loop would stumble.
void Studio::encode(const Samples& sound, const std::filesystem::path& mp3) const {
  run(joined({kSox, soxInput(sound), {"-C", "-3.5", "--comment", "", mp3}}));
}

Words Studio::soxInput(const Samples& sound) const {
  save(file("in.raw"), {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
  return joined({kRawFormat, {file("in.raw")}});
}

Samples Studio::soxOutput(const Words& input, const Words& effects) const {
  run(joined({kSox, input, kRawFormat, {file("out.raw")}, effects}));
  Samples sound(std::filesystem::file_size(file("out.raw")) / sizeof(float));
  std::ifstream(file("out.raw"), std::ios::binary)
      .read(reinterpret_cast<char*>(sound.data()), sound.size() * sizeof(float));
  return sound;
}

std::string Studio::run(Words command) const {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::string log = file("log");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(error));

  int status = 0;
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  const std::string output = readFile(log);
  if (!succeeded) throw std::runtime_error(command[0] + " failed: " + output.substr(0, output.find('\n')));
  return output;
}

}  // namespace bake

/*
 * Requests for sound change a record and play nothing: loops by id, one piece of music, the
 * volumes. A file is accepted if its opening bytes look like audio.
 */
#include "platform/headless/headless_sound.h"

#include <fstream>

namespace daycare {
namespace {

// Judges by the first bytes, and by there being enough of them for a frame of sound.
bool looksLikeSound(const std::string& path) {
  std::string start(96, '\0');
  // A file that is missing or shorter than 96 bytes fails the read, so it is refused before its
  // bytes are judged.
  if (!std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start))) return false;
  const bool mp3Frame = start[0] == '\xFF' && (start[1] & 0xE0) == 0xE0;
  return mp3Frame || start.starts_with("ID3") || start.starts_with("RIFF") || start.starts_with("OggS");
}

// Without a slash rfind gives npos, which wraps to 0 on adding 1, so the whole path is kept.
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

bool HeadlessSound::playEffect(SoundId id, const std::string& path, Play play) {
  if (!looksLikeSound(path)) return false;
  if (play == Play::kLooping) loops_[id] = {fileName(path)};
  return true;
}

bool HeadlessSound::playMusic(const std::string& path, Play play) {
  // Comes before the check, so a refused file leaves silence and not the former piece.
  stopMusic();
  if (!looksLikeSound(path)) return false;
  music_ = fileName(path);
  musicLoops_ = play == Play::kLooping;
  return true;
}

void HeadlessSound::stopMusic() {
  music_.clear();
  musicLoops_ = false;
  musicHeld_ = false;
}

void HeadlessSound::setVolumes(double music, double effects) {
  musicVolume_ = music;
  effectsVolume_ = effects;
}

std::vector<std::string> HeadlessSound::loops(bool paused) const {
  std::vector<std::string> files;
  for (const auto& [id, loop] : loops_) {
    if (loop.paused == paused) files.push_back(loop.file);
  }
  return files;
}

void HeadlessSound::setPaused(bool paused) {
  paused_ = paused;
  for (auto& [id, loop] : loops_) loop.paused = paused;
}

}  // namespace daycare

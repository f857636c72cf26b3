/*
 * Ties what C libraries hand out to C++ scopes, so that an early return or an exception releases
 * it too.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace daycare::sdl {

template <auto destroy>
struct Destroyer {
  template <class T>
  void operator()(T* object) const {
    // unique_ptr skips this call for null.
    destroy(object);
  }
};

template <class T, auto destroy>
using Handle = std::unique_ptr<T, Destroyer<destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// What we tried, and SDL's reason why it failed.
class Error : public std::runtime_error {
 public:
  // SDL keeps just its latest message, so this must be built before SDL is called again.
  explicit Error(const std::string& what) : std::runtime_error(what + " (" + SDL_GetError() + ")") {}
};

// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    // SDL counts the starts of a subsystem, so a failed one must not be matched by a quit.
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace daycare::sdl

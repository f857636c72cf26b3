#pragma once

#include <string>

#include "engine/director.h"
#include "platform/sdl/renderer.h"

namespace daycare::sdl {

// The game's window on the desktop. Mouse and touch screen are the finger, and Escape is the back key.
class Window {
 public:
  struct Options {
    std::string title;
    std::string icon;  // a picture file
    Size size;         // in pixels
    bool fullscreen = false;
  };

  // Throws sdl::Error where there is no display.
  Window(const Options& options, Trace& trace);

  Size size() const;
  Renderer& renderer() { return renderer_; }

  // Hands what has happened to the director. While the window is minimised it sleeps until something does.
  void handleEvents(Director& director);
  bool minimised() const { return minimised_; }

 private:
  void handle(const SDL_Event& event, Director& director);
  void handleMouse(const SDL_Event& event, Director& director) const;
  void handleFinger(const SDL_TouchFingerEvent& event, Director& director) const;
  void press(Point pixel, Input::Finger finger, Director& director) const;
  void slide(Point pixel, Input::Finger finger, Director& director) const;
  Point toWorld(Point pixel, Size visible) const;

  Subsystem video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
  bool minimised_ = false;
};

bool openInBrowser(const std::string& url);
void copyToClipboard(const std::string& text);

}  // namespace daycare::sdl

/*
 * Opens the desktop window with its renderer and turns SDL events into calls on the director and
 * its input. Construction follows the member order: video subsystem, window, renderer; only then
 * is the window shown. Mouse and finger events meet in press() and slide(), which turn window
 * pixels into world coordinates through the letterbox, while releases go straight to the input.
 * Window events keep the minimised flag, which decides whether event handling blocks or only
 * polls.
 */
#include "platform/sdl/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/desktop/window_size.h"

namespace daycare::sdl {
namespace {

// The mouse poses as one more finger with an id of its own; real fingers keep the id that SDL
// gives them.
constexpr Input::Finger kMouse = -1;

Subsystem desktopVideo() {
  // Left to itself SDL would settle for a driver that shows nothing.
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
  // SDL tries the drivers in the order listed and reads the hint when the video subsystem starts,
  // so it has to be set before the return below. X11 comes first even in a Wayland session.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11,kmsdrm");
  // Without this a touch would arrive twice, as a finger event and again as a mouse event made
  // from it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front counts as a press too, instead of being
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return Subsystem(SDL_INIT_VIDEO);
}

Size fitted(const Window::Options& options) {
  constexpr double kRoomBelowTitleBar = 0.94;
  SDL_Rect display{};
  // If the bounds cannot be read, a fullscreen window falls through to the sizing of an ordinary
  // one.
  if (options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) return Size(display.w, display.h);
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return options.size;
  // A usable height of 1000 leaves 940 for the window, and the title bar gets the rest.
  return shrunkToFit(options.size, {static_cast<double>(display.w), display.h * kRoomBelowTitleBar});
}

SDL_Window* openWindow(const Subsystem& video, const Window::Options& options) {
  // The check sits here because the window is made in the initialiser list, before the
  // constructor's body could look at the subsystem.
  if (!video.running()) {
    throw std::runtime_error(
        "there is no display to open a window on; start the game from a desktop, or see it in screenshots "
        "with ./run --tour");
  }
  const Size size = fitted(options);
  // Hidden until the renderer is there, which may make the window anew.
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height), flags);
  if (window == nullptr) throw Error("cannot open a window");
  return window;
}

}  // namespace

Window::Window(const Options& options, Trace& trace)
    : video_(desktopVideo()),
      window_(openWindow(video_, options)),
      renderer_(window_.get(), Renderer::Sync::kToDisplay, trace) {
  // An icon that cannot be loaded is passed over; the window opens without it.
  if (const Surface icon{IMG_Load(options.icon.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
  SDL_StopTextInput();
  renderer_.warmUp();
  SDL_ShowWindow(window_.get());
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return Size(width, height);
}

void Window::handleEvents(Director& director) {
  // Given null, SDL_WaitEvent() leaves the event in the queue, so the loop below still receives
  // the one that ended the sleep.
  if (minimised_) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, director);
}

void Window::handle(const SDL_Event& event, Director& director) {
  switch (event.type) {
    case SDL_QUIT: director.end(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
      // Any of these three ends the sleep; a flag left set would make every later call wait for an
      // event.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN) {
        minimised_ = false;
      }
      break;
    case SDL_KEYUP:
      // The game is not told of other keys: any key ends the first scene, and a phone has no Alt or Enter.
      if (event.key.keysym.sym == SDLK_ESCAPE) director.input().keyReleased(Key::kBack);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: handleMouse(event, director); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger, director); break;
    default: break;
  }
}

// Any button will do: a small hand does not pick the left one.
void Window::handleMouse(const SDL_Event& event, Director& director) const {
  if (event.type == SDL_MOUSEBUTTONDOWN) press(Point(event.button.x, event.button.y), kMouse, director);
  if (event.type == SDL_MOUSEMOTION) slide(Point(event.motion.x, event.motion.y), kMouse, director);
  // A release is passed on wherever it happens, even over the black bars, so that a touch begun
  // inside always ends.
  if (event.type == SDL_MOUSEBUTTONUP) director.input().touchUp(kMouse);
}

void Window::handleFinger(const SDL_TouchFingerEvent& event, Director& director) const {
  // The values above DIRECT are the indirect kinds; an unknown device has a lower value and passes
  // as a touch screen.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad is a mouse
  // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide is 200.
  const Point pixel{event.x * size().width, event.y * size().height};
  if (event.type == SDL_FINGERDOWN) press(pixel, event.fingerId, director);
  if (event.type == SDL_FINGERMOTION) slide(pixel, event.fingerId, director);
  if (event.type == SDL_FINGERUP) director.input().touchUp(event.fingerId);
}

// Things wait off screen, behind the black bars, and must not be touched there.
void Window::press(Point pixel, Input::Finger finger, Director& director) const {
  const Point at = toWorld(pixel, director.visibleSize());
  // The test is made in world coordinates, where the visible area starts at the origin.
  if (Rect{{}, director.visibleSize()}.contains(at)) director.input().touchDown(at, finger);
}

// A mouse can leave the screen, as a finger cannot; what it holds stays in sight.
void Window::slide(Point pixel, Input::Finger finger, Director& director) const {
  const Size visible = director.visibleSize();
  const Point to = toWorld(pixel, visible);
  director.input().touchMove({std::clamp(to.x, 0.0F, visible.width), std::clamp(to.y, 0.0F, visible.height)},
                             finger);
}

// The letterbox maps the world into the window, so a pixel takes the way back. The window size is
// read on each call, which keeps this right after a resize.
Point Window::toWorld(Point pixel, Size visible) const { return letterbox(visible, size()).undo(pixel); }

// SDL_OpenURL() answers 0 for success.
bool openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void copyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace daycare::sdl

/*
 * Works out how the design area lies in the visible one, and gives the layers the offset that
 * centres it.
 */
#include "shell/screen_fit.h"

#include "shell/application.h"

namespace daycare {
namespace {

constexpr float kLongDeviceMargin = 35;

bool portrait(Size window) { return window.width < window.height; }

}  // namespace

// A visible area of 700 by 1136 gives an offset of (700 - 640) / 2 = 30 across and 0 up. The extra
// margin applies only when the window is not portrait and the visible width exceeds 675.
ScreenFit::ScreenFit(Size window, Size visible)
    : screenSize(portrait(window) ? kDesignSize : Size{kDesignSize.height, kDesignSize.width}),
      CurscreenSize(window),
      ViewResolutionSize(visible),
      GameLayerPositionX((visible.width - kDesignSize.width) / 2),
      GameLayerPositionY((visible.height - kDesignSize.height) / 2),
      LongdeviceScaleXDiff(!portrait(window) && visible.width > kDesignSize.width + kLongDeviceMargin
                               ? kLongDeviceMargin
                               : 0) {}

Point layerOffset() { return {app().screen.GameLayerPositionX, app().screen.GameLayerPositionY}; }

}  // namespace daycare

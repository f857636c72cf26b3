#pragma once

#include "engine/geometry.h"

namespace daycare {

inline constexpr Size kDesignSize{640, 1136};
inline constexpr Point kScreenCentre{320, 568};

// How the design area sits in the window. It is worked out once, at launch.
struct ScreenFit {
  ScreenFit(Size window, Size visible);

  Size screenSize;          // the design size, on its side when the window is
  Size CurscreenSize;       // the window, in pixels
  Size ViewResolutionSize;  // the visible area, in design units
  float GameLayerPositionX;
  float GameLayerPositionY;
  float LongdeviceScaleXDiff;
};

// Where a layer goes to hold the design area in the middle of the screen. It is also the width and the height
// of the margins around that area.
Point layerOffset();

// How far the menus move up on a tall screen: most of the way, but clear of a notch.
inline float headroom() { return layerOffset().y / 1.5F; }

// Points of the design area that keep their distance from an edge of the screen, whatever its shape.
inline Point fromLeft(double x, double y) { return {x - layerOffset().x, y}; }
inline Point fromRight(double x, double y) { return {x + layerOffset().x, y}; }
inline Point fromBottom(double x, double y) { return {x, y - layerOffset().y}; }
inline Point fromTop(double x, double y) { return {x, y + layerOffset().y}; }
inline Point fromBottomLeft(double x, double y) { return fromLeft(x, y - layerOffset().y); }
inline Point fromBottomRight(double x, double y) { return fromRight(x, y - layerOffset().y); }

}  // namespace daycare

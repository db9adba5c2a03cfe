// The size of the game view in pixels: the part of the window (or of the headless target) the
// game is drawn into. Screen points have their origin at the bottom-left corner of the view, x to
// the right and y up, as pointer positions and Camera::WorldToScreenPoint use them.
// The renderer sets the size when its target opens or the window is resized; until then (and in
// tests that draw nothing) the view is 1280 x 720 unless a test sets another size.
#pragma once

namespace ln {

class Screen {
public:
    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    // Dots per inch of the display (160 when the platform does not tell).
    static float dpi();
    // Pixels of this view per density-independent pixel (dp): dpi / 160.
    static float dpScale() { return dpi() / 160.0f; }

    // Set by the renderer (and by tests that lay out UI at a given size).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace ln

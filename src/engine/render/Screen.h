// The size of the game view in pixels: the part of the window (or of the headless target) the
// game is drawn into. Screen points have their origin at the bottom-left corner of the view, x to
// the right and y up, as pointer positions and Camera::WorldToScreenPoint use them.
// The renderer sets the size when its target opens or the window is resized; until then (and in
// tests that draw nothing) the view is 1280 x 720 unless a test sets another size.
#pragma once

namespace ln {

// Margins of the view that the device's cut-outs and rounded corners (a notch, a camera hole) or
// its system bars may hide, in view pixels from each edge. The HUD keeps its controls and counters
// inside them (ui/SafeArea.h); the world is still drawn under them.
struct ScreenInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    // Dots per inch of the display (160 when the platform does not tell).
    static float dpi();
    // Pixels of this view per density-independent pixel (dp): dpi / 160.
    static float dpScale() { return dpi() / 160.0f; }

    // The safe area's margins: the override when one is set (tests, the --safe-area option),
    // otherwise what the platform reports (none on the desktop). Never more than half the view.
    static ScreenInsets safeAreaInsets();

    // Set by the renderer (and by tests that lay out UI at a given size).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetPlatformSafeArea(ScreenInsets insets);
    // A safe area imposed whatever the platform says (a phone's notch tried on the desktop);
    // ClearSafeAreaOverride goes back to the platform's.
    static void SetSafeAreaOverride(ScreenInsets insets);
    static void ClearSafeAreaOverride();
};

}  // namespace ln

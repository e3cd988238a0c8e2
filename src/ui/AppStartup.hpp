#pragma once

class QQmlApplicationEngine;

namespace corvane::ui {

// How the window comes up, the same for the program and for its start-up probe.

// Before the QML engine exists: the controls' style (unless QT_QUICK_CONTROLS_STYLE names one),
// the desktop's own text rasteriser, which draws the first frame sooner than distance fields and
// looks like the rest of the desktop, and a palette that follows the desktop's dark preference
// where the platform's own palette does not.
void prepareWindowSystem();

// Loads the window into `engine`; false when the QML could not be loaded.
bool loadMainWindow(QQmlApplicationEngine& engine);

}  // namespace corvane::ui

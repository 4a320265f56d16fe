#pragma once

// Whether see-through window parts (shadows, rounded corners) can be shown.
// On X11 that needs a compositing manager; without one the transparent
// pixels come out black, so the dialogs draw an opaque frame instead.
bool translucentWindowsAvailable();

// -1 asks the window system again (the default), 0 and 1 fix the answer;
// for a start-up option and for tests.
void setTranslucentWindowsAvailable(int forced);

#pragma once

#include <initializer_list>

// Makes each of the signals (SIGTERM, SIGINT, ...) quit the application's event loop, so the
// program ends as when it quits by itself: what it keeps is written, what it holds is let go.
// Call once, after the application object exists.
void quitOnSignals(std::initializer_list<int> signalNumbers);

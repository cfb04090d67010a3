#pragma once

// Makes SIGINT and SIGTERM quit the application's event loop cleanly: the handler only writes
// to a pipe, and the main thread reads it. Call once, after the application object exists.
void quitOnTerminationSignals();

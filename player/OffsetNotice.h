#pragma once

#include <QString>

// What the panel says after an offset changed: the total the lyrics are shown with, and the
// song's own part of it when it has one: "Sync offset +0.35s (this song +0.10s)".
QString offsetNotice(double globalOffset, double songOffset);

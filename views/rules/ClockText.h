#pragma once

#include <QString>

// A track time as minutes and two-digit seconds ("3:07"), taken to the nearest second, halves
// away from zero. Minutes are not wrapped into hours ("62:05"); negative and non-finite times
// read "0:00".
QString clockText(double seconds);

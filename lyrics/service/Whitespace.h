#pragma once

#include <QString>

// text without spaces and tabs at either end: U+0009 and the space separators (Zs).
// Line breaks stay.
QString trimSpaces(const QString& text);

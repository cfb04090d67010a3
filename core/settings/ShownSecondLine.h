#pragma once

#include "OverlaySettings.h"

// What the second line shows once the Romanization setting has had its say. Romanization › Below
// Each Line puts the romanization there while the Second Line is the next line, as it did before
// there was a Second Line; a romanization that already takes the lines' place leaves the next
// line there. A translation is shown whatever Romanization says.
SecondLine shownSecondLine(SecondLine chosen, RomanizationMode romanization);

// Whether a song's lines are romanized: to show in their place or as their second line.
bool romanizes(SecondLine chosen, RomanizationMode romanization);

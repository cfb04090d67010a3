/*
 * Settles what the second line shows from two settings, and reads from that same answer whether
 * the lines need romanizing.
 */
#include "ShownSecondLine.h"

SecondLine shownSecondLine(SecondLine chosen, RomanizationMode romanization)
{
    switch (chosen) {
    case SecondLine::translation: return SecondLine::translation;
    case SecondLine::romanization:
        return romanization == RomanizationMode::instead ? SecondLine::nextLine : SecondLine::romanization;
    case SecondLine::nextLine:
        return romanization == RomanizationMode::belowEachLine ? SecondLine::romanization : SecondLine::nextLine;
    }
    return SecondLine::nextLine;
}

bool romanizes(SecondLine chosen, RomanizationMode romanization)
{
    // With a translation chosen, belowEachLine romanizes nothing, as the translation keeps the
    // second line.
    return romanization == RomanizationMode::instead || shownSecondLine(chosen, romanization) == SecondLine::romanization;
}

/*
 * Republishes the Theme constants as properties of a QML singleton, so QML and C++ work from the
 * same numbers. Each property reads the static member of its own name, which takes its value from
 * Theme at compile time. A further constant therefore needs two entries here, the property and the
 * member. The properties are CONSTANT: they have no change signal, and QML cannot write to them.
 */
#pragma once

#include "Theme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The Theme constants for QML: the type sizes, alphas and durations the views share with the C++
// that lays them out.
class ThemeSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(double lineSize MEMBER lineSize CONSTANT)
    Q_PROPERTY(double cardLineSize MEMBER cardLineSize CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(double secondRowSize MEMBER secondRowSize CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double detailSize MEMBER detailSize CONSTANT)
    Q_PROPERTY(double romanizedSize MEMBER romanizedSize CONSTANT)
    Q_PROPERTY(double cardRowSpacing MEMBER cardRowSpacing CONSTANT)
    Q_PROPERTY(double secondRowAlpha MEMBER secondRowAlpha CONSTANT)
    Q_PROPERTY(double detailAlpha MEMBER detailAlpha CONSTANT)
    Q_PROPERTY(double romanizedAlpha MEMBER romanizedAlpha CONSTANT)
    Q_PROPERTY(double pausedAlpha MEMBER pausedAlpha CONSTANT)
    Q_PROPERTY(double plateAlpha MEMBER plateAlpha CONSTANT)
    Q_PROPERTY(int fadeMs MEMBER fadeMs CONSTANT)
    Q_PROPERTY(int quickFadeMs MEMBER quickFadeMs CONSTANT)
    Q_PROPERTY(int styleFadeMs MEMBER styleFadeMs CONSTANT)
    Q_PROPERTY(int rowFadeMs MEMBER rowFadeMs CONSTANT)
    Q_PROPERTY(int progressMs MEMBER progressMs CONSTANT)
    Q_PROPERTY(int breathMs MEMBER breathMs CONSTANT)

public:
    using QObject::QObject;

    // On the right, Theme:: is the C++ scope from Theme.h, not this class, although QML knows this
    // class as Theme too.
    static constexpr double lineSize = Theme::lineSize;
    static constexpr double cardLineSize = Theme::cardLineSize;
    static constexpr double lineHeight = Theme::lineHeight;
    static constexpr double secondRowSize = Theme::secondRowSize;
    static constexpr double titleSize = Theme::titleSize;
    static constexpr double detailSize = Theme::detailSize;
    static constexpr double romanizedSize = Theme::romanizedSize;
    static constexpr double cardRowSpacing = Theme::cardRowSpacing;
    // PanelFrame::secondRowAlpha() returns the same Theme constant for every second row but a
    // translation, so a change to it in Theme shows in both places.
    static constexpr double secondRowAlpha = Theme::secondRowAlpha;
    static constexpr double detailAlpha = Theme::detailAlpha;
    static constexpr double romanizedAlpha = Theme::romanizedAlpha;
    static constexpr double pausedAlpha = Theme::pausedAlpha;
    static constexpr double plateAlpha = Theme::plateAlpha;
    // The durations are int like their properties, so a fraction given to one of them in Theme
    // would be cut off here.
    static constexpr int fadeMs = Theme::fadeMs;
    static constexpr int quickFadeMs = Theme::quickFadeMs;
    static constexpr int styleFadeMs = Theme::styleFadeMs;
    static constexpr int rowFadeMs = Theme::rowFadeMs;
    static constexpr int progressMs = Theme::progressMs;
    static constexpr int breathMs = Theme::breathMs;
};

#pragma once

#include "FloaterPanel.h"
#include "OverlaySettings.h"

#include <QObject>
#include <QTimer>

// Where the panel is and how large: it comes back where the user left it on the current layout of
// screens (else at the plain saved origin, else the bottom centre), kept in view when screens
// change, with every move and resize by the user stored once it settles. Also the menu's Move to
// Bottom Center and Reset Size, and which edges a drag may resize (the Resize setting).
class PanelGeometry final : public QObject {
    Q_OBJECT

public:
    // The panel and the settings must outlive it.
    PanelGeometry(FloaterPanel& panel, OverlaySettings& settings, QObject* parent = nullptr);

    // Gives the panel its saved size and place, and follows the screens from then on.
    void place();
    // Animated back to the default place, or to the default size about the same centre and bottom.
    void moveToBottomCenter();
    void resetSize();
    // Stores a move that has not settled yet (before the program ends).
    void flush();

private:
    QList<QRect> screenAreas() const;
    QString screenLayout() const;
    void watchScreens();
    void placeForScreens();
    void storeFrame();
    void animateFrame(const QRect& target, int milliseconds);

    FloaterPanel& m_panel;
    OverlaySettings& m_settings;
    // A move by the window system comes as a stream of move events: stored once it settles.
    QTimer m_storeSoon;
    // Screens report a change as several signals: the panel is placed once they have all come.
    QTimer m_screensChanged;
};

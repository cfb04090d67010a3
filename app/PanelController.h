#pragma once

#include "FloaterPanel.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"

#include <QObject>

// Shows and hides the panel with its fades, and keeps it as the settings say: click-through (and,
// where no tray can turn it off again, how to leave it), the blur behind the glass style, the
// pointer's hover reported to the views unless clicks go through. Remembers whether it shows.
class PanelController final : public QObject {
    Q_OBJECT

public:
    // The collaborators must outlive it.
    PanelController(FloaterPanel& panel, PlayerModel& model, OverlaySettings& settings, QObject* parent = nullptr);

    bool isShown() const { return m_shown; }
    void show();
    void hide();
    void toggle() { m_shown ? hide() : show(); }

signals:
    void shownChanged(bool shown);

private:
    void clickThroughChanged();
    void tellHowToLeaveClickThrough();

    FloaterPanel& m_panel;
    PlayerModel& m_model;
    OverlaySettings& m_settings;
    bool m_shown = false;
    // Each show and hide is a new generation: a fade-out hides the window only if no show came
    // after it.
    qint64 m_visibilityGeneration = 0;
};

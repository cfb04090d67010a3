#include "PanelController.h"

#include "AppLog.h"
#include "DesktopNotification.h"

#include <QDBusConnection>
#include <QSystemTrayIcon>

PanelController::PanelController(FloaterPanel& panel, PlayerModel& model, OverlaySettings& settings, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
    , m_model(model)
    , m_settings(settings)
{
    m_panel.setClickThrough(m_settings.clickThrough());
    connect(&m_settings, &OverlaySettings::clickThroughChanged, this, &PanelController::clickThroughChanged);
    const auto blurForStyle = [this] { m_panel.setBlurBehind(m_settings.style() == FloaterStyle::glass); };
    connect(&m_settings, &OverlaySettings::styleChanged, this, blurForStyle);
    blurForStyle();
    connect(&m_panel, &FloaterPanel::hoverChanged, this, [this](bool inside) {
        if (!m_settings.clickThrough())
            m_model.setHovering(inside);
    });
}

void PanelController::show()
{
    ++m_visibilityGeneration;
    m_shown = true;
    m_model.setVisible(true);
    if (!m_panel.isVisible()) {
        m_panel.setFadeLevel(0);
        m_panel.show();
    }
    m_panel.raise();
    m_panel.fadeTo(true);
    m_settings.setVisible(true);
    emit shownChanged(true);
}

void PanelController::hide()
{
    const qint64 generation = ++m_visibilityGeneration;
    m_shown = false;
    m_model.setVisible(false);
    m_model.setHovering(false);
    // A show during the fade wins: only the fade of the latest hide takes the panel away.
    m_panel.fadeTo(false, [this, generation] {
        if (generation == m_visibilityGeneration)
            m_panel.hide();
    });
    m_settings.setVisible(false);
    emit shownChanged(false);
}

void PanelController::clickThroughChanged()
{
    const bool on = m_settings.clickThrough();
    m_panel.setClickThrough(on);
    if (!on)
        return;
    m_model.setHovering(false);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        tellHowToLeaveClickThrough();
}

// Without a tray the right-click menu is the only menu, and click-through takes it away.
void PanelController::tellHowToLeaveClickThrough()
{
    const QString way = tr("To click the panel again, run: %1").arg(QStringLiteral("tunewisp --click-through off"));
    if (DesktopNotification::show(QDBusConnection::sessionBus(), tr("Clicks now go through the lyrics"), way))
        return;
    qCInfo(appLog).noquote() << "click-through is on." << way;
    // The panel still shows, though it takes no clicks: it says so itself.
    m_model.showNotice(way, PanelNotice::longLifetime); // long enough to copy the command
}

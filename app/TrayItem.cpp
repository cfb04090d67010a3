#include "TrayItem.h"

#include "MicMark.h"

#include <QApplication>
#include <QPalette>

TrayItem::TrayItem(const std::function<void(QMenu&)>& build, QObject* parent)
    : QObject(parent)
{
    build(m_menu);
    m_icon.setContextMenu(&m_menu);
    m_icon.setToolTip(QStringLiteral("Tunewisp"));
    // A left click opens the same menu, as the right click does.
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_menu.popup(QCursor::pos());
    });
    updateIcon();
    m_menu.installEventFilter(this);
    m_icon.show();
}

// The mark takes the desktop's text colour, so it reads on light and dark panels alike.
void TrayItem::updateIcon()
{
    m_icon.setIcon(MicMark::icon(QApplication::palette().color(QPalette::WindowText)));
}

bool TrayItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_menu && event->type() == QEvent::ApplicationPaletteChange)
        updateIcon();
    return QObject::eventFilter(watched, event);
}

#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

// The tray icon with the settings menu, rebuilt each time it opens. Where the desktop has no
// tray, nothing shows: the panel's right-click menu and the hot key reach everything.
class TrayItem final : public QObject {
    Q_OBJECT

public:
    // fill: empties the menu and adds the current items.
    explicit TrayItem(std::function<void(QMenu&)> fill, QObject* parent = nullptr);

    bool isShown() const { return m_icon.isVisible(); }
    QMenu& menu() { return m_menu; }

private:
    void updateIcon();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void(QMenu&)> m_fill;
    QMenu m_menu;
    QSystemTrayIcon m_icon;
};

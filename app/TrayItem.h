#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

// The tray icon with the overlay's menu. Where the desktop has no tray, nothing shows: the
// panel's right-click menu and the hot key reach everything.
class TrayItem final : public QObject {
    Q_OBJECT

public:
    // build: adds the menu's items, once.
    explicit TrayItem(const std::function<void(QMenu&)>& build, QObject* parent = nullptr);

    bool isShown() const { return m_icon.isVisible(); }
    QMenu& menu() { return m_menu; }

private:
    void updateIcon();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMenu m_menu;
    QSystemTrayIcon m_icon;
};

#pragma once

#include "Preferences.h"

#include <QDialog>
#include <QPointer>
#include <QQuickView>

// The Preferences window: an ordinary window that takes the focus, with the Preferences view. It
// opens the platform's folder picker and colour dialog for it, and keeps its size in the settings
// (preferencesSize) when it closes; the owner lets it go then, so its views take no memory while
// it is closed.
class PreferencesWindow final : public QQuickView {
    Q_OBJECT

public:
    // The services must outlive the window.
    explicit PreferencesWindow(Preferences::Services services);
    ~PreferencesWindow() override;

    // Shows the window, or raises it when it is open. False when its view could not be made: the
    // errors are on standard error.
    bool open();

signals:
    void closed();

protected:
    bool event(QEvent* event) override;

private:
    void pickFolder();
    void pickColor(PreferenceColor* color);

    OverlaySettings& m_settings;
    Preferences m_preferences;
    bool m_loaded = false;
    QPointer<QDialog> m_dialog; // the folder picker or colour dialog while it is open
};

#pragma once

// The Preferences as the application makes them, on a model with a fake player bridge, settings in
// memory and a hot key of the test's.
#include "HotKeyBinding.h"
#include "ModelFakes.h"
#include "PlayerModel.h"
#include "Preferences.h"

#include <QAction>
#include <QTemporaryDir>

// A hot key that takes every key but those it is told another program holds.
class FakeHotKey final : public HotKeyBinding {
public:
    explicit FakeHotKey(OverlaySettings& settings)
        : m_settings(settings)
    {
    }

    Kind kind() const override { return kindNow; }
    QString shown() const override { return kindNow == Kind::desktop ? desktopText : m_settings.hotKey(); }
    QString trouble() const override { return {}; }
    std::optional<QString> change(const QString& keys) override
    {
        asked.append(keys);
        if (taken.contains(keys))
            return QStringLiteral("%1 is taken").arg(keys);
        m_settings.setHotKey(keys);
        return std::nullopt;
    }
    void pause(bool paused) override { pauses.append(paused); }

    Kind kindNow = Kind::recordable;
    QString desktopText;
    QStringList taken;
    QStringList asked;
    QList<bool> pauses;

private:
    OverlaySettings& m_settings;
};

struct PreferencesFixture {
    PreferencesFixture()
    {
        login.setCheckable(true);
        QObject::connect(&login, &QAction::triggered, &login, [this] { ++loginTriggers; });
    }

    MemorySettingsStore store;
    OverlaySettings settings{store};
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    ManualClock clock;
    PlayerModel model{{.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .clock = &clock}};
    QAction login{QStringLiteral("Open at Login")};
    int loginTriggers = 0;
    FakeHotKey hotKey{settings};
    QTemporaryDir cache;
    LyricsService service{QUrl(QStringLiteral("http://127.0.0.1:0")), cache.path()};
    Preferences preferences{{.settings = settings,
                             .model = model,
                             .openAtLogin = login,
                             .hotKey = hotKey,
                             .lyrics = service,
                             .fontFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Sans CJK JP")},
                             .ownFontFamily = QStringLiteral("Inter")}};
};

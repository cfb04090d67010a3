/*
 * Keeps one source for the show-or-hide key, either the desktop portal or an X11 grab, and
 * forwards presses from both as the same signal. bind() starts the choice: with the portal it is
 * settled only when the portal's answer arrives, and a refusal falls back to grabX11Key(). The
 * outcome is kept in m_via, which kind(), shown(), change() and pause() read, so before the first
 * answer there is no key to show, change or pause.
 */
#include "GlobalShortcut.h"

#include "AppLog.h"
#include "X11Desktop.h"

#include <QDBusConnection>

GlobalShortcut::GlobalShortcut(OverlaySettings& settings, QObject* parent)
    : HotKeyBinding(parent)
    , m_settings(settings)
{
    connect(&m_x11Key, &X11HotKey::pressed, this, &GlobalShortcut::pressed);
}

void GlobalShortcut::bind(bool wayland)
{
    if (!wayland) {
        grabX11Key();
        return;
    }
    m_portalKey = std::make_unique<PortalHotKey>(QDBusConnection::sessionBus());
    connect(m_portalKey.get(), &PortalHotKey::pressed, this, &GlobalShortcut::pressed);
    connect(m_portalKey.get(), &PortalHotKey::registered, this, [this](bool bound, const QString& reason) {
        if (bound) {
            m_via = Via::portal;
            qCInfo(appLog).noquote() << "the desktop portal provides the hot key:" << (m_portalKey->trigger().isEmpty() ? QStringLiteral("as the desktop chose") : m_portalKey->trigger());
            emit changed();
            return;
        }
        qCInfo(appLog).noquote() << "the desktop portal gave no global shortcut:" << reason;
        grabX11Key();
    });
    m_portalKey->registerKey();
}

void GlobalShortcut::release()
{
    m_x11Key.release();
}

HotKeyBinding::Kind GlobalShortcut::kind() const
{
    switch (m_via) {
    case Via::x11: return Kind::recordable;
    case Via::portal: return Kind::desktop;
    case Via::nothing: break;
    }
    return Kind::none;
}

QString GlobalShortcut::shown() const
{
    switch (m_via) {
    case Via::x11: return m_settings.hotKey();
    case Via::portal: return m_portalKey->trigger();
    case Via::nothing: break;
    }
    return {};
}

std::optional<QString> GlobalShortcut::change(const QString& keys)
{
    const std::optional<X11KeyChord> chord = X11KeyChord::of(keys);
    if (m_via != Via::x11 || !chord)
        return tr("%1 cannot be a hot key here.").arg(keys);
    // The grab comes before the setting is written, so a refused chord returns its reason and
    // leaves hotKey and m_trouble as they were.
    switch (m_x11Key.grab(*chord)) {
    case X11HotKey::Grab::held: break;
    case X11HotKey::Grab::taken: return tr("Another program holds %1, so %2 stays.").arg(keys, m_settings.hotKey());
    case X11HotKey::Grab::unavailable: return tr("No key of this keyboard types %1.").arg(keys);
    }
    m_trouble.clear();
    m_settings.setHotKey(keys);
    emit changed();
    return std::nullopt;
}

void GlobalShortcut::pause(bool paused)
{
    if (m_via != Via::x11)
        return;
    // Resuming reads the stored setting again, so a key changed during the pause is the one
    // grabbed.
    if (paused)
        m_x11Key.release();
    else
        grabX11Key();
}

void GlobalShortcut::grabX11Key()
{
    const QString keys = m_settings.hotKey();
    if (!X11Desktop::connection()) {
        m_via = Via::nothing;
        qCInfo(appLog).noquote() << "no global hot key here (no X11 and no desktop portal); tunewisp --toggle does the same";
        emit changed();
        return;
    }
    // Set before the grab is tried and kept even when it fails: kind() then stays recordable and
    // change() still accepts another key, which is the way out of a taken one.
    m_via = Via::x11;
    const std::optional<X11KeyChord> chord = X11KeyChord::of(keys);
    // A setting that does not parse as a chord is treated like a key the keyboard lacks.
    const X11HotKey::Grab grab = chord ? m_x11Key.grab(*chord) : X11HotKey::Grab::unavailable;
    switch (grab) {
    case X11HotKey::Grab::held: m_trouble.clear(); break;
    case X11HotKey::Grab::taken: m_trouble = tr("Another program holds %1, so it does nothing here.").arg(keys); break;
    case X11HotKey::Grab::unavailable: m_trouble = tr("No key of this keyboard types %1.").arg(keys); break;
    }
    if (grab != X11HotKey::Grab::held)
        qCInfo(appLog).noquote() << keys << "is not available as a global hot key here; tunewisp --toggle does the same";
    emit changed();
}

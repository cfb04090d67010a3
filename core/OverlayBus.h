#pragma once

#include <QString>

// Where the running overlay answers on the session bus: the remote control of `tunewisp --show`
// and the others, and the player it follows, which `tunewisp-cli now` asks for.
namespace OverlayBus {

inline const QString serviceName = QStringLiteral("io.github.tunewisp.Overlay");
inline const QString objectPath = QStringLiteral("/io/github/tunewisp/Overlay");
inline const QString interfaceName = QStringLiteral("io.github.tunewisp.Overlay");

} // namespace OverlayBus

#pragma once

#include "OverlaySettings.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

// Where the lyrics web service is: the setting "lyricsServiceURL", overridden by the
// environment variable TUNEWISP_LYRICS_URL. Only https:// is accepted, and http:// to a
// loopback address (a local server for tests and development).
namespace ServiceURL {

inline constexpr const char* environmentVariable = "TUNEWISP_LYRICS_URL";

QUrl defaultURL();

// The URL text as a usable base URL: an https origin, or http to a loopback host, with an
// optional path prefix and no user name, password, query or fragment.
std::optional<QUrl> usable(const QString& text);

struct Choice {
    QUrl url;
    QString problem; // not empty when a configured value was unusable and the default is used
};

// The base URL from the environment's value, or else the setting's (each empty when unset).
Choice choose(const QString& fromEnvironment, const QString& fromSettings);

// choose() on this process's environment and settings; an unusable value is reported once
// per call as a warning.
QUrl configured(const OverlaySettings& settings);

} // namespace ServiceURL

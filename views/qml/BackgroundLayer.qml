import QtQuick

// A dark translucent panel until the cover-coloured and glass styles take its place.
Rectangle {
    color: Qt.rgba(0.05, 0.05, 0.07, 0.82)
}

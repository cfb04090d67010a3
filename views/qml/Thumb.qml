import QtQuick
import Tunewisp.Views

// The artwork's place: a rounded tile with a note until the cover views arrive.
Rectangle {
    color: Qt.rgba(1, 1, 1, 0.08)
    GlyphItem {
        anchors.fill: parent
        size: parent.width * 0.42
        symbol: "music.note"
        opacity: 0.55
    }
}

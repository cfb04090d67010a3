import QtQuick
import Tunewisp.Views

// Hides the overlay; the hot key, the tray or `tunewisp --show` brings it back.
Rectangle {
    id: close
    property real diameter: 33
    signal activated()
    // Its hint (how to bring the lyrics back) should show at the pointer, or go.
    signal hint(bool shown)

    width: diameter
    height: diameter
    radius: diameter / 2
    color: Qt.rgba(1, 1, 1, area.containsMouse ? 0.28 : 0.1)
    border.width: 0.5
    border.color: Qt.rgba(1, 1, 1, 0.15)

    GlyphItem {
        anchors.fill: parent
        size: 0.36 * close.diameter
        symbol: "xmark"
        opacity: area.containsMouse ? 1 : 0.8
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: close.activated()
        onExited: close.hint(false)
    }

    Timer {
        interval: 800
        running: area.containsMouse
        onTriggered: close.hint(true)
    }

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Hide lyrics")
}

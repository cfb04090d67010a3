import QtQuick
import Tunewisp.Views

// Hides the overlay; the hot key, the tray or `tunewisp --show` brings it back.
Rectangle {
    id: close
    property real diameter: 33
    signal activated()
    // A hint for the pointer, empty when none should show.
    signal hint(string text)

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
        onExited: close.hint("")
    }

    Timer {
        interval: 800
        running: area.containsMouse
        onTriggered: close.hint(qsTr("Hide lyrics. Press Alt+Super+L, or run “tunewisp --show”, to bring them back."))
    }

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Hide lyrics")
}

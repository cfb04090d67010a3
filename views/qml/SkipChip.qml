import QtQuick
import Tunewisp.Views

// A small capsule that tells the player to skip to the next track.
Rectangle {
    id: chip
    required property PlayerModel model
    property real ui: 1
    property bool small: false
    readonly property real k: small ? 0.85 : 1

    width: label.width + 24 * ui * k
    height: label.height + 14 * ui * k
    radius: height / 2
    color: Qt.rgba(1, 1, 1, area.containsMouse ? 0.24 : 0.14)
    border.width: 0.5
    border.color: Qt.rgba(1, 1, 1, 0.15)

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 4 * chip.ui * chip.k
        Text {
            text: qsTr("Skip")
            color: "white"
            font: OverlayFonts.medium(12 * chip.ui * chip.k)
            anchors.verticalCenter: parent.verticalCenter
        }
        GlyphItem {
            symbol: "forward.fill"
            size: 10 * chip.ui * chip.k
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: chip.model.next()
    }

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Skip")
}

import QtQuick
import Tunewisp.Views

// A round transport button: a drawn symbol, a soft circle under the pointer. Play and pause
// swap with a short scale-and-fade.
Item {
    id: button
    property string symbol
    property real glyphSize: 13
    property real diameter: 34
    property string label
    signal activated()

    width: diameter
    height: diameter

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, area.containsMouse ? 0.16 : 0)
    }

    GlyphItem {
        id: glyph
        anchors.fill: parent
        size: button.glyphSize
        symbol: button.symbol
        Behavior on symbol {
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: glyph; property: "opacity"; to: 0; duration: 90 }
                    NumberAnimation { target: glyph; property: "scale"; to: 0.6; duration: 90 }
                }
                PropertyAction {}
                ParallelAnimation {
                    NumberAnimation { target: glyph; property: "opacity"; to: 1; duration: 120 }
                    NumberAnimation { target: glyph; property: "scale"; to: 1; duration: 120; easing.type: Easing.OutBack }
                }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }

    Accessible.role: Accessible.Button
    Accessible.name: button.label
}

import QtQuick
import Tunewisp.Views

// Previous, play/pause and next in a translucent pill, and a round close button, sliding in at
// the panel's right edge while the pointer is over it.
Item {
    id: controls
    required property FloaterState floater
    required property PlayerModel model
    readonly property hoverGeometry g: floater.hover
    // A hint for the pointer, empty when none should show.
    signal hint(string text)

    opacity: floater.hovering ? 1 : 0
    visible: opacity > 0
    enabled: floater.hovering
    Behavior on opacity { NumberAnimation { duration: Motion.springDuration(0.3); easing: Motion.spring } }

    Row {
        id: cluster
        x: controls.width - cluster.width - controls.floater.metrics.p + (controls.floater.hovering ? 0 : 8)
        y: controls.floater.clusterTop < 0 ? (controls.height - cluster.height) / 2 : controls.floater.clusterTop
        spacing: controls.g.closeSpacing
        Behavior on x { NumberAnimation { duration: Motion.springDuration(0.3); easing: Motion.spring } }

        Rectangle {
            id: pill
            width: controls.g.pillWidth
            height: controls.g.pillHeight
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(1, 1, 1, 0.1)
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.15)
            opacity: controls.floater.playerRunning ? 1 : 0
            enabled: controls.floater.playerRunning

            Row {
                anchors.centerIn: parent
                spacing: controls.g.buttonSpacing
                ControlButton {
                    symbol: "backward.fill"
                    glyphSize: controls.g.glyphSize
                    diameter: controls.g.button
                    label: qsTr("Previous track")
                    onActivated: controls.floater.previous()
                }
                ControlButton {
                    symbol: controls.floater.playing ? "pause.fill" : "play.fill"
                    glyphSize: controls.g.playGlyphSize
                    diameter: controls.g.button
                    label: controls.floater.playing ? qsTr("Pause") : qsTr("Play")
                    onActivated: controls.floater.playPause()
                }
                ControlButton {
                    symbol: "forward.fill"
                    glyphSize: controls.g.glyphSize
                    diameter: controls.g.button
                    label: qsTr("Next track")
                    onActivated: controls.floater.next()
                }
            }
        }

        CloseButton {
            anchors.verticalCenter: parent.verticalCenter
            diameter: controls.g.closeDiameter
            onActivated: controls.model.requestClose()
            onHint: text => controls.hint(text)
        }
    }
}

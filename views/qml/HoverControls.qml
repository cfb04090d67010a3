import QtQuick
import Tunewisp.Views

// Previous, play/pause and next in a translucent pill, and a round close button, sliding in at
// the panel's right edge while the pointer is over it.
Item {
    id: controls
    required property FloaterState floater
    required property var model
    readonly property var g: floater.hover

    opacity: floater.hovering ? 1 : 0
    visible: opacity > 0
    enabled: floater.hovering
    Behavior on opacity { NumberAnimation { duration: Motion.springDuration(0.3); easing: Motion.spring } }

    Row {
        id: cluster
        x: parent.width - width - floater.metrics.p + (floater.hovering ? 0 : 8)
        y: floater.clusterTop < 0 ? (parent.height - height) / 2 : floater.clusterTop
        spacing: g.closeSpacing
        Behavior on x { NumberAnimation { duration: Motion.springDuration(0.3); easing: Motion.spring } }

        Rectangle {
            id: pill
            width: g.pillWidth
            height: g.pillHeight
            radius: height / 2
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(1, 1, 1, 0.1)
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.15)
            opacity: floater.playerRunning ? 1 : 0
            enabled: floater.playerRunning

            Row {
                anchors.centerIn: parent
                spacing: g.buttonSpacing
                ControlButton {
                    symbol: "backward.fill"
                    glyphSize: g.glyphSize
                    diameter: g.button
                    label: "Previous track"
                    onActivated: floater.previous()
                }
                ControlButton {
                    symbol: floater.playing ? "pause.fill" : "play.fill"
                    glyphSize: g.playGlyphSize
                    diameter: g.button
                    label: floater.playing ? "Pause" : "Play"
                    onActivated: floater.playPause()
                }
                ControlButton {
                    symbol: "forward.fill"
                    glyphSize: g.glyphSize
                    diameter: g.button
                    label: "Next track"
                    onActivated: floater.next()
                }
            }
        }

        CloseButton {
            anchors.verticalCenter: parent.verticalCenter
            diameter: g.closeDiameter
            onActivated: controls.model.requestClose()
        }
    }
}

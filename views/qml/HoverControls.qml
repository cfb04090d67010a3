import QtQuick
import Tunewisp.Views

// Previous, play/pause and next in a translucent pill, and a round close button, sliding in at
// the panel's right edge while the pointer is over it.
Item {
    id: controls
    required property PanelLayout layout
    required property PanelContent content
    required property PlayerModel model
    readonly property hoverGeometry g: layout.hover
    // The close button's hint should show at the pointer, or go.
    signal closeHint(bool shown)

    opacity: content.hovering ? 1 : 0
    visible: opacity > 0
    enabled: content.hovering
    Behavior on opacity { NumberAnimation { duration: Motion.springDuration(0.3); easing: Motion.spring } }

    Row {
        id: cluster
        x: controls.width - cluster.width - controls.layout.metrics.p + (controls.content.hovering ? 0 : 8)
        y: controls.layout.clusterTop < 0 ? (controls.height - cluster.height) / 2 : controls.layout.clusterTop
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
            opacity: controls.content.playerRunning ? 1 : 0
            enabled: controls.content.playerRunning

            Row {
                anchors.centerIn: parent
                spacing: controls.g.buttonSpacing
                ControlButton {
                    symbol: "backward.fill"
                    glyphSize: controls.g.glyphSize
                    diameter: controls.g.button
                    label: qsTr("Previous track")
                    onActivated: controls.model.previous()
                }
                ControlButton {
                    symbol: controls.content.playing ? "pause.fill" : "play.fill"
                    glyphSize: controls.g.playGlyphSize
                    diameter: controls.g.button
                    label: controls.content.playing ? qsTr("Pause") : qsTr("Play")
                    onActivated: controls.model.playPause()
                }
                ControlButton {
                    symbol: "forward.fill"
                    glyphSize: controls.g.glyphSize
                    diameter: controls.g.button
                    label: qsTr("Next track")
                    onActivated: controls.model.next()
                }
            }
        }

        CloseButton {
            anchors.verticalCenter: parent.verticalCenter
            diameter: controls.g.closeDiameter
            onActivated: controls.model.requestClose()
            onHint: shown => controls.closeHint(shown)
        }
    }
}

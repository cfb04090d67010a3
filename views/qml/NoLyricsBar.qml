import QtQuick
import Tunewisp.Views

// A track that plays without synced lyrics: its name, why, a live beat, the time left and a
// progress line, with a chip that skips to the next track.
Item {
    id: bar
    required property FloaterState floater
    required property var model
    readonly property real ui: floater.ui

    Row {
        anchors.fill: parent
        spacing: floater.metrics.gap

        Column {
            width: parent.width - (chip.visible ? chip.width + parent.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5 * ui

            Text {
                visible: floater.compact
                width: parent.width
                text: floater.compactNoLyricsText
                textFormat: Text.StyledText
                color: "white"
                font: OverlayFonts.medium(16 * ui)
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                visible: !floater.compact
                width: parent.width
                text: floater.trackName
                color: "white"
                font: OverlayFonts.medium(20 * ui)
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Row {
                visible: !floater.compact
                width: parent.width
                spacing: 8 * ui
                BeatBarsItem {
                    width: 64 * ui
                    height: 13 * ui
                    anchors.verticalCenter: parent.verticalCenter
                    visible: bar.model.beats
                    running: floater.playing && bar.model.beats
                    barWidth: 1.75 * ui
                    spacing: 2 * ui
                    kick: true
                }
                Text {
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: floater.noLyricsDetail
                    color: "white"
                    opacity: 0.55
                    font: OverlayFonts.regular(13 * ui)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Item {
                visible: !floater.compact
                width: parent.width
                height: 5 * ui
                ProgressLineItem {
                    y: 2 * ui
                    width: parent.width
                    height: 3 * ui
                    progress: floater.trackProgress
                    Behavior on progress { NumberAnimation { duration: 500 } }
                }
            }
        }

        SkipChip {
            id: chip
            objectName: "skipChip"
            anchors.verticalCenter: parent.verticalCenter
            floater: bar.floater
            ui: bar.ui
            small: floater.compact
            opacity: floater.hovering ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }
}

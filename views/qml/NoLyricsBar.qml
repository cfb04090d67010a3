import QtQuick
import Tunewisp.Views

// A track that plays without synced lyrics: its name, why, a live beat, the time left and a
// progress line, with a chip that skips to the next track.
Item {
    id: bar
    required property PanelLayout layout
    required property PanelContent content
    required property TrackTimes times
    required property PlayerModel model
    required property PanelLook look
    readonly property real ui: layout.ui

    Row {
        anchors.fill: parent
        spacing: bar.layout.metrics.gap

        Column {
            width: parent.width - (chip.visible ? chip.width + parent.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5 * bar.ui

            Text {
                visible: bar.layout.compact
                width: parent.width
                text: bar.content.compactNoLyricsText
                textFormat: Text.StyledText
                color: "white"
                style: bar.look.edged ? Text.Outline : Text.Normal
                styleColor: bar.look.edgeColor
                font: OverlayFonts.of(bar.look.face, 16 * bar.ui)
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                visible: !bar.layout.compact
                width: parent.width
                text: bar.content.trackName
                color: "white"
                style: bar.look.edged ? Text.Outline : Text.Normal
                styleColor: bar.look.edgeColor
                font: OverlayFonts.of(bar.look.face, Theme.titleSize * bar.ui)
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Row {
                visible: !bar.layout.compact
                width: parent.width
                spacing: 8 * bar.ui
                BeatBarsItem {
                    width: 64 * bar.ui
                    height: 13 * bar.ui
                    anchors.verticalCenter: parent.verticalCenter
                    model: bar.model
                    visible: OverlaySettings.beats
                    running: bar.content.playing && OverlaySettings.beats
                    barWidth: 1.75 * bar.ui
                    spacing: 2 * bar.ui
                    kick: true
                }
                Text {
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: bar.times.noLyricsDetail
                    color: "white"
                    opacity: Theme.detailAlpha
                    style: bar.look.edged ? Text.Outline : Text.Normal
                    styleColor: bar.look.edgeColor
                    font: OverlayFonts.of(bar.look.quietFace, Theme.detailSize * bar.ui)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Item {
                visible: !bar.layout.compact
                width: parent.width
                height: 5 * bar.ui
                ProgressLineItem {
                    y: 2 * bar.ui
                    width: parent.width
                    height: 3 * bar.ui
                    progress: bar.times.progress
                    Behavior on progress { NumberAnimation { duration: Theme.progressMs } }
                }
            }
        }

        SkipChip {
            id: chip
            objectName: "skipChip"
            anchors.verticalCenter: parent.verticalCenter
            model: bar.model
            ui: bar.ui
            small: bar.layout.compact
            opacity: bar.content.hovering ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Theme.quickFadeMs } }
        }
    }
}

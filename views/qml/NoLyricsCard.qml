import QtQuick
import Tunewisp.Views

// A track without lyrics in the card: why, a progress line with the time gone and left, a live
// beat in the free space, and Skip.
Column {
    id: card
    required property PanelLayout layout
    required property PanelContent content
    required property TrackTimes times
    required property PlayerModel model
    required property PanelLook look
    readonly property real ui: layout.ui
    spacing: 10 * ui

    Text {
        width: parent.width
        text: card.content.reason
        color: "white"
        opacity: 0.85
        style: card.look.edged ? Text.Outline : Text.Normal
        styleColor: card.look.edgeColor
        font: OverlayFonts.of(card.look.face, Theme.cardLineSize * card.ui)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    ProgressLineItem {
        width: parent.width
        height: 4 * card.ui
        progress: card.times.progress
        Behavior on progress { NumberAnimation { duration: Theme.progressMs } }
    }

    Item {
        width: parent.width
        height: elapsed.height
        Text {
            id: elapsed
            text: card.times.elapsedText
            color: "white"
            opacity: 0.5
            style: card.look.edged ? Text.Outline : Text.Normal
            styleColor: card.look.edgeColor
            font: OverlayFonts.of(card.look.quietFace, 12 * card.ui)
        }
        Text {
            anchors.right: parent.right
            text: "-" + card.times.remainingText
            color: "white"
            opacity: 0.5
            style: card.look.edged ? Text.Outline : Text.Normal
            styleColor: card.look.edgeColor
            font: OverlayFonts.of(card.look.quietFace, 12 * card.ui)
        }
    }

    Item {
        id: beatRoom
        width: parent.width
        height: Math.max(card.height - y - chipRow.height - card.spacing, 0)
        BeatBarsItem {
            width: beatRoom.width
            height: Math.min(beatRoom.height, 150 * card.ui)
            anchors.verticalCenter: beatRoom.verticalCenter
            model: card.model
            visible: OverlaySettings.beats
            running: card.content.playing && OverlaySettings.beats
            barWidth: 3 * card.ui
            spacing: 4 * card.ui
            kick: true
        }
    }

    Item {
        id: chipRow
        width: parent.width
        height: chip.height
        SkipChip {
            id: chip
            anchors.right: parent.right
            model: card.model
            ui: card.ui
        }
    }
}

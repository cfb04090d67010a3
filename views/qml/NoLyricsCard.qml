import QtQuick
import Tunewisp.Views

// A track without lyrics in the card: why, a progress line with the time gone and left, a live
// beat in the free space, and Skip.
Column {
    id: card
    required property FloaterState floater
    required property var model
    readonly property real ui: floater.ui
    spacing: 10 * ui

    Text {
        width: parent.width
        text: floater.reason
        color: "white"
        opacity: 0.85
        font: OverlayFonts.medium(22 * ui)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    ProgressLineItem {
        width: parent.width
        height: 4 * ui
        progress: floater.trackProgress
        Behavior on progress { NumberAnimation { duration: 500 } }
    }

    Item {
        width: parent.width
        height: elapsed.height
        Text {
            id: elapsed
            text: floater.elapsedText
            color: "white"
            opacity: 0.5
            font: OverlayFonts.regular(12 * ui)
        }
        Text {
            anchors.right: parent.right
            text: "-" + floater.remainingText
            color: "white"
            opacity: 0.5
            font: OverlayFonts.regular(12 * ui)
        }
    }

    Item {
        width: parent.width
        height: Math.max(parent.height - y - chipRow.height - parent.spacing, 0)
        BeatBarsItem {
            width: parent.width
            height: Math.min(parent.height, 150 * ui)
            anchors.verticalCenter: parent.verticalCenter
            visible: card.model.beats
            running: floater.playing && card.model.beats
            barWidth: 3 * ui
            spacing: 4 * ui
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
            floater: card.floater
            ui: card.ui
        }
    }
}

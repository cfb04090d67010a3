pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// The lyric column of the bar: the current line with its sweep (or the gap dots) over a second
// row with the next line (dimmed), the current line's romanization sweeping along with it, its
// translation at full strength, or the title and artist while hovered. In a long instrumental gap
// with live audio the beat bars take the column's place.
Item {
    id: lyrics
    required property FloaterState floater
    required property PlayerModel model
    readonly property real ui: floater.ui

    ExpandingBeat {
        width: parent.width
        height: lyrics.floater.metrics.thumb
        anchors.verticalCenter: parent.verticalCenter
        model: lyrics.model
        shown: lyrics.floater.beatShown
        barWidth: lyrics.floater.beatBarWidth
        spacing: lyrics.floater.beatBarSpacing
        kick: true
        fadeStart: 0.82
    }

    Column {
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * lyrics.ui
        opacity: lyrics.floater.beatShown ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.springDuration(0.55); easing: Motion.spring } }

        Swap {
            width: parent.width
            height: Math.max(32 * lyrics.ui, Theme.lineSize * Theme.lineHeight * lyrics.ui)
            key: lyrics.floater.lineKey
            lift: true
            delegate: lyrics.floater.gap ? gapRow : lineRow
        }

        Swap {
            visible: !lyrics.floater.compact
            width: parent.width
            height: secondRowMetrics.height
            key: lyrics.floater.secondRowKey
            lift: false
            delegate: lyrics.floater.secondRowSweeps ? romanizedRow : secondRow
        }
    }

    Text {
        id: secondRowMetrics
        visible: false
        text: " "
        font: OverlayFonts.regular(Theme.secondRowSize * lyrics.ui)
    }

    Component {
        id: lineRow
        Item {
            id: row
            anchors.fill: parent
            // The line this row was made for; it stays while the row leaves.
            property string lineText
            property int lineIndex: -1
            Component.onCompleted: {
                lineText = lyrics.floater.lineText
                lineIndex = lyrics.floater.lineIndex
            }
            LyricSweep {
                width: parent.width
                height: Theme.lineSize * Theme.lineHeight * lyrics.ui
                anchors.verticalCenter: parent.verticalCenter
                floater: lyrics.floater
                model: lyrics.model
                text: row.lineText
                lineIndex: row.lineIndex
                size: Theme.lineSize
                follows: true
            }
        }
    }

    Component {
        id: gapRow
        Item {
            anchors.fill: parent
            GapDotsItem {
                width: implicitWidth
                height: 32 * lyrics.ui
                anchors.verticalCenter: parent.verticalCenter
                progress: lyrics.floater.gapProgress
                accent: lyrics.floater.accent
                ui: lyrics.ui
            }
        }
    }

    Component {
        id: romanizedRow
        Item {
            id: romanized
            anchors.fill: parent
            property string lineText
            property int lineIndex: -1
            Component.onCompleted: {
                lineText = lyrics.floater.secondRow
                lineIndex = lyrics.floater.lineIndex
            }
            LyricSweep {
                width: parent.width
                height: Theme.secondRowSize * Theme.lineHeight * lyrics.ui
                anchors.verticalCenter: parent.verticalCenter
                opacity: Theme.romanizedAlpha
                floater: lyrics.floater
                model: lyrics.model
                text: romanized.lineText
                lineIndex: romanized.lineIndex
                size: Theme.secondRowSize
                follows: true
            }
        }
    }

    Component {
        id: secondRow
        Text {
            id: plainRow
            anchors.fill: parent
            // What this row was made for; it stays while the row leaves.
            property real alpha: Theme.secondRowAlpha
            Component.onCompleted: {
                text = lyrics.floater.secondRow
                alpha = lyrics.floater.secondRowAlpha
            }
            color: Qt.rgba(1, 1, 1, plainRow.alpha)
            font: OverlayFonts.regular(Theme.secondRowSize * lyrics.ui)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}

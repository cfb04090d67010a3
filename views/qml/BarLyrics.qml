pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// The lyric column of the bar: the current line with its sweep (or the gap dots) over a second
// row with the next line (dimmed), the current line's romanization sweeping along with it, its
// translation at full strength, or the title and artist while hovered. In a long instrumental gap
// with live audio the beat bars take the column's place.
Item {
    id: lyrics
    required property PanelLayout layout
    required property PanelContent content
    required property PanelFrame frame
    required property PlayerModel model
    required property PanelLook look
    readonly property real ui: layout.ui

    ExpandingBeat {
        width: parent.width
        height: lyrics.layout.metrics.thumb
        anchors.verticalCenter: parent.verticalCenter
        model: lyrics.model
        shown: lyrics.frame.beatShown
        barWidth: lyrics.layout.beatBarWidth
        spacing: lyrics.layout.beatBarSpacing
        kick: true
        fadeStart: 0.82
    }

    Column {
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * lyrics.ui
        opacity: lyrics.frame.beatShown ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.springDuration(0.55); easing: Motion.spring } }

        Swap {
            width: parent.width
            height: Math.max(32 * lyrics.ui, Theme.lineSize * Theme.lineHeight * lyrics.ui)
            key: lyrics.frame.lineKey
            lift: true
            delegate: lyrics.frame.gap ? gapRow : lineRow
        }

        Swap {
            visible: !lyrics.layout.compact
            width: parent.width
            height: secondRowMetrics.height
            key: lyrics.frame.secondRowKey
            lift: false
            delegate: lyrics.frame.secondRowSweeps ? romanizedRow : secondRow
        }
    }

    Text {
        id: secondRowMetrics
        visible: false
        text: " "
        font: OverlayFonts.of(lyrics.look.quietFace, Theme.secondRowSize * lyrics.ui)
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
                lineText = lyrics.frame.lineText
                lineIndex = lyrics.frame.lineIndex
            }
            LyricSweep {
                width: parent.width
                height: Theme.lineSize * Theme.lineHeight * lyrics.ui
                anchors.verticalCenter: parent.verticalCenter
                look: lyrics.look
                clock: lyrics.model.songClock
                playing: lyrics.content.playing
                ui: lyrics.ui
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
                progress: lyrics.frame.gapProgress
                accent: lyrics.content.accent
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
                lineText = lyrics.frame.secondRow
                lineIndex = lyrics.frame.lineIndex
            }
            LyricSweep {
                width: parent.width
                height: Theme.secondRowSize * Theme.lineHeight * lyrics.ui
                anchors.verticalCenter: parent.verticalCenter
                opacity: Theme.romanizedAlpha
                look: lyrics.look
                clock: lyrics.model.songClock
                playing: lyrics.content.playing
                ui: lyrics.ui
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
                text = lyrics.frame.secondRow
                alpha = lyrics.frame.secondRowAlpha
            }
            // The fill at the row's alpha; its edge, if any, whole, so it reads over any wallpaper.
            color: Qt.alpha(lyrics.look.next, plainRow.alpha)
            style: lyrics.look.edged ? Text.Outline : Text.Normal
            styleColor: lyrics.look.edgeColor
            font: OverlayFonts.of(lyrics.look.quietFace, Theme.secondRowSize * lyrics.ui)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}

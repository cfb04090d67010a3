import QtQuick
import Tunewisp.Views

// The lyric column of the bar: the current line with its sweep (or the gap dots) over a dimmed
// second row with the next line, or the title and artist while hovered. In a long instrumental
// gap with live audio the beat bars take the column's place.
Item {
    id: lyrics
    required property FloaterState floater
    required property var model
    readonly property real ui: floater.ui

    BeatBarsItem {
        id: beat
        width: parent.width
        height: floater.metrics.thumb
        anchors.verticalCenter: parent.verticalCenter
        barWidth: floater.beatBarWidth
        spacing: floater.beatBarSpacing
        kick: true
        fadeStart: 0.82
        running: floater.beatShown
        transform: Scale { id: beatScale; origin.y: beat.height / 2 }

        state: floater.beatShown ? "shown" : "hidden"
        states: [
            State { name: "shown"; PropertyChanges { beat.opacity: 1; beatScale.xScale: 1; beatScale.yScale: 1 } },
            State { name: "hidden"; PropertyChanges { beat.opacity: 0; beatScale.xScale: 1; beatScale.yScale: 0.1 } }
        ]
        transitions: [
            Transition {
                to: "shown"
                SequentialAnimation {
                    PropertyAction { target: beatScale; properties: "xScale"; value: 0.08 }
                    PropertyAction { target: beatScale; properties: "yScale"; value: 0.15 }
                    NumberAnimation { targets: [beat, beatScale]; properties: "opacity,xScale,yScale"; duration: Motion.springDuration(0.55); easing: Motion.spring }
                }
            },
            Transition {
                to: "hidden"
                NumberAnimation { targets: [beat, beatScale]; properties: "opacity,xScale,yScale"; duration: Motion.springDuration(0.55); easing: Motion.spring }
            }
        ]
        visible: opacity > 0
    }

    Column {
        id: rows
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * ui
        opacity: floater.beatShown ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Motion.springDuration(0.55); easing: Motion.spring } }

        Swap {
            width: parent.width
            height: Math.max(32 * ui, 24 * 1.35 * ui)
            key: floater.frameId
            lift: true
            delegate: floater.gap ? gapRow : lineRow
        }

        Swap {
            visible: !floater.compact
            width: parent.width
            height: secondRowMetrics.height
            key: floater.secondRowKey
            lift: false
            delegate: secondRow
        }
    }

    Text {
        id: secondRowMetrics
        visible: false
        text: " "
        font: OverlayFonts.regular(14 * ui)
    }

    Component {
        id: lineRow
        Item {
            // The line this row was made for; it stays while the row leaves.
            property string lineText
            property int lineIndex: -1
            SweepLine {
                width: parent.width
                height: 24 * 1.35 * ui
                anchors.verticalCenter: parent.verticalCenter
                model: lyrics.model
                text: parent.lineText
                lineIndex: parent.lineIndex
                clock: lyrics.model.clock
                playing: floater.playing
                karaoke: lyrics.model.karaoke
                size: 24
                ui: lyrics.ui
                follows: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Component.onCompleted: { lineText = floater.lineText; lineIndex = floater.lineIndex }
        }
    }

    Component {
        id: gapRow
        Item {
            GapDotsItem {
                width: parent.width
                height: 32 * ui
                anchors.verticalCenter: parent.verticalCenter
                progress: floater.gapProgress
                accent: floater.accent
                ui: lyrics.ui
            }
        }
    }

    Component {
        id: secondRow
        Text {
            Component.onCompleted: text = floater.secondRow
            color: Qt.rgba(1, 1, 1, 0.42)
            font: OverlayFonts.regular(14 * ui)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Sync

// Syncing a song's lyrics by tapping along: its lines with their times, the one the next stamp
// goes to highlighted, a large button to stamp it and the smaller ways to correct. Every command
// has its key, wherever the pointer was: Space stamps, Backspace takes the last stamp back, G marks
// a gap, Up and Down select, Left and Right nudge the selected line, Enter plays from it, Ctrl+S
// saves, Escape closes. No control takes the keyboard focus, so the keys always reach the lines.
Pane {
    id: root
    required property LyricsSync sync
    padding: 12
    focus: true

    Shortcut { sequence: "Space"; onActivated: root.sync.stamp() }
    Shortcut { sequence: "Backspace"; onActivated: root.sync.takeBack() }
    Shortcut { sequence: "G"; onActivated: root.sync.markGap() }
    Shortcut { sequence: "Up"; onActivated: root.sync.move(-1) }
    Shortcut { sequence: "Down"; onActivated: root.sync.move(1) }
    Shortcut { sequence: "Left"; onActivated: root.sync.nudge(-1) }
    Shortcut { sequence: "Right"; onActivated: root.sync.nudge(1) }
    Shortcut { sequences: ["Return", "Enter"]; onActivated: root.sync.playFromHere() }
    Shortcut { sequence: "Ctrl+S"; onActivated: root.sync.save() }
    Shortcut { sequence: "Escape"; onActivated: root.sync.close() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            objectName: "heading"
            Layout.fillWidth: true
            text: root.sync.heading
            font.bold: true
            font.pixelSize: 16
            elide: Text.ElideRight
        }

        Label {
            objectName: "status"
            Layout.fillWidth: true
            text: root.sync.status
            // Another song plays: the stamps wait for this one.
            font.bold: !root.sync.onItsSong
            wrapMode: Text.Wrap
        }

        Label {
            objectName: "seekNote"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.sync.seekNote
            opacity: 0.7
            wrapMode: Text.Wrap
        }

        Frame {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 0

            ListView {
                id: list
                objectName: "lines"
                anchors.fill: parent
                clip: true
                focus: true
                model: root.sync.lines
                currentIndex: root.sync.currentIndex
                keyNavigationEnabled: false
                highlightMoveDuration: 120
                // The line to stamp stays in view, a few lines from the top.
                highlightRangeMode: ListView.ApplyRange
                preferredHighlightBegin: height / 3
                preferredHighlightEnd: height / 3 + 40
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    id: row
                    required property int index
                    required property string start
                    required property string lineText
                    required property bool timed
                    required property bool gap
                    width: ListView.view.width
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.NoFocus
                    onClicked: root.sync.select(index)
                    onDoubleClicked: {
                        root.sync.select(index)
                        root.sync.playFromHere()
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        Label {
                            Layout.preferredWidth: 64
                            text: row.start
                            font.family: "monospace"
                            opacity: row.timed ? 1 : 0.45
                            horizontalAlignment: Text.AlignRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.lineText
                            opacity: row.gap ? 0.6 : 1
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }

        Button {
            objectName: "stamp"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            text: qsTr("Stamp Line")
            font.pixelSize: 18
            highlighted: true
            focusPolicy: Qt.NoFocus
            enabled: root.sync.canStamp
            onClicked: root.sync.stamp()
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Button {
                text: qsTr("Take Back")
                focusPolicy: Qt.NoFocus
                enabled: root.sync.canTakeBack
                onClicked: root.sync.takeBack()
            }
            Button {
                text: qsTr("Mark a Gap")
                focusPolicy: Qt.NoFocus
                enabled: root.sync.canMarkGap
                onClicked: root.sync.markGap()
            }
            Button {
                text: qsTr("Play from Here")
                focusPolicy: Qt.NoFocus
                enabled: root.sync.canPlayFrom
                onClicked: root.sync.playFromHere()
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTr("−0.1 s")
                focusPolicy: Qt.NoFocus
                enabled: root.sync.canNudge
                onClicked: root.sync.nudge(-1)
                Accessible.name: qsTr("Earlier by a tenth of a second")
            }
            Button {
                text: qsTr("+0.1 s")
                focusPolicy: Qt.NoFocus
                enabled: root.sync.canNudge
                onClicked: root.sync.nudge(1)
                Accessible.name: qsTr("Later by a tenth of a second")
            }
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("Space stamps · Backspace takes back · G marks a gap · ↑ ↓ select · ← → nudge · Enter plays from the line")
            opacity: 0.6
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "reaction"
                text: root.sync.reactionText
                ToolTip.visible: reactionHover.hovered
                ToolTip.text: qsTr("Taken off each stamp: how long after a line begins you tap")
                HoverHandler { id: reactionHover }
            }
            Button {
                text: "−"
                implicitWidth: implicitHeight
                focusPolicy: Qt.NoFocus
                enabled: root.sync.reactionTime > 0
                onClicked: root.sync.adjustReactionTime(-1)
                Accessible.name: qsTr("Shorter reaction time")
            }
            Button {
                text: "+"
                implicitWidth: implicitHeight
                focusPolicy: Qt.NoFocus
                enabled: root.sync.reactionTime < 1
                onClicked: root.sync.adjustReactionTime(1)
                Accessible.name: qsTr("Longer reaction time")
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTr("Close")
                focusPolicy: Qt.NoFocus
                onClicked: root.sync.close()
            }
            Button {
                objectName: "save"
                text: qsTr("Save…")
                focusPolicy: Qt.NoFocus
                enabled: root.sync.canSave
                onClicked: root.sync.save()
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// The card's lyric list: sung lines above, the current line with its sweep, lines to come below,
// and the dots (or the beat) in a gap. A row may carry its romanization in a smaller line under it,
// which sweeps along with the current line, or its translation, unswept and at full strength while
// its line is sung. Rows keep their identity as the song moves on, so the list slides up instead
// of redrawing: new rows fade in, rows that go fade out, and the current line fades to the sung
// style when it is over. Rows fade out towards the list's top and bottom edges.
Item {
    id: list
    required property PanelLayout layout
    required property PanelContent content
    required property PanelFrame frame
    required property PlayerModel model
    required property PanelLook look
    readonly property real ui: layout.ui
    clip: true

    ListView {
        id: rows
        y: Theme.cardRowSpacing * list.ui
        width: list.width
        height: Math.max(list.height - y, 0)
        spacing: Theme.cardRowSpacing * list.ui
        interactive: false
        model: list.frame.cardRows

        // New rows fade in by themselves: with an add transition the list of Qt 6.4 leaves its rows
        // where they were when their heights or the spacing change.
        // A row that goes moves on with the rows that take its place, and fades as it does.
        remove: Transition {
            id: leaving
            NumberAnimation { property: "opacity"; to: 0; duration: Theme.rowFadeMs }
            NumberAnimation {
                property: "y"
                to: leaving.ViewTransition.item.y - leaving.ViewTransition.item.height - rows.spacing
                duration: Motion.springDuration(0.5)
                easing: Motion.spring
            }
        }
        displaced: Transition { NumberAnimation { properties: "y"; duration: Motion.springDuration(0.5); easing: Motion.spring } }

        delegate: Item {
            id: row
            required property string rowId
            required property int lineIndex
            required property string text
            required property string kind
            required property real textOpacity
            required property bool sweeps
            required property string below
            required property bool belowSweeps
            required property real belowAlpha

            width: rows.width
            height: row.kind === "dots" ? gap.height : line.height + (belowLabel.visible ? belowLabel.height : 0) + (belowSweep.when ? belowSweep.height : 0)
            opacity: arrival * list.layout.cardEdgeAlpha(y - rows.contentY + rows.y + height / 2, list.height)

            property real arrival
            NumberAnimation on arrival { from: 0; to: 1; duration: Theme.rowFadeMs }

            Item {
                id: line
                visible: row.kind !== "dots"
                width: row.width
                height: row.sweeps ? Theme.cardLineSize * Theme.lineHeight * list.ui : label.height

                // Behind the sweep while the line is sung, so it can take over when it is done.
                Text {
                    id: label
                    width: line.width
                    text: row.text
                    // Lines to come in the next line's colour, the rest as sung.
                    color: row.kind === "future" ? list.look.next : list.look.sung
                    style: list.look.edged ? Text.Outline : Text.Normal
                    styleColor: list.look.edgeColor
                    visible: !row.sweeps
                    opacity: row.kind === "current" ? 1 : row.textOpacity
                    Behavior on opacity { NumberAnimation { duration: Theme.rowFadeMs } }
                    font: OverlayFonts.of(list.look.face, Theme.cardLineSize * list.ui)
                    wrapMode: Text.Wrap
                    maximumLineCount: row.kind === "current" ? 3 : 2
                    elide: Text.ElideRight
                }

                Shown {
                    anchors.fill: parent
                    when: row.sweeps
                    LyricSweep {
                        anchors.fill: parent
                        look: list.look
                        clock: list.model.songClock
                        playing: list.content.playing
                        ui: list.ui
                        text: row.text
                        lineIndex: row.lineIndex
                        size: Theme.cardLineSize
                        follows: false
                    }
                }
            }

            Text {
                id: belowLabel
                y: line.height
                width: row.width
                visible: row.kind !== "dots" && row.below !== "" && !row.belowSweeps
                text: row.below
                color: label.color
                style: label.style
                styleColor: label.styleColor
                opacity: row.belowAlpha * (row.kind === "current" ? 1 : row.textOpacity)
                Behavior on opacity { NumberAnimation { duration: Theme.rowFadeMs } }
                font: OverlayFonts.of(list.look.quietFace, Theme.romanizedSize * list.ui)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            // The current line's romanization, lit as far as the line is sung.
            Shown {
                id: belowSweep
                y: line.height
                width: row.width
                height: Theme.romanizedSize * Theme.lineHeight * list.ui
                when: row.belowSweeps
                LyricSweep {
                    anchors.fill: parent
                    opacity: Theme.romanizedAlpha
                    look: list.look
                    clock: list.model.songClock
                    playing: list.content.playing
                    ui: list.ui
                    text: row.below
                    lineIndex: row.lineIndex
                    size: Theme.romanizedSize
                    follows: true
                }
            }

            // A gap: the dots, or the beat opening out over them while it plays.
            Item {
                id: gap
                visible: row.kind === "dots"
                width: row.width
                height: list.frame.beatShown ? beat.height : dots.height

                GapDotsItem {
                    id: dots
                    width: implicitWidth
                    height: 32 * list.ui
                    progress: list.frame.gapProgress
                    accent: list.content.accent
                    ui: list.ui
                    opacity: list.frame.beatShown ? 0 : 1
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: Motion.springDuration(0.55); easing: Motion.spring } }
                }
                ExpandingBeat {
                    id: beat
                    width: gap.width
                    height: Theme.cardLineSize * Theme.lineHeight * 2 * list.ui
                    model: list.model
                    shown: row.kind === "dots" && list.frame.beatShown
                    barWidth: list.layout.cardBeatBarWidth
                    spacing: list.layout.cardBeatBarSpacing
                    kick: true
                }
            }
        }
    }
}

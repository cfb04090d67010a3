import QtQuick
import Tunewisp.Views

// The card's lyric list: sung lines above, the current line with its sweep, lines to come below,
// and the dots (or the beat) in a gap. Rows keep their identity as the song moves on, so the list
// slides up instead of redrawing; rows fade out towards the list's top and bottom edges.
Item {
    id: list
    required property FloaterState floater
    required property var model
    readonly property real ui: floater.ui
    clip: true

    Column {
        y: 14 * ui
        width: parent.width
        spacing: 14 * ui

        add: Transition { NumberAnimation { property: "opacity"; from: 0; duration: 300 } }
        move: Transition { NumberAnimation { properties: "y"; duration: Motion.springDuration(0.5); easing: Motion.spring } }

        Repeater {
            model: list.floater.cardRows
            delegate: Item {
                id: row
                required property string rowId
                required property int lineIndex
                required property string text
                required property string kind
                required property real textOpacity
                required property bool sweeps

                width: list.width
                height: content.item ? content.item.height : 0
                opacity: list.floater.cardEdgeAlpha(y + 14 * list.ui + height / 2)

                Loader {
                    id: content
                    width: parent.width
                    sourceComponent: row.kind === "dots" ? (list.floater.beatShown ? beatRow : dotsRow)
                                   : row.sweeps ? sweepRow : textRow
                }

                Component {
                    id: textRow
                    Text {
                        text: row.text
                        color: "white"
                        opacity: row.kind === "current" ? 1 : row.textOpacity
                        font: OverlayFonts.medium(22 * list.ui)
                        wrapMode: Text.Wrap
                        maximumLineCount: row.kind === "current" ? 3 : 2
                        elide: Text.ElideRight
                    }
                }
                Component {
                    id: sweepRow
                    SweepLine {
                        height: 22 * 1.35 * list.ui
                        model: list.model
                        text: row.text
                        lineIndex: row.lineIndex
                        clock: list.model.clock
                        playing: list.floater.playing
                        karaoke: list.model.karaoke
                        size: 22
                        ui: list.ui
                        follows: false
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.text
                    }
                }
                Component {
                    id: dotsRow
                    GapDotsItem {
                        height: 32 * list.ui
                        progress: list.floater.gapProgress
                        accent: list.floater.accent
                        ui: list.ui
                    }
                }
                Component {
                    id: beatRow
                    BeatBarsItem {
                        height: 22 * 1.35 * 2 * list.ui
                        barWidth: list.floater.cardBeatBarWidth
                        spacing: list.floater.cardBeatBarSpacing
                        kick: true
                        running: true
                    }
                }
            }
        }
    }
}

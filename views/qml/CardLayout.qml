import QtQuick
import Tunewisp.Views

// The card: a header with the cover, title and artist over the lyric list (or a status, or a
// track without lyrics), in a centred column that dims while paused.
Item {
    id: layout
    required property FloaterState floater
    required property var model
    readonly property var m: floater.metrics
    readonly property real ui: floater.ui

    Column {
        x: (parent.width - width) / 2
        y: m.p
        width: floater.cardWidth
        spacing: Math.round(0.8 * m.p)

        // While hovered the header stops short of the controls.
        Item {
            width: floater.cardHeaderVisibleWidth
            height: m.thumb
            clip: true
            Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

            Row {
                width: floater.cardWidth
                height: parent.height
                spacing: m.gap

                Thumb {
                    width: m.thumb
                    height: m.thumb
                    radius: m.thumbRadius
                    model: layout.model
                    playing: floater.playing
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - m.thumb - m.gap
                    spacing: 3 * ui
                    Text {
                        width: parent.width
                        text: floater.cardTitle
                        color: "white"
                        font: OverlayFonts.medium(17 * ui)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        width: parent.width
                        text: floater.cardSubtitle
                        color: "white"
                        opacity: 0.55
                        font: OverlayFonts.regular(13 * ui)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        Loader {
            width: floater.cardWidth
            height: floater.cardListHeight
            opacity: floater.dimmed ? 0.6 : 1
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
            sourceComponent: floater.showsLyrics ? lyricsView : floater.showsNoLyrics ? noLyricsView
                           : floater.trackName.length > 0 ? subtitleView : messageView
        }
    }

    Component {
        id: lyricsView
        CardLyrics { floater: layout.floater; model: layout.model }
    }
    Component {
        id: noLyricsView
        NoLyricsCard { floater: layout.floater; model: layout.model }
    }
    Component {
        id: subtitleView
        Text {
            text: floater.subtitle
            color: "white"
            opacity: 0.5
            font: OverlayFonts.regular(18 * ui)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Component {
        id: messageView
        Item {
            Message {
                width: parent.width
                height: 60 * ui
                ui: floater.ui
                title: floater.title
                subtitle: floater.subtitle
                shimmer: floater.shimmer
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// The card: a header with the cover, title and artist over the lyric list (or a status, or a
// track without lyrics), in a centred column that dims while paused.
Item {
    id: layout
    required property FloaterState floater
    required property PlayerModel model
    readonly property metrics m: floater.metrics
    readonly property real ui: floater.ui

    Column {
        x: (layout.width - width) / 2
        y: layout.m.p
        width: layout.floater.cardWidth
        spacing: Math.round(0.8 * layout.m.p)

        // While hovered the header stops short of the controls.
        Item {
            width: layout.floater.cardHeaderVisibleWidth
            height: layout.m.thumb
            clip: true
            Behavior on width { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.OutCubic } }

            Row {
                width: layout.floater.cardWidth
                height: parent.height
                spacing: layout.m.gap

                Thumb {
                    width: layout.m.thumb
                    height: layout.m.thumb
                    radius: layout.m.thumbRadius
                    model: layout.model
                    playing: layout.floater.playing
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - layout.m.thumb - layout.m.gap
                    spacing: 3 * layout.ui
                    Text {
                        width: parent.width
                        text: layout.floater.cardTitle
                        color: "white"
                        font: OverlayFonts.medium(17 * layout.ui)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        width: parent.width
                        text: layout.floater.cardSubtitle
                        color: "white"
                        opacity: Theme.detailAlpha
                        font: OverlayFonts.regular(Theme.detailSize * layout.ui)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        Item {
            id: body
            width: layout.floater.cardWidth
            height: layout.floater.cardListHeight
            opacity: layout.floater.dimmed ? Theme.pausedAlpha : 1
            Behavior on opacity { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.InOutQuad } }

            Shown {
                anchors.fill: parent
                when: layout.floater.showsLyrics
                CardLyrics { anchors.fill: parent; floater: layout.floater; model: layout.model }
            }
            Shown {
                anchors.fill: parent
                when: layout.floater.showsNoLyrics
                NoLyricsCard { anchors.fill: parent; floater: layout.floater; model: layout.model }
            }
            Shown {
                anchors.fill: parent
                when: !layout.floater.showsLyrics && !layout.floater.showsNoLyrics && layout.floater.trackName.length > 0
                Text {
                    anchors.fill: parent
                    text: layout.floater.subtitle
                    color: "white"
                    opacity: 0.5
                    font: OverlayFonts.regular(18 * layout.ui)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Shown {
                anchors.fill: parent
                when: !layout.floater.showsLyrics && !layout.floater.showsNoLyrics && layout.floater.trackName.length === 0
                Message {
                    width: parent.width
                    height: 60 * layout.ui
                    ui: layout.ui
                    title: layout.floater.title
                    subtitle: layout.floater.subtitle
                    shimmer: layout.floater.shimmer
                }
            }
        }
    }
}

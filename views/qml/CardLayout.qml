pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// The card: a header with the cover, title and artist over the lyric list (or a status, or a
// track without lyrics), in a centred column that dims while paused.
Item {
    id: card
    required property PanelLayout layout
    required property PanelContent content
    required property PanelFrame frame
    required property TrackTimes times
    required property PlayerModel model
    required property PanelLook look
    readonly property metrics m: card.layout.metrics
    readonly property real ui: card.layout.ui

    Column {
        x: (card.width - width) / 2
        y: card.m.p
        width: card.layout.cardWidth
        spacing: Math.round(0.8 * card.m.p)

        // While hovered the header stops short of the controls.
        Item {
            width: card.layout.cardHeaderVisibleWidth
            height: card.m.thumb
            clip: true
            Behavior on width { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.OutCubic } }

            Row {
                width: card.layout.cardWidth
                height: parent.height
                spacing: card.m.gap

                Thumb {
                    visible: card.layout.showsThumb
                    width: card.m.thumb
                    height: card.m.thumb
                    radius: card.m.thumbRadius
                    model: card.model
                    playing: card.content.playing
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: card.layout.cardHeaderTextWidth
                    spacing: 3 * card.ui
                    Text {
                        width: parent.width
                        text: card.content.cardTitle
                        color: "white"
                        style: card.look.edged ? Text.Outline : Text.Normal
                        styleColor: card.look.edgeColor
                        font: OverlayFonts.of(card.look.face, 17 * card.ui)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        width: parent.width
                        text: card.content.cardSubtitle
                        color: "white"
                        opacity: Theme.detailAlpha
                        style: card.look.edged ? Text.Outline : Text.Normal
                        styleColor: card.look.edgeColor
                        font: OverlayFonts.of(card.look.quietFace, Theme.detailSize * card.ui)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        Item {
            id: body
            width: card.layout.cardWidth
            height: card.layout.cardListHeight
            opacity: card.content.dimmed ? Theme.pausedAlpha : 1
            Behavior on opacity { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.InOutQuad } }

            Shown {
                anchors.fill: parent
                when: card.content.showsLyrics
                CardLyrics { anchors.fill: parent; layout: card.layout; content: card.content; frame: card.frame; model: card.model; look: card.look }
            }
            Shown {
                anchors.fill: parent
                when: card.content.showsNoLyrics
                NoLyricsCard { anchors.fill: parent; layout: card.layout; content: card.content; times: card.times; model: card.model; look: card.look }
            }
            Shown {
                anchors.fill: parent
                when: !card.content.showsLyrics && !card.content.showsNoLyrics && card.content.trackName.length > 0
                Text {
                    anchors.fill: parent
                    text: card.content.subtitle
                    color: "white"
                    opacity: 0.5
                    style: card.look.edged ? Text.Outline : Text.Normal
                    styleColor: card.look.edgeColor
                    font: OverlayFonts.of(card.look.quietFace, 18 * card.ui)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Shown {
                anchors.fill: parent
                when: !card.content.showsLyrics && !card.content.showsNoLyrics && card.content.trackName.length === 0
                Message {
                    width: parent.width
                    height: 60 * card.ui
                    look: card.look
                    ui: card.ui
                    title: card.content.title
                    subtitle: card.content.subtitle
                    shimmer: card.content.shimmer
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// Thumbnail and text column side by side; the text area dims while paused and clears the room
// of the hover controls while the pointer is over the panel.
Item {
    id: bar
    required property PanelLayout layout
    required property PanelContent content
    required property PanelFrame frame
    required property TrackTimes times
    required property PlayerModel model
    required property PanelLook look
    readonly property metrics m: bar.layout.metrics

    Row {
        x: bar.layout.barRowX
        anchors.verticalCenter: parent.verticalCenter
        spacing: bar.m.gap

        Thumb {
            visible: bar.layout.showsThumb
            width: bar.m.thumb
            height: bar.m.thumb
            radius: bar.m.thumbRadius
            model: bar.model
            playing: bar.content.playing
        }

        Item {
            id: column
            width: bar.layout.textColumnWidth
            height: bar.m.thumb
            opacity: bar.content.dimmed ? Theme.pausedAlpha : 1
            Behavior on opacity { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.InOutQuad } }

            // While hovered the text stops short of the controls.
            Item {
                id: visiblePart
                width: bar.layout.textVisibleWidth
                height: parent.height
                clip: true
                Behavior on width { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.OutCubic } }

                Shown {
                    width: column.width
                    height: column.height
                    when: bar.content.showsLyrics
                    BarLyrics { anchors.fill: parent; layout: bar.layout; content: bar.content; frame: bar.frame; model: bar.model; look: bar.look }
                }
                Shown {
                    width: column.width
                    height: column.height
                    when: bar.content.showsNoLyrics
                    NoLyricsBar { anchors.fill: parent; layout: bar.layout; content: bar.content; times: bar.times; model: bar.model; look: bar.look }
                }
                Shown {
                    width: column.width
                    height: column.height
                    when: !bar.content.showsLyrics && !bar.content.showsNoLyrics
                    Message {
                        anchors.fill: parent
                        look: bar.look
                        ui: bar.layout.ui
                        title: bar.content.title
                        subtitle: bar.layout.compact ? "" : bar.content.subtitle
                        shimmer: bar.content.shimmer
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// Thumbnail and text column side by side; the text area dims while paused and clears the room
// of the hover controls while the pointer is over the panel.
Item {
    id: layout
    required property FloaterState floater
    required property PlayerModel model
    readonly property metrics m: floater.metrics

    Row {
        x: layout.floater.barRowX
        anchors.verticalCenter: parent.verticalCenter
        spacing: layout.m.gap

        Thumb {
            visible: layout.floater.showsThumb
            width: layout.m.thumb
            height: layout.m.thumb
            radius: layout.m.thumbRadius
            model: layout.model
            playing: layout.floater.playing
        }

        Item {
            id: column
            width: layout.floater.textColumnWidth
            height: layout.m.thumb
            opacity: layout.floater.dimmed ? Theme.pausedAlpha : 1
            Behavior on opacity { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.InOutQuad } }

            // While hovered the text stops short of the controls.
            Item {
                id: visiblePart
                width: layout.floater.textVisibleWidth
                height: parent.height
                clip: true
                Behavior on width { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.OutCubic } }

                Shown {
                    width: column.width
                    height: column.height
                    when: layout.floater.showsLyrics
                    BarLyrics { anchors.fill: parent; floater: layout.floater; model: layout.model }
                }
                Shown {
                    width: column.width
                    height: column.height
                    when: layout.floater.showsNoLyrics
                    NoLyricsBar { anchors.fill: parent; floater: layout.floater; model: layout.model }
                }
                Shown {
                    width: column.width
                    height: column.height
                    when: !layout.floater.showsLyrics && !layout.floater.showsNoLyrics
                    Message {
                        anchors.fill: parent
                        ui: layout.floater.ui
                        title: layout.floater.title
                        subtitle: layout.floater.compact ? "" : layout.floater.subtitle
                        shimmer: layout.floater.shimmer
                    }
                }
            }
        }
    }
}

import QtQuick
import Tunewisp.Views

// Thumbnail and text column side by side; the text area dims while paused and clears the room
// of the hover controls while the pointer is over the panel.
Item {
    id: layout
    required property FloaterState floater
    required property var model
    readonly property var m: floater.metrics

    Row {
        id: row
        x: floater.barRowX
        anchors.verticalCenter: parent.verticalCenter
        spacing: m.gap

        Thumb {
            visible: floater.showsThumb
            width: m.thumb
            height: m.thumb
            radius: m.thumbRadius
            model: layout.model
            playing: floater.playing
        }

        Item {
            id: column
            width: floater.textColumnWidth
            height: m.thumb
            opacity: floater.dimmed ? 0.6 : 1
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

            // While hovered the text stops short of the controls.
            Item {
                width: floater.textVisibleWidth
                height: parent.height
                clip: true
                Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

                Loader {
                    width: column.width
                    height: column.height
                        sourceComponent: floater.showsLyrics ? lyricsView : floater.showsNoLyrics ? noLyricsView : messageView
                }
            }
        }
    }

    Component {
        id: lyricsView
        BarLyrics { floater: layout.floater; model: layout.model }
    }
    Component {
        id: noLyricsView
        NoLyricsBar { floater: layout.floater; model: layout.model }
    }
    Component {
        id: messageView
        Message {
            ui: floater.ui
            title: floater.title
            subtitle: floater.compact ? "" : floater.subtitle
            shimmer: floater.shimmer
        }
    }
}

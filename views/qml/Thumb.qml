import QtQuick
import Tunewisp.Views

// The cover beside the text; it shrinks a little while playback pauses.
Item {
    id: thumb
    required property PlayerModel model
    property bool playing: false
    property real radius: 15

    scale: thumb.playing ? 1 : 0.86
    Behavior on scale { NumberAnimation { duration: Motion.springDuration(0.45); easing: Motion.spring } }

    ThumbItem {
        id: tile
        x: -tile.shadowRoom
        y: -tile.shadowRoom
        width: thumb.width + 2 * tile.shadowRoom
        height: thumb.height + 2 * tile.shadowRoom
        model: thumb.model
        radius: thumb.radius
    }
}

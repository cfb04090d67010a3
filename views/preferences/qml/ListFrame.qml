import QtQuick
import QtQuick.Controls

// The frame around a list of a section, in the highlight colour while the list has the keys.
Frame {
    id: frame
    // The list inside; its focus shows on the frame.
    required property Item list
    padding: 1
    background: Rectangle {
        color: frame.palette.base
        border.color: frame.list.activeFocus ? frame.palette.highlight : frame.palette.mid
        border.width: frame.list.activeFocus ? 2 : 1
        radius: 2
    }
}

import QtQuick
import Tunewisp.Views

// A status: a title over a quieter subtitle that breathes while something is on its way.
Item {
    id: message
    property real ui: 1
    property string title
    property string subtitle
    property bool shimmer: false

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 5 * message.ui

        Text {
            width: parent.width
            text: message.title
            color: "white"
            font: OverlayFonts.medium(20 * message.ui)
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Text {
            visible: message.subtitle.length > 0
            width: parent.width
            text: message.subtitle
            color: "white"
            opacity: 0.55
            font: OverlayFonts.regular(13 * message.ui)
            elide: Text.ElideRight
            maximumLineCount: 1

            SequentialAnimation on opacity {
                running: message.shimmer
                loops: Animation.Infinite
                NumberAnimation { to: 0.3; duration: 800; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 0.55; duration: 800; easing.type: Easing.InOutQuad }
            }
        }
    }
}

import QtQuick
import Tunewisp.Views

// A status: a title over a quieter subtitle that breathes while something is on its way, in the
// lyrics' faces.
Item {
    id: message
    required property PanelLook look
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
            style: message.look.edged ? Text.Outline : Text.Normal
            styleColor: message.look.edgeColor
            font: OverlayFonts.of(message.look.face, Theme.titleSize * message.ui)
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Text {
            id: subtitle
            visible: message.subtitle.length > 0
            width: parent.width
            text: message.subtitle
            color: "white"
            opacity: Theme.detailAlpha
            style: message.look.edged ? Text.Outline : Text.Normal
            styleColor: message.look.edgeColor
            font: OverlayFonts.of(message.look.quietFace, Theme.detailSize * message.ui)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    SequentialAnimation {
        running: message.shimmer
        loops: Animation.Infinite
        NumberAnimation { target: subtitle; property: "opacity"; to: 0.3; duration: Theme.breathMs; easing.type: Easing.InOutQuad }
        NumberAnimation { target: subtitle; property: "opacity"; to: Theme.detailAlpha; duration: Theme.breathMs; easing.type: Easing.InOutQuad }
        // A status that stops breathing shows at its own strength, wherever the breath was.
        onStopped: subtitle.opacity = Theme.detailAlpha
    }
}

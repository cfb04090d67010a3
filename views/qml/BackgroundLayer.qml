import QtQuick
import Tunewisp.Views

// Behind the text: the blurred cover drifting in the cover's colours (album), or a frosted panel
// with a faint tint (glass). A change of style cross-fades over 0.4 s.
Item {
    id: background
    required property PanelContent content
    required property PlayerModel model
    property real radius: 28

    AlbumBackdropItem {
        id: album
        anchors.fill: parent
        model: background.model
        radius: background.radius
        drifting: background.content.drifting && album.opacity > 0
        opacity: background.content.glass ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.styleFadeMs; easing.type: Easing.InOutQuad } }
    }

    // The compositor blurs what lies behind the window where it can; this is the glass itself.
    Item {
        anchors.fill: parent
        opacity: background.content.glass ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.styleFadeMs; easing.type: Easing.InOutQuad } }

        Rectangle {
            anchors.fill: parent
            radius: background.radius
            color: Qt.rgba(0.16, 0.16, 0.18, 0.62)
        }
        Rectangle {
            anchors.fill: parent
            radius: background.radius
            color: Qt.rgba(background.content.accent.r, background.content.accent.g, background.content.accent.b, 0.1)
        }
        Rectangle {
            anchors.fill: parent
            radius: background.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.1) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.3) }
            }
        }
    }
}

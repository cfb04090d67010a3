import QtQuick
import Tunewisp.Views

// Behind the text: the blurred cover drifting in the cover's colours (album), a frosted panel with
// a faint tint (glass), one colour at an opacity (solid), or nothing at all but a faint plate
// while hovered, for the controls (none). A change of style cross-fades over 0.4 s.
Item {
    id: background
    required property PanelContent content
    required property PanelLook look
    required property PlayerModel model
    property real radius: 28

    AlbumBackdropItem {
        id: album
        anchors.fill: parent
        model: background.model
        radius: background.radius
        drifting: background.content.drifting && album.opacity > 0
        opacity: background.look.album ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.styleFadeMs; easing.type: Easing.InOutQuad } }
    }

    // The compositor blurs what lies behind the window where it can; this is the glass itself.
    Item {
        anchors.fill: parent
        opacity: background.look.glass ? 1 : 0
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

    Rectangle {
        anchors.fill: parent
        radius: background.radius
        color: background.look.solidColor
        opacity: background.look.solid ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.styleFadeMs; easing.type: Easing.InOutQuad } }
    }

    Rectangle {
        anchors.fill: parent
        radius: background.radius
        color: Qt.rgba(0, 0, 0, Theme.plateAlpha)
        opacity: background.look.bare && background.content.hovering ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.InOutQuad } }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// The panel's content: background, the bar or card layout and the hover controls inside a rounded
// shape with a thin gradient border. A press anywhere moves the panel; the window keeps its
// edges for resizing.
Item {
    id: root
    required property PlayerModel model
    required property PanelRequests panel

    FloaterState {
        id: panelState
        model: root.model
        settings: OverlaySettings
        size: Qt.size(root.width, root.height)
    }

    // Practically invisible, so the whole panel, corners included, takes the pointer.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, 0.004)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: root.panel.startMove()
    }

    // Passive: the pointer over a button is still over the panel.
    HoverHandler {
        onHoveredChanged: root.panel.reportHover(hovered)
    }

    BackgroundLayer {
        anchors.fill: parent
        radius: panelState.layout.metrics.outer
        content: panelState.content
        look: panelState.look
        model: root.model
    }

    Shown {
        anchors.fill: parent
        when: !panelState.layout.card
        BarLayout {
            anchors.fill: parent
            layout: panelState.layout
            content: panelState.content
            frame: panelState.frame
            times: panelState.times
            model: root.model
            look: panelState.look
        }
    }
    Shown {
        anchors.fill: parent
        when: panelState.layout.card
        CardLayout {
            anchors.fill: parent
            layout: panelState.layout
            content: panelState.content
            frame: panelState.frame
            times: panelState.times
            model: root.model
            look: panelState.look
        }
    }

    HoverControls {
        anchors.fill: parent
        layout: panelState.layout
        content: panelState.content
        model: root.model
        onCloseHint: shown => root.panel.showCloseHint(shown)
    }

    NoticeRow {
        anchors.fill: parent
        model: root.model
        layout: panelState.layout
    }

    // Without a panel there is no edge, but while hovered for the plate the controls show on.
    PanelBorder {
        anchors.fill: parent
        radius: panelState.layout.metrics.outer
        opacity: panelState.look.bare && !panelState.content.hovering ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.styleFadeMs; easing.type: Easing.InOutQuad } }
    }
}

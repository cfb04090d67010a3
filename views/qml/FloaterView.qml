import QtQuick
import Tunewisp.Views

// The panel's content: background, the bar or card layout and the hover controls inside a rounded
// shape with a thin gradient border. A press anywhere moves the panel; the window keeps its
// edges for resizing. Context: `playerModel` and `panel`.
Item {
    id: root

    FloaterState {
        id: panelState
        model: playerModel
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
        onPressed: panel.startMove()
    }

    // Passive: the pointer over a button is still over the panel.
    HoverHandler {
        onHoveredChanged: panel.reportHover(hovered)
    }

    BackgroundLayer {
        anchors.fill: parent
        radius: panelState.metrics.outer
        floater: panelState
        model: playerModel
    }

    Loader {
        anchors.fill: parent
        sourceComponent: panelState.card ? cardLayout : barLayout
    }
    Component {
        id: barLayout
        BarLayout { floater: panelState; model: playerModel }
    }
    Component {
        id: cardLayout
        CardLayout { floater: panelState; model: playerModel }
    }

    HoverControls {
        anchors.fill: parent
        floater: panelState
        model: playerModel
    }

    PanelBorder {
        anchors.fill: parent
        radius: panelState.metrics.outer
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Preferences

// Which player to follow, as the menu's Player submenu lists them.
GridLayout {
    id: section
    required property Preferences preferences
    columns: 2
    columnSpacing: 12
    rowSpacing: 4
    // Players come and go while the window is open.
    onVisibleChanged: if (visible) preferences.refreshPlayers()

    FieldLabel {
        text: section.preferences.playerTitle
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
        topPadding: 6
    }
    ColumnLayout {
        objectName: "players"
        Layout.fillWidth: true
        spacing: 2
        Repeater {
            model: section.preferences.players
            RadioButton {
                required property int index
                required property string modelData
                text: modelData
                checked: index === section.preferences.player
                onClicked: section.preferences.player = index
            }
        }
    }
    // The section grows with the list, not the window with the section.
    Item { Layout.columnSpan: 2; Layout.fillHeight: true }
}

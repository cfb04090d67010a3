pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Preferences

// The Preferences: four sections, each change kept at once. Tab moves through the sections' bar
// (where Left and Right choose one) and the section's controls, Ctrl+Tab and Ctrl+Page Down go to
// the next section (Ctrl+Shift+Tab, Ctrl+Page Up back), Escape or Close closes.
Pane {
    id: root
    required property Preferences preferences
    padding: 0
    focus: true

    Shortcut {
        sequence: "Escape"
        enabled: !root.preferences.recording
        onActivated: root.preferences.close()
    }
    Shortcut {
        sequences: ["Ctrl+Tab", "Ctrl+PgDown"]
        onActivated: tabs.incrementCurrentIndex()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Tab", "Ctrl+Backtab", "Ctrl+PgUp"]
        onActivated: tabs.decrementCurrentIndex()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // One stop for Tab; Left and Right choose the section.
        TabBar {
            id: tabs
            objectName: "sections"
            Layout.fillWidth: true
            focus: true
            activeFocusOnTab: true
            Keys.onLeftPressed: decrementCurrentIndex()
            Keys.onRightPressed: incrementCurrentIndex()
            // A new section starts at the bar, so Tab goes to its first control.
            onCurrentIndexChanged: forceActiveFocus()
            TabButton { objectName: "appearanceTab"; text: qsTr("Appearance"); focusPolicy: Qt.NoFocus }
            TabButton { objectName: "lyricsTab"; text: qsTr("Lyrics"); focusPolicy: Qt.NoFocus }
            TabButton { objectName: "playerTab"; text: qsTr("Player"); focusPolicy: Qt.NoFocus }
            TabButton { objectName: "generalTab"; text: qsTr("General"); focusPolicy: Qt.NoFocus }

            Rectangle {
                visible: tabs.activeFocus
                parent: tabs.currentItem
                anchors.bottom: parent ? parent.bottom : undefined
                width: parent ? parent.width : 0
                height: 2
                color: tabs.palette.highlight
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            currentIndex: tabs.currentIndex
            AppearanceSection { preferences: root.preferences }
            LyricsSection { preferences: root.preferences }
            PlayerSection { preferences: root.preferences }
            GeneralSection { preferences: root.preferences }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            Item { Layout.fillWidth: true }
            Button {
                objectName: "close"
                text: qsTr("Close")
                onClicked: root.preferences.close()
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Preferences

// The Preferences: four sections, each change kept at once. Tab moves through a section's
// controls, Ctrl+Tab and Ctrl+Page Down to the next section (Ctrl+Shift+Tab, Ctrl+Page Up back),
// Escape or Close closes.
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

        TabBar {
            id: tabs
            objectName: "sections"
            Layout.fillWidth: true
            focus: true
            TabButton { objectName: "appearanceTab"; text: qsTr("Appearance") }
            TabButton { objectName: "lyricsTab"; text: qsTr("Lyrics") }
            TabButton { objectName: "playerTab"; text: qsTr("Player") }
            TabButton { objectName: "generalTab"; text: qsTr("General") }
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

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Preferences

// Starting with the session, and the hot key that shows or hides the lyrics: recorded anew where
// it is our own, the desktop's where the desktop provides it.
GridLayout {
    id: section
    required property Preferences preferences
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Item { implicitWidth: 1 }
    CheckBox {
        objectName: "openAtLogin"
        text: section.preferences.openAtLoginTitle
        checked: section.preferences.openAtLogin
        onToggled: section.preferences.toggleOpenAtLogin()
    }

    FieldLabel { text: section.preferences.hotKeyTitle }
    RowLayout {
        spacing: 8
        Label {
            id: keys
            objectName: "hotKey"
            text: section.preferences.hotKeyText
            font.bold: true
            padding: 6
            background: Rectangle {
                color: "transparent"
                radius: 4
                border.width: 1
                border.color: section.preferences.recording ? keys.palette.highlight : keys.palette.mid
            }
            // While it records, every key is the new key's, Escape and Tab too.
            Keys.onShortcutOverride: (event) => event.accepted = section.preferences.recording
            Keys.onPressed: (event) => {
                section.preferences.record(event.key, event.modifiers)
                event.accepted = true
            }
        }
        Button {
            id: record
            objectName: "recordHotKey"
            visible: section.preferences.canRecordHotKey
            text: qsTr("Record New Keys…")
            enabled: !section.preferences.recording
            onClicked: {
                section.preferences.startRecording()
                keys.forceActiveFocus()
            }
        }
    }
    // The keys go back to the button once the recording ends.
    Connections {
        target: section.preferences
        function onHotKeyChanged() {
            if (!section.preferences.recording && keys.activeFocus)
                record.forceActiveFocus()
        }
    }
    Item { implicitWidth: 1; visible: note.visible }
    Label {
        id: note
        objectName: "hotKeyNote"
        Layout.fillWidth: true
        Layout.preferredWidth: 240
        visible: text.length > 0
        text: section.preferences.hotKeyNote
        wrapMode: Text.Wrap
    }
    Item { Layout.columnSpan: 2; Layout.fillHeight: true }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Publish

// "Publish These Lyrics…": exactly what will be sent, the song's details editable, the question,
// then the progress and how it went. Tab moves through the fields, the lyrics and the buttons;
// Return in a field publishes; Escape cancels what runs, else closes.
Pane {
    id: root
    required property PublishForm form
    padding: 12
    focus: true

    Shortcut {
        sequence: "Escape"
        onActivated: root.form.submission.dismiss()
    }

    // A detail of the song as it will be filed, which Return sends.
    component Detail: TextField {
        Layout.fillWidth: true
        readOnly: !root.form.editable
        selectByMouse: true
        Keys.onReturnPressed: root.form.publish()
        Keys.onEnterPressed: root.form.publish()
    }

    // Lyrics as they will be sent, to read and scroll.
    component Sent: ColumnLayout {
        id: sent
        required property string heading
        required property string text
        // The two halves share the width.
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Layout.fillHeight: true
        Label {
            text: sent.heading
            font.bold: true
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            background: Rectangle {
                color: root.palette.base
                border.color: root.palette.mid
            }
            TextArea {
                text: sent.text
                readOnly: true
                activeFocusOnTab: true
                wrapMode: TextEdit.NoWrap
                Accessible.name: sent.heading
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("These lyrics go to the lyrics service for everyone who plays this song, filed under its title, artist, album and length: correct them where your player has them wrong.")
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 10
            rowSpacing: 6
            Label { text: qsTr("Title") }
            Detail {
                objectName: "title"
                focus: true
                text: root.form.title
                onTextEdited: root.form.title = text
                Accessible.name: qsTr("Title")
            }
            Label { text: qsTr("Artist") }
            Detail {
                objectName: "artist"
                text: root.form.artist
                onTextEdited: root.form.artist = text
                Accessible.name: qsTr("Artist")
            }
            Label { text: qsTr("Album") }
            Detail {
                objectName: "album"
                text: root.form.album
                onTextEdited: root.form.album = text
                Accessible.name: qsTr("Album")
            }
            Label { text: qsTr("Length") }
            Detail {
                objectName: "length"
                text: root.form.length
                onTextEdited: root.form.length = text
                Accessible.name: qsTr("Length")
            }
        }

        Label {
            objectName: "problem"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.form.problem
            wrapMode: Text.Wrap
            font.bold: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10
            Sent {
                objectName: "synced"
                heading: qsTr("Synced lyrics")
                text: root.form.syncedLyrics
            }
            Sent {
                objectName: "plain"
                heading: qsTr("Plain lyrics")
                text: root.form.plainLyrics
            }
        }

        SubmissionFooter {
            Layout.fillWidth: true
            submission: root.form.submission
            canAct: root.form.canPublish
            onActed: root.form.publish()
        }
    }
}

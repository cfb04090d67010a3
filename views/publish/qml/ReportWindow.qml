import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Publish

// "Report Wrong Lyrics": the song and the record reported, the reason typed, the question, then
// the progress and how it went. Return in the reason reports; Escape cancels what runs, else
// closes.
Pane {
    id: root
    required property ReportForm form
    padding: 12
    focus: true

    Shortcut {
        sequence: "Escape"
        onActivated: root.form.submission.dismiss()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            objectName: "song"
            Layout.fillWidth: true
            text: root.form.song
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            text: root.form.record
            opacity: 0.7
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: qsTr("What is wrong with these lyrics?")
            wrapMode: Text.Wrap
        }
        TextField {
            objectName: "reason"
            Layout.fillWidth: true
            focus: true
            readOnly: !root.form.editable
            selectByMouse: true
            placeholderText: qsTr("Another song's lyrics, the timing, mistakes in the words…")
            text: root.form.reason
            onTextEdited: root.form.reason = text
            Keys.onReturnPressed: root.form.report()
            Keys.onEnterPressed: root.form.report()
            Accessible.name: qsTr("What is wrong with these lyrics?")
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("The lyrics service's editors read reports. Until they act, Choose Lyrics… gives this song other lyrics.")
            opacity: 0.7
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillHeight: true
        }
        SubmissionFooter {
            Layout.fillWidth: true
            submission: root.form.submission
            canAct: root.form.canReport
            onActed: root.form.report()
        }
    }
}

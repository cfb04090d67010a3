import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Publish

// The foot of a submission's window: the progress while it runs, what it says (the question
// before, where it is, how it went), and its two buttons. Return on a focused button presses it.
ColumnLayout {
    id: footer
    required property LyricsSubmission submission
    // Whether the form may be sent now.
    required property bool canAct
    signal acted()
    spacing: 8

    ProgressBar {
        objectName: "progress"
        Layout.fillWidth: true
        visible: footer.submission.running
        indeterminate: !footer.submission.progressKnown
        value: footer.submission.progress
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            objectName: "status"
            Layout.fillWidth: true
            text: footer.submission.status
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "dismiss"
            text: footer.submission.dismissText
            enabled: footer.submission.canDismiss
            onClicked: footer.submission.dismiss()
            Keys.onReturnPressed: footer.submission.dismiss()
            Keys.onEnterPressed: footer.submission.dismiss()
        }
        Button {
            objectName: "act"
            visible: footer.submission.offersAction
            enabled: footer.canAct
            highlighted: true
            text: footer.submission.actionText
            onClicked: footer.acted()
            Keys.onReturnPressed: footer.acted()
            Keys.onEnterPressed: footer.acted()
        }
    }
}

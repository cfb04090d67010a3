import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The title of a row of a section, beside its control.
Label {
    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    horizontalAlignment: Text.AlignRight
}

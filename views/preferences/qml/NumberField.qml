import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Preferences

// A number of the settings as a slider in its steps, with its value beside it; the arrow keys move
// it a step.
RowLayout {
    id: field
    required property PreferenceNumber number
    spacing: 8

    Slider {
        objectName: field.objectName + "Slider"
        Layout.fillWidth: true
        from: field.number.minimum
        to: field.number.maximum
        stepSize: field.number.step
        snapMode: Slider.SnapAlways
        value: field.number.value
        onMoved: field.number.value = value
        Accessible.name: field.number.title
    }
    Label {
        objectName: field.objectName + "Readout"
        text: field.number.readout
        Layout.minimumWidth: implicitWidth
    }
}

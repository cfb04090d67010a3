import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Preferences

// A colour of the settings: a swatch, its "#rrggbb" text (Enter or leaving the field takes it),
// the platform's colour dialog, and for the lyrics' own colours the album's colour instead.
RowLayout {
    id: field
    required property PreferenceColor setting
    spacing: 8

    Rectangle {
        implicitWidth: hex.implicitHeight
        implicitHeight: hex.implicitHeight
        radius: 4
        color: field.setting.color
        border.color: field.palette.mid
        opacity: field.setting.fromAlbum ? 0.35 : 1
    }
    TextField {
        id: hex
        objectName: field.objectName + "Hex"
        enabled: !field.setting.fromAlbum
        text: field.setting.text
        implicitWidth: 96
        maximumLength: 7
        validator: RegularExpressionValidator { regularExpression: /#?[0-9A-Fa-f]{0,6}/ }
        onEditingFinished: {
            field.setting.apply(text)
            text = Qt.binding(() => field.setting.text)
        }
        Accessible.name: field.setting.title
    }
    Button {
        text: qsTr("Choose…")
        enabled: !field.setting.fromAlbum
        onClicked: field.setting.pick()
    }
    CheckBox {
        objectName: field.objectName + "FromAlbum"
        visible: field.setting.albumAllowed
        text: qsTr("From the Album")
        checked: field.setting.fromAlbum
        onToggled: field.setting.fromAlbum = checked
    }
}

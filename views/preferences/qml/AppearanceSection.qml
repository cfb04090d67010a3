pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Preferences

// How the panel and the lyrics look: the style with the solid panel's colour and opacity, the
// text's size, font and weight, the three lyric colours, the outline, the shadow and the moving
// parts.
GridLayout {
    id: section
    required property Preferences preferences
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    FieldLabel { text: section.preferences.style.title }
    ComboBox {
        objectName: "style"
        Layout.fillWidth: true
        model: section.preferences.style.titles
        currentIndex: section.preferences.style.index
        onActivated: (index) => section.preferences.style.index = index
        Accessible.name: section.preferences.style.title
    }

    FieldLabel { text: section.preferences.solidColor.title; enabled: section.preferences.solidStyle }
    ColorField {
        objectName: "solidColor"
        setting: section.preferences.solidColor
        enabled: section.preferences.solidStyle
    }

    FieldLabel { text: section.preferences.solidOpacity.title; enabled: section.preferences.solidStyle }
    NumberField {
        objectName: "solidOpacity"
        Layout.fillWidth: true
        number: section.preferences.solidOpacity
        enabled: section.preferences.solidStyle
    }

    FieldLabel { text: section.preferences.textSize.title }
    ComboBox {
        objectName: "textSize"
        Layout.fillWidth: true
        model: section.preferences.textSize.titles
        currentIndex: section.preferences.textSize.index
        onActivated: (index) => section.preferences.textSize.index = index
        Accessible.name: section.preferences.textSize.title
    }

    FieldLabel {
        text: section.preferences.fonts.title
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
        topPadding: fontSearch.topPadding
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        TextField {
            id: fontSearch
            objectName: "fontSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search fonts")
            text: section.preferences.fonts.search
            onTextEdited: section.preferences.fonts.search = text
            Keys.onUpPressed: section.preferences.fonts.move(-1)
            Keys.onDownPressed: section.preferences.fonts.move(1)
            Accessible.name: qsTr("Search fonts")
        }
        ListFrame {
            Layout.fillWidth: true
            list: fontList
            ListView {
                id: fontList
                objectName: "fonts"
                implicitHeight: 120
                implicitWidth: 280
                anchors.fill: parent
                clip: true
                model: section.preferences.fonts
                currentIndex: section.preferences.fonts.current
                highlightMoveDuration: 0
                keyNavigationEnabled: false
                activeFocusOnTab: true
                Keys.onUpPressed: section.preferences.fonts.move(-1)
                Keys.onDownPressed: section.preferences.fonts.move(1)
                ScrollBar.vertical: ScrollBar {}
                Accessible.name: section.preferences.fonts.title
                delegate: ItemDelegate {
                    required property int index
                    required property string title
                    width: ListView.view.width
                    text: title
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.NoFocus
                    onClicked: section.preferences.fonts.choose(index)
                }
            }
        }
    }

    FieldLabel { text: section.preferences.fontWeight.title }
    ComboBox {
        objectName: "fontWeight"
        Layout.fillWidth: true
        model: section.preferences.fontWeight.titles
        currentIndex: section.preferences.fontWeight.index
        onActivated: (index) => section.preferences.fontWeight.index = index
        Accessible.name: section.preferences.fontWeight.title
    }

    Item { implicitWidth: 1 }
    Label {
        objectName: "fontPreview"
        Layout.fillWidth: true
        text: qsTr("Sing along, line by line")
        font.family: section.preferences.fonts.family
        font.weight: section.preferences.fontWeightValue
        font.pixelSize: 22
        elide: Text.ElideRight
    }

    FieldLabel { text: section.preferences.sungColor.title }
    ColorField { objectName: "sungColor"; setting: section.preferences.sungColor }
    FieldLabel { text: section.preferences.unsungColor.title }
    ColorField { objectName: "unsungColor"; setting: section.preferences.unsungColor }
    FieldLabel { text: section.preferences.nextLineColor.title }
    ColorField { objectName: "nextLineColor"; setting: section.preferences.nextLineColor }

    FieldLabel { text: section.preferences.outlineWidth.title }
    NumberField { objectName: "outlineWidth"; Layout.fillWidth: true; number: section.preferences.outlineWidth }
    FieldLabel { text: section.preferences.outlineColor.title }
    ColorField { objectName: "outlineColor"; setting: section.preferences.outlineColor }

    Item { implicitWidth: 1 }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: [section.preferences.shadow, section.preferences.karaoke, section.preferences.beats]
            CheckBox {
                required property PreferenceToggle modelData
                text: modelData.title
                checked: modelData.on
                onToggled: modelData.on = checked
            }
        }
    }
}

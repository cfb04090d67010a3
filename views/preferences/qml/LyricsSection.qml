pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Preferences

// Where the lyrics come from and when they show: the lyrics folders in the order they are
// searched, the lyrics service's address, the offset for every song, romanization, what the
// second row shows, and the cache.
GridLayout {
    id: section
    required property Preferences preferences
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    FieldLabel {
        text: section.preferences.foldersTitle
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        ListFrame {
            Layout.fillWidth: true
            list: folderList
            ListView {
                id: folderList
                objectName: "folders"
                anchors.fill: parent
                implicitHeight: 100
                implicitWidth: 280
                clip: true
                model: section.preferences.folders
                currentIndex: section.preferences.currentFolder
                highlightMoveDuration: 0
                keyNavigationEnabled: false
                activeFocusOnTab: true
                Keys.onUpPressed: section.preferences.selectFolder(-1)
                Keys.onDownPressed: section.preferences.selectFolder(1)
                Keys.onDeletePressed: section.preferences.removeFolder()
                ScrollBar.vertical: ScrollBar {}
                Accessible.name: section.preferences.foldersTitle
                delegate: ItemDelegate {
                    required property int index
                    required property string modelData
                    width: ListView.view.width
                    text: modelData
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.NoFocus
                    onClicked: section.preferences.currentFolder = index
                }
            }
        }
        RowLayout {
            spacing: 6
            Button {
                objectName: "addFolder"
                text: qsTr("Add…")
                onClicked: section.preferences.pickFolder()
            }
            Button {
                text: qsTr("Remove")
                enabled: section.preferences.currentFolder >= 0
                onClicked: section.preferences.removeFolder()
            }
            Button {
                text: qsTr("Move Up")
                enabled: section.preferences.canMoveFolderUp
                onClicked: section.preferences.moveFolder(-1)
            }
            Button {
                text: qsTr("Move Down")
                enabled: section.preferences.canMoveFolderDown
                onClicked: section.preferences.moveFolder(1)
            }
        }
    }

    FieldLabel { text: section.preferences.serviceTitle }
    TextField {
        objectName: "serviceAddress"
        Layout.fillWidth: true
        text: section.preferences.serviceAddress
        placeholderText: section.preferences.defaultServiceAddress
        inputMethodHints: Qt.ImhUrlCharactersOnly
        onEditingFinished: section.preferences.applyServiceAddress(text)
        Accessible.name: section.preferences.serviceTitle
    }
    Item { implicitWidth: 1; visible: problem.visible }
    Label {
        id: problem
        objectName: "serviceProblem"
        Layout.fillWidth: true
        Layout.preferredWidth: 240
        visible: text.length > 0
        text: section.preferences.serviceProblem
        color: "#d84315"
        wrapMode: Text.Wrap
    }
    Item { implicitWidth: 1; visible: override.visible }
    Label {
        id: override
        Layout.fillWidth: true
        Layout.preferredWidth: 240
        visible: text.length > 0
        text: section.preferences.serviceOverride
        opacity: 0.7
        wrapMode: Text.Wrap
    }

    FieldLabel { text: section.preferences.offsetTitle }
    SpinBox {
        objectName: "offset"
        editable: true
        from: -section.preferences.offsetLimit
        to: section.preferences.offsetLimit
        stepSize: 5
        validator: RegularExpressionValidator { regularExpression: /[-+−]?[0-9]{0,2}([.,][0-9]{0,2})? ?s?/ }
        value: section.preferences.offsetSteps
        textFromValue: (value, locale) => section.preferences.offsetText(value)
        valueFromText: (text, locale) => section.preferences.offsetStepsOf(text)
        onValueModified: section.preferences.offsetSteps = value
        Accessible.name: section.preferences.offsetTitle
    }

    FieldLabel { text: section.preferences.romanization.title }
    ComboBox {
        objectName: "romanization"
        Layout.fillWidth: true
        model: section.preferences.romanization.titles
        currentIndex: section.preferences.romanization.index
        onActivated: (index) => section.preferences.romanization.index = index
        Accessible.name: section.preferences.romanization.title
    }

    FieldLabel { text: section.preferences.secondLine.title }
    ComboBox {
        objectName: "secondLine"
        Layout.fillWidth: true
        model: section.preferences.secondLine.titles
        currentIndex: section.preferences.secondLine.index
        onActivated: (index) => section.preferences.secondLine.index = index
        Accessible.name: section.preferences.secondLine.title
    }

    Item { implicitWidth: 1 }
    RowLayout {
        spacing: 8
        Button {
            objectName: "clearCache"
            text: qsTr("Clear Cached Lyrics")
            enabled: !section.preferences.clearingCache
            onClicked: section.preferences.clearCache()
        }
        Label {
            objectName: "cacheStatus"
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            text: section.preferences.cacheStatus
            wrapMode: Text.Wrap
        }
    }
}

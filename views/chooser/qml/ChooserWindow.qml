pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tunewisp.Chooser

// The lyrics chooser: a search field, the candidates as they come with the selected one's first
// lines beside them, and the three decisions. Up and Down move in the list wherever the focus is,
// Enter uses the selected lyrics, Escape closes.
Pane {
    id: root
    required property LyricsChooser chooser
    padding: 12
    // The search field takes the keys from the start.
    focus: true

    Shortcut {
        sequence: "Escape"
        onActivated: root.chooser.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: search
                objectName: "search"
                Layout.fillWidth: true
                focus: true
                placeholderText: qsTr("Artist and title")
                text: root.chooser.query
                onTextEdited: root.chooser.query = text
                Keys.onUpPressed: root.chooser.move(-1)
                Keys.onDownPressed: root.chooser.move(1)
                Keys.onReturnPressed: root.chooser.use()
                Keys.onEnterPressed: root.chooser.use()
                Accessible.name: qsTr("Search for lyrics")
            }
            BusyIndicator {
                objectName: "busy"
                running: root.chooser.busy
                Layout.preferredWidth: search.height
                Layout.preferredHeight: search.height
            }
        }

        SplitView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "candidates"
                SplitView.preferredWidth: root.width * 0.55
                SplitView.minimumWidth: 160
                clip: true
                model: root.chooser.candidates
                currentIndex: root.chooser.currentIndex
                highlightMoveDuration: 0
                keyNavigationEnabled: false
                Keys.onUpPressed: root.chooser.move(-1)
                Keys.onDownPressed: root.chooser.move(1)
                Keys.onReturnPressed: root.chooser.use()
                Keys.onEnterPressed: root.chooser.use()
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    id: row
                    required property int index
                    required property string heading
                    required property string detail
                    required property bool chosen
                    width: ListView.view.width
                    highlighted: ListView.isCurrentItem
                    onClicked: root.chooser.select(index)
                    onDoubleClicked: root.chooser.use()
                    contentItem: ColumnLayout {
                        spacing: 2
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                visible: row.chosen
                                text: "✓"
                                font.bold: true
                                Accessible.name: qsTr("Chosen for this song")
                            }
                            Label {
                                Layout.fillWidth: true
                                text: row.heading
                                font.bold: true
                                elide: Text.ElideRight
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.detail
                            opacity: 0.7
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            ScrollView {
                id: previewArea
                SplitView.fillWidth: true
                SplitView.minimumWidth: 120
                Label {
                    objectName: "preview"
                    width: previewArea.availableWidth
                    text: root.chooser.preview
                    padding: 8
                    wrapMode: Text.Wrap
                }
            }
        }

        Label {
            objectName: "status"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.chooser.status
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: root.chooser.current
                opacity: 0.7
                elide: Text.ElideRight
            }
            Button {
                text: qsTr("No Lyrics for This Song")
                enabled: root.chooser.hasTrack
                onClicked: root.chooser.noLyrics()
            }
            Button {
                text: qsTr("Automatic")
                enabled: root.chooser.hasTrack
                onClicked: root.chooser.automatic()
            }
            Button {
                objectName: "use"
                text: qsTr("Use These Lyrics")
                highlighted: true
                enabled: root.chooser.canUse
                onClicked: root.chooser.use()
            }
        }
    }
}

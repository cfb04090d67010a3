pragma ComponentBehavior: Bound

import QtQuick
import Tunewisp.Views

// The model's short message (the sync offset after a nudge, how to leave click-through) in a dark
// capsule along the panel's bottom edge, over whatever the panel shows, while there is one.
Shown {
    id: row
    required property PlayerModel model
    required property PanelLayout layout
    when: model.notice.length > 0

    Rectangle {
        id: pill
        objectName: "notice"
        readonly property real ui: row.layout.ui
        readonly property real padding: 12 * ui
        width: Math.min(label.implicitWidth + 2 * padding, row.width - 2 * row.layout.metrics.p)
        height: label.height + padding
        x: (row.width - width) / 2
        y: row.height - height - Math.round(row.layout.metrics.p / 3)
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.72)
        border.width: 0.5
        border.color: Qt.rgba(1, 1, 1, 0.15)
        NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quickFadeMs; easing.type: Easing.OutQuad }

        Text {
            id: label
            x: pill.padding
            width: parent.width - 2 * pill.padding
            anchors.verticalCenter: parent.verticalCenter
            text: row.model.notice
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            font: OverlayFonts.medium(Theme.detailSize * pill.ui)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}

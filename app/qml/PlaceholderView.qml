import QtQuick

// The panel's content until the lyric views take its place: the line being sung on a dark,
// rounded, translucent card. A press moves the panel; the edges belong to the window's resize.
Rectangle {
    id: card
    radius: 14
    color: Qt.rgba(0.08, 0.08, 0.1, 0.82)
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 1

    Text {
        anchors.fill: parent
        anchors.margins: 16
        text: currentLine.text
        color: "white"
        font.pixelSize: Math.max(12, Math.min(card.height * 0.36, 34))
        // A long line shrinks to fit before it is cut short.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onPressed: panel.startMove()
        onEntered: panel.reportHover(true)
        onExited: panel.reportHover(false)
    }
}

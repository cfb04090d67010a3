import QtQuick

// Shows one instance of `delegate` per `key`: a new key brings a new instance in while the old
// one leaves, with the lift (rise and settle) or a plain cross-fade.
Item {
    id: swap
    property var key
    property Component delegate
    property bool lift: true
    property Item live: null

    onKeyChanged: Qt.callLater(replace)
    Component.onCompleted: replace()

    function replace() {
        if (live && live.key === key)
            return
        if (live)
            live.leave()
        live = slot.createObject(swap, { key: key, content: delegate, lift: lift })
    }

    Component {
        id: slot
        SwapSlot {}
    }
}

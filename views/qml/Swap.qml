pragma ComponentBehavior: Bound

import QtQuick

// Shows one instance of `delegate` per `key`: a new key brings a new instance in while the old
// one leaves, with the lift (rise and settle) or a plain cross-fade. The delegate's item fills
// the swap.
Item {
    id: swap
    property var key
    property Component delegate
    property bool lift: true
    property SwapSlot live: null

    // The key and the delegate may change together: the new instance waits until both have.
    onKeyChanged: settle.restart()
    Component.onCompleted: replace()

    function replace() {
        if (live && live.key === key)
            return
        if (live)
            live.leave()
        // No `as SwapSlot`: Qt 6.8's compiled cast compares the slot's type with the module's own
        // registration, which an object made from this file's component is not, and gives null:
        // the old slot then never leaves.
        live = slot.createObject(swap, { key: key, content: delegate, lift: lift })
    }

    Timer {
        id: settle
        interval: 0
        onTriggered: swap.replace()
    }

    Component {
        id: slot
        SwapSlot {}
    }
}

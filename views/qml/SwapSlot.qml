import QtQuick
import Tunewisp.Views

// One instance inside a Swap: rises into place, or fades in; on leave, moves on and is gone.
Item {
    id: slot
    property var key
    property Component content
    property bool lift: true

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    transformOrigin: Item.Left
    opacity: 0
    y: lift ? 14 : 0
    scale: lift ? 0.96 : 1

    function leave() {
        arrive.stop()
        depart.start()
    }

    Component.onCompleted: {
        content.createObject(slot)
        arrive.start()
    }

    ParallelAnimation {
        id: arrive
        NumberAnimation { target: slot; property: "opacity"; to: 1; duration: slot.lift ? Motion.springDuration(0.38) : Theme.fadeMs; easing: Motion.spring }
        NumberAnimation { target: slot; property: "y"; to: 0; duration: Motion.springDuration(0.38); easing: Motion.spring }
        NumberAnimation { target: slot; property: "scale"; to: 1; duration: Motion.springDuration(0.38); easing: Motion.spring }
    }

    ParallelAnimation {
        id: depart
        NumberAnimation { target: slot; property: "opacity"; to: 0; duration: slot.lift ? Motion.springDuration(0.38) : Theme.fadeMs; easing: Motion.spring }
        NumberAnimation { target: slot; property: "y"; to: slot.lift ? -14 : 0; duration: Motion.springDuration(0.38); easing: Motion.spring }
        NumberAnimation { target: slot; property: "scale"; to: slot.lift ? 0.97 : 1; duration: Motion.springDuration(0.38); easing: Motion.spring }
        onFinished: slot.destroy()
    }
}

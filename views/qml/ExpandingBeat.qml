import QtQuick
import Tunewisp.Views

// Beat bars that open out from a sliver when shown and fold away when hidden.
BeatBarsItem {
    id: beat
    property bool shown: false

    running: shown
    visible: opacity > 0
    transform: Scale { id: beatScale; origin.y: beat.height / 2 }

    state: shown ? "shown" : "hidden"
    states: [
        State { name: "shown"; PropertyChanges { beat.opacity: 1; beatScale.xScale: 1; beatScale.yScale: 1 } },
        State { name: "hidden"; PropertyChanges { beat.opacity: 0; beatScale.xScale: 1; beatScale.yScale: 0.1 } }
    ]
    transitions: [
        Transition {
            to: "shown"
            SequentialAnimation {
                PropertyAction { target: beatScale; properties: "xScale"; value: 0.08 }
                PropertyAction { target: beatScale; properties: "yScale"; value: 0.15 }
                NumberAnimation { targets: [beat, beatScale]; properties: "opacity,xScale,yScale"; duration: Motion.springDuration(0.55); easing: Motion.spring }
            }
        },
        Transition {
            to: "hidden"
            NumberAnimation { targets: [beat, beatScale]; properties: "opacity,xScale,yScale"; duration: Motion.springDuration(0.55); easing: Motion.spring }
        }
    ]
}

import QtQuick

// Makes one instance of its content while `when` holds and lets it go once it stops holding, as a
// Loader would. Qt 6.4's Loader refuses components bound to the file they are written in, and only
// those may reach the ids around them; made in place they may. The content sizes itself, usually
// by filling the Shown.
Item {
    id: shown
    property bool when
    default property Component content
    property Item item: null

    onWhenChanged: refresh()
    Component.onCompleted: refresh()

    function refresh() {
        if (when && !item && content) {
            item = content.createObject(shown) as Item
        } else if (!when && item) {
            // Gone from the screen now, and from memory once the bindings that read it are done.
            item.visible = false
            item.destroy()
            item = null
        }
    }
}

import QtQuick

// Actions of one frame: `onTriggered` runs when the host calls
// TCallFrame(target, frame) and when the playhead enters the frame. The target
// is the enclosing Clip's name, or "_root".
Item {
    id: action
    property int frame: 0
    property string target: ""
    signal triggered()

    visible: false
    width: 0
    height: 0

    function effectiveTarget() {
        if (target !== "")
            return target
        for (var p = parent; p; p = p.parent) {
            if (p.isLudoraClip)
                return p.name
            if (p.isLudoraMovie)
                return "_root"
        }
        return "_root"
    }

    Component.onCompleted: {
        for (var p = parent; p; p = p.parent) {
            if (p.isLudoraMovie) {
                p._register(action)
                return
            }
        }
    }
}

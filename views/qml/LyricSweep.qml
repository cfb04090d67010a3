import QtQuick
import Tunewisp.Views

// A line of the song lit as far as it is sung, on the song's clock, in the lyrics' look: the
// current line itself, or its romanization sweeping along with it.
SweepLine {
    id: sweep
    required property PanelLook look
    required clock
    required playing
    required ui
    karaoke: OverlaySettings.karaoke
    face: sweep.look.face
    sungColor: sweep.look.sung
    unsungColor: sweep.look.unsung
    outlineWidth: sweep.look.outlineWidth
    outlineColor: sweep.look.outlineColor
    shadow: sweep.look.shadow
    Accessible.role: Accessible.StaticText
    Accessible.name: sweep.text
}

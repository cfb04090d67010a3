import QtQuick
import Tunewisp.Views

// A line of the song lit as far as it is sung, on the model's clock: the current line itself, or
// its romanization sweeping along with it.
SweepLine {
    id: sweep
    required model
    required property FloaterState floater
    clock: sweep.model.clock
    playing: sweep.floater.playing
    karaoke: OverlaySettings.karaoke
    ui: sweep.floater.ui
    Accessible.role: Accessible.StaticText
    Accessible.name: sweep.text
}

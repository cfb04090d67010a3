import QtQuick
import Tunewisp.Views

// A line of the song lit as far as it is sung, on the song's clock: the current line itself, or
// its romanization sweeping along with it.
SweepLine {
    id: sweep
    required clock
    required playing
    required ui
    karaoke: OverlaySettings.karaoke
    Accessible.role: Accessible.StaticText
    Accessible.name: sweep.text
}

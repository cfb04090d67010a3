#pragma once

#include <QList>
#include <QQmlError>

#include <optional>

class FloaterState;
class OverlaySettings;
class PanelRequests;
class PlayerModel;
class QQuickView;

// The panel's root view, FloaterView.qml of the Tunewisp.Views module, made in one way for the
// application and the tests alike.
namespace FloaterView {

// What the root view is given, as its required properties.
struct Inputs {
    PlayerModel& model;
    PanelRequests& panel;
    OverlaySettings& settings; // the views' OverlaySettings singleton
};

// Shows the root view in `window`. The errors when it could not be made; none when it is there.
QList<QQmlError> load(QQuickView& window, const Inputs& inputs);

// The state the loaded view binds to.
FloaterState* state(const QQuickView& window);

// How far the highlight of the sweep line that installed last is from where the clock puts it,
// in points; absent while no line sweeps.
std::optional<double> sweepError(const QQuickView& window);

} // namespace FloaterView

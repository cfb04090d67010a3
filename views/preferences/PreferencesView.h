#pragma once

#include <QList>
#include <QQmlError>

class Preferences;
class QQuickView;

// The Preferences window's content, PreferencesWindow.qml of the Tunewisp.Preferences module, made
// in one way for the application and the tests alike.
namespace PreferencesView {

// Shows the view of preferences in window, and keeps the window at least as large as the view
// needs in the user's language. The errors when it could not be made; none when it is there.
QList<QQmlError> load(QQuickView& window, Preferences& preferences);

} // namespace PreferencesView

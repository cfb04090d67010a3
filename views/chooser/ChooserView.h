#pragma once

#include <QList>
#include <QQmlError>

class LyricsChooser;
class QQuickView;

// The chooser window's content, ChooserWindow.qml of the Tunewisp.Chooser module, made in one way
// for the application and the tests alike.
namespace ChooserView {

// Shows the chooser's view in window. The errors when it could not be made; none when it is there.
QList<QQmlError> load(QQuickView& window, LyricsChooser& chooser);

} // namespace ChooserView

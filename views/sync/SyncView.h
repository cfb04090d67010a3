#pragma once

#include <QList>
#include <QQmlError>

class LyricsSync;
class QQuickView;

// The sync window's content, SyncWindow.qml of the Tunewisp.Sync module, made in one way for the
// application and the tests alike.
namespace SyncView {

// Shows the sync window's view in window. The errors when it could not be made; none when it is there.
QList<QQmlError> load(QQuickView& window, LyricsSync& sync);

} // namespace SyncView

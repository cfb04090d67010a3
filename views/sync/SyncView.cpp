#include "SyncView.h"

#include "LyricsSync.h"

#include <QQmlEngine>
#include <QQuickView>

// Generated with the module's types, which it registers when a view first imports the module.
void qml_register_types_Tunewisp_Sync();

namespace SyncView {

QList<QQmlError> load(QQuickView& window, LyricsSync& sync)
{
    // Naming the registration keeps the linker from leaving it out of the static library's users.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Tunewisp_Sync;
    window.engine()->addImportPath(QStringLiteral("qrc:/"));
    window.setInitialProperties({{QStringLiteral("sync"), QVariant::fromValue(&sync)}});
    window.setSource(QUrl(QStringLiteral("qrc:/Tunewisp/Sync/SyncWindow.qml")));
    return window.status() == QQuickView::Ready ? QList<QQmlError>() : window.errors();
}

} // namespace SyncView

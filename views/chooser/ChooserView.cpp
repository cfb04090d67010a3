#include "ChooserView.h"

#include "LyricsChooser.h"

#include <QQmlEngine>
#include <QQuickView>

// Generated with the module's types, which it registers when a view first imports the module.
void qml_register_types_Tunewisp_Chooser();

namespace ChooserView {

QList<QQmlError> load(QQuickView& window, LyricsChooser& chooser)
{
    // Naming the registration keeps the linker from leaving it out of the static library's users.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Tunewisp_Chooser;
    window.engine()->addImportPath(QStringLiteral("qrc:/"));
    window.setInitialProperties({{QStringLiteral("chooser"), QVariant::fromValue(&chooser)}});
    window.setSource(QUrl(QStringLiteral("qrc:/Tunewisp/Chooser/ChooserWindow.qml")));
    return window.status() == QQuickView::Ready ? QList<QQmlError>() : window.errors();
}

} // namespace ChooserView

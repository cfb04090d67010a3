#include "PreferencesView.h"

#include "Preferences.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

// Generated with the module's types, which it registers when a view first imports the module.
void qml_register_types_Tunewisp_Preferences();

namespace PreferencesView {

QList<QQmlError> load(QQuickView& window, Preferences& preferences)
{
    // Naming the registration keeps the linker from leaving it out of the static library's users.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Tunewisp_Preferences;
    window.engine()->addImportPath(QStringLiteral("qrc:/"));
    window.setInitialProperties({{QStringLiteral("preferences"), QVariant::fromValue(&preferences)}});
    window.setSource(QUrl(QStringLiteral("qrc:/Tunewisp/Preferences/PreferencesWindow.qml")));
    if (window.status() != QQuickView::Ready)
        return window.errors();
    // Every section fits: the texts of another language are longer.
    QQuickItem* root = window.rootObject();
    const auto fit = [&window, root] { window.setMinimumSize(QSize(int(std::ceil(root->implicitWidth())), int(std::ceil(root->implicitHeight())))); };
    QObject::connect(root, &QQuickItem::implicitWidthChanged, &window, fit);
    QObject::connect(root, &QQuickItem::implicitHeightChanged, &window, fit);
    fit();
    return {};
}

} // namespace PreferencesView

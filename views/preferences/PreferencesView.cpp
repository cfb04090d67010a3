#include "PreferencesView.h"

#include "Preferences.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <cmath>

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
    // Every section fits, also in a language of longer texts, and with a reason shown: the window
    // is never smaller than its content needs.
    QQuickItem* root = window.rootObject();
    const auto fit = [&window, root] {
        const QSize least(int(std::ceil(root->implicitWidth())), int(std::ceil(root->implicitHeight())));
        window.setMinimumSize(least);
        if (window.width() < least.width() || window.height() < least.height())
            window.resize(window.size().expandedTo(least));
    };
    QObject::connect(root, &QQuickItem::implicitWidthChanged, &window, fit);
    QObject::connect(root, &QQuickItem::implicitHeightChanged, &window, fit);
    fit();
    return {};
}

} // namespace PreferencesView

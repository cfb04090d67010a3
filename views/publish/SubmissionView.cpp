#include "SubmissionView.h"

#include "PublishForm.h"
#include "ReportForm.h"

#include <QQmlEngine>
#include <QQuickView>

// Generated with the module's types, which it registers when a view first imports the module.
void qml_register_types_Tunewisp_Publish();

namespace SubmissionView {
namespace {

QList<QQmlError> load(QQuickView& window, QObject& form, const char* file)
{
    // Naming the registration keeps the linker from leaving it out of the static library's users.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Tunewisp_Publish;
    window.engine()->addImportPath(QStringLiteral("qrc:/"));
    window.setInitialProperties({{QStringLiteral("form"), QVariant::fromValue(&form)}});
    window.setSource(QUrl(QStringLiteral("qrc:/Tunewisp/Publish/") + QLatin1String(file)));
    return window.status() == QQuickView::Ready ? QList<QQmlError>() : window.errors();
}

} // namespace

QList<QQmlError> load(QQuickView& window, PublishForm& form)
{
    return load(window, form, "PublishWindow.qml");
}

QList<QQmlError> load(QQuickView& window, ReportForm& form)
{
    return load(window, form, "ReportWindow.qml");
}

} // namespace SubmissionView

#pragma once

#include <QList>
#include <QQmlError>
#include <QSize>

class PublishForm;
class QQuickView;
class ReportForm;

// The content of the windows that publish and report lyrics, PublishWindow.qml and
// ReportWindow.qml of the Tunewisp.Publish module, made in one way for the application and the
// tests alike.
namespace SubmissionView {

// The windows' sizes when they first open, which their texts fit in every language.
inline constexpr QSize publishSize{760, 560};
inline constexpr QSize reportSize{560, 300};

// Shows the form's view in window. The errors when it could not be made; none when it is there.
QList<QQmlError> load(QQuickView& window, PublishForm& form);
QList<QQmlError> load(QQuickView& window, ReportForm& form);

} // namespace SubmissionView

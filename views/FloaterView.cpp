#include "FloaterView.h"

#include "FloaterState.h"
#include "ForeignTypes.h"
#include "FrameClock.h"
#include "PanelRequests.h"
#include "PlayerModel.h"
#include "SweepLineItem.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QThread>

// Generated with the module's types, which it registers when a view first imports the module.
void qml_register_types_Tunewisp_Views();

namespace {

// The sweep line under `item` in the item tree that installed last, or `latest`.
const SweepLineItem* latestSweep(const QQuickItem* item, const SweepLineItem* latest)
{
    if (const auto* line = qobject_cast<const SweepLineItem*>(item); line && (!latest || line->installedAt() > latest->installedAt()))
        latest = line;
    for (const QQuickItem* child : item->childItems())
        latest = latestSweep(child, latest);
    return latest;
}

// Qt Quick's software renderer on its basic loop draws on this thread and drives the animations
// with a timer of its own: they move to the panel's frame clock instead, so a cross-fade and the
// sweep beside it draw in the same frames. A renderer on a thread of its own keeps its driver.
void driveAnimationsFromTheFrameClock(QQuickWindow& window)
{
    const auto drive = [&window] {
        if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software && QThread::currentThread() == window.thread())
            FrameClock::shared().driveQuickAnimations();
    };
    if (window.isSceneGraphInitialized())
        drive();
    else
        QObject::connect(&window, &QQuickWindow::sceneGraphInitialized, &window, drive, Qt::DirectConnection);
}

} // namespace

namespace FloaterView {

QList<QQmlError> load(QQuickView& window, const Inputs& inputs)
{
    // Naming the registration keeps the linker from leaving it out of the static library's users.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Tunewisp_Views;
    window.engine()->addImportPath(QStringLiteral("qrc:/"));
    OverlaySettingsForeign::provide(*window.engine(), inputs.settings);
    window.setInitialProperties(
        {{QStringLiteral("model"), QVariant::fromValue(&inputs.model)}, {QStringLiteral("panel"), QVariant::fromValue(&inputs.panel)}});
    window.setSource(QUrl(QStringLiteral("qrc:/Tunewisp/Views/FloaterView.qml")));
    driveAnimationsFromTheFrameClock(window);
    return window.status() == QQuickView::Ready ? QList<QQmlError>() : window.errors();
}

FloaterState* state(const QQuickView& window)
{
    return window.rootObject() ? window.rootObject()->findChild<FloaterState*>() : nullptr;
}

std::optional<double> sweepError(const QQuickView& window)
{
    const SweepLineItem* line = window.rootObject() ? latestSweep(window.rootObject(), nullptr) : nullptr;
    return line ? line->sweepError() : std::nullopt;
}

} // namespace FloaterView

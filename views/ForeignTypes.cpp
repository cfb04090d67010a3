/*
 * Carries the application's settings object into QML through a dynamic property of the engine.
 * provide() stores the pointer, and create(), which QML calls for the singleton, only reads it
 * back, so provide() has to come first.
 */
#include "ForeignTypes.h"

#include <QQmlEngine>

namespace {

constexpr const char* settingsProperty = "tunewispOverlaySettings";

} // namespace

void OverlaySettingsForeign::provide(QQmlEngine& engine, OverlaySettings& settings)
{
    // Only the pointer is stored, so the settings must outlive the engine's use of them.
    engine.setProperty(settingsProperty, QVariant::fromValue(&settings));
}

OverlaySettings* OverlaySettingsForeign::create(QQmlEngine* engine, QJSEngine*)
{
    auto* settings = engine->property(settingsProperty).value<OverlaySettings*>();
    Q_ASSERT_X(settings, "OverlaySettings", "the views' loader provides the settings before the first view");
    // The application owns it: the engine must never delete it.
    QJSEngine::setObjectOwnership(settings, QJSEngine::CppOwnership);
    return settings;
}

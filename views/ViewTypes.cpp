/*
 * Makes the C++ view classes available to QML by registering them by hand under one module URI,
 * version 1.0; some get a QML name that differs from the class, such as SweepLine and PanelBorder.
 */
#include "ViewTypes.h"

#include "AlbumBackdropItem.h"
#include "BeatBarsItem.h"
#include "FloaterState.h"
#include "GapDotsItem.h"
#include "GlyphItem.h"
#include "Motion.h"
#include "OverlayFonts.h"
#include "PanelBorderItem.h"
#include "PlayerModel.h"
#include "ProgressLineItem.h"
#include "SweepLineItem.h"
#include "ThumbItem.h"

#include <QQmlEngine>

void registerViewTypes()
{
    // Resources in a static library may be left out by the linker unless initialised explicitly;
    // the macro must be used outside any namespace.
    Q_INIT_RESOURCE(views_qml);
    constexpr const char* uri = "Tunewisp.Views";
    qmlRegisterType<FloaterState>(uri, 1, 0, "FloaterState");
    qmlRegisterType<SweepLineItem>(uri, 1, 0, "SweepLine");
    qmlRegisterType<BeatBarsItem>(uri, 1, 0, "BeatBarsItem");
    qmlRegisterType<GapDotsItem>(uri, 1, 0, "GapDotsItem");
    qmlRegisterType<ProgressLineItem>(uri, 1, 0, "ProgressLineItem");
    qmlRegisterType<GlyphItem>(uri, 1, 0, "GlyphItem");
    qmlRegisterType<PanelBorderItem>(uri, 1, 0, "PanelBorder");
    qmlRegisterType<AlbumBackdropItem>(uri, 1, 0, "AlbumBackdropItem");
    qmlRegisterType<ThumbItem>(uri, 1, 0, "ThumbItem");
    qmlRegisterUncreatableType<PlayerModel>(uri, 1, 0, "PlayerModel", QStringLiteral("The model comes from the application"));
    // The engine calls the factory on first use and owns the object it returns.
    qmlRegisterSingletonType<Motion>(uri, 1, 0, "Motion", [](QQmlEngine*, QJSEngine*) -> QObject* { return new Motion; });
    qmlRegisterSingletonType<OverlayFonts>(uri, 1, 0, "OverlayFonts",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new OverlayFonts; });
}

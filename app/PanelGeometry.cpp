/*
 * Sets the panel's frame at the start, after screen changes and for the two animated moves, and
 * stores the result. The first call is place(), which applies the stored size and origin and then
 * starts to watch the screens. A user's drag, a move forced by a screen change and the end of an
 * animation all lead to storeFrame. Two single-shot timers turn bursts of signals into one store
 * or one placing.
 */
#include "PanelGeometry.h"

#include "AppLog.h"
#include "GeometryText.h"
#include "PanelPlacement.h"
#include "ScreenLayouts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariantAnimation>

PanelGeometry::PanelGeometry(FloaterPanel& panel, OverlaySettings& settings, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
    , m_settings(settings)
{
    m_panel.setPanelResizeMode(m_settings.resizeMode());
    connect(&m_settings, &OverlaySettings::resizeModeChanged, this, [this] { m_panel.setPanelResizeMode(m_settings.resizeMode()); });
    m_storeSoon.setSingleShot(true);
    m_storeSoon.setInterval(300);
    connect(&m_storeSoon, &QTimer::timeout, this, &PanelGeometry::storeFrame);
    // A start while the timer runs begins the 300 ms anew: moves 20 ms apart store nothing until
    // 300 ms after the last one.
    connect(&m_panel, &FloaterPanel::frameChangedByUser, &m_storeSoon, qOverload<>(&QTimer::start));
}

QString PanelGeometry::screenLayout() const
{
    // The key takes full geometries, not available ones, so a taskbar that appears does not make
    // this another layout.
    QList<ScreenLayouts::Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append({screen->name(), screen->geometry()});
    return ScreenLayouts::layoutKey(screens);
}

QList<QRect> PanelGeometry::screenAreas() const
{
    QList<QRect> areas;
    // The primary screen's area leads the list; the loop below skips that screen so it is not
    // listed twice.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

void PanelGeometry::place()
{
    const QSize size = m_settings.size();
    const QStringList layouts = m_settings.originByScreens();
    const std::optional<QPoint> layoutOrigin = ScreenLayouts::originFor(layouts, screenLayout());
    const std::optional<QPoint> saved = m_settings.hasOrigin() ? std::optional(m_settings.origin()) : std::nullopt;
    // The layout's own origin wins over the plain one; with neither, an empty optional leaves the
    // choice to PanelPlacement.
    const QPoint origin = PanelPlacement::initialOrigin(layoutOrigin ? layoutOrigin : saved, size, screenAreas());
    m_panel.setFrame(QRect(origin, size));
    // A layout met for the first time keeps the place the panel starts at on it.
    if (!layoutOrigin)
        m_settings.setOriginByScreens(ScreenLayouts::remembered(layouts, screenLayout(), origin));
    // Each call connects the screens anew, so place() is meant to run once.
    watchScreens();
}

void PanelGeometry::flush()
{
    if (!m_storeSoon.isActive())
        return;
    m_storeSoon.stop();
    storeFrame();
}

void PanelGeometry::storeFrame()
{
    const QRect frame = m_panel.frame();
    m_settings.setSize(frame.size());
    // The plain origin is what place() falls back to on a layout without an entry of its own.
    m_settings.setOrigin(frame.topLeft());
    m_settings.setOriginByScreens(ScreenLayouts::remembered(m_settings.originByScreens(), screenLayout(), frame.topLeft()));
}

void PanelGeometry::watchScreens()
{
    m_screensChanged.setSingleShot(true);
    // Zero still waits for the event loop, so signals raised together lead to one placeForScreens.
    m_screensChanged.setInterval(0);
    connect(&m_screensChanged, &QTimer::timeout, this, &PanelGeometry::placeForScreens);
    const auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, &m_screensChanged, qOverload<>(&QTimer::start));
        connect(screen, &QScreen::availableGeometryChanged, &m_screensChanged, qOverload<>(&QTimer::start));
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    // A screen plugged in later needs the same connections, or its own changes would go unnoticed.
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        m_screensChanged.start();
    });
    connect(qApp, &QGuiApplication::screenRemoved, &m_screensChanged, qOverload<>(&QTimer::start));
    connect(qApp, &QGuiApplication::primaryScreenChanged, &m_screensChanged, qOverload<>(&QTimer::start));
}

// A layout seen before puts the panel back where the user left it on that layout; otherwise it
// stays where it is as far as the screens allow.
void PanelGeometry::placeForScreens()
{
    const QRect frame = m_panel.frame();
    const QList<QRect> areas = screenAreas();
    const std::optional<QPoint> saved = ScreenLayouts::originFor(m_settings.originByScreens(), screenLayout());
    const QPoint origin = saved ? PanelPlacement::initialOrigin(saved, frame.size(), areas) : PanelPlacement::keptInView(frame, areas);
    // This return stores nothing: a new layout that leaves the panel where it is gets no entry
    // until the next storeFrame.
    if (origin == frame.topLeft())
        return;
    qCInfo(appLog).noquote() << "the screens changed: the panel moves from" << GeometryText::fromPoint(frame.topLeft()) << "to"
                             << GeometryText::fromPoint(origin);
    m_panel.setFrame(QRect(origin, frame.size()));
    storeFrame();
}

void PanelGeometry::animateFrame(const QRect& target, int milliseconds)
{
    // QWindow's geometry is no animatable property: the animation sets it on every step.
    auto* animation = new QVariantAnimation(&m_panel);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(m_panel.frame());
    animation->setEndValue(target);
    connect(animation, &QVariantAnimation::valueChanged, &m_panel, [this](const QVariant& frame) { m_panel.setFrame(frame.toRect()); });
    connect(animation, &QVariantAnimation::finished, this, &PanelGeometry::storeFrame);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PanelGeometry::moveToBottomCenter()
{
    animateFrame(QRect(PanelPlacement::bottomCenter(m_panel.size(), screenAreas()), m_panel.size()), 300);
}

void PanelGeometry::resetSize()
{
    // The horizontal centre and the bottom edge stay; the size becomes the default.
    const QRect frame = m_panel.frame();
    const QSize size = OverlaySettings::panelDefaultSize;
    // QRect's centre and bottom count the last pixel inside, hence each + 1. With x 100 and width
    // 400, center().x() is 299 and the middle 300; a new width of 300 would start at 150 and again
    // have its middle at 300.
    animateFrame(QRect(frame.center().x() + 1 - size.width() / 2, frame.bottom() + 1 - size.height(), size.width(), size.height()), 250);
}

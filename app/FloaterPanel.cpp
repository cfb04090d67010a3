#include "FloaterPanel.h"

#include "PanelSettings.h"
#include "ResizeCursorImage.h"
#include "ResizeHitTest.h"
#include "X11Desktop.h"

#include <QCursor>
#include <QMouseEvent>
#include <QToolTip>

namespace {

constexpr int dragWatchMs = 200;

} // namespace

FloaterPanel::FloaterPanel(bool ordinaryWindow, QWindow* parent)
    : QQuickView(parent)
    , m_floating(!ordinaryWindow)
    , m_fade(this, "opacity")
{
    setTitle(QStringLiteral("Tunewisp"));
    setColor(Qt::transparent);
    QQuickView::setResizeMode(QQuickView::SizeRootObjectToView);
    setMinimumSize(PanelSettings::minimumSize);
    setMaximumSize(PanelSettings::maximumSize);
    if (ordinaryWindow)
        setFlags(Qt::Window | Qt::FramelessWindowHint);
    else
        setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] {
        if (auto done = std::exchange(m_fadeDone, {}))
            done();
    });
    m_dragWatch.setInterval(dragWatchMs);
    connect(&m_dragWatch, &QTimer::timeout, this, [this] {
        if (!X11Desktop::pointerButtonDown().value_or(true))
            endDrag(mapFromGlobal(QCursor::pos()));
    });
    create();
}

void FloaterPanel::setClickThrough(bool on)
{
    m_clickThrough = on;
    setFlag(Qt::WindowTransparentForInput, on);
    X11Desktop::passPointerThroughFrame(X11Desktop::Window(winId()), on);
}

void FloaterPanel::fadeTo(bool shown, std::function<void()> done)
{
    m_fadeDone = {}; // the fade this one replaces no longer finishes anything
    m_fade.stop();
    m_fade.setDuration(shown ? 250 : 200);
    m_fade.setEasingCurve(QEasingCurve::InOutQuad);
    m_fade.setStartValue(opacity());
    m_fade.setEndValue(shown ? 1.0 : 0.0);
    m_fadeDone = std::move(done);
    m_fade.start();
}

void FloaterPanel::startMove()
{
    if (!startSystemMove())
        beginDrag(QCursor::pos(), {});
}

void FloaterPanel::showHint(const QString& text)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text);
}

void FloaterPanel::setBlurBehind(bool on)
{
    X11Desktop::setBlurBehind(X11Desktop::Window(winId()), on);
}

void FloaterPanel::showCursorFor(QPointF windowPoint)
{
    const ResizeEdges edges = ResizeHitTest::edgesAt(windowPoint, size(), m_resizeMode);
    if (!edges.isEmpty()) {
        setCursor(ResizeCursorImage::cursor(edges.cursor(size(), minimumSize(), maximumSize())));
        m_resizeCursorShown = true;
    } else if (m_resizeCursorShown) {
        unsetCursor();
        m_resizeCursorShown = false;
    }
}

// Qt Quick delivers every mouse event to the QML content even after the window's own handlers
// accepted it, so the presses, moves and releases the panel keeps are held back here, before
// Qt Quick sees them.
bool FloaterPanel::takeMouse(QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) {
            const ResizeEdges edges = ResizeHitTest::edgesAt(event->position(), size(), m_resizeMode);
            if (edges.isEmpty())
                return false;
            beginDrag(event->globalPosition(), edges);
            return true;
        }
        if (event->button() == Qt::RightButton) {
            emit contextMenuRequested(event->globalPosition().toPoint());
            return true;
        }
        return false;
    case QEvent::MouseMove:
        if (!m_drag) {
            showCursorFor(event->position());
            return false;
        }
        // The release went elsewhere (the panel was hidden, a grab taken away) and the pointer is
        // back before the watch has seen it: the move says no button is down.
        if (!(event->buttons() & Qt::LeftButton)) {
            endDrag(event->position());
            return false;
        }
        if (m_dragMoves) {
            setPosition(m_drag->movedFrameAt(event->globalPosition()).topLeft());
        } else {
            setGeometry(m_drag->frameAt(event->globalPosition()));
            setCursor(ResizeCursorImage::cursor(m_drag->edges.cursor(size(), minimumSize(), maximumSize())));
        }
        return true;
    case QEvent::MouseButtonRelease: {
        if (!m_drag || event->button() != Qt::LeftButton)
            return false;
        const bool moved = m_dragMoves;
        endDrag(event->position());
        // The press of a move went to the QML drag surface, which waits for its release.
        return !moved;
    }
    default: return false;
    }
}

void FloaterPanel::beginDrag(QPointF pointer, ResizeEdges edges)
{
    m_drag = ResizeDrag{geometry(), pointer, edges, minimumSize(), maximumSize()};
    m_dragMoves = edges.isEmpty();
    m_dragWatch.start();
}

void FloaterPanel::endDrag(QPointF windowPoint)
{
    if (!m_drag)
        return;
    m_drag.reset();
    m_dragWatch.stop();
    showCursorFor(windowPoint);
    emit frameChangedByUser();
}

bool FloaterPanel::event(QEvent* event)
{
    switch (event->type()) {
    // Sent before the window is mapped: a window manager forgot these states when it was withdrawn.
    case QEvent::Show:
        if (m_floating)
            X11Desktop::keepAboveOnAllDesktops(X11Desktop::Window(winId()));
        break;
    // A window manager puts a new frame around the panel each time it maps it.
    case QEvent::Expose:
        if (m_clickThrough && isExposed())
            X11Desktop::passPointerThroughFrame(X11Desktop::Window(winId()), true);
        break;
    case QEvent::Enter: emit hoverChanged(true); break;
    case QEvent::Leave:
        emit hoverChanged(false);
        if (m_resizeCursorShown) {
            unsetCursor();
            m_resizeCursorShown = false;
        }
        break;
    case QEvent::Move:
        if (!m_drag && isVisible())
            emit frameChangedByUser();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (takeMouse(static_cast<QMouseEvent*>(event)))
            return true;
        break;
    default: break;
    }
    return QQuickView::event(event);
}

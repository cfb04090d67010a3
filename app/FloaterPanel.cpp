#include "FloaterPanel.h"

#include "ResizeCursorImage.h"
#include "ResizeHitTest.h"
#include "X11Desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QScreen>
#include <QToolTip>

namespace {

constexpr int dragWatchMs = 200;
// How long the menu waits for the keyboard the panel asked for.
constexpr int keyboardWaitMs = 250;

} // namespace

FloaterPanel::FloaterPanel(Surface surface, QWindow* parent)
    : QQuickView(parent)
    , m_floating(surface == Surface::floating)
    , m_layer(surface == Surface::layer ? LayerSurface::attach(*this) : nullptr)
    , m_fade(m_layer ? static_cast<QObject*>(contentItem()) : this, "opacity")
{
    setTitle(QStringLiteral("Tunewisp"));
    setColor(Qt::transparent);
    QQuickView::setResizeMode(QQuickView::SizeRootObjectToView);
    setMinimumSize(OverlaySettings::panelMinimumSize);
    setMaximumSize(OverlaySettings::panelMaximumSize);
    if (surface == Surface::ordinary)
        setFlags(Qt::Window | Qt::FramelessWindowHint);
    else if (m_layer)
        setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    else
        setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] {
        if (auto done = std::exchange(m_fadeDone, {}))
            done();
    });
    if (m_layer)
        connect(this, &QQuickWindow::frameSwapped, this, [this] { m_shownFrame = m_layerFrame; });
    m_dragWatch.setInterval(dragWatchMs);
    connect(&m_dragWatch, &QTimer::timeout, this, [this] {
        if (!X11Desktop::pointerButtonDown().value_or(true))
            endDrag(mapFromGlobal(QCursor::pos()));
    });
    create();
}

void FloaterPanel::setFrame(const QRect& frame)
{
    if (!m_layer) {
        setGeometry(frame);
        return;
    }
    // Dragged, the panel stays on its output (a new surface elsewhere would lose the drag's
    // pointer); the drag's end takes it to the output under the pointer.
    placeOn(frame, m_drag && m_layerOutput ? m_layerOutput.data() : outputFor(frame));
}

QScreen* FloaterPanel::outputFor(const QRect& frame) const
{
    // The primary output first: a frame on no output goes there.
    QList<QScreen*> outputs = QGuiApplication::screens();
    if (const qsizetype primary = outputs.indexOf(QGuiApplication::primaryScreen()); primary > 0)
        outputs.move(primary, 0);
    QList<QRect> areas;
    for (const QScreen* output : outputs)
        areas.append(output->geometry());
    return outputs.isEmpty() ? screen() : outputs.at(LayerPlacement::outputFor(frame, areas));
}

void FloaterPanel::placeOn(const QRect& frame, QScreen* output)
{
    const LayerPlacement::Placement placement = LayerPlacement::of(frame, output->geometry());
    m_layerFrame = placement.frame;
    m_layer->place(placement);
    // Before Qt's geometry, which moves the window to the screen under it without a new surface.
    // The surface's own output may be gone while Qt has moved the window to one that is there.
    if (output != m_layerOutput)
        showOn(output);
    // Qt's own geometry says where the compositor shows the surface (Qt's Wayland platform keeps a
    // place it is given, see DisplayPath::platformVariables), so what Qt opens from the panel, its
    // menu and tooltips, opens where the user sees the panel.
    setGeometry(placement.frame);
    // The margins take effect with the surface's next commit, which a still panel would not make.
    update();
}

// A layer surface stays on the output it was made for: it is made anew on another.
void FloaterPanel::showOn(QScreen* output)
{
    const bool shown = isVisible();
    if (shown)
        hide();
    setScreen(output);
    m_layerOutput = output;
    if (shown)
        show();
}

QRect FloaterPanel::frame() const
{
    return m_layer ? m_layerFrame : geometry();
}

QPointF FloaterPanel::globalPointer(const QMouseEvent* event) const
{
    if (!m_layer)
        return event->globalPosition();
    // The surface's positions come relative to the place of its last commit, which a frame just set
    // (and Qt's geometry with it) has not reached yet.
    if (!m_drag)
        return m_shownFrame.topLeft() + event->position();
    // Where the pointer would be had it gone on as it went between the last two events.
    const QPointF predicted = m_pointer + (m_pointer - m_pointerBefore);
    return LayerPlacement::pointerInDrag(event->position(), m_shownFrame.topLeft(), m_dragOrigin, predicted);
}

void FloaterPanel::setClickThrough(bool on)
{
    m_clickThrough = on;
    // On Wayland the flag empties the surface's input region, from its next commit on.
    setFlag(Qt::WindowTransparentForInput, on);
    X11Desktop::passPointerThroughFrame(X11Desktop::Window(winId()), on);
    update();
}

qreal FloaterPanel::fadeLevel() const
{
    return m_layer ? contentItem()->opacity() : opacity();
}

void FloaterPanel::setFadeLevel(qreal level)
{
    if (m_layer)
        contentItem()->setOpacity(level);
    else
        setOpacity(level);
}

void FloaterPanel::fadeTo(bool shown, std::function<void()> done)
{
    m_fadeDone = {}; // the fade this one replaces no longer finishes anything
    m_fade.stop();
    m_fade.setDuration(shown ? 250 : 200);
    m_fade.setEasingCurve(QEasingCurve::InOutQuad);
    m_fade.setStartValue(fadeLevel());
    m_fade.setEndValue(shown ? 1.0 : 0.0);
    m_fadeDone = std::move(done);
    m_fade.start();
}

void FloaterPanel::openMenu(QMenu& menu, QPoint at)
{
    if (!m_layer || isActive()) {
        menu.popup(at);
        return;
    }
    // The menu's grab keeps the keyboard where it is when the menu opens: the panel takes it first.
    m_layer->holdKeyboard(true);
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        m_layer->holdKeyboard(false);
        update();
    }, Qt::SingleShotConnection);
    auto opened = std::make_shared<bool>(false);
    const auto open = [&menu, at, opened] {
        if (!std::exchange(*opened, true))
            menu.popup(at);
    };
    connect(this, &QWindow::activeChanged, &menu, open, Qt::SingleShotConnection);
    // A compositor that keeps the keyboard to itself: the menu opens all the same.
    QTimer::singleShot(keyboardWaitMs, &menu, open);
    // The keyboard comes with the surface's next commit.
    update();
}

void FloaterPanel::startMove()
{
    if (!startSystemMove())
        beginDrag(m_layer ? m_pointer : QCursor::pos(), {});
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
    const QPointF pointer = globalPointer(event);
    m_pointerBefore = std::exchange(m_pointer, pointer);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) {
            const ResizeEdges edges = ResizeHitTest::edgesAt(event->position(), size(), m_resizeMode);
            if (edges.isEmpty())
                return false;
            beginDrag(m_pointer, edges);
            return true;
        }
        if (event->button() == Qt::RightButton) {
            emit contextMenuRequested(m_pointer.toPoint());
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
            setFrame(m_drag->movedFrameAt(m_pointer));
        } else {
            setFrame(m_drag->frameAt(m_pointer));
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
    m_dragOrigin = m_shownFrame.topLeft();
    m_pointerBefore = m_pointer = pointer;
    m_drag = ResizeDrag{frame(), pointer, edges, minimumSize(), maximumSize()};
    m_dragMoves = edges.isEmpty();
    m_dragWatch.start();
}

void FloaterPanel::endDrag(QPointF windowPoint)
{
    if (!m_drag)
        return;
    const ResizeDrag drag = *std::exchange(m_drag, std::nullopt);
    // A move that ends over another output takes the panel there, on a surface of its own.
    if (m_layer && m_dragMoves) {
        if (QScreen* under = outputFor(QRect(m_pointer.toPoint(), QSize(1, 1))); under != m_layerOutput)
            placeOn(drag.movedFrameAt(m_pointer), under);
    }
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
        // The surface is made for the window's screen as it shows.
        if (m_layer)
            m_layerOutput = screen();
        break;
    // A window manager puts a new frame around the panel each time it maps it.
    case QEvent::Expose:
        if (m_clickThrough && isExposed())
            X11Desktop::passPointerThroughFrame(X11Desktop::Window(winId()), true);
        break;
    // Only the compositor closes a layer surface, when its output goes away: the panel is made
    // anew on an output that is there, once the screens have settled.
    case QEvent::Close:
        if (!m_layer)
            break;
        event->ignore();
        QTimer::singleShot(0, this, [this] {
            if (!isVisible())
                return;
            hide();
            setFrame(m_layerFrame);
            show();
        });
        return true;
    case QEvent::Enter: emit hoverChanged(true); break;
    case QEvent::Leave:
        emit hoverChanged(false);
        if (m_resizeCursorShown) {
            unsetCursor();
            m_resizeCursorShown = false;
        }
        break;
    // A window manager moved the panel. Qt's own moves of a layer surface are none of the user's.
    case QEvent::Move:
        if (!m_drag && isVisible() && !m_layer)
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

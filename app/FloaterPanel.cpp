#include "FloaterPanel.h"

#include "PanelSettings.h"
#include "ResizeCursorImage.h"
#include "ResizeHitTest.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QToolTip>

#include <xcb/xcb.h>

#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, std::uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

// The X server's connection; none on another platform (offscreen, native Wayland), where Qt still
// offers the X11 interface, without a connection behind it.
xcb_connection_t* x11Connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

FloaterPanel::FloaterPanel(bool ordinaryWindow, QWindow* parent)
    : QQuickView(parent)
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
    create();
    if (!ordinaryWindow)
        markStickyAndSkipped();
}

void FloaterPanel::setClickThrough(bool on)
{
    setFlag(Qt::WindowTransparentForInput, on);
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

// Every desktop, and no entry in taskbars and pagers. Set before the window is mapped; the window
// system keeps these alongside the states Qt sets itself.
void FloaterPanel::markStickyAndSkipped()
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const xcb_window_t window = xcb_window_t(winId());
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_STICKY"), atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER"),
                                 atom(c, "_NET_WM_STATE_ABOVE")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 4, states);
    const std::uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    xcb_flush(c);
}

void FloaterPanel::showHint(const QString& text)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text);
}

// An empty region under the blur-behind property means the whole window.
void FloaterPanel::setBlurBehind(bool on)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const xcb_window_t window = xcb_window_t(winId());
    const xcb_atom_t property = atom(c, "_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (on)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    else
        xcb_delete_property(c, window, property);
    xcb_flush(c);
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

void FloaterPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const ResizeEdges edges = ResizeHitTest::edgesAt(event->position(), size(), m_resizeMode);
        if (!edges.isEmpty()) {
            m_drag = ResizeDrag{geometry(), event->globalPosition(), edges, minimumSize(), maximumSize()};
            event->accept();
            return;
        }
    }
    if (event->button() == Qt::RightButton) {
        emit contextMenuRequested(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QQuickView::mousePressEvent(event);
}

void FloaterPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag) {
        setGeometry(m_drag->frameAt(event->globalPosition()));
        setCursor(ResizeCursorImage::cursor(m_drag->edges.cursor(size(), minimumSize(), maximumSize())));
        event->accept();
        return;
    }
    showCursorFor(event->position());
    QQuickView::mouseMoveEvent(event);
}

void FloaterPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag && event->button() == Qt::LeftButton) {
        m_drag.reset();
        showCursorFor(event->position());
        emit frameChangedByUser();
        event->accept();
        return;
    }
    QQuickView::mouseReleaseEvent(event);
}

bool FloaterPanel::event(QEvent* event)
{
    switch (event->type()) {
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
    default: break;
    }
    return QQuickView::event(event);
}

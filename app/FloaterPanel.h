#pragma once

#include "ResizeDrag.h"
#include "OverlaySettings.h"

#include <QPropertyAnimation>
#include <QQuickView>
#include <QTimer>

#include <optional>

// The overlay's window: frameless, translucent, above other windows, on every desktop, never
// taking the keyboard focus, with no taskbar or pager entry. Its outer pixels resize it within
// the chosen ResizeMode; everything else goes to the QML content.
class FloaterPanel final : public QQuickView {
    Q_OBJECT

public:
    // ordinaryWindow: an ordinary window instead (the demo records it with the desktop).
    explicit FloaterPanel(bool ordinaryWindow, QWindow* parent = nullptr);

    // Which edges the user may drag (QQuickView has a resizeMode of its own).
    ::ResizeMode panelResizeMode() const { return m_resizeMode; }
    void setPanelResizeMode(::ResizeMode mode) { m_resizeMode = mode; }

    // Clicks pass through to the windows below.
    void setClickThrough(bool on);

    // Asks the compositor to blur what lies behind the panel (the glass style). Compositors that
    // honour the request do it; elsewhere the panel's own translucent tint shows alone.
    void setBlurBehind(bool on);

    // Fades the opacity to 1 (0.25 s) or 0 (0.2 s), then calls done; where the window system
    // cannot fade, the change is immediate. A new fade replaces one that runs, and the replaced
    // one's done is not called.
    void fadeTo(bool shown, std::function<void()> done = {});

    // Moves under the window manager's control, or follows the pointer itself where no window
    // manager offers to move it; the QML drag surface calls it on a press.
    Q_INVOKABLE void startMove();
    // The QML content reports the pointer entering and leaving it.
    Q_INVOKABLE void reportHover(bool inside) { emit hoverChanged(inside); }
    // Shows a tooltip at the pointer; an empty text hides it.
    Q_INVOKABLE void showHint(const QString& text);

signals:
    void hoverChanged(bool inside);
    void contextMenuRequested(const QPoint& globalPosition);
    // The user moved or resized the panel.
    void frameChangedByUser();

protected:
    bool event(QEvent* event) override;

private:
    bool takeMouse(QMouseEvent* event);
    void beginDrag(QPointF pointer, ResizeEdges edges);
    void endDrag(QPointF windowPoint);
    void showCursorFor(QPointF windowPoint);

    const bool m_floating;
    bool m_clickThrough = false;
    ::ResizeMode m_resizeMode = ::ResizeMode::both;
    // An edge resize, or a move the panel makes itself, from the press to the release. A release
    // that never arrives (the panel hidden mid-drag, a grab taken away) is caught by asking the
    // window system for the buttons every 0.2 s.
    std::optional<ResizeDrag> m_drag;
    bool m_dragMoves = false;
    QTimer m_dragWatch;
    bool m_resizeCursorShown = false;
    QPropertyAnimation m_fade;
    std::function<void()> m_fadeDone;
};

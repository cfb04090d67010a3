#pragma once

#include "LayerSurface.h"
#include "ResizeDrag.h"
#include "OverlaySettings.h"

#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QQuickView>
#include <QTimer>

#include <optional>

// The overlay's window: frameless, translucent, above other windows, on every desktop, never
// taking the keyboard focus, with no taskbar or pager entry. Its outer pixels resize it within
// the chosen ResizeMode; everything else goes to the QML content. On X11 (and XWayland) it is a
// floating window; on a Wayland compositor with layer-shell, a layer surface.
class FloaterPanel final : public QQuickView {
    Q_OBJECT

public:
    enum class Surface {
        floating,
        ordinary, // an ordinary window (the demo records it with the desktop)
        layer,    // a layer surface; Qt's platform must be Wayland
    };
    explicit FloaterPanel(Surface surface, QWindow* parent = nullptr);

    // The panel's place and size in global coordinates (y down), whichever way it is shown. Every
    // change of its place goes through here: a layer surface is placed by its output, anchors and
    // margins, which Qt's own geometry does not know, and is kept inside its output.
    void setFrame(const QRect& frame);
    QRect frame() const;

    // Which edges the user may drag (QQuickView has a resizeMode of its own).
    ::ResizeMode panelResizeMode() const { return m_resizeMode; }
    void setPanelResizeMode(::ResizeMode mode) { m_resizeMode = mode; }

    // Clicks pass through to the windows below.
    void setClickThrough(bool on);

    // Asks the compositor to blur what lies behind the panel (the glass style). Compositors that
    // honour the request do it; elsewhere the panel's own translucent tint shows alone.
    void setBlurBehind(bool on);

    // How much of the panel shows, from 0 to 1: the window's opacity, or on a layer surface (a
    // Wayland window has none) its content's.
    qreal fadeLevel() const;
    void setFadeLevel(qreal level);

    // Fades the level to 1 (0.25 s) or 0 (0.2 s), then calls done. A new fade replaces one that
    // runs, and the replaced one's done is not called.
    void fadeTo(bool shown, std::function<void()> done = {});

    // Opens the menu at a global position, as the user's right-click on the panel does. A layer
    // surface takes the keyboard while the menu is open, so that its items can be chosen with the
    // keys as well as the pointer, and gives it back as the menu closes.
    void openMenu(QMenu& menu, QPoint at);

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
    QPointF globalPointer(const QMouseEvent* event) const;
    QScreen* outputFor(const QRect& frame) const;
    void placeOn(const QRect& frame, QScreen* output);
    void showOn(QScreen* output);
    void beginDrag(QPointF pointer, ResizeEdges edges);
    void endDrag(QPointF windowPoint);
    void showCursorFor(QPointF windowPoint);

    const bool m_floating;
    std::unique_ptr<LayerSurface> m_layer; // only for a layer surface
    QRect m_layerFrame;
    QPointer<QScreen> m_layerOutput; // the output the layer surface was made for
    // Where the compositor shows the layer surface: the frame of its last commit. The pointer's
    // positions come relative to that place, also while a newer frame waits for its commit.
    QRect m_shownFrame;
    // The pointer at the last mouse event, for a move the QML content asks for on a press, and at
    // the one before.
    QPointF m_pointer;
    QPointF m_pointerBefore;
    QPoint m_dragOrigin; // where the compositor showed the layer surface at the drag's press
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

#pragma once

#include <QImage>
#include <QRasterWindow>

#include <optional>

class QScreen;

// A plain window behind the overlay in demo mode: a dark navy gradient from the top-left to the
// bottom-right corner, or a picture that fills it with its aspect kept (the overflow cropped).
class DemoBackdrop final : public QRasterWindow {
public:
    // A window of size (in device-independent pixels) centred on screen's full frame.
    DemoBackdrop(const QSizeF& size, QScreen* screen, QImage picture);

    // The picture at path, or a null image when there is none or it does not load (logged).
    static QImage loadPicture(const std::optional<QString>& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

// An ordinary window for tests under a compositor: it fills itself with one colour and prints
// "press X Y" (window coordinates) on standard output for every button press it gets, and "key K"
// (Qt's key code) for every key, so a test sees which clicks and keys reach it. Its title is "Below".
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {

class Window final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0x3a, 0x6e, 0x3a)); }

    void mousePressEvent(QMouseEvent* event) override
    {
        std::printf("press %d %d\n", int(event->position().x()), int(event->position().y()));
        std::fflush(stdout);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        std::printf("key %d\n", event->key());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    Window window;
    window.setTitle(QStringLiteral("Below"));
    window.resize(640, 480);
    window.show();
    return QGuiApplication::exec();
}

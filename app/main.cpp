// The overlay: one per session. A second start hands its request to the running overlay.
#include "AppDelegate.h"
#include "AppLog.h"
#include "LaunchSwitches.h"
#include "RemoteControl.h"
#include "VersionLine.h"

#include <tunewisp/Version.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QQuickWindow>
#include <QTextStream>

namespace {

// The remote-control method a command line asks for, "Show" when it names none.
QString requestedMethod(const QCommandLineParser& parser)
{
    for (const auto& [option, method] : {std::pair{"toggle", "Toggle"}, {"show", "Show"}, {"hide", "Hide"}, {"quit", "Quit"}}) {
        if (parser.isSet(QLatin1String(option)))
            return QLatin1String(method);
    }
    return QStringLiteral("Show");
}

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Synced lyrics of the playing song in a floating panel. "
                                                    "With an option, tells the running overlay what to do."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({{QStringLiteral("toggle"), QStringLiteral("Show the overlay when hidden, else hide it.")},
                       {QStringLiteral("show"), QStringLiteral("Show the overlay.")},
                       {QStringLiteral("hide"), QStringLiteral("Hide the overlay.")},
                       {QStringLiteral("quit"), QStringLiteral("Quit the running overlay.")}});
}

// The command line as QCoreApplication::arguments() gives it, before an application exists.
QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    QCommandLineParser parser;
    describeOptions(parser);
    // The help and the version answer before the GUI application starts, as that needs a display:
    // they work in a terminal without one (over ssh, in a package check).
    if (parser.parse(argumentsOf(argc, argv))) {
        if (parser.isSet(QStringLiteral("version"))) {
            QTextStream(stdout) << versionLine(QStringLiteral("tunewisp")) << '\n';
            return 0;
        }
        if (parser.isSet(QStringLiteral("help"))) {
            const QCoreApplication app(argc, argv); // names the program in the usage line
            parser.showHelp(0);
        }
    }

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const bool throughXWayland = LaunchSwitches::runThroughXWayland(environment);
    if (throughXWayland)
        qputenv("QT_QPA_PLATFORM", "xcb");

    // The panel's content draws nothing the software scene graph cannot, which on a machine without
    // a GPU (llvmpipe) costs half the processor time and a third of the memory of OpenGL.
    if (!environment.contains(QStringLiteral("QT_QUICK_BACKEND")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tunewisp"));
    QApplication::setApplicationVersion(QString::fromLatin1(tunewisp::version));
    QApplication::setQuitOnLastWindowClosed(false);

    // Again with Qt's own options (-platform, -display, ...) taken out by the application.
    parser.process(app);
    const QString method = requestedMethod(parser);

    if (throughXWayland)
        qCInfo(appLog) << "running through XWayland: a Wayland window cannot keep itself above others or choose its place";

    RemoteControl remote;
    QString reason;
    if (!remote.claim(QDBusConnection::sessionBus(), &reason)) {
        if (const std::optional<QString> error = RemoteControl::send(QDBusConnection::sessionBus(), method)) {
            QTextStream(stderr) << "tunewisp: " << reason << "; the running overlay did not answer: " << *error << '\n';
            return 1;
        }
        return 0;
    }
    if (method == u"Quit")
        return 0; // nothing was running

    AppDelegate delegate(environment);
    delegate.launch(remote);
    if (method == u"Hide")
        delegate.hide();
    const int code = QApplication::exec();
    delegate.terminate();
    return code;
}

// The overlay: one per session. A second start hands its request to the running overlay.
#include "OverlayApp.h"
#include "AppLog.h"
#include "CompositorProbe.h"
#include "DisplayPath.h"
#include "LaunchSwitches.h"
#include "LayerSurface.h"
#include "QuitOnSignals.h"
#include "RemoteControl.h"
#include "Translations.h"
#include "VersionLine.h"
#include "X11Desktop.h"

#include <tunewisp/Version.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QQuickWindow>
#include <QTextStream>

#include <csignal>

namespace {

const QString clickThroughOption = QStringLiteral("click-through");

// The remote-control method a command line asks for: "Show" when it names none, and nothing
// when it only sets click-through.
QString requestedMethod(const QCommandLineParser& parser)
{
    for (const auto& [option, method] :
         {std::pair{"toggle", "Toggle"}, {"show", "Show"}, {"hide", "Hide"}, {"quit", "Quit"}, {"preferences", "ShowPreferences"}}) {
        if (parser.isSet(QLatin1String(option)))
            return QLatin1String(method);
    }
    return parser.isSet(clickThroughOption) ? QString() : QStringLiteral("Show");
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
                       {QStringLiteral("quit"), QStringLiteral("Quit the running overlay.")},
                       {QStringLiteral("preferences"), QStringLiteral("Open the Preferences window.")},
                       {clickThroughOption,
                        QStringLiteral("Let clicks go through the panel (on), take them again (off), or switch (toggle). "
                                       "Where the desktop has no tray, --click-through off is the way back."),
                        QStringLiteral("on|off|toggle")}});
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
        if (parser.isSet(clickThroughOption) && !LaunchSwitches::clickThroughAfter(parser.value(clickThroughOption), false)) {
            QTextStream(stderr) << "tunewisp: --click-through takes on, off or toggle, not \"" << parser.value(clickThroughOption) << "\"\n";
            return 64;
        }
    }

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    DisplayPath::Choice display = DisplayPath::choose(environment, LayerSurface::built(), CompositorProbe::layerShell);
    for (const auto& [name, value] : DisplayPath::platformVariables(display))
        qputenv(name.constData(), value);

    // The panel's content draws nothing the software scene graph cannot, which on a machine without
    // a GPU (llvmpipe) costs half the processor time and a third of the memory of OpenGL.
    if (!environment.contains(QStringLiteral("QT_QUICK_BACKEND")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    for (const auto& [name, value] : LaunchSwitches::drawingDefaults(environment))
        qputenv(name.toLatin1().constData(), value.toLatin1());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tunewisp"));
    QApplication::setApplicationVersion(QString::fromLatin1(tunewisp::version));
    QApplication::setQuitOnLastWindowClosed(false);
    Translations::install(app);
    X11Desktop::makeRoomForFrames();

    // Again with Qt's own options (-platform, -display, ...) taken out by the application.
    parser.process(app);
    const QString method = requestedMethod(parser);
    const QString clickThrough = parser.value(clickThroughOption);

    display = DisplayPath::settled(display, QGuiApplication::platformName());
    qCInfo(appLog).noquote() << DisplayPath::describe(display);

    RemoteControl remote;
    QString reason;
    if (!remote.claim(QDBusConnection::sessionBus(), &reason)) {
        QList<std::pair<QString, QVariantList>> calls;
        if (parser.isSet(clickThroughOption))
            calls.append({QStringLiteral("SetClickThrough"), {clickThrough}});
        if (!method.isEmpty())
            calls.append({method, {}});
        for (const auto& [name, arguments] : calls) {
            if (const std::optional<QString> error = RemoteControl::send(QDBusConnection::sessionBus(), name, arguments)) {
                QTextStream(stderr) << "tunewisp: " << reason << "; the running overlay did not answer: " << *error << '\n';
                return 1;
            }
        }
        return 0;
    }
    if (method == u"Quit")
        return 0; // nothing was running

    OverlayApp overlay(environment, display);
    if (!overlay.launch(remote))
        return 1;
    // The end of a session (SIGTERM, or SIGHUP from a terminal that closes) and Ctrl+C quit as the
    // menu does, so the panel's place is written and the capture let go before the process ends.
    quitOnSignals({SIGTERM, SIGHUP, SIGINT});
    if (parser.isSet(clickThroughOption))
        overlay.requestClickThrough(clickThrough);
    if (method == u"Hide")
        overlay.hide();
    if (method == u"ShowPreferences")
        overlay.openPreferences();
    const int code = QApplication::exec();
    overlay.terminate();
    return code;
}

// Entry point of benchmarks that need a Qt event loop: like the tests, they see only a fresh
// temporary home, so nothing touches a real user's settings or cache.
#include "IsolatedUserDirectories.h"

#ifdef TUNEWISP_GUI_BENCH_MAIN
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    isolateUserDirectories(root.path());

#ifdef TUNEWISP_GUI_BENCH_MAIN
    // Fonts and text layout need the GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

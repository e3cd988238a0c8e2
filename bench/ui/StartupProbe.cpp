// How long the app takes to show its first frame, and how much memory it holds then, beside a
// bare Qt Quick window of the same size on the same machine.
//
//   corvane_startup_probe [RUNS]      starts itself RUNS times (default 5) in each mode, the two
//                                     modes taking turns, and prints the medians and the app's
//                                     ratios to the bare window
//   corvane_startup_probe --child app|bare
//                                     one start: prints "rss <kB>" at the first frame and exits
//
// The time is taken by the parent from starting the child to reading its line, so it includes
// loading the program and its libraries. The app comes up through the program's own start-up
// functions. It needs a display (run it under xvfb-run); with no display the children fall back to
// the offscreen platform.

#include <QtQml/qqmlextensionplugin.h>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/AppSession.hpp"
#include "ui/AppStartup.hpp"

Q_IMPORT_QML_PLUGIN(CorvaneUIPlugin)

namespace {

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int runChild(int argc, char** argv, bool app) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    if (app) {
        corvane::ui::AppSession::setStartupOptions({std::filesystem::path(CORVANE_BUNDLE_DIR), std::nullopt});
        corvane::ui::prepareWindowSystem();
        corvane::ui::loadMainWindow(engine);
    } else {
        engine.loadData("import QtQuick\nWindow { width: 780; height: 820; visible: true; color: \"white\" }");
    }
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [] {
            std::printf("rss %ld\n", residentKilobytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    QTimer::singleShot(30'000, &application, [] { QCoreApplication::exit(2); });
    return QGuiApplication::exec();
}

struct Sample {
    double milliseconds;
    long kilobytes;
};

bool runOnce(const QString& self, const QString& mode, Sample& sample) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(self, {QStringLiteral("--child"), mode});
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        if (child.canReadLine()) {
            sample.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            const QByteArray line = child.readLine().trimmed();
            if (!line.startsWith("rss ")) return false;
            sample.kilobytes = line.mid(4).toLong();
            child.waitForFinished(10'000);
            return true;
        }
        if (!child.waitForReadyRead(30'000)) break;
    }
    return false;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--child") return runChild(argc, argv, QByteArray(argv[2]) == "app");

    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const char* names[2] = {"bare Qt Quick window", "corvane-calculator"};
    std::vector<double> ms[2];
    std::vector<double> kb[2];
    // The modes take turns, so that a change in the machine's load falls on both alike.
    for (int r = 0; r < runs; ++r) {
        for (int m = 0; m < 2; ++m) {
            Sample sample{};
            if (!runOnce(self, m == 0 ? QStringLiteral("bare") : QStringLiteral("app"), sample)) {
                std::fprintf(stderr, "corvane_startup_probe: the %s did not show a frame\n", names[m]);
                return 1;
            }
            ms[m].push_back(sample.milliseconds);
            kb[m].push_back(static_cast<double>(sample.kilobytes));
        }
    }
    double times[2];
    double memory[2];
    for (int m = 0; m < 2; ++m) {
        times[m] = median(ms[m]);
        memory[m] = median(kb[m]);
        std::printf("%-22s first frame %7.1f ms   resident %7.1f MB   (median of %d)\n", names[m], times[m],
                    memory[m] / 1024, runs);
    }
    std::printf("app / bare window:    time %.2fx   memory %.2fx\n", times[1] / times[0], memory[1] / memory[0]);
    return 0;
}

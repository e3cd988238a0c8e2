// How long the app takes to show its first frame, and how much memory it holds then, beside a
// bare Qt Quick window of the same size on the same machine.
//
//   corvane_startup_probe [RUNS]      starts itself RUNS times (default 5) in each mode, the
//                                     modes taking turns, and prints the medians and the ratios
//   corvane_startup_probe --child app|bare|controls
//                                     one start: prints "rss <kB>" at the first frame and exits
//
// The third mode, "controls", is the least a window of this kind can be: an application window of
// the app's control style with a three-menu menu bar and one label. Its ratio to the bare window
// is the toolkit's share of the app's; the app's ratio to it is what the app's own screens add.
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

enum class Mode { bare, controls, app };

int runChild(int argc, char** argv, Mode mode) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    switch (mode) {
        case Mode::app:
            corvane::ui::AppSession::setStartupOptions({std::filesystem::path(CORVANE_BUNDLE_DIR), std::nullopt});
            corvane::ui::prepareWindowSystem();
            corvane::ui::loadMainWindow(engine);
            break;
        case Mode::controls:
            corvane::ui::prepareWindowSystem();
            engine.loadData(
                "import QtQuick\nimport QtQuick.Controls\n"
                "ApplicationWindow { width: 780; height: 820; visible: true\n"
                "  menuBar: MenuBar { Menu { title: \"File\" } Menu { title: \"View\" } Menu { title: \"Help\" } }\n"
                "  Label { text: \"Corvane Calculator\" } }");
            break;
        case Mode::bare:
            engine.loadData("import QtQuick\nWindow { width: 780; height: 820; visible: true; color: \"white\" }");
            break;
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
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode(argv[2]);
        return runChild(argc, argv, mode == "app" ? Mode::app : mode == "controls" ? Mode::controls : Mode::bare);
    }

    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    constexpr int modes = 3;
    const char* names[modes] = {"bare Qt Quick window", "controls and menu bar", "corvane-calculator"};
    const QString arguments[modes] = {QStringLiteral("bare"), QStringLiteral("controls"), QStringLiteral("app")};
    std::vector<double> ms[modes];
    std::vector<double> kb[modes];
    // The modes take turns, so that a change in the machine's load falls on all alike.
    for (int r = 0; r < runs; ++r) {
        for (int m = 0; m < modes; ++m) {
            Sample sample{};
            if (!runOnce(self, arguments[m], sample)) {
                std::fprintf(stderr, "corvane_startup_probe: the %s did not show a frame\n", names[m]);
                return 1;
            }
            ms[m].push_back(sample.milliseconds);
            kb[m].push_back(static_cast<double>(sample.kilobytes));
        }
    }
    double times[modes];
    double memory[modes];
    for (int m = 0; m < modes; ++m) {
        times[m] = median(ms[m]);
        memory[m] = median(kb[m]);
        std::printf("%-22s first frame %7.1f ms   resident %7.1f MB   (median of %d)\n", names[m], times[m],
                    memory[m] / 1024, runs);
    }
    std::printf("app / bare window:    time %.2fx   memory %.2fx\n", times[2] / times[0], memory[2] / memory[0]);
    std::printf("controls / bare:      time %.2fx   memory %.2fx\n", times[1] / times[0], memory[1] / memory[0]);
    std::printf("app / controls:       time %.2fx   memory %.2fx\n", times[2] / times[1], memory[2] / memory[1]);
    return 0;
}

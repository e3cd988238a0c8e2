// corvane-calculator: the desktop app. Reads its two options, opens the window and fails fast
// when the QML does not load.
#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QStyleHints>

#include <cstdio>
#include <filesystem>

#include "ui/AppSession.hpp"
#include "ui/AppStartup.hpp"

Q_IMPORT_QML_PLUGIN(CorvaneUIPlugin)

namespace {

// The text caret blinks 900 ms on and 600 ms off unless the desktop has a setting of its own
// (Qt's own default of 1000 ms means it has none). Qt blinks evenly, so the cycle is kept.
void setCaretRhythm() {
    QStyleHints* hints = QGuiApplication::styleHints();
    if (hints->cursorFlashTime() == 1000) hints->setCursorFlashTime(900 + 600);
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication::setApplicationName("Corvane Calculator");
    QGuiApplication::setOrganizationDomain("corvane.com.au");
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVANE_APP_ID));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName("Corvane Calculator");
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(CORVANE_APP_ID), QIcon(QStringLiteral(":/" CORVANE_APP_ID ".svg"))));

    QCommandLineParser parser;
    parser.setApplicationDescription("Probate costs, intestacy and super death benefit tax for NSW estates.");
    parser.addHelpOption();
    const QCommandLineOption bundleOption("bundle", "Read the data files from DIR instead of the shipped folder.",
                                          "DIR");
    const QCommandLineOption nowOption(
        "now", "Fix the clock (2025-03-01T10:30:00+11:00, or 2025-03-01 for midnight UTC).", "INSTANT");
    parser.addOption(bundleOption);
    parser.addOption(nowOption);
    parser.addPositionalArgument("FILE", "A matter file (.corvane) to open.", "[FILE]");
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        std::fputs("corvane-calculator: give at most one matter file to open.\n", stderr);
        return 2;
    }

    corvane::ui::StartupOptions options;
    if (parser.isSet(bundleOption))
        options.bundleDirectory = std::filesystem::path(parser.value(bundleOption).toStdString());
    if (parser.isSet(nowOption)) {
        options.now = corvane::parseISO8601(parser.value(nowOption).toStdString());
        if (!options.now) {
            std::fprintf(stderr,
                         "corvane-calculator: invalid --now value '%s': expected an ISO 8601 date-time such as "
                         "2025-03-01T10:30:00+11:00, or a date such as 2025-03-01.\n",
                         qPrintable(parser.value(nowOption)));
            return 2;
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        // Made absolute now: the file is opened once the window shows.
        options.matterFile = std::filesystem::absolute(parser.positionalArguments().front().toStdString());
    }
    corvane::ui::AppSession::setStartupOptions(options);

    setCaretRhythm();
    corvane::ui::prepareWindowSystem();

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    if (!corvane::ui::loadMainWindow(engine)) {
        std::fputs("corvane-calculator: the window could not be loaded.\n", stderr);
        return 1;
    }
    return QGuiApplication::exec();
}

// Runs the screens' Qt Quick tests with the app's QML module, the shipped data files and a fixed
// clock.
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>

#include "domain/Instant.hpp"
#include "ui/AppSession.hpp"

Q_IMPORT_QML_PLUGIN(CorvaneUIPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle("Fusion");
        // The intestacy tab refreshes its reference data when it opens: here it finds an address
        // it may not use (so it starts no download), and a data cache and preferences of its own.
        qputenv("CORVANE_DATA_ENDPOINT", "refused:");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath("share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
        corvane::ui::AppSession::setStartupOptions(
            {std::filesystem::path(CORVANE_TEST_BUNDLE_DIR), corvane::instantFromUTCDate(2025, 9, 1)});
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("testFixturesDir"),
                                                  QStringLiteral(CORVANE_TEST_FIXTURES_DIR));
    }

private:
    QTemporaryDir home_;
};

QUICK_TEST_MAIN_WITH_SETUP(corvane_screens, Setup)
#include "QuickTestMain.moc"

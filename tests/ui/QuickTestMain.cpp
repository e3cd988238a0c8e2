// Runs the screens' Qt Quick tests with the app's QML module, the shipped data files and a fixed
// clock.
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QQmlEngine>
#include <QQuickStyle>

#include "domain/Instant.hpp"
#include "ui/AppSession.hpp"

Q_IMPORT_QML_PLUGIN(CorvaneUIPlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle("Fusion");
        corvane::ui::AppSession::setStartupOptions(
            {std::filesystem::path(CORVANE_TEST_BUNDLE_DIR), corvane::instantFromUTCDate(2025, 9, 1)});
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(corvane_screens, Setup)
#include "QuickTestMain.moc"

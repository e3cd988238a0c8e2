/*
 * Readies the window system before the QML engine exists, then loads the main window from
 * resources; a load that yields no root objects counts as failure.
 */
#include "ui/AppStartup.hpp"

#include "ui/DesktopColorScheme.hpp"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace corvane::ui {

void prepareWindowSystem() {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    followDesktopColorScheme();
}

bool loadMainWindow(QQmlApplicationEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/CorvaneUI/Main.qml")));
    return !engine.rootObjects().isEmpty();
}

}  // namespace corvane::ui

/*
 * Lets Return and Enter activate a focused Qt Quick button by replacing the key event with a
 * synthetic Space event, through an application-wide event filter that is installed on
 * construction and removed on destruction.
 */
#include "ui/EnterKeyActivation.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace corvane::ui {

EnterKeyActivation::EnterKeyActivation(QObject* parent) : QObject(parent) {
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

EnterKeyActivation::~EnterKeyActivation() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool EnterKeyActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (window == nullptr) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The keypad modifier is ignored, so keypad Enter counts; any other modifier, such as Shift,
    // leaves the key alone.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const QQuickItem* item = window->activeFocusItem();
    if (item == nullptr || !item->isEnabled() || !item->inherits("QQuickAbstractButton")) return false;
    // The button reacts to Space (pressed, then released) exactly as to a click.
    QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(window, &space);
    // Consuming the original key keeps the window from also seeing Return.
    return true;
}

}  // namespace corvane::ui

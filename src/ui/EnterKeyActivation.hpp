#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace corvane::ui {

// Return and Enter press the button (or toggle the check box, switch or tab) with the keyboard
// focus, as Space does, in every window of the application while one of these exists. Text
// fields, lists and the like keep their own use of the keys.
class EnterKeyActivation : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit EnterKeyActivation(QObject* parent = nullptr);
    ~EnterKeyActivation() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvane::ui

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace corvane::ui {

// The window's three tools, in the order of the tool switch. QML names them AppTool.Probate,
// AppTool.Intestacy and AppTool.Super.
namespace AppTool {
Q_NAMESPACE
QML_ELEMENT

enum Tool { Probate, Intestacy, Super };
Q_ENUM_NS(Tool)

}  // namespace AppTool

}  // namespace corvane::ui

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace corvane::ui {

// The statute citation catalogue as the screens read it. Every piece that stands for a
// catalogue entry carries the entry: {"label", "headnote", "summary", "url"}.
class CitationCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CitationCatalog(QObject* parent = nullptr) : QObject(parent) {}

    // The entry labelled exactly `label`; an empty map when the catalogue has none.
    Q_INVOKABLE static QVariantMap citation(const QString& label);

    // A short citation text ("s 111 / s 112") in pieces, each {"kind", "text"} plus the entry
    // for kind "citation"; the other kinds are "connector" and "unknown".
    Q_INVOKABLE static QVariantList segments(const QString& text);

    // A longer text that mentions sections, in pieces ready to flow: {"kind", "text"} plus the
    // entry for kind "citation"; the other kinds are "word" (with its trailing space) and
    // "newline". A word also has "shown", its text as drawn (a trailing space kept as a
    // no-break space, so that it takes room).
    Q_INVOKABLE static QVariantList richTokens(const QString& text);
};

}  // namespace corvane::ui

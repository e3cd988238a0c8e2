#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

namespace corvane::ui {

// Tells every open screen that the reference data files have changed (a refresh or an import
// has written them), so that it loads its data again.
class ReferenceDataEvents : public QObject {
    Q_OBJECT

public:
    static ReferenceDataEvents* instance();

signals:
    void changed();

private:
    using QObject::QObject;
};

// The Data Sources view: the state of the reference data as `corvane data status` reports it,
// a refresh on demand (in the background) and the import of a Reserve Bank table.
class DataSourcesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The data bundle folder; empty for the one that ships with the program.
    Q_PROPERTY(QString bundleDirectory READ bundleDirectory WRITE setBundleDirectory NOTIFY statusChanged)
    // The status, one {label, value} map per line, in the order of `corvane data status`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY statusChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // What the last refresh or import did, or what is under way; empty at first.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // Whether the message reports a failure.
    Q_PROPERTY(bool failed READ failed NOTIFY messageChanged)

public:
    explicit DataSourcesViewModel(QObject* parent = nullptr);

    QString bundleDirectory() const { return bundleDirectory_; }
    void setBundleDirectory(const QString& directory);
    QVariantList rows() const { return rows_; }
    bool refreshing() const { return refreshing_; }
    QString message() const { return message_; }
    bool failed() const { return failed_; }

    // Reads the state of the data again.
    Q_INVOKABLE void reload();
    // Starts a refresh whatever the interval; the answer arrives later (refreshing, message).
    Q_INVOKABLE void refreshNow();
    // Imports one RBA table (G1 or F1) into the data cache.
    Q_INVOKABLE void importTable(const QUrl& file);

signals:
    void statusChanged();
    void refreshingChanged();
    void messageChanged();

private:
    void setMessage(const QString& message, bool failed);

    QString bundleDirectory_;
    QVariantList rows_;
    bool refreshing_ = false;
    QString message_;
    bool failed_ = false;
};

}  // namespace corvane::ui

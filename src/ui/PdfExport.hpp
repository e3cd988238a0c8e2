#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace corvane::ui {

// Saving and sharing an exported PDF (the quote, the distribution): the save dialog's default name and the atomic write
// behind it, and the share menu's three ways to hand the document on. External programs are started with argument
// lists, never through a shell.
class PdfExport : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Whether "Email…" can be offered (xdg-email is installed).
    Q_PROPERTY(bool emailAvailable READ emailAvailable CONSTANT)

public:
    explicit PdfExport(QObject* parent = nullptr);
    ~PdfExport() override;

    // "<title> — <reference>" with the reference's outer spaces and tabs trimmed, or the title
    // alone when nothing is left ("Probate Quote", "Intestacy Distribution"). Without the
    // extension.
    Q_INVOKABLE static QString defaultFileName(const QString& matterReference,
                                               const QString& title = QStringLiteral("Probate Quote"));

    // Where the save dialog starts: the user's documents folder (else home) and the default name
    // with ".pdf". A "/" of the reference, which would name a folder, becomes a hyphen.
    Q_INVOKABLE static QUrl suggestedFile(const QString& matterReference,
                                          const QString& title = QStringLiteral("Probate Quote"));

    // For the save dialog, which offers folders and files alike: the name of `file` when it is
    // a file (existing or not, not a folder) in `folder`; otherwise empty. Before the dialog
    // shows its first folder, any file counts.
    Q_INVOKABLE static QString fileNameIn(const QUrl& file, const QUrl& folder);
    // `name` in `folder`.
    Q_INVOKABLE static QUrl fileIn(const QUrl& folder, const QString& name);

    // Writes the PDF atomically to a local file. Returns the system's description of the failure,
    // or an empty text when the file was written.
    Q_INVOKABLE static QString save(const QUrl& file, const QByteArray& pdf);

    bool emailAvailable() const;

    // Each writes the PDF to a private temporary file named as the save dialog would name it
    // first; each returns an empty text on success, otherwise why it failed (an empty document,
    // one that could not be drawn, is not handed on).
    Q_INVOKABLE QString openInViewer(const QByteArray& pdf, const QString& matterReference,
                                     const QString& title = QStringLiteral("Probate Quote"));
    Q_INVOKABLE QString email(const QByteArray& pdf, const QString& matterReference,
                              const QString& title = QStringLiteral("Probate Quote"));
    Q_INVOKABLE QString copy(const QByteArray& pdf, const QString& matterReference,
                             const QString& title = QStringLiteral("Probate Quote"));

private:
    // The temporary file, or an empty text with `error` set.
    QString writeTemporary(const QByteArray& pdf, const QString& name, QString& error);

    std::unique_ptr<QTemporaryDir> temporaryDir_;
};

}  // namespace corvane::ui

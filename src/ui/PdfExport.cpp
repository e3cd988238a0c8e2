#include "ui/PdfExport.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

#include <string_view>
#include <system_error>

#include "data/FileIO.hpp"

namespace corvane::ui {

namespace {

QString fileSafe(QString name) {
    name.replace(u'/', u'-');
    name.remove(QChar(u'\0'));
    return name;
}

}  // namespace

PdfExport::PdfExport(QObject* parent) : QObject(parent) {}
PdfExport::~PdfExport() = default;

QString PdfExport::defaultFileName(const QString& matterReference, const QString& title) {
    qsizetype begin = 0;
    qsizetype end = matterReference.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(matterReference[begin])) ++begin;
    while (end > begin && blank(matterReference[end - 1])) --end;
    if (begin == end) return title;
    return title + QStringLiteral(" \u2014 ") + matterReference.mid(begin, end - begin);
}

QUrl PdfExport::suggestedFile(const QString& matterReference, const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QUrl::fromLocalFile(QDir(folder).filePath(fileSafe(defaultFileName(matterReference, title)) + ".pdf"));
}

QString PdfExport::save(const QUrl& file, const QByteArray& pdf) {
    if (!file.isLocalFile()) return QStringLiteral("PDF files can only be saved to a local folder.");
    try {
        writeFileAtomically(std::filesystem::path(file.toLocalFile().toStdString()),
                            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    } catch (const std::system_error& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

bool PdfExport::emailAvailable() const {
    return !QStandardPaths::findExecutable("xdg-email").isEmpty();
}

QString PdfExport::writeTemporary(const QByteArray& pdf, const QString& matterReference, QString& error) {
    if (!temporaryDir_) {
        // QTemporaryDir makes the folder readable by its owner only; it goes when the app quits.
        temporaryDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/corvane-share-XXXXXX");
    }
    if (!temporaryDir_->isValid()) {
        error = temporaryDir_->errorString();
        temporaryDir_.reset();
        return {};
    }
    const QString path = temporaryDir_->filePath(fileSafe(defaultFileName(matterReference)) + ".pdf");
    error = save(QUrl::fromLocalFile(path), pdf);
    return error.isEmpty() ? path : QString();
}

QString PdfExport::openInViewer(const QByteArray& pdf, const QString& matterReference) {
    QString error;
    const QString path = writeTemporary(pdf, matterReference, error);
    if (path.isEmpty()) return error;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return QStringLiteral("No PDF viewer could be started.");
    return {};
}

QString PdfExport::email(const QByteArray& pdf, const QString& matterReference) {
    QString error;
    const QString path = writeTemporary(pdf, matterReference, error);
    if (path.isEmpty()) return error;
    const QString program = QStandardPaths::findExecutable("xdg-email");
    if (program.isEmpty()) return QStringLiteral("No e-mail program is set up.");
    const QStringList arguments{"--subject", defaultFileName(matterReference), "--attach", path};
    if (!QProcess::startDetached(program, arguments)) return QStringLiteral("The e-mail program could not be started.");
    return {};
}

QString PdfExport::copy(const QByteArray& pdf, const QString& matterReference) {
    QString error;
    const QString path = writeTemporary(pdf, matterReference, error);
    if (path.isEmpty()) return error;
    auto* mime = new QMimeData;
    const QUrl url = QUrl::fromLocalFile(path);
    mime->setUrls({url});  // pasted as a file by file managers and mail programs
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + url.toEncoded());
    mime->setData(QStringLiteral("application/pdf"), pdf);
    QGuiApplication::clipboard()->setMimeData(mime);
    return {};
}

}  // namespace corvane::ui

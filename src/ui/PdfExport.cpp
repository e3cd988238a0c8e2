/*
 * Helps a QML save dialog pick and check a PDF file name, writes the bytes atomically, and hands a
 * PDF on by opening it, mailing it or putting it on the clipboard. The static helpers keep no
 * state. The three sharing methods each write the PDF through writeTemporary into one temporary
 * folder that is created at the first share and reused while this object lives. writeTemporary
 * goes through save, so temporary files are written atomically too.
 */
#include "ui/PdfExport.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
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
    // Only "/" and NUL are changed; every other character is kept.
    name.replace(u'/', u'-');
    name.remove(QChar(u'\0'));
    return name;
}

// The local path a URL names: a file: URL, or a bare absolute path (as Qt Quick's own save
// dialog gives for a name typed into it); empty for anything else.
QString localPath(const QUrl& url) {
    if (url.isLocalFile()) return url.toLocalFile();
    if (url.scheme().isEmpty() && url.path().startsWith(u'/')) return url.path();
    return {};
}

}  // namespace

PdfExport::PdfExport(QObject* parent) : QObject(parent) {}
PdfExport::~PdfExport() = default;

QString PdfExport::defaultFileName(const QString& matterReference, const QString& title) {
    qsizetype begin = 0;
    qsizetype end = matterReference.size();
    // Only spaces and tabs are trimmed, so other whitespace such as a newline stays in the name.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(matterReference[begin])) ++begin;
    while (end > begin && blank(matterReference[end - 1])) --end;
    if (begin == end) return title;
    // Reference "  Smith\t" with title "Probate Quote" gives "Probate Quote — Smith".
    return title + QStringLiteral(" \u2014 ") + matterReference.mid(begin, end - begin);
}

QUrl PdfExport::suggestedFile(const QString& matterReference, const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    // fileSafe runs on the whole name, so a "/" in the reference becomes "-" before ".pdf" is
    // added.
    return QUrl::fromLocalFile(QDir(folder).filePath(fileSafe(defaultFileName(matterReference, title)) + ".pdf"));
}

QString PdfExport::fileNameIn(const QUrl& file, const QUrl& folder) {
    const QString path = localPath(file);
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    // A path ending in "/" has no file name, and a folder is never taken for a file.
    if (info.fileName().isEmpty() || info.isDir()) return {};
    // A folder offered with the dialog's default suffix after it ("Matters.pdf" for Matters).
    if (!info.exists() && !info.suffix().isEmpty() && QFileInfo(path.chopped(info.suffix().size() + 1)).isDir()) {
        return {};
    }
    const QString folderPath = localPath(folder);
    // An empty folder skips this check; otherwise the file must sit directly in that folder.
    if (!folderPath.isEmpty() && QDir(folderPath) != info.absoluteDir()) return {};
    return info.fileName();
}

QUrl PdfExport::fileIn(const QUrl& folder, const QString& name) {
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(name));
}

QString PdfExport::save(const QUrl& file, const QByteArray& pdf) {
    const QString path = localPath(file);
    if (path.isEmpty()) return QStringLiteral("PDF files can only be saved to a local folder.");
    try {
        // The path reaches std::filesystem as its UTF-8 bytes.
        writeFileAtomically(std::filesystem::path(path.toStdString()),
                            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    } catch (const std::system_error& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

bool PdfExport::emailAvailable() const {
    // The program is looked up on PATH on each call, although the property is declared constant.
    return !QStandardPaths::findExecutable("xdg-email").isEmpty();
}

QString PdfExport::writeTemporary(const QByteArray& pdf, const QString& name, QString& error) {
    // An empty document is refused before any folder is made.
    if (pdf.isEmpty()) {
        error = QStringLiteral("The PDF could not be drawn.");
        return {};
    }
    if (!temporaryDir_) {
        // QTemporaryDir makes the folder readable by its owner only; it goes when the app quits.
        temporaryDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/corvane-share-XXXXXX");
    }
    if (!temporaryDir_->isValid()) {
        error = temporaryDir_->errorString();
        // Resetting lets the next share try to create the folder again.
        temporaryDir_.reset();
        return {};
    }
    // Each file name is fixed by the title and the reference, so sharing the same matter again
    // overwrites the earlier file.
    const QString path = temporaryDir_->filePath(fileSafe(name) + ".pdf");
    error = save(QUrl::fromLocalFile(path), pdf);
    // On failure, error already holds save's message.
    return error.isEmpty() ? path : QString();
}

QString PdfExport::openInViewer(const QByteArray& pdf, const QString& matterReference, const QString& title) {
    QString error;
    const QString path = writeTemporary(pdf, defaultFileName(matterReference, title), error);
    if (path.isEmpty()) return error;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return QStringLiteral("No PDF viewer could be started.");
    return {};
}

QString PdfExport::email(const QByteArray& pdf, const QString& matterReference, const QString& title) {
    QString error;
    const QString path = writeTemporary(pdf, defaultFileName(matterReference, title), error);
    if (path.isEmpty()) return error;
    const QString program = QStandardPaths::findExecutable("xdg-email");
    if (program.isEmpty()) return QStringLiteral("No e-mail program is set up.");
    // The subject is the default name without the extension; the arguments go to the program as a
    // list.
    const QStringList arguments{"--subject", defaultFileName(matterReference, title), "--attach", path};
    // A detached process keeps running on its own after this call returns.
    if (!QProcess::startDetached(program, arguments)) return QStringLiteral("The e-mail program could not be started.");
    return {};
}

QString PdfExport::copy(const QByteArray& pdf, const QString& matterReference, const QString& title) {
    QString error;
    const QString path = writeTemporary(pdf, defaultFileName(matterReference, title), error);
    if (path.isEmpty()) return error;
    auto* mime = new QMimeData;
    const QUrl url = QUrl::fromLocalFile(path);
    mime->setUrls({url});  // pasted as a file by file managers and mail programs
    // File managers read this format as the word "copy", a newline and the encoded file URL.
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + url.toEncoded());
    // The raw bytes are offered too, for programs that paste PDF content itself.
    mime->setData(QStringLiteral("application/pdf"), pdf);
    // The clipboard takes ownership of the QMimeData.
    QGuiApplication::clipboard()->setMimeData(mime);
    return {};
}

}  // namespace corvane::ui

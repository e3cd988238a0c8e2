/*
 * Tracks which local file the intestacy form was last opened from or saved to, whether the form's
 * current document differs from the copy kept at that moment, and a short list of recent matter
 * paths held in a preference store. setViewModel connects the form's change signals to
 * updateEdited, which compares the form's document with saved_ and signals only when the answer
 * flips. open and saveAs read or write through the survivors file functions, then replace saved_,
 * set the file, put its absolute path first in the recent list and recompute edited, in that order
 * so the recomputation sees the new saved copy. The recent list is read afresh from the store on
 * every call, and a failed write of it is dropped without a signal.
 */
#include "ui/MatterFile.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "intestacy/SurvivorsFile.hpp"
#include "ui/PersonRegistry.hpp"

namespace corvane::ui {

namespace {

// The local path a URL names: a file: URL, or a bare absolute path (as Qt Quick's own file
// dialog gives for a typed name); empty for anything else.
QString localPath(const QUrl& url) {
    if (url.isLocalFile()) return url.toLocalFile();
    // A URL with no scheme whose path starts with "/" is taken as it stands; a relative path or
    // any other scheme, such as http, gives an empty text, which callers turn into a "local
    // folder" message.
    if (url.scheme().isEmpty() && url.path().startsWith(u'/')) return url.path();
    return {};
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

}  // namespace

MatterFile::MatterFile(QObject* parent) : QObject(parent) {}

void MatterFile::setViewModel(IntestacyViewModel* viewModel) {
    // Returning on the same pointer keeps repeated assignments from QML from connecting a second
    // time, which would run updateEdited twice per change.
    if (viewModel_ == viewModel) return;
    if (viewModel_) {
        // Every connection from the old form and its registry to this object is cut, so an old
        // form can no longer mark the matter edited.
        disconnect(viewModel_, nullptr, this, nullptr);
        if (viewModel_->personRegistry()) disconnect(viewModel_->personRegistry(), nullptr, this, nullptr);
    }
    viewModel_ = viewModel;
    if (viewModel_) {
        // Every change of the form is followed by one of these.
        for (const auto signal :
             {&IntestacyViewModel::recomputed, &IntestacyViewModel::estateTextChanged,
              &IntestacyViewModel::matterReferenceChanged, &IntestacyViewModel::survivorsChanged,
              &IntestacyViewModel::deathDateChanged, &IntestacyViewModel::indigenousDistributionChanged,
              &IntestacyViewModel::multipleSpousePreconditionsMetChanged}) {
            connect(viewModel_, signal, this, &MatterFile::updateEdited);
        }
        // Changes to the people arrive through the registry, not through the form's own signals.
        connect(viewModel_->personRegistry(), &PersonRegistry::peopleChanged, this, &MatterFile::updateEdited);
        // The QPointer already reads null once the form is gone; this handler announces that and
        // recomputes, which drops edited to false because updateEdited needs a form.
        connect(viewModel_, &QObject::destroyed, this, [this] {
            viewModel_ = nullptr;
            emit viewModelChanged();
            updateEdited();
        });
        // A form that has not been opened or saved before is the matter as it first stands.
        if (!saved_) saved_ = viewModel_->document();
    }
    // Emitted after a null assignment too, so QML always sees the current form.
    emit viewModelChanged();
    updateEdited();
}

QString MatterFile::displayName() const {
    if (file_.isEmpty()) return tr("Untitled");
    // completeBaseName keeps everything before the last suffix: "Smith.Estate.corvane" gives
    // "Smith.Estate".
    return QFileInfo(localPath(file_)).completeBaseName();
}

QString MatterFile::windowTitle() const {
    return (edited_ ? QStringLiteral("\u2022 ") : QString()) + displayName() + QStringLiteral(" \u2014 ") +
           QStringLiteral("Corvane Calculator");
}

void MatterFile::updateEdited() {
    // With no form or no saved copy the matter is never edited; the comparison is by value, so
    // typing a field back to its saved value clears the mark.
    const bool edited = viewModel_ && saved_ && viewModel_->document() != *saved_;
    // Only a change of state emits, so the title is not rebuilt on every keystroke.
    if (edited == edited_) return;
    edited_ = edited;
    emit editedChanged();
    emit windowTitleChanged();
}

void MatterFile::setFile(const QUrl& file) {
    if (file == file_) return;
    file_ = file;
    emit fileChanged();
    emit windowTitleChanged();
}

QString MatterFile::open(const QUrl& file) {
    const QString path = localPath(file);
    if (path.isEmpty()) return tr("Matter files can only be opened from a local folder.");
    SurvivorsDocument document;
    try {
        // A read failure throws before loadDocument runs, so the form is left as it was.
        document = readSurvivorsFile(fsPath(path));
    } catch (const SurvivorsFileError& error) {
        // A failure for a path that no longer exists drops it from the recent list; a file that
        // exists but cannot be decoded stays listed.
        if (!QFileInfo::exists(path)) forget(path);
        return QString::fromStdString(error.what());
    }
    // If a slot connected to viewModelNeeded sets the form synchronously, the check below passes.
    if (!viewModel_) emit viewModelNeeded();
    if (!viewModel_) return tr("The intestacy form is not available.");
    viewModel_->loadDocument(document);
    // The baseline is taken back from the form rather than from the document read, so any change
    // loadDocument makes to it does not show as an edit.
    saved_ = viewModel_->document();
    // The absolute path keeps the title and the recent list from depending on the working
    // directory, and stops one file being listed under two names.
    setFile(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    remember(QFileInfo(path).absoluteFilePath());
    updateEdited();
    emit opened();
    return {};
}

QString MatterFile::save() {
    if (file_.isEmpty()) return tr("The matter has no file yet.");
    return saveAs(file_);
}

QString MatterFile::saveAs(const QUrl& file) {
    QString path = localPath(file);
    if (path.isEmpty()) return tr("Matter files can only be saved to a local folder.");
    // Only a name with no suffix that is not an existing folder gets the matter extension:
    // "/m/Smith" gains it, while "/m/Smith.json" is written as named.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).isDir())
        path += QStringLiteral(".") + QString::fromLatin1(matterFileExtension.data(), matterFileExtension.size());
    if (!viewModel_) emit viewModelNeeded();
    if (!viewModel_) return tr("The intestacy form is not available.");
    const SurvivorsDocument document = viewModel_->document();
    try {
        // Only std::system_error is caught; on failure saved_ and the file are unchanged, so the
        // matter stays edited.
        writeSurvivorsFile(fsPath(path), document);
    } catch (const std::system_error& error) {
        return QString::fromStdString(error.what());
    }
    // saved_ becomes exactly the snapshot that was written.
    saved_ = document;
    setFile(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    remember(QFileInfo(path).absoluteFilePath());
    updateEdited();
    return {};
}

void MatterFile::startNew() {
    // The emptied form becomes the baseline; without a form the baseline is cleared, so nothing
    // counts as edited until setViewModel sets a new one.
    saved_ = viewModel_ ? std::optional(viewModel_->document()) : std::nullopt;
    setFile({});
    updateEdited();
}

QUrl MatterFile::suggestedFile() const {
    const QString extension = QStringLiteral(".") + QString::fromLatin1(matterFileExtension.data());
    // Beside the matter's file, as a matter file (one opened as .json is saved as .corvane).
    if (!file_.isEmpty()) {
        const QFileInfo info(localPath(file_));
        // "/m/Smith.json" gives "/m/Smith" with the matter extension, in the same folder.
        return QUrl::fromLocalFile(info.dir().filePath(info.completeBaseName() + extension));
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QString name = viewModel_ ? viewModel_->matterReference().trimmed() : QString();
    // A "/" would name a folder and a NUL cannot be in a file name: "A/B 12" becomes "A-B 12".
    name.replace(u'/', u'-');
    name.remove(QChar(u'\0'));
    if (name.isEmpty()) name = tr("Untitled");
    return QUrl::fromLocalFile(
        QDir(folder).filePath(name + QStringLiteral(".") + QString::fromLatin1(matterFileExtension.data())));
}

PreferenceStore MatterFile::store() const {
    if (preferenceFile_.isEmpty()) return PreferenceStore::standard();
    // A store is built on each call; nothing about it is cached here.
    return PreferenceStore(fsPath(preferenceFile_));
}

void MatterFile::setPreferenceFile(const QString& file) {
    if (file == preferenceFile_) return;
    preferenceFile_ = file;
    // A different settings file holds a different list, so the list is announced as changed.
    emit recentFilesChanged();
}

QStringList MatterFile::recentFiles() const {
    QStringList files;
    for (const auto& path : store().texts(recentFilesKey).value_or(std::vector<std::string>{})) {
        const QString file = QString::fromStdString(path);
        // Empty entries and repeats are skipped, keeping the first occurrence, and reading stops
        // once ten are collected.
        if (!file.isEmpty() && !files.contains(file)) files.append(file);
        if (files.size() == maximumRecentFiles) break;
    }
    return files;
}

void MatterFile::storeRecentFiles(const QStringList& files) {
    std::vector<std::string> paths;
    for (const auto& file : files) paths.push_back(file.toStdString());
    try {
        store().setTexts(recentFilesKey, paths);
    } catch (const std::system_error&) {
        // The list is a convenience: a settings file that cannot be written loses nothing else.
        return;
    }
    // Reached only after a successful write; a failed one leaves QML showing the old list.
    emit recentFilesChanged();
}

void MatterFile::remember(const QString& path) {
    QStringList files = recentFiles();
    // An entry already listed moves to the front rather than appearing twice: remembering A in [B,
    // A, C] gives [A, B, C].
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > maximumRecentFiles) files.removeLast();
    storeRecentFiles(files);
}

void MatterFile::forget(const QString& path) {
    QStringList files = recentFiles();
    // The store is written only when something was actually removed.
    if (files.removeAll(path) > 0) storeRecentFiles(files);
}

void MatterFile::clearRecentFiles() {
    storeRecentFiles({});
}

}  // namespace corvane::ui

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

#include "data/refresh/PreferenceStore.hpp"
#include "domain/SurvivorsDocument.hpp"
#include "ui/IntestacyViewModel.hpp"

namespace corvane::ui {

// The intestacy matter as a file: which file the form was last opened from or saved to, whether
// the form has been edited since, and the matters opened lately. Files are read and written as
// `corvane intestacy` reads them (a survivors document with the matter reference and the people
// named), through the core's atomic save.
//
// "Edited" compares the form's document with the one last opened or saved, so that an edit
// undone by hand leaves the matter unedited.
class MatterFile : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The intestacy form; null until the intestacy tool is first shown (nothing is edited then).
    Q_PROPERTY(corvane::ui::IntestacyViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The file the matter was last opened from or saved to; empty for a matter never saved.
    Q_PROPERTY(QUrl file READ file NOTIFY fileChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY fileChanged)
    // The file's name without its extension, or "Untitled".
    Q_PROPERTY(QString displayName READ displayName NOTIFY fileChanged)
    Q_PROPERTY(bool edited READ edited NOTIFY editedChanged)
    // "Smith Estate — Corvane Calculator", with a leading "• " while the matter is edited.
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)
    // The matters last opened or saved, newest first, at most ten (local paths).
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)
    // The settings file that keeps the recent matters; empty for the user's own.
    Q_PROPERTY(QString preferenceFile READ preferenceFile WRITE setPreferenceFile NOTIFY recentFilesChanged)

public:
    static constexpr int maximumRecentFiles = 10;
    static constexpr std::string_view recentFilesKey = "au.com.corvane.calculator.recentMatters";

    explicit MatterFile(QObject* parent = nullptr);

    IntestacyViewModel* viewModel() const { return viewModel_; }
    void setViewModel(IntestacyViewModel* viewModel);
    QUrl file() const { return file_; }
    bool hasFile() const { return !file_.isEmpty(); }
    QString displayName() const;
    bool edited() const { return edited_; }
    QString windowTitle() const;
    QStringList recentFiles() const;
    QString preferenceFile() const { return preferenceFile_; }
    void setPreferenceFile(const QString& file);

    // Reads the matter in `file` and puts it on the form. Returns why it could not be read, as
    // corvane says it ("Cannot decode the survivors: …"), with the form left as it was; empty
    // when it was opened.
    Q_INVOKABLE QString open(const QUrl& file);
    // Writes the form to the matter's file. Returns the system's description of the failure (the
    // matter stays edited), or an empty text when it was written.
    Q_INVOKABLE QString save();
    // As save(), to `file`, which becomes the matter's file. A name without an extension is given
    // ".corvane".
    Q_INVOKABLE QString saveAs(const QUrl& file);
    // After the form has been emptied for a new matter: no file, nothing edited.
    Q_INVOKABLE void startNew();
    // Where Save As starts: the matter's file (with the matter extension), else the documents
    // folder (else home) and a name from the matter reference ("Untitled.corvane" without one).
    Q_INVOKABLE QUrl suggestedFile() const;
    Q_INVOKABLE void clearRecentFiles();
    // The file: URL of a local path (a recent matter's).
    Q_INVOKABLE static QUrl urlOf(const QString& path) { return QUrl::fromLocalFile(path); }

    // The document as it was last opened or saved (or as the form first stood).
    const std::optional<SurvivorsDocument>& savedDocument() const { return saved_; }

signals:
    void viewModelChanged();
    void fileChanged();
    void editedChanged();
    void windowTitleChanged();
    void recentFilesChanged();
    // open() needs the form: the intestacy tool should be made now (synchronously).
    void viewModelNeeded();
    // A matter has been put on the form from a file.
    void opened();

private:
    void updateEdited();
    void setFile(const QUrl& file);
    void remember(const QString& path);
    void forget(const QString& path);
    PreferenceStore store() const;
    void storeRecentFiles(const QStringList& files);

    QPointer<IntestacyViewModel> viewModel_;
    std::optional<SurvivorsDocument> saved_;
    QUrl file_;
    bool edited_ = false;
    QString preferenceFile_;
};

}  // namespace corvane::ui

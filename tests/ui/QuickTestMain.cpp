// Runs the screens' Qt Quick tests with the app's QML module, the shipped data files and a fixed
// clock.
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

#include "domain/Instant.hpp"
#include "ui/AppSession.hpp"
#include "ui/DistributionView.hpp"

Q_IMPORT_QML_PLUGIN(CorvaneUIPlugin)

// Files for the tests that go through the save dialog: a folder of their own, a folder the
// process cannot write to, and the first bytes of a file written there.
class TestFiles : public QObject {
    Q_OBJECT

public:
    explicit TestFiles(QString root) : root_(std::move(root)) {}

    // A new empty folder.
    Q_INVOKABLE QUrl newFolder() {
        const QString path = QDir(root_).filePath(QStringLiteral("folder-%1").arg(++folders_));
        QDir().mkpath(path);
        return QUrl::fromLocalFile(path);
    }
    // A folder in which no file can be made: one without write permission, or (for the
    // superuser, whom permissions do not stop) a folder of the kernel's.
    Q_INVOKABLE QUrl unwritableFolder() {
        if (::geteuid() == 0) return QUrl::fromLocalFile(QStringLiteral("/sys"));
        const QUrl folder = newFolder();
        QFile::setPermissions(folder.toLocalFile(), QFile::ReadOwner | QFile::ExeOwner);
        return folder;
    }
    // The first `count` bytes of the file, as Latin-1 text; empty when there is no such file.
    Q_INVOKABLE QString head(const QUrl& file, int count) const {
        QFile f(file.toLocalFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.read(count));
    }
    // How many entries the save dialog lists in `folder`: its folders and its PDF files.
    Q_INVOKABLE int listedEntries(const QUrl& folder) const {
        const QDir dir(folder.toLocalFile());
        return static_cast<int>(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() +
                                dir.entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }
    Q_INVOKABLE QStringList entries(const QUrl& folder) const {
        return QDir(folder.toLocalFile()).entryList(QDir::Files | QDir::Hidden);
    }

    // Writes `text` (UTF-8) to the file `name` in `folder` and gives its URL.
    Q_INVOKABLE QUrl write(const QUrl& folder, const QString& name, const QString& text) const {
        const QString path = QDir(folder.toLocalFile()).filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toUtf8());
        return QUrl::fromLocalFile(path);
    }
    // A copy of the file at `source` (a path) as `name` in `folder`; its URL.
    Q_INVOKABLE QUrl copy(const QString& source, const QUrl& folder, const QString& name) const {
        const QString path = QDir(folder.toLocalFile()).filePath(name);
        QFile::remove(path);
        QFile::copy(source, path);
        return QUrl::fromLocalFile(path);
    }

private:
    QString root_;
    int folders_ = 0;
};

// Outcomes for the results view made from plain objects written in a test, as the intestacy view
// model would present them; a field left out stays empty.
class TestResults : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE corvane::ui::DistributionResultView resultView(const QVariantMap& map) const {
        corvane::ui::DistributionResultView view;
        view.kind = map.value("kind").toString();
        view.headline = map.value("headline").toString();
        view.summary = map.value("summary").toString();
        view.distribution = distribution(map.value("distribution").toMap());
        view.hasProvisional = map.contains("provisional");
        view.provisional = distribution(map.value("provisional").toMap());
        view.warnings = map.value("warnings").toStringList();
        return view;
    }

private:
    // A citation as IntestacyTexts.citation() gives it, or written out.
    static corvane::ui::DistributionCitation cite(const QVariant& value) {
        if (value.canConvert<corvane::ui::DistributionCitation>())
            return value.value<corvane::ui::DistributionCitation>();
        const QVariantMap map = value.toMap();
        return {map.value("label").toString(), map.value("headnote").toString(), map.value("summary").toString(),
                map.value("url").toString()};
    }
    static corvane::ui::DistributionView distribution(const QVariantMap& map) {
        corvane::ui::DistributionView view{map.value("netEstate").toString(), {}, {}, map.value("audit").toString()};
        for (const QVariant& item : map.value("entitlements").toList()) {
            const QVariantMap e = item.toMap();
            corvane::ui::EntitlementView entitlement{e.value("label").toString(),  e.value("name").toString(),
                                                     e.value("amount").toString(), {},
                                                     e.contains("spouseShare"),    {}};
            for (const QVariant& c : e.value("capacities").toList()) {
                const QVariantMap capacity = c.toMap();
                entitlement.capacities.append({capacity.value("label").toString(), capacity.value("amount").toString(),
                                               cite(capacity.value("cite"))});
            }
            const QVariantMap share = e.value("spouseShare").toMap();
            entitlement.spouseShare.caption = share.value("caption").toString();
            for (const QVariant& l : share.value("lines").toList()) {
                const QVariantMap line = l.toMap();
                entitlement.spouseShare.lines.append(
                    {line.value("label").toString(), line.value("amount").toString(), line.value("detail").toString()});
            }
            view.entitlements.append(entitlement);
        }
        for (const QVariant& n : map.value("notes").toList()) {
            const QVariantMap note = n.toMap();
            view.notes.append({cite(note.value("cite")), note.value("text").toString()});
        }
        return view;
    }
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle("Fusion");
        // The intestacy tab refreshes its reference data when it opens: here it finds an address
        // it may not use (so it starts no download), and a data cache and preferences of its own.
        qputenv("CORVANE_DATA_ENDPOINT", "refused:");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath("share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
        corvane::ui::AppSession::setStartupOptions(
            {std::filesystem::path(CORVANE_TEST_BUNDLE_DIR), corvane::instantFromUTCDate(2025, 9, 1)});
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("testFixturesDir"),
                                                  QStringLiteral(CORVANE_TEST_FIXTURES_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("testFiles"), &files_);
        engine->rootContext()->setContextProperty(QStringLiteral("testResults"), &results_);
    }

private:
    QTemporaryDir home_;
    TestFiles files_{home_.filePath(QStringLiteral("files"))};
    TestResults results_;
};

QUICK_TEST_MAIN_WITH_SETUP(corvane_screens, Setup)
#include "QuickTestMain.moc"

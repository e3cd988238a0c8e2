// The save dialog's default file name and the save behind it.
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestSupport.hpp"
#include "ui/PdfExport.hpp"

using corvane::ui::PdfExport;

// Each private slot runs as one test under QtTest, in the order declared, and it checks how
// PdfExport builds the suggested file name, saves bytes and reads the save dialog's selection.
class PdfExportTests : public QObject {
    Q_OBJECT

private slots:
    // Only spaces and tabs are trimmed from the reference, and a blank reference leaves just the
    // title. Otherwise the title and the reference are joined by an em dash, so " \tEstate of J.
    // Citizen  " becomes "Probate Quote — Estate of J. Citizen".
    void defaultFileNameFollowsTheMatterReference_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << ""
                              << "Probate Quote";
        QTest::newRow("spaces only") << "   "
                                     << "Probate Quote";
        QTest::newRow("spaces and tabs only") << " \t "
                                              << "Probate Quote";
        QTest::newRow("outer spaces and tabs trimmed")
            << " \tEstate of J. Citizen  " << QString::fromUtf8("Probate Quote — Estate of J. Citizen");
        QTest::newRow("inner spaces kept") << "Smith  2025" << QString::fromUtf8("Probate Quote — Smith  2025");
        // A leading newline survives, so the trimming is narrower than general whitespace
        // trimming.
        QTest::newRow("line breaks are not trimmed") << "\nSmith" << QString::fromUtf8("Probate Quote — \nSmith");
    }
    // QFETCH reads the current row's columns, so this body runs once for each row added above.
    void defaultFileNameFollowsTheMatterReference() {
        QFETCH(QString, reference);
        QFETCH(QString, name);
        QCOMPARE(PdfExport::defaultFileName(reference), name);
    }

    // The second argument takes the place of the default "Probate Quote" title. suggestedFile
    // gives a local file URL whose path ends in "/<default name>.pdf".
    void theIntestacyDistributionHasItsOwnTitle() {
        QCOMPARE(PdfExport::defaultFileName(" \t", "Intestacy Distribution"), QString("Intestacy Distribution"));
        QCOMPARE(PdfExport::defaultFileName(" Smith ", "Intestacy Distribution"),
                 QString::fromUtf8("Intestacy Distribution — Smith"));
        QVERIFY(PdfExport::suggestedFile("Smith", "Intestacy Distribution")
                    .toLocalFile()
                    .endsWith(QString::fromUtf8("/Intestacy Distribution — Smith.pdf")));
    }

    // A slash in the reference becomes a hyphen and the trailing space is trimmed, so "Smith/Jones
    // " yields a single name in the suggested folder; fileName() checks only the last path
    // component.
    void suggestedFileNeverNamesAnotherFolder() {
        const QUrl url = PdfExport::suggestedFile("Smith/Jones ");
        QVERIFY(url.isLocalFile());
        QCOMPARE(QFileInfo(url.toLocalFile()).fileName(), QString::fromUtf8("Probate Quote — Smith-Jones.pdf"));
    }

    // save returns an empty string on success and error text otherwise; the written bytes are read
    // back in binary and must match exactly.
    void saveWritesTheWholeFileOrReportsWhy() {
        const corvane::testing::TemporaryFolder folder;
        const auto target = folder.path() / "quote.pdf";
        const QByteArray pdf("%PDF-1.5 test bytes\n");
        QCOMPARE(PdfExport::save(QUrl::fromLocalFile(QString::fromStdString(target.string())), pdf), QString());
        std::ifstream in(target, std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        QCOMPARE(QByteArray::fromStdString(read.str()), pdf);

        // A missing parent folder is reported with the system's error text, and no file appears,
        // so save does not create folders.
        const auto missing = folder.path() / "no-such-folder" / "quote.pdf";
        const QString error = PdfExport::save(QUrl::fromLocalFile(QString::fromStdString(missing.string())), pdf);
        QVERIFY(error.contains("No such file or directory"));
        QVERIFY(!std::filesystem::exists(missing));

        // A non-file URL and a relative URL each give a non-empty error rather than a write.
        QVERIFY(!PdfExport::save(QUrl("https://example.com/quote.pdf"), pdf).isEmpty());
        QVERIFY(!PdfExport::save(QUrl("quote.pdf"), pdf).isEmpty());  // relative: nowhere in particular

        // A name typed into Qt Quick's own dialog comes back as a bare path.
        const auto typed = folder.path() / "typed.pdf";
        // A QUrl made from a bare absolute path, with no file scheme, must still be saved to that
        // path.
        QCOMPARE(PdfExport::save(QUrl(QString::fromStdString(typed.string())), pdf), QString());
        QVERIFY(std::filesystem::exists(typed));
    }

    // What the save dialog keeps as the file name when its selection changes: a file's name (one
    // that exists or one to be made) in the folder shown, never a folder's.
    void theSaveDialogKeepsOnlyAFileName() {
        const corvane::testing::TemporaryFolder folder;
        std::filesystem::create_directory(folder.path() / "Matters");
        folder.write("old.pdf", "%PDF");
        const QString root = QString::fromStdString(folder.path().string());
        const QUrl shown = QUrl::fromLocalFile(root);
        // Each case gives the dialog's selection, the folder it shows and the name expected back,
        // where an empty name means the selection is not kept. An empty folder URL stands for the
        // time before any folder is shown, when any file's name is accepted; otherwise the file
        // must sit directly in the shown folder and must not be a directory, even one ending in
        // ".pdf".
        const struct {
            const char* tag;
            QUrl file;
            QUrl folder;
            QString name;
        } cases[] = {
            {"a new file", QUrl::fromLocalFile(root + "/quote.pdf"), shown, "quote.pdf"},
            {"an existing file", QUrl::fromLocalFile(root + "/old.pdf"), shown, "old.pdf"},
            {"a bare path", QUrl(root + "/typed.pdf"), shown, "typed.pdf"},
            {"before the first folder", QUrl::fromLocalFile("/elsewhere/Probate Quote.pdf"), QUrl(),
             "Probate Quote.pdf"},
            {"a folder", QUrl::fromLocalFile(root + "/Matters"), shown, ""},
            {"a folder with the suffix", QUrl::fromLocalFile(root + "/Matters.pdf"), shown, ""},
            {"a file of another folder", QUrl::fromLocalFile(root + "/Matters/quote.pdf"), shown, ""},
            {"the suffix alone", QUrl(".pdf"), shown, ""},
            {"not a file", QUrl("https://example.com/quote.pdf"), shown, ""},
        };
        for (const auto& c : cases) {
            const QString name = PdfExport::fileNameIn(c.file, c.folder);
            // On failure the case's tag and the name actually returned go into the message, since
            // a plain loop would not say which case failed.
            QVERIFY2(name == c.name, qPrintable(QString("%1: \"%2\"").arg(c.tag, name)));
        }
        // fileIn goes the other way, joining the shown folder and a kept name into a local file
        // URL.
        QCOMPARE(PdfExport::fileIn(shown, "quote.pdf"), QUrl::fromLocalFile(root + "/quote.pdf"));
    }
};

// The main function uses a core application without a GUI, which is enough for these static calls
// and file writes.
QTEST_GUILESS_MAIN(PdfExportTests)
#include "PdfExportTests.moc"

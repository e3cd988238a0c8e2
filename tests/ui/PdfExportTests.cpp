// The save dialog's default file name and the save behind it.
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestSupport.hpp"
#include "ui/PdfExport.hpp"

using corvane::ui::PdfExport;

class PdfExportTests : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("line breaks are not trimmed") << "\nSmith" << QString::fromUtf8("Probate Quote — \nSmith");
    }
    void defaultFileNameFollowsTheMatterReference() {
        QFETCH(QString, reference);
        QFETCH(QString, name);
        QCOMPARE(PdfExport::defaultFileName(reference), name);
    }

    void theIntestacyDistributionHasItsOwnTitle() {
        QCOMPARE(PdfExport::defaultFileName(" \t", "Intestacy Distribution"), QString("Intestacy Distribution"));
        QCOMPARE(PdfExport::defaultFileName(" Smith ", "Intestacy Distribution"),
                 QString::fromUtf8("Intestacy Distribution — Smith"));
        QVERIFY(PdfExport::suggestedFile("Smith", "Intestacy Distribution")
                    .toLocalFile()
                    .endsWith(QString::fromUtf8("/Intestacy Distribution — Smith.pdf")));
    }

    void suggestedFileNeverNamesAnotherFolder() {
        const QUrl url = PdfExport::suggestedFile("Smith/Jones ");
        QVERIFY(url.isLocalFile());
        QCOMPARE(QFileInfo(url.toLocalFile()).fileName(), QString::fromUtf8("Probate Quote — Smith-Jones.pdf"));
    }

    void saveWritesTheWholeFileOrReportsWhy() {
        const corvane::testing::TemporaryFolder folder;
        const auto target = folder.path() / "quote.pdf";
        const QByteArray pdf("%PDF-1.5 test bytes\n");
        QCOMPARE(PdfExport::save(QUrl::fromLocalFile(QString::fromStdString(target.string())), pdf), QString());
        std::ifstream in(target, std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        QCOMPARE(QByteArray::fromStdString(read.str()), pdf);

        const auto missing = folder.path() / "no-such-folder" / "quote.pdf";
        const QString error = PdfExport::save(QUrl::fromLocalFile(QString::fromStdString(missing.string())), pdf);
        QVERIFY(error.contains("No such file or directory"));
        QVERIFY(!std::filesystem::exists(missing));

        QVERIFY(!PdfExport::save(QUrl("https://example.com/quote.pdf"), pdf).isEmpty());
    }
};

QTEST_GUILESS_MAIN(PdfExportTests)
#include "PdfExportTests.moc"

/*
 * Drives the built command-line tool end to end with the --pdf option and checks both its printed
 * result and the PDF it leaves on disk. Each test uses a PdfOption fixture that gives it a fresh
 * output folder, named per process and per test, and a private XDG_DATA_HOME that TearDown
 * restores. Commands go through the corvane helper, and callers append the test bundle to each
 * one. Saved files are read back through PdfFile, and the tests search its pdfinfo and pdftotext
 * output. Failure cases check the exit status, the exact error line, that stdout still carries the
 * result, and that the folder holds only what it held before.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "PdfTextLayer.hpp"
#include "data/FileIO.hpp"
#include "support/CliRunner.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using testing::CliOutcome;

// A thin wrapper so every test calls the tool the same way; input is forwarded unchanged to the
// runner and is empty by default.
CliOutcome corvane(const std::vector<std::string>& args, const std::string& input = "") {
    return testing::runCorvane(args, input);
}

// Passed as the last argument of every command so the tool uses the build's test bundle directory.
const std::string bundle = std::string("--bundle=") + CORVANE_TEST_BUNDLE_DIR;

std::string example(const char* name) {
    // Example documents sit in an examples folder two levels above the bundle directory: a bundle
    // at <root>/a/b resolves example("x.json") to <root>/examples/x.json.
    return (fs::path(CORVANE_TEST_BUNDLE_DIR).parent_path().parent_path() / "examples" / name).string();
}

// A fresh empty folder for one test.
class PdfOption : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep parallel runs and sibling tests from sharing a
        // folder.
        folder_ = fs::path(::testing::TempDir()) / ("corvane-pdf-cli-" + std::to_string(getpid()) + "-" + info->name());
        // Clears anything left behind by an earlier run that died before TearDown, so entries()
        // starts from an empty folder.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "out");
        // The intestacy data pack comes from the shipped data, never from this machine's cache.
        fs::create_directories(folder_ / "xdg");
        // Keeps the caller's value, if there is one, so TearDown can put it back instead of
        // leaving this test's path set for later tests.
        if (const char* old = std::getenv("XDG_DATA_HOME")) oldXdg_ = old;
        setenv("XDG_DATA_HOME", (folder_ / "xdg").c_str(), 1);
        // From here on folder_ is the out subfolder, the only place entries() looks; the xdg
        // folder sits beside it and is never listed.
        folder_ /= "out";
    }
    void TearDown() override {
        // Restores the variable exactly as it was found: set to its old value, or unset if it had
        // none.
        if (oldXdg_) {
            setenv("XDG_DATA_HOME", oldXdg_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // Removes the parent of out, so the xdg folder goes with it.
        fs::remove_all(folder_.parent_path());
    }

    // Returns the output folder's names sorted, so comparisons against an expected vector do not
    // depend on directory order.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    std::optional<std::string> oldXdg_;
};

TEST_F(PdfOption, QuoteWritesTheOnePageEstimateBesideItsPrintedResult) {
    const auto target = folder_ / "quote.pdf";
    const auto r = corvane({"quote", "1234567.89", "--matter", "Estate of A. Smith", "--now", "2025-09-01T01:00:00Z",
                            "--pdf", target.string(), bundle});
    // The error text is streamed into the failure message, so a failing run shows why the tool
    // stopped.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("$9,000.32"), std::string::npos) << r.out;
    // The PDF must be the only entry, so no temporary file is left beside it.
    EXPECT_EQ(entries(), std::vector<std::string>{"quote.pdf"});

    const testing::PdfFile file("cli-quote", readWholeFile(target));
    EXPECT_NE(file.info().find("Pages:           1\n"), std::string::npos);
    // pdftotext -layout pads columns with runs of spaces; collapsing each run to one space lets a
    // label and its amount match as a single phrase such as "Total $9,000.32".
    const std::string text = std::regex_replace(file.text(), std::regex(" +"), " ");
    for (const char* line : {"Probate Cost Estimate", "Estate of A. Smith", "Estate value: $1,234,567.89",
                             "Professional fee $5,859.38", "GST (10%) $585.94", "Total $9,000.32"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
}

TEST_F(PdfOption, QuoteReplacesAnExistingFileWhole) {
    const auto target = folder_ / "quote.pdf";
    // A 200,000-byte filler, larger than the PDF that replaces it; if the new bytes were written
    // over it in place, trailing x's would remain and the find below would catch them.
    writeFileAtomically(target, std::string(200000, 'x'));
    const auto r =
        corvane({"quote", "500500", "--no-gst", "--json", "--now", "2025-09-01", "--pdf=" + target.string(), bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bytes = readWholeFile(target);
    // rfind at position 0 is a starts-with test, so the file must begin with the PDF header.
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(bytes.find("xxxx"), std::string::npos);
    EXPECT_EQ(entries(), std::vector<std::string>{"quote.pdf"});
}

TEST_F(PdfOption, AFileThatCannotBeWrittenFailsWithStatusOneAndLeavesNothingBehind) {
    // A directory at the target path, which must still be an empty directory after every case.
    fs::create_directories(folder_ / "taken.pdf");
    fs::create_directories(folder_ / "special");
    const auto pipe = folder_ / "special" / "pipe.pdf";
    // A named pipe; the expected message shows the tool rejects it by its file type instead of
    // writing into it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto readOnly = folder_ / "special" / "read-only.pdf";
    std::ofstream(readOnly) << "signed copy";
    // Only read bits are set, so the tool cannot write the file; the content check at the end
    // shows it was not replaced.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    struct Case {
        std::string path;
        std::string message;
    };
    // Each case pairs a target with the exact error line; the empty path gets the tool's own
    // message instead of an operating-system error text.
    const Case cases[] = {
        {(folder_ / "missing" / "quote.pdf").string(), "Couldn't save PDF: Cannot write " +
                                                           (folder_ / "missing" / "quote.pdf").string() +
                                                           ": No such file or directory\n"},
        {(folder_ / "taken.pdf").string(),
         "Couldn't save PDF: Cannot write " + (folder_ / "taken.pdf").string() + ": Is a directory\n"},
        {"", "Couldn't save PDF: no file name given to --pdf\n"},
        // Not replaced by a regular file, whoever runs the tool.
        {pipe.string(),
         "Couldn't save PDF: Cannot write " + pipe.string() + ": it is a named pipe (FIFO), not a regular file\n"},
        {readOnly.string(), "Couldn't save PDF: Cannot write " + readOnly.string() + ": the file is read-only\n"},
    };
    for (const auto& c : cases) {
        const auto r = corvane({"quote", "500500", "--now", "2025-09-01", "--pdf=" + c.path, bundle});
        // Every case must fail with status 1, yet the computed quote is still printed to stdout.
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.err, c.message);
        EXPECT_NE(r.out.find("Total"), std::string::npos) << "the result is still printed";
        // No temporary file and no partial document.
        EXPECT_EQ(entries(), (std::vector<std::string>{"special", "taken.pdf"}));
        EXPECT_TRUE(fs::is_empty(folder_ / "taken.pdf"));
    }
    // After all the runs the pipe is still a FIFO and the read-only file keeps its bytes, so no
    // case replaced either of them.
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
    EXPECT_EQ(readWholeFile(readOnly), "signed copy");
}

// The report names the matter, the death and every taker; the family tree follows on a page of
// its own, and its text names every taker with their amount.
TEST_F(PdfOption, IntestacyWritesTheReportWithTheFamilyTreeOnItsOwnPage) {
    struct Case {
        const char* document;
        std::vector<std::string> extraArguments;
        std::vector<std::string> figures;  // on the first page
        std::vector<std::string> tree;     // on the second
    };
    // Three documents from the examples folder; the third also passes --matter, whose value must
    // appear as the matter on the first page.
    const Case cases[] = {
        {"bona-vacantia.json",
         {},
         {"Intestacy Distribution Estimate", "Date of death: 1 July 2024", "Net intestate estate: $212,480.00",
          "State of New South Wales — $212,480.00", "• Bona vacantia (s 136) — $212,480.00", "Statutory notes",
          "s 137 — Crown may waive its bona vacantia interest", "CPI: n/a; RBA cash rate 0% → interest 0% (year 0)"},
         {"Family tree", "State of New South Wales", "$212,480.00 (s 136)"}},
        {"predeceased-child-with-grandchildren.json",
         {},
         {"Matter: OKAFOR-2024-031", "Date of death: 2 March 2024", "Issue — Grace Okafor — $480,000.00",
          "Issue — Amara Okafor — $240,000.00", "Issue — Tobi Okafor — $240,000.00"},
         {"Grace Okafor", "$480,000.00 (s 127)", "Amara Okafor", "Tobi Okafor", "$240,000.00 (s 127)", "Daniel Okafor",
          "Ruth Okafor", "Disclaimed"}},
        {"spouse-and-child-of-another-relationship.json",
         {"--matter", "Estate of J. Citizen"},
         {"Matter: Estate of J. Citizen", "Date of death: 15 June 2023", "Legacy interest to: 30 June 2025",
          "How the spouse's share is made up (s 113)", "Statutory legacy (s 106) — $553,818.62",
          "Legacy interest — $36,627.78", "6.35% a year from 15 June 2024 to 30 June 2025",
          "Spouse's share — $1,232,723.20"},
         {"$1,232,723.20 (s 113)", "$308,638.40 (s 127)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const auto target = folder_ / "distribution.pdf";
        // A fixed --now keeps the printed dates and the interest period, such as the legacy
        // interest up to 30 June 2025, the same on every run.
        std::vector<std::string> args{"intestacy", example(c.document), "--now", "2025-06-30T00:00:00Z",
                                      "--pdf",     target.string(),     bundle};
        // Extra arguments go after the bundle, so the option order is not fixed.
        args.insert(args.end(), c.extraArguments.begin(), c.extraArguments.end());
        const auto r = corvane(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(entries(), std::vector<std::string>{"distribution.pdf"});

        const testing::PdfFile file("cli-distribution", readWholeFile(target));
        EXPECT_NE(file.info().find("Pages:           2\n"), std::string::npos);
        const std::string text = std::regex_replace(file.text(), std::regex(" +"), " ");
        // pdftotext separates pages with a form feed: the text before it is page one, and the
        // rest, form feed included, is page two.
        const auto pageBreak = text.find('\f');
        ASSERT_NE(pageBreak, std::string::npos);
        const std::string figures = text.substr(0, pageBreak);
        const std::string tree = text.substr(pageBreak);
        for (const auto& line : c.figures)
            EXPECT_NE(figures.find(line), std::string::npos) << line << " in\n" << figures;
        for (const auto& line : c.tree) EXPECT_NE(tree.find(line), std::string::npos) << line << " in\n" << tree;
        // Unlike the quote PDF, the first page of this report must not contain a Sources heading.
        EXPECT_EQ(figures.find("Sources"), std::string::npos);
        // Removed so that the next case's entries() check again finds only its own file.
        fs::remove(target);
    }
}

// The parent folder does not exist, so saving fails with status 1 while the distribution is still
// printed, and no file or folder is created.
TEST_F(PdfOption, IntestacyPdfThatCannotBeWrittenFailsAfterPrintingTheResult) {
    const auto target = folder_ / "missing" / "distribution.pdf";
    const auto r = corvane({"intestacy", example("bona-vacantia.json"), "--now", "2025-06-30T00:00:00Z", "--pdf",
                            target.string(), bundle});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Couldn't save PDF: Cannot write " + target.string() + ": No such file or directory\n");
    EXPECT_NE(r.out.find("State of New South Wales"), std::string::npos) << r.out;
    EXPECT_TRUE(entries().empty());
}

}  // namespace
}  // namespace corvane

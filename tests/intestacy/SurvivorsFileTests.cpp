// Matter files on disk: every survivors document the project ships (the examples and the fixture
// families) survives a save and an open unchanged, and a file that cannot be read says why in
// corvane's words.

#include "intestacy/SurvivorsFile.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/TestSupport.hpp"
#include "IntestacyTestSupport.hpp"
#include "data/FileIO.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The fixtures folder comes from the build definition; the examples folder is two levels above it.
const fs::path fixturesDir = fs::path(CORVANE_TEST_FIXTURES_DIR);
const fs::path examplesDir = fixturesDir.parent_path().parent_path() / "examples";

// Every survivors document in the examples and the intestacy fixture families.
std::vector<std::string> documentFiles() {
    std::vector<std::string> files;
    // Only the .json files at the top of the examples folder are taken.
    for (const auto& entry : fs::directory_iterator(examplesDir)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    }
    for (const auto& entry : fs::directory_iterator(fixturesDir / "intestacy")) {
        // Each fixture family is a subfolder; its survivors.json path is added without checking
        // that the file exists.
        if (entry.is_directory()) files.push_back((entry.path() / "survivors.json").string());
    }
    // Sorting gives the parameterised cases the same order however the directories are listed.
    std::sort(files.begin(), files.end());
    return files;
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    const fs::path path(info.param);
    std::string name = (path.filename() == "survivors.json" ? "fixture_" + path.parent_path().filename().string()
                                                            : "example_" + path.stem().string());
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class MatterFileRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(MatterFileRoundTrip, SavedAndOpenedAgainGivesTheSameDocument) {
    SurvivorsDocument original = readSurvivorsFile(GetParam());
    ASSERT_FALSE(documentFiles().empty());
    TemporaryFolder folder;
    const fs::path file = folder.path() / "matter.corvane";

    writeSurvivorsFile(file, original);
    const SurvivorsDocument reopened = readSurvivorsFile(file);
    EXPECT_EQ(reopened, original);
    // Saving what was opened writes the same bytes again.
    EXPECT_EQ(encodeSurvivorsDocument(reopened), readWholeFile(file));

    // The matter's own keys come back too.
    original.matterReference = "SMITH-2024-017";
    // A person with the optional note filled in, so that field's round trip is covered as well.
    original.people.push_back(Person{pid(9001), "Sam Citizen", std::string("met at the funeral")});
    writeSurvivorsFile(file, original);
    EXPECT_EQ(readSurvivorsFile(file), original);
}

// documentFiles runs when the tests are registered, so both folders must exist when the test
// binary starts.
INSTANTIATE_TEST_SUITE_P(EveryShippedDocument, MatterFileRoundTrip, ::testing::ValuesIn(documentFiles()), caseName);

TEST(MatterFile, ReadsEveryShippedDocumentThatTheChecksAccept) {
    // The examples are complete families; only the fixture made to fail the checks fails them.
    for (const auto& file : documentFiles()) {
        const auto messages = survivorsCheckMessages(readSurvivorsFile(file), at("2025-06-30T00:00:00Z"));
        // A file fails the checks exactly when its path contains 'validation-errors'.
        EXPECT_EQ(messages.empty(), file.find("validation-errors") == std::string::npos) << file;
    }
}

struct Damaged {
    const char* what;
    const char* text;
    const char* message;  // the start of the message
};

TEST(MatterFile, ADamagedOrForeignFileIsRefusedWithTheDecodersPathAndMessage) {
    const std::string valid = readWholeFile(examplesDir / "parents-only.json");
    const std::string badAmount = [&] {
        std::string text = valid;
        const auto at = text.find("\"netIntestateEstate\"");
        const auto open = text.find('"', text.find(':', at));
        const auto close = text.find('"', open + 1);
        // Finds the first quote after the colon that follows the estate key, then its closing
        // quote, and puts a comma-grouped amount in place of the whole quoted value.
        return text.replace(open, close - open + 1, "\"850,000\"");
    }();
    const std::vector<Damaged> cases = {
        {"cut short", "{\"deathDate\": \"2023-06-15\", \"netInt", "Cannot decode the survivors: "},
        {"not JSON at all", "%PDF-1.7\n", "Cannot decode the survivors: "},
        {"another program's JSON", "{\"name\": \"Quarterly report\", \"rows\": []}", "Cannot decode the survivors: "},
        {"an amount with a separator", badAmount.c_str(),
         "Cannot decode the survivors: netIntestateEstate: Money: '850,000' is not a valid decimal"},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        const fs::path file = folder.write("damaged.corvane", c.text);
        try {
            readSurvivorsFile(file);
            ADD_FAILURE() << c.what << " was read";
        } catch (const SurvivorsFileError& error) {
            EXPECT_EQ(error.kind(), SurvivorsFileError::Kind::undecodable) << c.what;
            // rfind with position 0 tests whether the text starts with the prefix, so only the
            // start of each message is fixed.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << c.what << ": " << error.what();
        }
    }
}

TEST(MatterFile, AFileThatCannotBeReadNamesItsPath) {
    TemporaryFolder folder;
    const fs::path missing = folder.path() / "gone.corvane";
    try {
        readSurvivorsFile(missing);
        ADD_FAILURE() << "a missing file was read";
    } catch (const SurvivorsFileError& error) {
        EXPECT_EQ(error.kind(), SurvivorsFileError::Kind::unreadable);
        // The message joins the path to the system's error text.
        EXPECT_EQ(std::string(error.what()), "Cannot read " + missing.string() + ": No such file or directory");
    }
    // A folder passed as the file also fails to read.
    EXPECT_THROW(readSurvivorsFile(folder.path()), SurvivorsFileError);
}

TEST(MatterFile, SavingThroughALinkReplacesTheTargetAndKeepsItsPermissions) {
    TemporaryFolder folder;
    const SurvivorsDocument document = readSurvivorsFile(examplesDir / "cousins.json");
    const fs::path target = folder.write("kept/Smith.corvane", "{}");
    // Permissions that differ from the defaults, so the test can see whether the save keeps them.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = folder.path() / "Smith.corvane";
    fs::create_symlink(target, link);

    writeSurvivorsFile(link, document);

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readSurvivorsFile(target), document);
    // The link stays a link, and the target holds the new document with its permission bits
    // unchanged.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(MatterFile, AFailedSaveLeavesTheFileAsItWas) {
    TemporaryFolder folder;
    const fs::path file = folder.write("Smith.corvane", "old");
    // A read-only file: the save must throw std::system_error and leave the old bytes in place.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_THROW(writeSurvivorsFile(file, readSurvivorsFile(examplesDir / "cousins.json")), std::system_error);
    EXPECT_EQ(readWholeFile(file), "old");
}

}  // namespace
}  // namespace corvane

/*
 * Tests the data layer. It covers loading fee schedules from a bundle folder and the errors for
 * missing or malformed files, and picking the schedule in force on the Sydney date. It also covers
 * the cache paths under XDG_DATA_HOME, writeFileAtomically's handling of links and of destinations
 * that are not regular files, and DataBundle's resource lookup. The LoaderWithBrokenFile fixture
 * copies the two shipped schedule files into a temporary folder, so each test can damage one and
 * check the LoadError the loader throws. The atomic write tests build pipes, sockets, read-only
 * files, a device node and symlinks in a temporary folder, and check that a refused write leaves
 * each of them as it was.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/BundledScheduleLoader.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FeeScheduleRegistry.hpp"
#include "data/FileIO.hpp"
#include "support/TestSupport.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;
using testing::ScopedEnvironmentVariable;
using testing::TemporaryFolder;

// A bundle holding copies of the shipped schedules, with one file replaced.
class LoaderWithBrokenFile : public ::testing::Test {
protected:
    // overwrite_existing lets a test call SetUp again to restore clean copies after damaging one.
    void SetUp() override {
        for (const char* name : {"nsw.professional.2025.json", "nsw.filing.2025.json"}) {
            fs::copy_file(fs::path(CORVANE_TEST_BUNDLE_DIR) / name, folder.path() / name,
                          fs::copy_options::overwrite_existing);
        }
    }
    // Builds the default registry from the fixture folder and returns the LoadError it throws,
    // after checking the error's resource name. If loading succeeds, the test fails and a
    // fileNotFound error with an empty name is returned, so callers still get a value.
    BundledScheduleLoader::LoadError loadError(const char* name) const {
        try {
            FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(DataBundle(folder.path())));
        } catch (const BundledScheduleLoader::LoadError& error) {
            EXPECT_EQ(error.resourceName(), name);
            return error;
        }
        ADD_FAILURE() << "the registry loaded";
        return BundledScheduleLoader::LoadError::fileNotFound("");
    }
    TemporaryFolder folder;
};

TEST(ShippedSchedules, LoadAndPriceTheWorkedEstate) {
    const auto registry =
        FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(DataBundle(CORVANE_TEST_BUNDLE_DIR)));
    // The shipped bundle holds exactly one professional and one filing schedule.
    ASSERT_EQ(registry.professionalSchedules.size(), 1u);
    ASSERT_EQ(registry.filingSchedules.size(), 1u);
    EXPECT_EQ(registry.professionalSchedules[0].brackets.size(), 7u);
    // The effective date decodes to midnight UTC on 1 July 2025.
    EXPECT_EQ(registry.filingSchedules[0].effectiveFrom, instantFromUTCDate(2025, 7, 1));
    // The filing fee is GST exempt, which is why the quote adds GST only to the professional fee.
    EXPECT_TRUE(registry.filingSchedules[0].gstExempt);
}

TEST_F(LoaderWithBrokenFile, AMissingFileIsFileNotFoundWithItsName) {
    fs::remove(folder.path() / "nsw.filing.2025.json");
    // The resource name is the file name without its .json extension.
    const auto error = loadError("nsw.filing.2025");
    EXPECT_EQ(error.errorCase(), BundledScheduleLoader::LoadError::Case::fileNotFound);
}

TEST_F(LoaderWithBrokenFile, AMalformedFileIsDecodingFailedWithTheDecoderDescription) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* description;
    };
    // Each case swaps the first occurrence of a snippet in the shipped file. Every from text must
    // be present there, since replace at npos throws std::out_of_range. In the last case a brace
    // becomes a bracket, so the file is no longer a JSON object, and that decoder message is not
    // checked.
    const Case cases[] = {
        {"nsw.professional.2025.json", "\"2015-07-01\"", "\"2015-07-01T00:00:00Z\"",
         "effectiveFrom: Expected ISO-8601 full-date, got '2015-07-01T00:00:00Z'"},
        {"nsw.filing.2025.json", "\"921.00\"", "\"921,00\"", "brackets[1].fee: Money: '921,00' is not a valid decimal"},
        {"nsw.filing.2025.json", "\"gstExempt\": true,", "", "No value associated with key \"gstExempt\"."},
        {"nsw.professional.2025.json", "\"unitSize\": \"1000\"", "\"unitSize\": \"0\"",
         "unitSize: The unit size must be above zero."},
        {"nsw.filing.2025.json", "{", "[", nullptr},
    };
    for (const auto& c : cases) {
        // Restores undamaged copies, so only one file is broken in each case.
        SetUp();  // fresh copies
        std::string text = readWholeFile(fs::path(CORVANE_TEST_BUNDLE_DIR) / c.file);
        text.replace(text.find(c.from), std::string_view(c.from).size(), c.to);
        folder.write(c.file, text);
        const std::string name = fs::path(c.file).stem().string();
        try {
            BundledScheduleLoader loader{DataBundle(folder.path())};
            // The filing file decodes as a stepped schedule and the professional file as a
            // progressive one. Calling the loader directly reads only the damaged file.
            if (name == "nsw.filing.2025") {
                loader.loadStepped(name);
            } else {
                loader.loadProgressive(name);
            }
            ADD_FAILURE() << c.file << " loaded";
        } catch (const BundledScheduleLoader::LoadError& error) {
            EXPECT_EQ(error.errorCase(), BundledScheduleLoader::LoadError::Case::decodingFailed);
            EXPECT_EQ(error.resourceName(), name);
            if (c.description != nullptr) {
                EXPECT_EQ(error.description(), c.description);
            }
        }
    }
}

TEST_F(LoaderWithBrokenFile, AScheduleWithoutBracketsIsRefusedAtLoadTime) {
    std::string text = readWholeFile(folder.path() / "nsw.filing.2025.json");
    // Cuts the file at the brackets key and closes the object with an empty array; this is valid
    // JSON only while brackets is the last key.
    text = text.substr(0, text.find("\"brackets\"")) + "\"brackets\": []}";
    folder.write("nsw.filing.2025.json", text);
    const auto error = loadError("nsw.filing.2025");
    // An empty bracket list passes JSON decoding but is refused when loaded.
    EXPECT_EQ(error.description(), "brackets: A fee schedule needs at least one bracket.");
}

// A schedule with one bracket made of zero amounts and an empty optional, which is enough for the
// registry lookups below.
SteppedSchedule stepped(const char* id, Instant effectiveFrom) {
    SteppedSchedule s;
    s.id = id;
    s.effectiveFrom = effectiveFrom;
    s.brackets = {{Money::zero, std::nullopt, Money::zero}};
    return s;
}

TEST(FeeScheduleRegistry, PicksTheScheduleInForceOnTheSydneyDay) {
    const Instant d1 = instantFromUTCDate(2024, 7, 1);
    const Instant d2 = instantFromUTCDate(2025, 7, 1);
    FeeScheduleRegistry registry;
    // The list is unsorted, and two schedules share d2. The lookups expect "later", so a tie goes
    // to the entry listed first.
    registry.filingSchedules = {stepped("later", d2), stepped("earlier", d1), stepped("later-twin", d2)};

    EXPECT_EQ(registry.filing(Jurisdiction::nsw, d2 + hours(24 * 30)).id, "later");
    EXPECT_EQ(registry.filing(Jurisdiction::nsw, d2 - hours(24 * 30)).id, "earlier");
    // 00:00 on 1 July 2025 in Sydney is 14:00 on 30 June in UTC: already the schedule's day.
    EXPECT_EQ(registry.filing(Jurisdiction::nsw, d2 - hours(10)).id, "later");
    // One millisecond before Sydney midnight is still 30 June there, so the earlier schedule
    // applies.
    EXPECT_EQ(registry.filing(Jurisdiction::nsw, d2 - hours(10) - std::chrono::milliseconds(1)).id, "earlier");

    // 13:00 UTC on 30 June 2024 is 23:00 that day in Sydney, before the earliest schedule.
    const Instant dayBefore = d1 - hours(11);
    try {
        registry.filing(Jurisdiction::nsw, dayBefore);
        FAIL();
    } catch (const FeeScheduleRegistry::LookupError& error) {
        // The lookup error carries the date and jurisdiction it was asked for.
        EXPECT_EQ(error.date(), dayBefore);
        EXPECT_EQ(error.jurisdiction(), Jurisdiction::nsw);
    }
    // An empty registry has no professional schedule either, so the lookup throws.
    EXPECT_THROW(FeeScheduleRegistry{}.professional(Jurisdiction::nsw, d2), FeeScheduleRegistry::LookupError);
}

TEST(DataCachePaths, FollowTheXDGDataHomeAndCreateNothing) {
    TemporaryFolder folder;
    const auto home = folder.path() / "not-yet";
    {
        // Each setting lasts only for its braced block.
        ScopedEnvironmentVariable xdg("XDG_DATA_HOME", home.string());
        EXPECT_EQ(DataCachePaths::cacheDirectory(), home / "CorvaneCalculator" / "data");
        EXPECT_EQ(DataCachePaths::cachedCPIFile(), home / "CorvaneCalculator" / "data" / "nsw.cpi-quarterly.json");
        EXPECT_EQ(DataCachePaths::cachedRBAFile(), home / "CorvaneCalculator" / "data" / "nsw.rba-cash-rate.json");
        // Computing the paths must not create any folder.
        EXPECT_FALSE(fs::exists(home));
    }
    {
        // A relative XDG_DATA_HOME is not used; the path falls back to .local/share under HOME.
        ScopedEnvironmentVariable xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnvironmentVariable homeVar("HOME", folder.path().string());
        EXPECT_EQ(DataCachePaths::cacheDirectory(), folder.path() / ".local/share/CorvaneCalculator/data");
    }
}

TEST(AtomicWrite, ReplacesTheFileWholeAndLeavesNothingBehindOnFailure) {
    TemporaryFolder folder;
    const auto target = folder.path() / "out.pdf";
    writeFileAtomically(target, "first");
    writeFileAtomically(target, "second");
    EXPECT_EQ(readWholeFile(target), "second");
    // Only one entry remains after two writes, so no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1);
    // A missing parent folder makes the write throw, and reading a missing file throws too.
    EXPECT_THROW(writeFileAtomically(folder.path() / "missing" / "out.pdf", "x"), std::system_error);
    EXPECT_THROW(readWholeFile(folder.path() / "nope"), std::system_error);
}

// Everything in a folder, names sorted, so a stray temporary file shows.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicWrite, RefusesADestinationThatIsNotARegularFileAndLeavesItAsItWas) {
    TemporaryFolder folder;
    const auto fifo = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto socketPath = folder.path() / "socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf truncates at the size of sun_path, so the temporary folder's path has to fit for
    // bind to use the intended name.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const auto readOnly = folder.path() / "read-only.pdf";
    folder.write("read-only.pdf", "keep me");
    // Clears every write bit, so the file can only be read.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(folder.path() / "folder");
    // A device node of our own (the same numbers as /dev/null) where the process may make one,
    // so a fault could never touch the real device.
    const auto device = folder.path() / "device";
    // Making a character device usually needs privilege; when mknod fails, the device case is
    // skipped.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    const auto linkToPipe = folder.path() / "link-to-pipe";
    // The relative target "pipe" resolves within the same folder.
    fs::create_symlink("pipe", linkToPipe);

    struct Case {
        fs::path path;
        std::error_code expected;
        fs::file_type typeAfter;
    };
    // Each case gives the error code expected and the type the path must still have afterwards.
    // The link to the pipe reports its target's kind but must remain a link.
    std::vector<Case> cases = {
        {fifo, FileSaveError::isNamedPipe, fs::file_type::fifo},
        {socketPath, FileSaveError::isSocket, fs::file_type::socket},
        {readOnly, FileSaveError::readOnly, fs::file_type::regular},
        {folder.path() / "folder", std::make_error_code(std::errc::is_a_directory), fs::file_type::directory},
        {linkToPipe, FileSaveError::isNamedPipe, fs::file_type::symlink},
    };
    if (haveDevice) cases.push_back({device, FileSaveError::isDevice, fs::file_type::character});
    // A snapshot of the names, so a stray temporary file would show afterwards.
    const auto before = namesIn(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            writeFileAtomically(c.path, "replacement");
            ADD_FAILURE() << "written";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), c.expected);
            // Every message starts with "Cannot write", the path and a colon.
            EXPECT_EQ(std::string(error.what()).rfind("Cannot write " + c.path.string() + ": ", 0), 0u) << error.what();
        }
        // symlink_status does not follow links, so it checks the path itself is untouched.
        EXPECT_EQ(fs::symlink_status(c.path).type(), c.typeAfter);
    }
    EXPECT_EQ(readWholeFile(readOnly), "keep me");
    EXPECT_EQ(namesIn(folder.path()), before);
    // what() joins the given prefix, a colon and the text of the FileSaveError code.
    EXPECT_EQ(std::string(std::system_error(FileSaveError::isDevice, "Cannot write /dev/full").what()),
              "Cannot write /dev/full: it is a device, not a regular file");
    ::close(sock);
}

TEST(AtomicWrite, ReplacesTheFileALinkPointsToInThatFilesFolderAndKeepsItsPermissions) {
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "documents");
    fs::create_directory(folder.path() / "desktop");
    const auto target = folder.path() / "documents" / "estimate.pdf";
    folder.write("documents/estimate.pdf", "old");
    // These permissions must survive the replacement.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative link, and a link to that link.
    const auto link = folder.path() / "desktop" / "estimate.pdf";
    fs::create_symlink("../documents/estimate.pdf", link);
    const auto linkToLink = folder.path() / "latest.pdf";
    // An absolute link to a relative link, so the write must follow two levels.
    fs::create_symlink(link, linkToLink);

    // Writing through the chain replaces documents/estimate.pdf while both links stay links.
    writeFileAtomically(linkToLink, "new");
    EXPECT_TRUE(fs::is_symlink(linkToLink));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readWholeFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Each folder still holds only its one file, so no temporary file is left beside the target or
    // the link.
    EXPECT_EQ(namesIn(folder.path() / "documents"), std::vector<std::string>{"estimate.pdf"});
    EXPECT_EQ(namesIn(folder.path() / "desktop"), std::vector<std::string>{"estimate.pdf"});

    // A link whose file does not exist yet creates that file, with a new document's permissions.
    const auto dangling = folder.path() / "desktop" / "next.pdf";
    fs::create_symlink("../documents/next.pdf", dangling);
    // The file the dangling link names is created in the documents folder.
    writeFileAtomically(dangling, "first");
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(readWholeFile(folder.path() / "documents" / "next.pdf"), "first");

    // A loop of links is refused.
    fs::create_symlink("loop-b", folder.path() / "loop-a");
    fs::create_symlink("loop-a", folder.path() / "loop-b");
    try {
        // Two links naming each other cannot resolve, so the write fails with
        // too_many_symbolic_link_levels.
        writeFileAtomically(folder.path() / "loop-a", "x");
        ADD_FAILURE() << "written";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::make_error_code(std::errc::too_many_symbolic_link_levels));
    }
}

TEST(DataBundle, FindsResourcesAtTheTopLevelOnly) {
    const DataBundle bundle(CORVANE_TEST_BUNDLE_DIR);
    // Given no extension, the lookup finds the bundled file; asking for an xml extension finds
    // nothing.
    EXPECT_TRUE(bundle.resource("nsw.cpi-quarterly").has_value());
    EXPECT_FALSE(bundle.resource("nsw.cpi-quarterly", "xml").has_value());
    const auto candidates = DataBundle::candidateDirectories();
    // Three candidate folders are searched. The first is a bundle folder whose parent folder is
    // named corvane.
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].filename(), "CorvaneCore_CorvaneData.bundle");
    EXPECT_EQ(candidates[0].parent_path().filename(), "corvane");
}

}  // namespace
}  // namespace corvane

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "cli/Arguments.hpp"
#include "cli/Commands.hpp"
#include "cli/Common.hpp"
#include "data/FileIO.hpp"
#include "domain/Calendar.hpp"
#include "domain/Survivors.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SurvivorsValidator.hpp"
#include "pdf/DistributionPDFRenderer.hpp"

namespace corvane::cli {

namespace {

// A survivors document nests three JSON levels per generation of a predeceased line; this
// allows some sixty generations and keeps the recursive readers and rules far from the stack's
// limit on hostile input.
constexpr json::ParseLimits survivorsLimits{200};

// The texts of the results screen.
namespace text {
constexpr std::string_view title = "NSW intestacy distribution \u2014 Succession Act 2006 (NSW), Chapter 4";
constexpr std::string_view netEstate = "NET INTESTATE ESTATE";
constexpr std::string_view statutoryNotes = "STATUTORY NOTES";
constexpr std::string_view audit = "AUDIT";
constexpr std::string_view pausedHeadline = "Final distribution suspended";
constexpr std::string_view pausedText =
    "s 133(4) \u2014 an application or notice of application under Chapter 4 Part 4.4 is pending. Personal "
    "representative must not distribute.";
constexpr std::string_view provisional = "PROVISIONAL ADVISORY CALCULATION";
constexpr std::string_view refusedHeadline = "Calculator out of scope";
constexpr std::string_view disclaimer =
    "Estimate only. NSW intestacy distribution under Chapter 4 of the Succession Act 2006 (NSW). Does not constitute "
    "legal advice. Verify against the Act before relying on the result.";
constexpr std::string_view noPdfForOutcome = "Only a computed distribution has a PDF document; no file was written.";
}  // namespace text

// The fixed id of the State of New South Wales as a taker; shown without it.
constexpr std::string_view stateOfNSWID = "00000000-0000-0000-0000-000000000001";

std::string noteCitation(const DistributionNote& note) {
    return std::visit(
        [](const auto& c) -> std::string {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, DistributionNote::S140NoHotchpot>) return "s 140";
            if constexpr (std::is_same_v<C, DistributionNote::S138MinorsVestImmediately>) return "s 138";
            if constexpr (std::is_same_v<C, DistributionNote::S115to121SpousePreferentialAcquisition>)
                return "ss 115\u2013121";
            if constexpr (std::is_same_v<C, DistributionNote::S107_2EstateWouldHavePassedToState>) return "s 107(2)";
            if constexpr (std::is_same_v<C, DistributionNote::S137StateWaiverAvailable>) return "s 137";
            if constexpr (std::is_same_v<C, DistributionNote::S106_3InterjurisdictionalOffsetApplied>)
                return "s 106(3)";
        },
        note.value);
}

std::string noteText(const DistributionNote& note) {
    return std::visit(
        [](const auto& c) -> std::string {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, DistributionNote::S140NoHotchpot>)
                return "Lifetime gifts do not affect distribution.";
            if constexpr (std::is_same_v<C, DistributionNote::S138MinorsVestImmediately>)
                return "Minor beneficiaries vest immediately.";
            if constexpr (std::is_same_v<C, DistributionNote::S115to121SpousePreferentialAcquisition>)
                return "Spouse may elect to acquire estate property.";
            if constexpr (std::is_same_v<C, DistributionNote::S107_2EstateWouldHavePassedToState>)
                return "30-day rule suspended to avoid bona vacantia.";
            if constexpr (std::is_same_v<C, DistributionNote::S137StateWaiverAvailable>)
                return "Crown may waive its bona vacantia interest.";
            if constexpr (std::is_same_v<C, DistributionNote::S106_3InterjurisdictionalOffsetApplied>)
                return "Legacy reduced by " + c.jurisdiction + " payment of " + c.amount.formattedAUD() + ".";
        },
        note.value);
}

std::string_view refusalSummary(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::s135CourtOrderControls:
            return "s 135 \u2014 court order controls distribution; consult the order.";
        case RefusalReason::multipleSpouseAgreementUnderS125_1_a:
            return "Multiple-spouse agreement under s 125(1)(a) \u2014 not supported in v1.";
        case RefusalReason::multipleSpouseCourtOrderUnderS126:
            return "Multiple-spouse court order under s 126 \u2014 not supported in v1.";
        case RefusalReason::partialIntestacyUnsupportedInV1:
            return "Partial intestacy \u2014 unsupported in v1. Combine the will's distribution with this estimate "
                   "manually.";
        case RefusalReason::statutoryLegacyDataUnavailable:
            return "Statutory legacy or interest data unavailable for this death date.";
    }
    return "";
}

// "CPI 2023-Q1; RBA cash rate 4.35% → interest 6.35% (from 2024)".
std::string auditLine(const ScheduleRefs& refs) {
    return "CPI " + refs.cpiQuarter + "; RBA cash rate " + refs.rbaCashRatePct.toString() + "% \u2192 interest " +
           refs.interestRatePct.toString() + "% (from " + std::to_string(refs.interestBeginYear) + ")";
}

// Dates are shown on the jurisdiction's calendar days.
void printDistribution(std::ostream& out, const Distribution& d, Instant asOf) {
    const TimeZone& zone = TimeZone::sydney();
    printLine(out, lineItem("Date of death", zone.longDate(d.deathDate)));
    printLine(out, lineItem(text::netEstate, d.netIntestateEstate.formattedAUD()));
    for (const auto& e : d.entitlements) {
        printLine(out, "");
        std::string heading = e.displayLabel;
        if (e.person.displayName != e.displayLabel && !e.person.displayName.empty()) {
            heading += " \u2014 " + e.person.displayName;
        }
        printLine(out, lineItem(heading, e.amount.formattedAUD()));
        for (const auto& c : e.capacities) {
            printLine(out, lineItem("  " + c.label + " (" + c.sectionCite + ")", c.amount.formattedAUD()));
        }
        const std::string id = e.person.id.raw.toString();
        if (id != stateOfNSWID) printLine(out, "  person " + id);
    }
    if (!d.infoNotes.empty()) {
        printLine(out, "");
        printLine(out, text::statutoryNotes);
        for (const auto& note : d.infoNotes) {
            printLine(out, wrapText(noteCitation(note) + " \u2014 " + noteText(note), 78, "  "));
        }
    }
    printLine(out, "");
    printLine(out, text::audit);
    printLine(out, "  " + auditLine(d.scheduleRefs));
    if (d.scheduleRefs.cpiQuarter != "n/a") {
        printLine(out, "  Legacy interest to " + zone.longDate(asOf));
        printLine(out, wrapText("CPI " + d.scheduleRefs.cpiIndexValue.toString() + " published " +
                                    zone.longDate(d.scheduleRefs.cpiPublicationDate) + "; base " +
                                    d.scheduleRefs.cpiBaseQuarter,
                                78, "  "));
        if (d.scheduleRefs.cpiBaseConversionApplied) {
            printLine(out, wrapText(*d.scheduleRefs.cpiBaseConversionApplied, 78, "  "));
        }
        if (d.scheduleRefs.ministerSubstitution) {
            printLine(out, wrapText(*d.scheduleRefs.ministerSubstitution, 78, "  "));
        }
    }
}

void printResult(std::ostream& out, const DistributionResult& result, Instant asOf) {
    printLine(out, text::title);
    printLine(out, "");
    if (const Distribution* d = result.computedDistribution()) {
        printDistribution(out, *d, asOf);
    } else if (const auto* paused = result.pausedCase()) {
        printLine(out, text::pausedHeadline);
        printLine(out, wrapText(text::pausedText));
        if (paused->provisional) {
            printLine(out, "");
            printLine(out, "----");
            printLine(out, text::provisional);
            printDistribution(out, *paused->provisional, asOf);
        }
    } else if (const auto* refused = result.refusedCase()) {
        printLine(out, text::refusedHeadline);
        printLine(out, wrapText(refusalSummary(refused->reason)));
    }
    printLine(out, "");
    printLine(out, wrapText(text::disclaimer));
}

// The whole input: the file, or standard input for "-" or no file. Unreadable input is status 2.
std::string readInput(const Arguments& args, std::istream& in) {
    const auto& positionals = args.positionals();
    if (positionals.empty() || positionals.front() == "-") {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (in.bad()) throw ExitError(2, "Cannot read the survivors from standard input.");
        return std::move(buffer).str();
    }
    try {
        return readWholeFile(positionals.front());
    } catch (const std::system_error& error) {
        throw ExitError(2, "Cannot read " + positionals.front() + ": " + error.code().message());
    }
}

IntestacyDataPack loadDataPack(const Arguments& args) {
    const DataBundle bundle = bundleFrom(args);
    try {
        return IntestacyDataPack::cachedOrBundled(bundle);
    } catch (const CPILookupError&) {
        throw ExitError(1,
                        "Intestacy reference data unavailable: the CPI series (nsw.cpi-quarterly.json) is missing "
                        "from " +
                            bundle.directory().string());
    } catch (const InterestRateLookupError&) {
        throw ExitError(1,
                        "Intestacy reference data unavailable: the cash-rate table (nsw.rba-cash-rate.json) is "
                        "missing from " +
                            bundle.directory().string());
    } catch (const std::exception& error) {
        throw ExitError(1, std::string("Intestacy reference data unavailable: ") + error.what());
    }
}

void writeValidationErrors(json::Writer& w, const std::vector<ValidationError>& errors) {
    w.beginObject();
    w.field("validationErrors", errors);
    w.endObject();
}

// Everything the lines of one batch share: the data and the clock.
struct Session {
    IntestacyDataPack data;
    Instant now;
    Instant asOf;
};

int runSingle(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const Instant now = nowFrom(args);
    const Instant asOf = instantOption(args, "as-of").value_or(now);
    const std::string input = readInput(args, in);

    Survivors survivors;
    try {
        survivors = json::decode<Survivors>(input, json::DateRule::iso8601, survivorsLimits);
    } catch (const json::DecodingError& error) {
        throw ExitError(2, std::string("Cannot decode the survivors: ") + error.what());
    }

    const auto errors = SurvivorsValidator{}.validate(survivors, now);
    if (!errors.empty()) {
        if (args.flag("json")) {
            json::Writer w(true);
            writeValidationErrors(w, errors);
            out << w.take() << '\n';
        }
        for (const auto& error : errors) err << message(error) << '\n';
        return 1;
    }

    const IntestacyDataPack data = loadDataPack(args);
    const TimeZone zone = TimeZone::local();
    const DistributionResult result = IntestacyEngine{}.distribute(survivors, data, asOf, now, zone);

    if (args.flag("json")) {
        out << json::encode(result, true) << '\n';
    } else {
        printResult(out, result, asOf);
    }

    if (const auto pdfPath = args.value("pdf")) {
        const Distribution* distribution = result.computedDistribution();
        if (distribution == nullptr) {
            err << text::noPdfForOutcome << '\n';
            return 1;
        }
        savePdf(*pdfPath, [&] { return DistributionPDFRenderer{}.render(*distribution); });
    }
    return 0;
}

// One input line to one compact output line.
void processLine(std::string_view line, const Session& session, const TimeZone& zone, json::Writer& w) {
    Survivors survivors;
    try {
        survivors = json::decode<Survivors>(line, json::DateRule::iso8601, survivorsLimits);
    } catch (const json::DecodingError& error) {
        w.beginObject();
        w.field("error", std::string(error.what()));
        w.endObject();
        return;
    }
    const auto errors = SurvivorsValidator{}.validate(survivors, session.now);
    if (!errors.empty()) {
        writeValidationErrors(w, errors);
        return;
    }
    const DistributionResult result =
        IntestacyEngine{}.distribute(survivors, session.data, session.asOf, session.now, zone);
    w.beginObject();
    w.field("result", result);
    w.endObject();
}

std::string errorLine(const std::string& message) {
    json::Writer w(false);
    w.beginObject();
    w.field("error", message);
    w.endObject();
    return w.take();
}

// Lines are taken in chunks, computed on every core and written in input order. While the
// helper threads compute one chunk, this thread writes the chunk before it and reads the one
// after it, then joins the computation.
constexpr std::size_t linesPerWorker = 256;

unsigned workerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
}

struct Chunk {
    std::string text;                                        // the chunk's lines, one after another
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // offset and length of each in `text`
    std::vector<std::string> outputs;
    bool full = false;  // as many lines as asked for: the input may go on

    std::string_view line(std::size_t i) const {
        return std::string_view(text).substr(lines[i].first, lines[i].second);
    }
};

// Reads the input in large blocks and hands out whole lines, as std::getline would split them
// (a last line without a line break still counts), without a string per line.
class LineReader {
public:
    explicit LineReader(std::istream& input) : input_(input) {}

    void fill(Chunk& chunk, std::size_t count) {
        chunk.text.clear();
        chunk.lines.clear();
        while (chunk.lines.size() < count) {
            const char* begin = buffer_.data() + position_;
            const std::size_t available = buffer_.size() - position_;
            const void* newline = std::memchr(begin, '\n', available);
            if (newline == nullptr && !ended_) {
                refill();
                continue;
            }
            if (newline == nullptr && available == 0) break;
            const std::size_t length =
                newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin) : available;
            chunk.lines.emplace_back(chunk.text.size(), length);
            chunk.text.append(begin, length);
            position_ += newline != nullptr ? length + 1 : length;
        }
        chunk.outputs.assign(chunk.lines.size(), std::string());
        chunk.full = chunk.lines.size() == count;
    }

    bool failed() const { return input_.bad(); }

private:
    void refill() {
        buffer_.erase(0, position_);
        position_ = 0;
        const std::size_t kept = buffer_.size();
        buffer_.resize(kept + blockSize);
        input_.read(buffer_.data() + kept, static_cast<std::streamsize>(blockSize));
        buffer_.resize(kept + static_cast<std::size_t>(input_.gcount()));
        if (input_.gcount() == 0 || !input_) ended_ = true;
    }

    static constexpr std::size_t blockSize = 1 << 20;
    std::istream& input_;
    std::string buffer_;
    std::size_t position_ = 0;
    bool ended_ = false;
};

void writeChunk(std::ostream& out, const Chunk& chunk) {
    for (const auto& output : chunk.outputs) {
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
        out.put('\n');
    }
}

// Hands the lines of one chunk out to the threads that compute them.
class ChunkWork {
public:
    ChunkWork(Chunk& chunk, const Session& session) : chunk_(chunk), session_(session) {}

    // `zone` belongs to the calling thread: calendar objects are not shared between threads.
    void run(const TimeZone& zone) {
        std::optional<json::Writer> w;
        w.emplace(false);
        for (std::size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < chunk_.lines.size();
             i = next_.fetch_add(1, std::memory_order_relaxed)) {
            std::string_view line = chunk_.line(i);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            try {
                processLine(line, session_, zone, *w);
                chunk_.outputs[i] = w->take();
            } catch (const std::exception& error) {
                w.emplace(false);
                chunk_.outputs[i] = errorLine(std::string("Unexpected error: ") + error.what());
            }
        }
    }

private:
    Chunk& chunk_;
    const Session& session_;
    std::atomic<std::size_t> next_{0};
};

int runBatch(const Arguments& args, std::istream& in, std::ostream& out) {
    if (args.value("pdf")) throw usageError("--pdf cannot be used with --jsonl.");
    const Instant now = nowFrom(args);
    const Instant asOf = instantOption(args, "as-of").value_or(now);

    std::ifstream file;
    std::istream* input = &in;
    const auto& positionals = args.positionals();
    if (!positionals.empty() && positionals.front() != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(positionals.front(), ec)) {
            throw ExitError(2, "Cannot read " + positionals.front() + ": " + std::strerror(EISDIR));
        }
        file.open(positionals.front(), std::ios::binary);
        if (!file) throw ExitError(2, "Cannot read " + positionals.front() + ": " + std::strerror(errno));
        input = &file;
    }

    const Session session{loadDataPack(args), now, asOf};
    const unsigned workers = workerCount();
    // One local calendar per thread, made once for the whole batch (making one is costly).
    std::vector<TimeZone> zones;
    zones.reserve(workers);
    for (unsigned t = 0; t < workers; ++t) zones.push_back(TimeZone::local());
    const std::size_t chunkSize = linesPerWorker * workers;
    LineReader reader(*input);
    Chunk current;
    Chunk following;
    Chunk written;
    reader.fill(current, chunkSize);
    while (!current.lines.empty()) {
        ChunkWork work(current, session);
        std::vector<std::jthread> helpers;
        if (current.lines.size() > linesPerWorker / 4) {
            try {
                for (unsigned t = 1; t < workers; ++t) {
                    helpers.emplace_back([&work, &zone = zones[t]] { work.run(zone); });
                }
            } catch (const std::system_error&) {
                // Fewer threads than cores: the ones started and this one share the lines.
            }
        }
        writeChunk(out, written);
        if (current.full) {
            reader.fill(following, chunkSize);
        } else {
            following.lines.clear();
            following.outputs.clear();
        }
        work.run(zones[0]);
        helpers.clear();  // joins
        std::swap(written, current);
        std::swap(current, following);
    }
    writeChunk(out, written);
    if (reader.failed()) throw ExitError(2, "Cannot read the survivors: the input failed part way.");
    return 0;
}

}  // namespace

int runIntestacy(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    const Arguments parsed = Arguments::parse(
        args, {{"jsonl", false}, {"now", true}, {"as-of", true}, {"bundle", true}, {"pdf", true}, {"json", false}}, 1);
    if (parsed.flag("jsonl")) return runBatch(parsed, in, out);
    return runSingle(parsed, in, out, err);
}

}  // namespace corvane::cli

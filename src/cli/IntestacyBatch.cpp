#include "cli/IntestacyBatch.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "cli/CommandInputs.hpp"
#include "cli/IntestacySession.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SurvivorsValidator.hpp"

namespace corvane::cli {

void processBatchLine(std::string_view line, const BatchSession& session, const TimeZone& zone, json::Writer& w) {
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

namespace {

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
    ChunkWork(Chunk& chunk, const BatchSession& session) : chunk_(chunk), session_(session) {}

    // `zone` belongs to the calling thread: calendar objects are not shared between threads.
    void run(const TimeZone& zone) {
        std::optional<json::Writer> w;
        w.emplace(false);
        for (std::size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < chunk_.lines.size();
             i = next_.fetch_add(1, std::memory_order_relaxed)) {
            std::string_view line = chunk_.line(i);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            try {
                processBatchLine(line, session_, zone, *w);
                chunk_.outputs[i] = w->take();
            } catch (const std::exception& error) {
                w.emplace(false);
                chunk_.outputs[i] = errorLine(std::string("Unexpected error: ") + error.what());
            }
        }
    }

private:
    Chunk& chunk_;
    const BatchSession& session_;
    std::atomic<std::size_t> next_{0};
};

}  // namespace

int runIntestacyBatch(const Arguments& args, std::istream& in, std::ostream& out) {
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

    const BatchSession session{loadDataPack(args), now, asOf};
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

}  // namespace corvane::cli

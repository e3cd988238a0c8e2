// One line of an `intestacy --jsonl` batch: whatever the line holds, the output is exactly one
// line of valid JSON (a result, the validation errors or an error message).

#include <string>

#include "FuzzSupport.hpp"
#include "cli/IntestacyBatch.hpp"
#include "domain/json/Json.hpp"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const cli::BatchSession session{fuzz::shippedDataPack(), fuzz::fixedNow(), fuzz::fixedNow()};
    std::string_view line = fuzz::text(data, size);
    // The batch reader splits at line breaks: a line never holds one.
    if (line.find('\n') != std::string_view::npos) return 0;
    json::Writer w(false);
    cli::processBatchLine(line, session, TimeZone::sydney(), w);
    const std::string out = w.take();
    fuzz::require(out.find('\n') == std::string::npos, "one output line");
    try {
        const json::Document document = json::Document::parse(out);
        fuzz::require(document.root().kind == json::Kind::object, "an object per line");
    } catch (const json::DecodingError&) {
        fuzz::fail("the output line is valid JSON");
    }
    return 0;
}

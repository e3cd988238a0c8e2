#pragma once

// Matter files: a survivors document on disk, as `corvane intestacy` reads it and the app opens
// and saves it. One place reads and writes them, so that both programs say the same thing about a
// file and write it the same way.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "domain/Instant.hpp"
#include "domain/SurvivorsDocument.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

// A survivors document nests three JSON levels per generation of a predeceased line; this allows
// some sixty generations and keeps the recursive readers and rules far from the stack's limit on
// hostile input.
inline constexpr json::ParseLimits survivorsLimits{200};

// Why a survivors document could not be read. what() is the whole message as corvane prints it:
// "Cannot read PATH: reason" or "Cannot decode the survivors: <path in the document>: <fault>".
class SurvivorsFileError : public std::runtime_error {
public:
    enum class Kind {
        unreadable,   // the file could not be read (missing, a folder, no permission)
        undecodable,  // the text is not a survivors document
    };
    SurvivorsFileError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The extension of a matter file, without the dot.
inline constexpr std::string_view matterFileExtension = "corvane";

// Decodes the text of a survivors document; throws SurvivorsFileError (undecodable).
SurvivorsDocument decodeSurvivorsDocument(std::string_view text);

// Reads and decodes the file at `path`; throws SurvivorsFileError. `path` is named in the message
// as it is given.
SurvivorsDocument readSurvivorsFile(const std::filesystem::path& path);

// The checks' messages for the document's survivors as of `now`, in the checks' order; empty
// when the survivors make sense.
std::vector<std::string> survivorsCheckMessages(const SurvivorsDocument& document, Instant now);

// The document as a matter file holds it: indented JSON ending in a line break.
std::string encodeSurvivorsDocument(const SurvivorsDocument& document);

// Writes the document to `path` atomically (writeFileAtomically: a link is followed, the file's
// permissions are kept, a failure leaves the old file as it was). Throws std::system_error
// ("Cannot write PATH: reason").
void writeSurvivorsFile(const std::filesystem::path& path, const SurvivorsDocument& document);

}  // namespace corvane

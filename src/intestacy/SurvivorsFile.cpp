/*
 * Connects matter files on disk to SurvivorsDocument. Reading turns file failures and decoding
 * failures into the two kinds of SurvivorsFileError. Writing encodes indented JSON and replaces
 * the file atomically, and the check messages come from SurvivorsValidator.
 */
#include "intestacy/SurvivorsFile.hpp"

#include <system_error>

#include "data/FileIO.hpp"
#include "intestacy/SurvivorsValidator.hpp"
#include "intestacy/ValidationError.hpp"

namespace corvane {

SurvivorsDocument decodeSurvivorsDocument(std::string_view text) {
    try {
        // The parse limits cap the nesting depth. Only json::DecodingError is converted; any other
        // exception passes through unchanged.
        return json::decode<SurvivorsDocument>(text, json::DateRule::iso8601, survivorsLimits);
    } catch (const json::DecodingError& error) {
        throw SurvivorsFileError(SurvivorsFileError::Kind::undecodable,
                                 std::string("Cannot decode the survivors: ") + error.what());
    }
}

SurvivorsDocument readSurvivorsFile(const std::filesystem::path& path) {
    std::string text;
    try {
        text = readWholeFile(path);
    } catch (const std::system_error& error) {
        throw SurvivorsFileError(SurvivorsFileError::Kind::unreadable,
                                 "Cannot read " + path.string() + ": " + error.code().message());
    }
    // Decoding sits outside the read's try, so its failures keep the undecodable kind.
    return decodeSurvivorsDocument(text);
}

std::vector<std::string> survivorsCheckMessages(const SurvivorsDocument& document, Instant now) {
    std::vector<std::string> messages;
    // Messages keep the validator's order, one per error.
    for (const auto& error : SurvivorsValidator{}.validate(document.survivors, now)) {
        messages.emplace_back(message(error));
    }
    return messages;
}

std::string encodeSurvivorsDocument(const SurvivorsDocument& document) {
    // The trailing line break makes the output match the matter-file form read back by
    // decodeSurvivorsDocument.
    return json::encode(document, true) + "\n";
}

void writeSurvivorsFile(const std::filesystem::path& path, const SurvivorsDocument& document) {
    writeFileAtomically(path, encodeSurvivorsDocument(document));
}

}  // namespace corvane

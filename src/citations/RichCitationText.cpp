/*
 * Splits citation text into tokens. Citation segments pass through whole with their citation; the
 * text between them is cut into words, each keeping a trailing space, plus newline tokens.
 */
#include "citations/RichCitationText.hpp"

#include "citations/StatuteCitations.hpp"

namespace corvane {

namespace {

void appendWords(std::vector<RichCitationToken>& tokens, std::string_view text) {
    std::string word;
    const auto closeWord = [&] {
        if (!word.empty()) tokens.push_back({RichCitationToken::Kind::word, std::move(word), nullptr});
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The carriage return is dropped only before a line feed; a lone "\r" stays inside the
        // word.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // "\r\n" is one line break
        if (c == '\n') {
            closeWord();
            tokens.push_back({RichCitationToken::Kind::newline, "\n", nullptr});
        } else if (c == ' ') {
            // The space ends the word it follows, so "a  b" gives "a ", " " and "b", and joining
            // the tokens restores the spacing.
            word += c;
            closeWord();
        } else {
            word += c;
        }
    }
    closeWord();
}

}  // namespace

std::vector<RichCitationToken> richCitationTokens(std::string_view text) {
    std::vector<RichCitationToken> tokens;
    for (const auto& segment : StatuteCitations::segments(text)) {
        if (segment.kind == CitationSegment::Kind::citation) {
            tokens.push_back({RichCitationToken::Kind::citation, segment.text, segment.citation});
        } else {
            appendWords(tokens, segment.text);
        }
    }
    return tokens;
}

}  // namespace corvane

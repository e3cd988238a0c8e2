#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "citations/StatuteCitation.hpp"

namespace corvane {

// One piece of a longer text that mixes words and section labels, in reading order, ready to be
// flowed line by line (see FlowLayout.hpp).
struct RichCitationToken {
    enum class Kind {
        citation,  // a catalogue label, shown as a badge; `citation` points at its entry
        word,      // plain text up to and including one trailing space (no newline)
        newline,   // a line break; `text` is "\n"
    };

    Kind kind = Kind::word;
    std::string text;  // citation: the label; word: the word and its trailing space; newline: "\n"
    const StatuteCitation* citation = nullptr;  // the catalogue entry of a citation token, else null

    friend bool operator==(const RichCitationToken&, const RichCitationToken&) = default;
};

// How rich citation text is flowed: no gap between tokens (words carry their own spaces) and
// 2 points between lines.
inline constexpr double richCitationTextHorizontalSpacing = 0;
inline constexpr double richCitationTextLineSpacing = 2;

// Splits `text` into tokens: each catalogue label becomes a citation token; the rest (the text
// between labels, and labels the catalogue lacks with the text after them) becomes words. A word
// ends after a space, which it keeps; a newline ("\n", or "\r\n") ends the word before it and is a
// token of its own. Empty words are never produced.
std::vector<RichCitationToken> richCitationTokens(std::string_view text);

}  // namespace corvane

/*
 * Formats plain-text output: displayWidth counts UTF-8 code points, lineItem uses it to
 * right-align a value, wrapText uses it to break words at a column, and printWarnings wraps each
 * warning and prints it.
 */
#include "cli/TextLayout.hpp"

namespace corvane::cli {

void printLine(std::ostream& out, std::string_view text) {
    out << text << '\n';
}

std::size_t displayWidth(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        // Bytes of the form 10xxxxxx continue a character, so only lead bytes count: the two-byte
        // "é" counts as 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::string lineItem(std::string_view label, std::string_view value, std::size_t width) {
    const std::size_t used = displayWidth(label) + displayWidth(value);
    // Label 10 and value 5 wide at width 64 give a gap of 49, ending at column 64; once they fill
    // width - 1 columns, one space is used.
    const std::size_t gap = used + 1 < width ? width - used : 1;
    std::string out(label);
    out.append(gap, ' ');
    out += value;
    return out;
}

std::string wrapText(std::string_view text, std::size_t width, std::string_view indent) {
    std::string out;
    std::string line(indent);
    std::size_t lineWidth = displayWidth(indent);
    const std::size_t indentWidth = lineWidth;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(pos, end - pos);
        const std::size_t wordWidth = displayWidth(word);
        // A break happens only after the line holds a word, so a word wider than `width` sits
        // alone on its line, unsplit.
        if (lineWidth > indentWidth && lineWidth + 1 + wordWidth > width) {
            out += line;
            out += '\n';
            line.assign(indent);
            lineWidth = indentWidth;
        }
        if (lineWidth > indentWidth) {
            line += ' ';
            ++lineWidth;
        }
        line += word;
        lineWidth += wordWidth;
        pos = end;
    }
    // Text with no words gives an empty string rather than the indent; the last line has no
    // trailing break.
    if (lineWidth > indentWidth) out += line;
    return out;
}

void printWarnings(std::ostream& err, const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) printLine(err, wrapText("Warning: " + warning));
}

}  // namespace corvane::cli

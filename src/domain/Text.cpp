/*
 * Text helpers over UTF-8 byte strings. trimWhitespace strips white space from both ends, using
 * whitespaceLength to recognise single-byte ASCII and multi-byte sequences from a fixed table.
 * escapeControlCharacters copies text byte by byte and replaces each control character that
 * isControlAt finds with a six-character escape.
 */
#include "domain/Text.hpp"

namespace corvane {

namespace {

// The length of the white space or line break starting at `pos`, or 0.
std::size_t whitespaceLength(std::string_view s, std::size_t pos) {
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    static constexpr std::string_view wide[] = {
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
        "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
        "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    for (std::string_view w : wide) {
        if (s.substr(pos, w.size()) == w) return w.size();
    }
    return 0;
}

}  // namespace

std::string_view trimWhitespace(std::string_view s) {
    while (!s.empty()) {
        const std::size_t n = whitespaceLength(s, 0);
        if (n == 0) break;
        s.remove_prefix(n);
    }
    while (!s.empty()) {
        std::size_t removed = 0;
        // The tail is probed 1, 2 and 3 bytes back and counts only when a sequence ends exactly at
        // the end; for a two-byte table entry there, the 1-byte probe finds nothing and the 2-byte
        // probe strips it.
        for (std::size_t len = 1; len <= 3 && len <= s.size(); ++len) {
            if (whitespaceLength(s, s.size() - len) == len) {
                removed = len;
                break;
            }
        }
        if (removed == 0) break;
        s.remove_suffix(removed);
    }
    return s;
}

namespace {

bool isControlAt(std::string_view s, std::size_t pos, std::size_t& length, unsigned& codePoint) {
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c < 0x20 || c == 0x7F) {
        length = 1;
        codePoint = c;
        return true;
    }
    if (c == 0xC2 && pos + 1 < s.size()) {
        const auto next = static_cast<unsigned char>(s[pos + 1]);
        if (next >= 0x80 && next <= 0x9F) {
            length = 2;
            // In UTF-8, U+0080 to U+009F are written as 0xC2 followed by that same value, so the
            // second byte is the code point.
            codePoint = next;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string escapeControlCharacters(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 0;
        unsigned codePoint = 0;
        if (!isControlAt(text, pos, length, codePoint)) {
            out += text[pos++];
            continue;
        }
        out += "\\u00";
        out += hex[codePoint >> 4];
        out += hex[codePoint & 0xF];
        pos += length;
    }
    return out;
}

}  // namespace corvane

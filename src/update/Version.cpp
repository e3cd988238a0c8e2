/*
 * Parses dotted release numbers, formats them back as three parts, and gives the build's version
 * from the CORVANE_VERSION macro, parsed once on first use.
 */
#include "update/Version.hpp"

#include <stdexcept>

#ifndef CORVANE_VERSION
#error "CORVANE_VERSION must be defined by the build"
#endif

namespace corvane {

namespace {

std::optional<std::uint32_t> parsePart(std::string_view part) {
    // At most nine digits keep the value below 10^9, so the accumulation below cannot overflow 32
    // bits.
    if (part.empty() || part.size() > 9) return std::nullopt;
    if (part.size() > 1 && part[0] == '0') return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

}  // namespace

std::optional<Version> Version::parse(std::string_view text) {
    std::uint32_t parts[3] = {0, 0, 0};
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        if (count == 3) return std::nullopt;
        const std::size_t dot = text.find('.', start);
        // Empty parts, as in "1..2", "1.2." or "", reach parsePart empty and are rejected there.
        const auto part = parsePart(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (!part) return std::nullopt;
        parts[count++] = *part;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // A lone part such as "7" is refused. With two parts, as in "1.2", patch keeps its initial 0.
    if (count < 2) return std::nullopt;
    return Version{parts[0], parts[1], parts[2]};
}

std::string Version::text() const {
    return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
}

std::string_view applicationVersionText() {
    return CORVANE_VERSION;
}

Version applicationVersion() {
    // Built once, on the first call. If parsing throws, the static stays uninitialised and the
    // next call tries again.
    static const Version version = [] {
        const auto parsed = Version::parse(CORVANE_VERSION);
        if (!parsed) throw std::logic_error("The build's version is not a release number: " CORVANE_VERSION);
        return *parsed;
    }();
    return version;
}

}  // namespace corvane

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/Hashing.hpp"

namespace corvane {

// A release number "major.minor.patch", compared numerically part by part ("1.10.0" is newer
// than "1.9.0").
struct Version {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t patch = 0;

    // "X.Y.Z", or "X.Y" meaning "X.Y.0". Each part is 1 to 9 ASCII digits without a leading zero
    // (except "0" itself). Anything else gives no value: no sign, no "v" prefix, no white space,
    // no fourth part, no pre-release or build suffix ("1.2.0-beta").
    static std::optional<Version> parse(std::string_view text);

    // "X.Y.Z".
    std::string text() const;

    friend auto operator<=>(const Version&, const Version&) = default;
    friend void hashAppend(Hasher& h, const Version& v) {
        h.mix(v.major);
        h.mix(v.minor);
        h.mix(v.patch);
    }
};

// This build's version, the project version of the build files ("0.1.0"), for the update check
// and the About text.
std::string_view applicationVersionText();
Version applicationVersion();

}  // namespace corvane

CORVANE_STD_HASH(corvane::Version);

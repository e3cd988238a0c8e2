#pragma once

// What the harnesses share: the input as text, a failed property as a crash, and the reference
// data of the shipped bundle, loaded once.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/DataBundle.hpp"
#include "domain/Instant.hpp"
#include "intestacy/IntestacyDataPack.hpp"

namespace corvane::fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken property: reported like any crash, so the input is kept.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

inline void require(bool condition, const char* what) {
    if (!condition) fail(what);
}

inline const DataBundle& shippedBundle() {
    static const DataBundle bundle(CORVANE_FUZZ_BUNDLE_DIR);
    return bundle;
}

inline const IntestacyDataPack& shippedDataPack() {
    static const IntestacyDataPack pack = IntestacyDataPack::bundled(shippedBundle());
    return pack;
}

// A fixed clock, so that every run of an input takes the same path.
inline Instant fixedNow() {
    return instantFromUTCDate(2025, 6, 30);
}

}  // namespace corvane::fuzz

/*
 * Builds member-wise hashes. Each hashAppend overload feeds one value into a Hasher's 64-bit state
 * through mix, and optionals, vectors and variants add a tag, length or index first. hashOf runs
 * one value through a fresh Hasher for std::hash. Because mix depends on the prior state, the
 * order of hashAll's arguments changes the result.
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "domain/Decimal.hpp"
#include "domain/Instant.hpp"

namespace corvane {

// Member-wise hashing for value types. A type opts in with a free function found by ADL:
//     friend void hashAppend(Hasher& h, const Person& p) { hashAll(h, p.id, p.displayName, p.notes); }
// and `CORVANE_STD_HASH(corvane::Person)` at global scope when it is used as a key.
class Hasher {
public:
    // Combines v with the shifted state, then multiplies, so the same values mixed in another
    // order give another state.
    void mix(std::uint64_t v) {
        state_ ^= v + 0x9E3779B97F4A7C15ULL + (state_ << 6) + (state_ >> 2);
        state_ *= 0xff51afd7ed558ccdULL;
    }
    // Folds the high bits into the low ones before the value is handed out.
    std::size_t value() const { return static_cast<std::size_t>(state_ ^ (state_ >> 33)); }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

inline void hashAppend(Hasher& h, bool v) {
    h.mix(v ? 1 : 2);
}
inline void hashAppend(Hasher& h, int v) {
    // The value is sign-extended to 64 bits, so an int and a long long holding -1 mix the same.
    h.mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
}
inline void hashAppend(Hasher& h, long v) {
    h.mix(static_cast<std::uint64_t>(v));
}
inline void hashAppend(Hasher& h, long long v) {
    h.mix(static_cast<std::uint64_t>(v));
}
inline void hashAppend(Hasher& h, std::string_view v) {
    // std::hash of text is only required to agree within one run of a program, so hashes of any
    // record holding text share that limit.
    h.mix(std::hash<std::string_view>{}(v));
}
inline void hashAppend(Hasher& h, const std::string& v) {
    hashAppend(h, std::string_view(v));
}
inline void hashAppend(Hasher& h, const Decimal& v) {
    h.mix(v.hash());
}
inline void hashAppend(Hasher& h, Instant v) {
    h.mix(static_cast<std::uint64_t>(v.time_since_epoch().count()));
}

template <class T>
void hashAppend(Hasher& h, const std::optional<T>& v) {
    if (v) {
        h.mix(1);
        hashAppend(h, *v);
    } else {
        h.mix(0);
    }
}

template <class T>
void hashAppend(Hasher& h, const std::vector<T>& v) {
    // The length goes in first, so moving an item from one vector into the next field's vector
    // changes the hash.
    h.mix(v.size());
    for (const auto& item : v) hashAppend(h, item);
}

template <class... T>
void hashAppend(Hasher& h, const std::variant<T...>& v) {
    // The index goes in first, so alternatives with equal contents still hash apart.
    h.mix(v.index());
    std::visit([&h](const auto& alternative) { hashAppend(h, alternative); }, v);
}

template <class... Ts>
void hashAll(Hasher& h, const Ts&... values) {
    (hashAppend(h, values), ...);
}

template <class T>
std::size_t hashOf(const T& value) {
    Hasher h;
    hashAppend(h, value);
    return h.value();
}

}  // namespace corvane

#define CORVANE_STD_HASH(Type)                                                                \
    template <>                                                                               \
    struct std::hash<Type> {                                                                  \
        std::size_t operator()(const Type& v) const noexcept { return ::corvane::hashOf(v); } \
    }

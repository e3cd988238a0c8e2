#include "domain/PersonID.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

#include "domain/json/Json.hpp"

namespace corvane {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isHyphenPosition(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

// Fills the buffer from the kernel's random source; std::random_device where getrandom is not
// available (it reads the same source through another door).
void fillRandom(std::uint8_t* out, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = ::getrandom(out + filled, size - filled, 0);
        if (n > 0) {
            filled += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    if (filled == size) return;
    std::random_device device;
    while (filled < size) {
        const unsigned int word = device();
        for (std::size_t i = 0; i < sizeof word && filled < size; ++i) {
            out[filled++] = static_cast<std::uint8_t>(word >> (8 * i));
        }
    }
}

}  // namespace

std::optional<UUID> UUID::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    UUID out;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = hexValue(text[i]);
        const int low = i + 1 < text.size() && !isHyphenPosition(i + 1) ? hexValue(text[i + 1]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        out.bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return out;
}

UUID UUID::random() {
    UUID out;
    fillRandom(out.bytes.data(), out.bytes.size());
    out.bytes[6] = static_cast<std::uint8_t>((out.bytes[6] & 0x0F) | 0x40);  // version 4
    out.bytes[8] = static_cast<std::uint8_t>((out.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return out;
}

std::string UUID::toString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
    }
    return out;
}

void hashAppend(Hasher& h, const UUID& v) {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::memcpy(&high, v.bytes.data(), 8);
    std::memcpy(&low, v.bytes.data() + 8, 8);
    h.mix(high);
    h.mix(low);
}

std::optional<PersonID> PersonID::fromString(std::string_view text) {
    auto uuid = UUID::parse(text);
    if (!uuid) return std::nullopt;
    return PersonID{*uuid};
}

PersonID JsonCoding<PersonID>::decode(const json::Node& node) {
    return node.object().withField("raw", [](const json::Node& raw) {
        auto uuid = UUID::parse(raw.string());
        if (!uuid) raw.fail("Attempted to decode UUID from invalid UUID string.");
        return PersonID{*uuid};
    });
}

void JsonCoding<PersonID>::encode(json::Writer& w, const PersonID& value) {
    w.beginObject();
    w.key("raw");
    w.string(value.raw.toString());
    w.endObject();
}

}  // namespace corvane

/*
 * Parses, generates and prints 128-bit identifiers, and gives PersonID its JSON form. The text
 * form is the 36-character 8-4-4-4-12 layout. parse and write walk the 16 bytes in the same order,
 * so write's output parses back to equal bytes. random fills the bytes from the kernel, then
 * stamps the version and variant bits.
 */
#include "domain/PersonID.hpp"

#include <sys/random.h>

#include <array>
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

// Fills the buffer from the kernel's random source; std::random_device where getrandom is not
// available (it reads the same source through another door).
void fillRandom(std::uint8_t* out, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        // getrandom may return fewer bytes than asked, so the loop resumes at `filled`. An
        // interrupted call is retried, and any other failure or a zero return hands the rest to
        // random_device.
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
            // Each word gives up its bytes low byte first, and the last word is cut short once the
            // buffer is full. Bytes that getrandom already wrote are kept.
            out[filled++] = static_cast<std::uint8_t>(word >> (8 * i));
        }
    }
}

}  // namespace

std::optional<UUID> UUID::parse(std::string_view text) {
    // 8-4-4-4-12 hexadecimal digits; the offsets of each byte's two digits.
    static constexpr std::array<std::uint8_t, 16> offsets{0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        return std::nullopt;
    }
    UUID out;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const int high = hexValue(text[offsets[i]]);
        const int low = hexValue(text[offsets[i] + 1u]);
        // hexValue's -1 has the sign bit set, so the OR is negative when either digit is bad. 'A'
        // and 'f' give 10*16+15 = 175.
        if ((high | low) < 0) return std::nullopt;
        out.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return out;
}

UUID UUID::random() {
    UUID out;
    fillRandom(out.bytes.data(), out.bytes.size());
    // Byte 6 keeps its low nibble and gets 4 above it, so 0xD3 becomes 0x43. Byte 8 keeps its low
    // six bits and gets binary 10 above them, so 0xFF becomes 0xBF.
    out.bytes[6] = static_cast<std::uint8_t>((out.bytes[6] & 0x0F) | 0x40);  // version 4
    out.bytes[8] = static_cast<std::uint8_t>((out.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return out;
}

void UUID::write(std::array<char, 36>& out) const {
    static constexpr char digits[] = "0123456789abcdef";
    std::size_t pos = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 land at positions 8, 13, 18 and 23. 32 digits plus 4
        // hyphens fill all 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) out[pos++] = '-';
        out[pos++] = digits[bytes[i] >> 4];
        out[pos++] = digits[bytes[i] & 0x0F];
    }
}

std::string UUID::toString() const {
    std::array<char, 36> text;
    write(text);
    return std::string(text.data(), text.size());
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
        // fromString returns no value on bad text, but here bad text is reported through the
        // node's fail with a message.
        if (!uuid) raw.fail("Attempted to decode UUID from invalid UUID string.");
        return PersonID{*uuid};
    });
}

void JsonCoding<PersonID>::encode(json::Writer& w, const PersonID& value) {
    w.beginObject();
    w.key("raw");
    std::array<char, 36> text;
    value.raw.write(text);
    w.string(std::string_view(text.data(), text.size()));
    w.endObject();
}

}  // namespace corvane

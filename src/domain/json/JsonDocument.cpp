#include "domain/json/JsonDocument.hpp"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "domain/json/JsonDecoding.hpp"

namespace corvane::json {

namespace {

// What the byte scan before parsing found wrong, if anything.
struct TextFault {
    enum class Kind { none, invalidUTF8, controlCharacter } kind = Kind::none;
    std::size_t offset = 0;
    unsigned char byte = 0;
};

// Checks that the text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) and holds no raw control character other than the tab and line breaks JSON allows
// between tokens: a control character is never valid in JSON text unescaped (the parser's SSE2
// string scan would let 0x1A to 0x1F through). Runs of plain ASCII, the common case, are
// skipped eight bytes at a time.
TextFault checkText(std::string_view text) {
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* p = begin;
    const auto* end = p + text.size();
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    constexpr std::uint64_t spaces = 0x2020202020202020ULL;
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            // No byte at or above 0x80, and none below 0x20.
            if ((word & highBits) == 0 && ((word - spaces) & ~word & highBits) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                return {TextFault::Kind::controlCharacter, static_cast<std::size_t>(p - begin), c};
            }
            ++p;
            continue;
        }
        const TextFault invalid{TextFault::Kind::invalidUTF8, static_cast<std::size_t>(p - begin), c};
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            codePoint = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            codePoint = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            codePoint = c & 0x07u;
        } else {
            return invalid;
        }
        if (static_cast<std::size_t>(end - p) < length) return invalid;
        for (std::size_t i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) return invalid;
            codePoint = (codePoint << 6) | (p[i] & 0x3Fu);
        }
        if ((length == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) ||
            (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF))) {
            return invalid;
        }
        p += length;
    }
    return {};
}

// Builds the node tree from the reader's events. Children wait on stacks until their container
// closes, then move into one contiguous block of the arena.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    TreeBuilder(std::pmr::monotonic_buffer_resource& arena, std::uint32_t maxDepth, std::vector<Value>& values,
                std::vector<std::string_view>& keys)
        : arena_(arena), maxDepth_(maxDepth), values_(values), keys_(keys) {
        values_.clear();
        keys_.clear();
    }

    bool Null() { return push(Value{}); }
    bool Bool(bool b) {
        Value v;
        v.kind = Kind::boolean;
        v.boolean = b;
        return push(v);
    }
    bool RawNumber(const char* str, rapidjson::SizeType length, bool) {
        Value v;
        v.kind = Kind::number;
        v.text = str;
        v.size = length;
        return push(v);
    }
    bool String(const char* str, rapidjson::SizeType length, bool) {
        if (holdsSurrogate(str, length)) return false;
        Value v;
        v.kind = Kind::string;
        v.text = str;
        v.size = length;
        return push(v);
    }
    bool StartObject() { return enter(false); }
    bool Key(const char* str, rapidjson::SizeType length, bool) {
        if (holdsSurrogate(str, length)) return false;
        keys_.emplace_back(str, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType count) {
        if (const auto duplicate = duplicateKey(count)) {
            duplicate_ = DuplicateKey{pathOfOpenContainers(), std::string(*duplicate)};
            return false;
        }
        frames_.pop_back();
        --depth_;
        auto* members =
            static_cast<Member*>(arena_.allocate(sizeof(Member) * (count == 0 ? 1 : count), alignof(Member)));
        const std::size_t firstValue = values_.size() - count;
        const std::size_t firstKey = keys_.size() - count;
        for (std::size_t i = 0; i < count; ++i) {
            new (&members[i]) Member{keys_[firstKey + i], values_[firstValue + i]};
        }
        values_.resize(firstValue);
        keys_.resize(firstKey);
        Value v;
        v.kind = Kind::object;
        v.size = count;
        v.members = members;
        return push(v);
    }
    bool StartArray() { return enter(true); }
    bool EndArray(rapidjson::SizeType count) {
        frames_.pop_back();
        --depth_;
        auto* items = static_cast<Value*>(arena_.allocate(sizeof(Value) * (count == 0 ? 1 : count), alignof(Value)));
        const std::size_t first = values_.size() - count;
        for (std::size_t i = 0; i < count; ++i) new (&items[i]) Value(values_[first + i]);
        values_.resize(first);
        Value v;
        v.kind = Kind::array;
        v.size = count;
        v.items = items;
        return push(v);
    }

    // An object that gives one key twice: the path of the object and the key.
    struct DuplicateKey {
        std::string objectPath;
        std::string key;
    };
    const std::optional<DuplicateKey>& duplicate() const { return duplicate_; }

    bool tooDeep() const { return tooDeep_; }
    // A "\u" escape named one half of a surrogate pair alone (the reader refuses a high half
    // without its low half, but writes a low half alone as it is): text that is not UTF-8.
    bool loneSurrogate() const { return loneSurrogate_; }
    const Value* finish() {
        auto* root = static_cast<Value*>(arena_.allocate(sizeof(Value), alignof(Value)));
        new (root) Value(values_.back());
        return root;
    }

private:
    // The text outside escapes is checked to be UTF-8 before parsing, so the only way a decoded
    // string can hold a surrogate (ED A0..BF in UTF-8) is an escape.
    bool holdsSurrogate(const char* str, std::size_t length) {
        const char* end = str + length;
        for (const char* p = str;
             (p = static_cast<const char*>(std::memchr(p, 0xED, static_cast<std::size_t>(end - p)))); ++p) {
            if (p + 1 < end && static_cast<unsigned char>(p[1]) >= 0xA0) {
                loneSurrogate_ = true;
                return true;
            }
        }
        return false;
    }
    bool push(const Value& v) {
        values_.push_back(v);
        return true;
    }
    bool enter(bool isArray) {
        if (++depth_ > maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        frames_.push_back({isArray, values_.size(), keys_.size()});
        return true;
    }

    // A key given twice among the last `count` keys (those of the object being closed).
    std::optional<std::string_view> duplicateKey(std::size_t count) const {
        const auto first = keys_.end() - static_cast<std::ptrdiff_t>(count);
        if (count <= 16) {
            for (auto i = first; i != keys_.end(); ++i) {
                for (auto j = first; j != i; ++j) {
                    if (*i == *j) return *i;
                }
            }
            return std::nullopt;
        }
        std::vector<std::string_view> sorted(first, keys_.end());
        std::sort(sorted.begin(), sorted.end());
        const auto same = std::adjacent_find(sorted.begin(), sorted.end());
        if (same == sorted.end()) return std::nullopt;
        return *same;
    }

    // Where the innermost open container stands ("issue[0].alive.status"; empty for the root),
    // read off the containers still open around it.
    std::string pathOfOpenContainers() const {
        std::string path;
        for (std::size_t f = 0; f + 1 < frames_.size(); ++f) {
            const Frame& outer = frames_[f];
            const Frame& inner = frames_[f + 1];
            if (outer.isArray) {
                path += '[' + std::to_string(inner.valuesStart - outer.valuesStart) + ']';
            } else {
                if (!path.empty()) path += '.';
                path += keys_[inner.keysStart - 1];
            }
        }
        return path;
    }

    struct Frame {
        bool isArray;
        std::size_t valuesStart;  // values_ and keys_ sizes when the container opened
        std::size_t keysStart;
    };

    std::pmr::monotonic_buffer_resource& arena_;
    std::uint32_t maxDepth_;
    std::uint32_t depth_ = 0;
    bool tooDeep_ = false;
    bool loneSurrogate_ = false;
    std::optional<DuplicateKey> duplicate_;
    std::vector<Frame> frames_;
    // Pending children, kept by the caller so that their memory serves many documents.
    std::vector<Value>& values_;
    std::vector<std::string_view>& keys_;
};

}  // namespace

Document::Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::parse(std::string_view text, ParseLimits limits) {
    // Some editors begin a UTF-8 file with a byte-order mark; it is not part of the JSON.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    switch (const TextFault fault = checkText(text); fault.kind) {
        case TextFault::Kind::none: break;
        case TextFault::Kind::invalidUTF8:
            throw DecodingError(DecodingError::Kind::dataCorrupted, "", "The given data was not valid UTF-8.");
        case TextFault::Kind::controlCharacter: {
            static constexpr char hex[] = "0123456789abcdef";
            throw DecodingError(DecodingError::Kind::dataCorrupted, "",
                                std::string("The given data was not valid JSON: the control character \\u00") +
                                    hex[fault.byte >> 4] + hex[fault.byte & 0xF] + " must be escaped (at offset " +
                                    std::to_string(fault.offset) + ").");
        }
    }
    Document doc;
    // The text (parsed in place) and the nodes share one block: the nodes of a document take
    // less room than its text for any realistic record, and the arena grows past that if not.
    doc.arena_ = std::make_unique<std::pmr::monotonic_buffer_resource>(text.size() * 3 + 512);
    // RapidJSON's SSE2 scanning reads whole aligned 16-byte blocks, up to 15 bytes past the
    // closing NUL: those bytes are part of the buffer, and zero.
    constexpr std::size_t simdPadding = 15;
    auto* buffer = static_cast<char*>(doc.arena_->allocate(text.size() + 1 + simdPadding, 16));
    std::memcpy(buffer, text.data(), text.size());
    std::memset(buffer + text.size(), 0, 1 + simdPadding);

    thread_local std::vector<Value> values;
    thread_local std::vector<std::string_view> keys;
    TreeBuilder builder(*doc.arena_, limits.maxDepth, values, keys);
    rapidjson::InsituStringStream stream(buffer);
    rapidjson::Reader reader;
    // The text is known to be UTF-8 (checked above, much faster than per string). The reader
    // recurses, but the builder refuses to open a level past the depth limit, so the recursion
    // is bounded by it.
    constexpr unsigned flags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<flags>(stream, builder);
    if (builder.tooDeep()) {
        throw DecodingError(
            DecodingError::Kind::dataCorrupted, "",
            "The given data nests arrays and objects more than " + std::to_string(limits.maxDepth) + " levels deep.");
    }
    if (const auto& duplicate = builder.duplicate()) {
        const std::string path =
            duplicate->objectPath.empty() ? duplicate->key : duplicate->objectPath + "." + duplicate->key;
        throw DecodingError(DecodingError::Kind::dataCorrupted, path,
                            "The key \"" + duplicate->key + "\" is given more than once in the same object.");
    }
    if (builder.loneSurrogate()) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "",
                            "The given data was not valid JSON: a \\u escape gives half of a surrogate pair alone (at "
                            "offset " +
                                std::to_string(result.Offset()) + ").");
    }
    if (result.IsError()) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "",
                            std::string("The given data was not valid JSON: ") +
                                rapidjson::GetParseError_En(result.Code()) + " (at offset " +
                                std::to_string(result.Offset()) + ").");
    }
    doc.root_ = builder.finish();
    if (values.capacity() > 65536) {
        values = {};  // do not hold on to the memory of an unusually large document
        keys = {};
    }
    return doc;
}

}  // namespace corvane::json

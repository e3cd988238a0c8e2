#include "domain/json/JsonDocument.hpp"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <cstring>
#include <vector>

#include "domain/json/JsonDecoding.hpp"

namespace corvane::json {

namespace {

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF). Runs of ASCII, the common case, are skipped eight bytes at a time.
bool isValidUTF8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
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
            return false;
        }
        if (static_cast<std::size_t>(end - p) < length) return false;
        for (std::size_t i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (p[i] & 0x3Fu);
        }
        if ((length == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) ||
            (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF))) {
            return false;
        }
        p += length;
    }
    return true;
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
        Value v;
        v.kind = Kind::string;
        v.text = str;
        v.size = length;
        return push(v);
    }
    bool StartObject() { return enter(); }
    bool Key(const char* str, rapidjson::SizeType length, bool) {
        keys_.emplace_back(str, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType count) {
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
    bool StartArray() { return enter(); }
    bool EndArray(rapidjson::SizeType count) {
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

    bool tooDeep() const { return tooDeep_; }
    const Value* finish() {
        auto* root = static_cast<Value*>(arena_.allocate(sizeof(Value), alignof(Value)));
        new (root) Value(values_.back());
        return root;
    }

private:
    bool push(const Value& v) {
        values_.push_back(v);
        return true;
    }
    bool enter() {
        if (++depth_ > maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        return true;
    }

    std::pmr::monotonic_buffer_resource& arena_;
    std::uint32_t maxDepth_;
    std::uint32_t depth_ = 0;
    bool tooDeep_ = false;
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
    if (!isValidUTF8(text)) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "", "The given data was not valid UTF-8.");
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

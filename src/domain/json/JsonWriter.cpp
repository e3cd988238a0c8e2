#include "domain/json/JsonWriter.hpp"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace corvane::json {

namespace {

// Appends `text` as a JSON string, quotes included. Every character below U+0020 is escaped, as
// are '"' and '\\' (the library's own SSE2 scan lets 0x1A to 0x1F through unescaped, so strings
// are escaped here and handed over whole).
void appendQuoted(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.clear();
    out.reserve(text.size() + 2);
    out += '"';
    std::size_t run = 0;  // start of the characters not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, run, i - run);
        run = i + 1;
        out += '\\';
        switch (c) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '\b': out += 'b'; break;
            case '\f': out += 'f'; break;
            case '\n': out += 'n'; break;
            case '\r': out += 'r'; break;
            case '\t': out += 't'; break;
            default:
                out += "u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
        }
    }
    out.append(text, run, text.size() - run);
    out += '"';
}

}  // namespace

struct Writer::Impl {
    explicit Impl(bool indented) : pretty(indented), compactWriter(buffer), prettyWriter(buffer) {
        prettyWriter.SetIndent(' ', 2);
    }
    bool pretty;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> compactWriter;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> prettyWriter;
    std::string quoted;  // scratch space for one escaped string

    void quotedString(std::string_view text) {
        appendQuoted(quoted, text);
        // A key goes through the same call: the writer tells keys from values by their position.
        apply([this](auto& w) { w.RawValue(quoted.data(), quoted.size(), rapidjson::kStringType); });
    }

    template <class F>
    void apply(F&& f) {
        if (pretty) {
            f(prettyWriter);
        } else {
            f(compactWriter);
        }
    }
};

Writer::Writer(bool pretty) : impl_(std::make_unique<Impl>(pretty)) {}
Writer::~Writer() = default;

void Writer::beginObject() {
    impl_->apply([](auto& w) { w.StartObject(); });
}
void Writer::endObject() {
    impl_->apply([](auto& w) { w.EndObject(); });
}
void Writer::beginArray() {
    impl_->apply([](auto& w) { w.StartArray(); });
}
void Writer::endArray() {
    impl_->apply([](auto& w) { w.EndArray(); });
}
void Writer::key(std::string_view key) {
    impl_->quotedString(key);
}
void Writer::string(std::string_view value) {
    impl_->quotedString(value);
}
void Writer::boolean(bool value) {
    impl_->apply([value](auto& w) { w.Bool(value); });
}
void Writer::integer(std::int64_t value) {
    impl_->apply([value](auto& w) { w.Int64(value); });
}
void Writer::rawNumber(std::string_view text) {
    impl_->apply([text](auto& w) { w.RawValue(text.data(), text.size(), rapidjson::kNumberType); });
}
void Writer::null() {
    impl_->apply([](auto& w) { w.Null(); });
}

std::string Writer::take() {
    std::string out(impl_->buffer.GetString(), impl_->buffer.GetSize());
    // Keep the buffer's memory for the next document.
    impl_->buffer.Clear();
    impl_->compactWriter.Reset(impl_->buffer);
    impl_->prettyWriter.Reset(impl_->buffer);
    return out;
}

}  // namespace corvane::json

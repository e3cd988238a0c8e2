#include "domain/json/JsonWriter.hpp"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace corvane::json {

struct Writer::Impl {
    explicit Impl(bool indented) : pretty(indented), compactWriter(buffer), prettyWriter(buffer) {
        prettyWriter.SetIndent(' ', 2);
    }
    bool pretty;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> compactWriter;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> prettyWriter;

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
    impl_->apply([key](auto& w) { w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size())); });
}
void Writer::string(std::string_view value) {
    impl_->apply([value](auto& w) { w.String(value.data(), static_cast<rapidjson::SizeType>(value.size())); });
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

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "domain/json/JsonFwd.hpp"

namespace corvane::json {

// Writes one JSON document, compact or indented by two spaces. Keys come out in the order they
// are written; exact decimals go out as their own text through `rawNumber`.
class Writer {
public:
    explicit Writer(bool pretty = false);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view key);
    void string(std::string_view value);
    void boolean(bool value);
    void integer(std::int64_t value);
    void rawNumber(std::string_view text);
    void null();

    template <class T>
    void value(const T& v) {
        JsonCoding<T>::encode(*this, v);
    }
    template <class T>
    void field(std::string_view k, const T& v) {
        key(k);
        value(v);
    }
    template <class T>
    void optionalField(std::string_view k, const std::optional<T>& v) {
        if (v) field(k, *v);
    }

    // The text written so far; the writer starts afresh.
    std::string take();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::json

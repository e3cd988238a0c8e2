#pragma once

// Reading and writing whole documents.

#include <string>
#include <string_view>

#include "domain/json/JsonCodings.hpp"
#include "domain/json/JsonDecoding.hpp"
#include "domain/json/JsonDocument.hpp"
#include "domain/json/JsonWriter.hpp"

namespace corvane::json {

// Parses `text` and decodes its root as T; throws DecodingError.
template <class T>
T decode(std::string_view text, DateRule dateRule = DateRule::iso8601, ParseLimits limits = {}) {
    const Document document = Document::parse(text, limits);
    return JsonCoding<T>::decode(Node(document.root(), nullptr, dateRule));
}

template <class T>
std::string encode(const T& value, bool pretty = false) {
    Writer writer(pretty);
    writer.value(value);
    return writer.take();
}

}  // namespace corvane::json

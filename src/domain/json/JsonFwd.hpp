#pragma once

namespace corvane {

// How a type is read from and written to JSON. Specialise with
//     static T decode(const json::Node&);
//     static void encode(json::Writer&, const T&);
template <class T>
struct JsonCoding;

namespace json {
class Node;
class Writer;
}  // namespace json

}  // namespace corvane

#pragma once

#include <functional>
#include <string>

namespace corvane::cli {

// --pdf FILE: renders the document and writes it atomically to `path` (a temporary file in the
// same folder, then a rename). Any failure leaves no file behind and fails with status 1 and a
// message naming the file.
void savePdf(const std::string& path, const std::function<std::string()>& render);

}  // namespace corvane::cli

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::testing {

// A word of a PDF's text layer as poppler extracts it, in page coordinates (origin at the
// bottom-left corner, y upward): the glyph box runs from bottom to top, x from xMin to xMax.
struct PdfWord {
    std::string text;
    double xMin = 0;
    double xMax = 0;
    double bottom = 0;
    double top = 0;
};

struct ToolOutput {
    int exitCode = -1;
    std::string out;
};

// Runs a program (no shell) and collects its standard output.
ToolOutput runTool(const std::string& program, const std::vector<std::string>& arguments);

// A PDF written to a file of its own under the test's temporary folder.
class PdfFile {
public:
    PdfFile(std::string_view name, std::string_view bytes);
    ~PdfFile();
    const std::filesystem::path& path() const { return path_; }

    // Every word of the text layer, in reading order (pdftotext -bbox).
    std::vector<PdfWord> words() const;
    // The plain text layer (pdftotext -layout).
    std::string text() const;
    // pdfinfo's report, and the font table of pdffonts.
    std::string info() const;
    std::string fonts() const;

private:
    std::filesystem::path path_;
};

// The first word equal to `text`.
std::optional<PdfWord> findWord(const std::vector<PdfWord>& words, std::string_view text);

}  // namespace corvane::testing

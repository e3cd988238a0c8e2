/*
 * Holds the helpers shared by the subcommands: the clock, instant and bundle options, line
 * printing, atomic PDF saving, and the plain-text layout of reports (counting display width,
 * right-aligning a value after a label, and wrapping words under an indent). Failures are raised
 * as ExitError with status 1 or 2, which the dispatcher turns into a message and an exit status.
 */
#include "cli/Common.hpp"

#include <chrono>
#include <system_error>

#include "data/FileIO.hpp"
#include "pdf/PdfPage.hpp"

namespace corvane::cli {

std::optional<Instant> instantOption(const Arguments& args, std::string_view name) {
    const auto text = args.value(name);
    // An absent option is not an error; only a present but unparsable value throws.
    if (!text) return std::nullopt;
    auto instant = parseISO8601(*text);
    if (!instant) {
        throw usageError("Invalid --" + std::string(name) + " value '" + *text +
                         "': expected an ISO 8601 date-time such as 2025-03-01T10:30:00+11:00, or a date such as "
                         "2025-03-01.");
    }
    return instant;
}

Instant nowFrom(const Arguments& args) {
    if (auto now = instantOption(args, "now")) return *now;
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

DataBundle bundleFrom(const Arguments& args) {
    if (const auto dir = args.value("bundle")) {
        std::error_code ec;
        if (!std::filesystem::is_directory(*dir, ec)) throw ExitError(1, "Data bundle folder not found: " + *dir);
        return DataBundle(*dir);
    }
    try {
        return DataBundle::main();
    } catch (const BundleNotFound& error) {
        throw ExitError(1, error.what());
    }
}

void printLine(std::ostream& out, std::string_view text) {
    out << text << '\n';
}

void savePdf(const std::string& path, const std::function<std::string()>& render) {
    // An empty path is refused before rendering, so no rendering work is done for a missing file
    // name.
    if (path.empty()) throw ExitError(1, "Couldn't save PDF: no file name given to --pdf");
    std::string bytes;
    try {
        // Rendering finishes before any file is touched, so a render failure leaves the
        // destination as it was.
        bytes = render();
    } catch (const PdfRenderError& error) {
        throw ExitError(1, "Couldn't save PDF to " + path + ": " + error.what());
    }
    try {
        writeFileAtomically(path, bytes);
    } catch (const std::system_error& error) {
        throw ExitError(1, "Couldn't save PDF: " + std::string(error.what()));
    }
}

}  // namespace corvane::cli

namespace corvane::cli {

std::size_t displayWidth(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "café" (5 bytes)
        // counts as 4.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::string lineItem(std::string_view label, std::string_view value, std::size_t width) {
    const std::size_t used = displayWidth(label) + displayWidth(value);
    // Example: label "Fee" (3), value "$10" (3), width 10 give used 6, gap 4, so "Fee    $10" ends
    // at column 10. When used + 1 >= width, the gap is a single space and the line runs past
    // width.
    const std::size_t gap = used + 1 < width ? width - used : 1;
    std::string out(label);
    out.append(gap, ' ');
    out += value;
    return out;
}

std::string wrapText(std::string_view text, std::size_t width, std::string_view indent) {
    std::string out;
    std::string line(indent);
    std::size_t lineWidth = displayWidth(indent);
    const std::size_t indentWidth = lineWidth;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(pos, end - pos);
        const std::size_t wordWidth = displayWidth(word);
        // A line breaks only once it holds a word, so a single word wider than width stays whole
        // on its own line.
        if (lineWidth > indentWidth && lineWidth + 1 + wordWidth > width) {
            out += line;
            out += '\n';
            line.assign(indent);
            lineWidth = indentWidth;
        }
        if (lineWidth > indentWidth) {
            line += ' ';
            ++lineWidth;
        }
        line += word;
        lineWidth += wordWidth;
        pos = end;
    }
    // No newline follows the last line. Text made only of spaces yields an empty string, not a
    // bare indent.
    if (lineWidth > indentWidth) out += line;
    return out;
}

}  // namespace corvane::cli

/*
 * Renders and saves a PDF, turning an empty path, a render error or a write error into status 1.
 */
#include "cli/PdfOutput.hpp"

#include <system_error>

#include "cli/Arguments.hpp"
#include "data/FileIO.hpp"
#include "pdf/PdfPage.hpp"

namespace corvane::cli {

void savePdf(const std::string& path, const std::function<std::string()>& render) {
    // Checked before rendering, so an empty --pdf value does no render work.
    if (path.empty()) throw ExitError(1, "Couldn't save PDF: no file name given to --pdf");
    std::string bytes;
    try {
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

/*
 * Turns a rendered PDF into text the tests can search by running the pdftotext, pdfinfo and
 * pdffonts tools on a temporary copy. runTool spawns a program directly, captures its standard
 * output through a pipe and reports its exit code. A PdfFile writes its bytes to a uniquely named
 * file when it is built, runs one tool per accessor call, and deletes the file when it is
 * destroyed. words() parses the -bbox XHTML into PdfWord values with a bottom-left origin and
 * decoded entities, and findWord returns the first exact match.
 */
#include "PdfTextLayer.hpp"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>

extern char** environ;

namespace corvane::testing {

namespace {

// Undoes the five XML entities that pdftotext -bbox writes in word text: "A &amp; B" becomes "A &
// B". An ampersand that starts no known entity is kept as it is.
std::string decodeEntities(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        static constexpr std::pair<std::string_view, char> entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool matched = false;
        for (const auto& [name, ch] : entities) {
            if (text.substr(i, name.size()) == name) {
                out += ch;
                // Minus one, because the loop's ++i then steps past the entity's last character.
                i += name.size() - 1;
                matched = true;
                break;
            }
        }
        if (!matched) out += '&';
    }
    return out;
}

// Reads the height of the first page element only; words() flips every word against this one
// height.
double pageHeightOf(const std::string& xhtml) {
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    std::smatch m;
    if (!std::regex_search(xhtml, m, page)) throw std::runtime_error("pdftotext -bbox: no page element");
    return std::stod(m[2]);
}

}  // namespace

ToolOutput runTool(const std::string& program, const std::vector<std::string>& arguments) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, the pipe's write end becomes stdout and both original descriptors are closed,
    // so stdout is the child's only hold on the pipe.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings in all, which outlive the spawn call; the list ends with the
    // null pointer that exec requires.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn takes program as a path and does not search PATH; the child inherits this
    // process's environment.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end at once, or the read loop below would never reach end of
    // file while a writer stayed open.
    close(pipeFds[1]);
    ToolOutput result;
    if (spawned != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot run " + program);
    }
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports -1, which callers treat as failure like any other
    // non-zero code.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

PdfFile::PdfFile(std::string_view name, std::string_view bytes) {
    // The process-wide atomic counter keeps file names unique when several PdfFile objects share a
    // name, as the tests create many called "quote".
    static std::atomic<int> counter{0};
    path_ =
        std::filesystem::path(::testing::TempDir()) / ("corvane-pdf-" + std::to_string(getpid()) + "-" +
                                                       std::to_string(counter++) + "-" + std::string(name) + ".pdf");
    std::ofstream out(path_, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a failed open or a short write throws instead of handing the
    // tools a truncated file.
    if (!out) throw std::runtime_error("cannot write " + path_.string());
}

PdfFile::~PdfFile() {
    // Removal errors are ignored so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

std::vector<PdfWord> PdfFile::words() const {
    const auto run = runTool(CORVANE_PDFTOTEXT, {"-bbox", path_.string(), "-"});
    if (run.exitCode != 0) throw std::runtime_error("pdftotext -bbox failed on " + path_.string());
    const double height = pageHeightOf(run.out);
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), word); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        // pdftotext measures y downward from the top of the page, so bottom = height - yMax and
        // top = height - yMin; on an 841.89-point page a word with yMin 56 has top 785.89.
        words.push_back(PdfWord{decodeEntities(m[5].str()), std::stod(m[1]), std::stod(m[3]), height - std::stod(m[4]),
                                height - std::stod(m[2])});
    }
    return words;
}

std::string PdfFile::text() const {
    // -layout keeps columns on one line, so a label and its amount stay together, and UTF-8 output
    // keeps characters such as the em dash intact.
    const auto run = runTool(CORVANE_PDFTOTEXT, {"-layout", "-enc", "UTF-8", path_.string(), "-"});
    if (run.exitCode != 0) throw std::runtime_error("pdftotext failed on " + path_.string());
    return run.out;
}

std::string PdfFile::info() const {
    const auto run = runTool(CORVANE_PDFINFO, {path_.string()});
    if (run.exitCode != 0) throw std::runtime_error("pdfinfo failed on " + path_.string());
    return run.out;
}

std::string PdfFile::fonts() const {
    const auto run = runTool(CORVANE_PDFFONTS, {path_.string()});
    if (run.exitCode != 0) throw std::runtime_error("pdffonts failed on " + path_.string());
    return run.out;
}

// A linear scan over single words, so a phrase that contains a space never matches.
std::optional<PdfWord> findWord(const std::vector<PdfWord>& words, std::string_view text) {
    for (const auto& w : words) {
        if (w.text == text) return w;
    }
    return std::nullopt;
}

}  // namespace corvane::testing

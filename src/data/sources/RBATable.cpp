/*
 * Reads one of the RBA's statistical tables from CSV text through libcsv. Rows before the "Series
 * ID" row are kept as the header, with the title and publication date taken from it, and every
 * later non-blank row must start with a date. series(id) then finds the column under that id and
 * collects its title, units and numeric observations. Messages name rows as a spreadsheet numbers
 * them and columns by spreadsheetColumn's letters.
 */
#include "data/sources/RBATable.hpp"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <memory>

namespace corvane {

namespace {

// The rows of a CSV text as libcsv reads them, numbered as a spreadsheet shows them: blank lines
// count as (empty) rows, and a CR LF pair ends one row.
struct Reader {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> current;
    bool rowHasFields = false;
    int lastTerminator = 0;

    static void onField(void* field, std::size_t length, void* self) {
        auto* r = static_cast<Reader*>(self);
        // A null field is stored as empty text, so every field takes a slot and columns stay
        // aligned.
        r->current.emplace_back(field ? static_cast<const char*>(field) : "", field ? length : 0);
        r->rowHasFields = true;
    }

    static void onRowEnd(int terminator, void* self) {
        auto* r = static_cast<Reader*>(self);
        // With every line break reported, the LF of a CR LF pair arrives as a row of its own.
        const bool secondHalfOfCRLF = !r->rowHasFields && terminator == '\n' && r->lastTerminator == '\r';
        if (!secondHalfOfCRLF) r->rows.push_back(std::move(r->current));
        r->current.clear();
        r->rowHasFields = false;
        r->lastTerminator = terminator;
    }
};

std::vector<std::vector<std::string>> readRows(std::string_view text, const std::string& name) {
    csv_parser parser{};
    // With every newline reported and strict parsing, including at the end, a stray quote or an
    // unclosed field refuses the text instead of being patched over.
    if (csv_init(&parser, CSV_STRICT | CSV_REPALL_NL | CSV_STRICT_FINI) != 0) {
        throw TableRefused(name + ": the CSV reader could not be started.");
    }
    // Frees the parser on every exit, including the throw just below.
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> guard(&parser, csv_free);
    Reader reader;
    const std::size_t done = csv_parse(&parser, text.data(), text.size(), &Reader::onField, &Reader::onRowEnd, &reader);
    if (done != text.size() || csv_fini(&parser, &Reader::onField, &Reader::onRowEnd, &reader) != 0) {
        throw TableRefused(name + ": not a readable CSV table (" + csv_strerror(csv_error(&parser)) + ", row " +
                           std::to_string(reader.rows.size() + 1) + ").");
    }
    return std::move(reader.rows);
}

std::string trimmed(std::string_view text) {
    // Bytes go through unsigned char before isspace, which is only defined for values an unsigned
    // char can hold.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

bool blank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return trimmed(c).empty(); });
}

// Only ASCII digits are accepted; an empty text, a sign or a space gives no value.
std::optional<unsigned> digits(std::string_view text) {
    if (text.empty()) return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

// DD/MM/YYYY or DD-Mon-YYYY (one-digit days and months accepted).
std::optional<Instant> parseTableDate(std::string_view text) {
    static constexpr std::array<std::string_view, 12> months = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                "jul", "aug", "sep", "oct", "nov", "dec"};
    // Any slash makes '/' the separator, otherwise '-' is used. "05/03/2024" and "5-Mar-2024" both
    // give day 5, month 3 and year 2024.
    const char separator = text.find('/') != std::string_view::npos ? '/' : '-';
    const auto first = text.find(separator);
    const auto second = first == std::string_view::npos ? first : text.find(separator, first + 1);
    // Text without two separators is not a date.
    if (second == std::string_view::npos) return std::nullopt;
    const auto day = digits(text.substr(0, first));
    const std::string_view monthText = text.substr(first + 1, second - first - 1);
    const std::string_view yearText = text.substr(second + 1);
    if (yearText.size() != 4) return std::nullopt;
    const auto year = digits(yearText);
    std::optional<unsigned> month;
    if (separator == '/') {
        month = digits(monthText);
    } else if (monthText.size() == 3) {
        std::string lower(monthText);
        // Month names are matched without regard to case, so "MAR" and "mar" both give month 3.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto found = std::find(months.begin(), months.end(), lower);
        if (found != months.end()) month = static_cast<unsigned>(found - months.begin() + 1);
    }
    if (!day || !month || !year) return std::nullopt;
    const int y = static_cast<int>(year.value());
    const unsigned m = month.value();
    const unsigned d = day.value();
    // Rejects dates that do not exist, such as 31/02/2024 or a month of 13, before an Instant is
    // made.
    if (!std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)}.ok()) {
        return std::nullopt;
    }
    return instantFromUTCDate(y, m, d);
}

std::string cell(const std::vector<std::string>& cells, std::size_t index) {
    // A short row reads as empty beyond its last cell, so a missing cell never throws.
    return index < cells.size() ? trimmed(cells[index]) : std::string();
}

}  // namespace

// Numbers columns as a spreadsheet does, counting from 0. 0 gives A and 25 gives Z; for 26, n=27
// gives 'A' from (26 % 26), then n=1 gives 'A' again, making AA.
std::string spreadsheetColumn(std::size_t index) {
    std::string name;
    for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return name;
}

RBATable RBATable::parse(std::string_view csv, std::string name) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Drops a leading byte-order mark so that the first cell compares equal to the title or to
    // "Series ID".
    if (csv.substr(0, byteOrderMark.size()) == byteOrderMark) csv.remove_prefix(byteOrderMark.size());

    RBATable table;
    table.name_ = std::move(name);
    const auto rows = readRows(csv, table.name_);

    // number counts every row, blank ones included, so messages match the row numbers a
    // spreadsheet shows.
    std::size_t number = 0;
    bool inPeriods = false;
    for (const auto& cells : rows) {
        ++number;
        const std::string head = cell(cells, 0);
        if (!inPeriods) {
            // The title is taken only from the first cell of row 1, when that cell is not empty.
            if (table.title_.empty() && !head.empty() && number == 1) table.title_ = head;
            if (head == "Series ID") {
                table.seriesRow_ = number;
                // Column 0 gets an empty id so that the date column never matches a series,
                // keeping each id at the index of its cell.
                for (std::size_t i = 0; i < cells.size(); ++i) table.seriesIDs_.push_back(i == 0 ? "" : cell(cells, i));
                inPeriods = true;
                continue;
            }
            if (head == "Publication date") {
                const std::string text = cell(cells, 1);
                const auto date = parseTableDate(text);
                if (!date) {
                    throw TableRefused(table.name_ + ", row " + std::to_string(number) +
                                       ", column B: unreadable publication date '" + text + "'.");
                }
                table.publicationDate_ = date;
            }
            // The publication date row is kept in the header as well; the Series ID row is not,
            // because of the continue above.
            table.header_.push_back({number, cells});
            continue;
        }
        // Blank rows after the Series ID row are skipped. Any other row must start with a readable
        // date, or the whole table is refused.
        if (blank(cells)) continue;
        const auto date = parseTableDate(head);
        if (!date) {
            throw TableRefused(table.name_ + ", row " + std::to_string(number) + ", column A: unreadable date '" +
                               head + "' (expected DD/MM/YYYY or DD-Mon-YYYY).");
        }
        table.periods_.push_back({Row{number, cells}, *date});
    }
    if (!inPeriods) throw TableRefused(table.name_ + ": no 'Series ID' row; not one of the RBA's statistical tables.");
    return table;
}

bool RBATable::hasSeries(std::string_view id) const {
    return std::find(seriesIDs_.begin(), seriesIDs_.end(), id) != seriesIDs_.end();
}

RBATable::Series RBATable::series(std::string_view id) const {
    const auto found = std::find(seriesIDs_.begin(), seriesIDs_.end(), id);
    // An empty id is refused on its own, because it would otherwise match the date column's empty
    // slot.
    if (id.empty() || found == seriesIDs_.end()) {
        throw TableRefused(name_ + ", row " + std::to_string(seriesRow_) + ": no series " + std::string(id) +
                           " in the 'Series ID' row.");
    }
    const auto column = static_cast<std::size_t>(found - seriesIDs_.begin());
    Series s;
    s.id = std::string(id);
    s.column = spreadsheetColumn(column);
    for (const auto& row : header_) {
        const std::string head = cell(row.cells, 0);
        // Title and Units come from the header rows whose first cell has that exact name, read in
        // the series' column; a later row overrides an earlier one.
        if (head == "Title") s.title = cell(row.cells, column);
        if (head == "Units") s.units = cell(row.cells, column);
    }
    for (const auto& [row, date] : periods_) {
        const std::string text = cell(row.cells, column);
        // Empty cells are gaps in the series, not errors. Only a cell with text that Decimal
        // cannot parse refuses the table, and the message gives its row and column letter.
        if (text.empty()) continue;
        const auto value = Decimal::parse(text);
        if (!value) {
            throw TableRefused(name_ + ", row " + std::to_string(row.number) + ", column " + s.column + " (" + s.id +
                               "): unreadable number '" + text + "'.");
        }
        s.observations.push_back({row.number, date, *value, text});
    }
    return s;
}

}  // namespace corvane

/*
 * Turns the statute citation catalogue into QVariant maps and lists for QML. Each result is built
 * by the local piece helper, which always sets "kind" and "text" and adds the catalogue entry's
 * fields only when it is given a citation. The segments and richTokens methods walk the pieces
 * produced by StatuteCitations and richCitationTokens and give each one the kind string matching
 * its enum value.
 */
#include "ui/CitationCatalog.hpp"

#include "citations/RichCitationText.hpp"
#include "citations/StatuteCitations.hpp"

namespace corvane::ui {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The kind is stored as a Latin-1 string. Pieces passed a null citation (connector, unknown, word,
// newline) carry only kind and text, plus "shown" for words.
QVariantMap piece(const char* kind, const std::string& text, const StatuteCitation* citation) {
    QVariantMap map{{QStringLiteral("kind"), QString::fromLatin1(kind)}, {QStringLiteral("text"), q(text)}};
    if (citation) {
        map.insert(QStringLiteral("label"), q(citation->label));
        map.insert(QStringLiteral("headnote"), q(citation->headnote));
        map.insert(QStringLiteral("summary"), q(citation->summary));
        map.insert(QStringLiteral("url"), q(citation->url));
    }
    return map;
}

}  // namespace

QVariantMap CitationCatalog::citation(const QString& label) {
    const StatuteCitation* entry = StatuteCitations::citation(label.toStdString());
    if (!entry) return {};
    // Reusing piece keeps the four entry field names in one place; dropping kind and text then
    // leaves only label, headnote, summary and url.
    QVariantMap map = piece("citation", entry->label, entry);
    map.remove(QStringLiteral("kind"));
    map.remove(QStringLiteral("text"));
    return map;
}

QVariantList CitationCatalog::segments(const QString& text) {
    QVariantList pieces;
    for (const auto& segment : StatuteCitations::segments(text.toStdString())) {
        switch (segment.kind) {
            case CitationSegment::Kind::citation:
                pieces.append(piece("citation", segment.text, segment.citation));
                break;
            case CitationSegment::Kind::connector: pieces.append(piece("connector", segment.text, nullptr)); break;
            case CitationSegment::Kind::unknown: pieces.append(piece("unknown", segment.text, nullptr)); break;
        }
    }
    return pieces;
}

QVariantList CitationCatalog::richTokens(const QString& text) {
    QVariantList pieces;
    for (const auto& token : richCitationTokens(text.toStdString())) {
        switch (token.kind) {
            case RichCitationToken::Kind::citation: pieces.append(piece("citation", token.text, token.citation)); break;
            case RichCitationToken::Kind::word: {
                // A word's trailing space must take room on the line as it is drawn: a plain one
                // at the end of a text item would be dropped.
                QVariantMap word = piece("word", token.text, nullptr);
                QString shown = q(token.text);
                // Only the final character is swapped, so "s 11 " is shown as "s 11" plus U+00A0,
                // while "text" keeps the plain space.
                if (shown.endsWith(u' ')) shown[shown.size() - 1] = QChar(0x00A0);
                word.insert(QStringLiteral("shown"), shown);
                pieces.append(word);
                break;
            }
            case RichCitationToken::Kind::newline: pieces.append(piece("newline", token.text, nullptr)); break;
        }
    }
    return pieces;
}

}  // namespace corvane::ui

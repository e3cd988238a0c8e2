/*
 * Holds the estate value, matter reference and GST inputs, and on each edit prices a quote from
 * them. The parser turns the text into a value, the registry gives the professional and filing
 * schedules in force at the clock's instant, and the builder makes the Quote. recompute is the
 * only path that sets validationError_ and quote_, and both setters emit only on a real change.
 * The display getters format fields of quote_ as text, and a drawn PDF is cached until setQuote
 * replaces the quote.
 */
#include "ui/QuoteViewModel.hpp"

#include <QRegularExpression>

#include <chrono>

#include "calculator/QuoteTexts.hpp"
#include "calculator/QuoteWarnings.hpp"
#include "domain/Decimal.hpp"

namespace corvane::ui {

namespace {

// Passes an explicit length, since a string_view need not end in a NUL.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

FeeScheduleRegistry loadRegistry(std::optional<FeeScheduleRegistry> registry, std::optional<DataBundle> bundle) {
    // An injected registry is moved in and the bundle is not used.
    if (registry) return std::move(*registry);
    return FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(std::move(bundle)));
}

}  // namespace

QuoteViewModel::QuoteViewModel(EstateValueParser parser, std::optional<FeeScheduleRegistry> registry,
                               QuoteBuilder builder, QuotePDFRenderer renderer, std::optional<DataBundle> bundle,
                               Clock clock, QObject* parent)
    : QObject(parent),
      parser_(parser),
      registry_(loadRegistry(std::move(registry), std::move(bundle))),
      builder_(std::move(builder)),
      renderer_(std::move(renderer)),
      clock_(std::move(clock)) {}

Instant QuoteViewModel::systemClock() {
    // Truncated to milliseconds, the resolution Instant values carry here.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void QuoteViewModel::setEstateValueText(const QString& text) {
    if (text == estateValueText_) return;
    estateValueText_ = text;
    emit estateValueTextChanged();
    const QString grouped = formatWithGrouping(text);
    // Typing "12345" stores it and emits, then a nested call stores "12,345" and emits again;
    // regrouping "12,345" gives the same text, so only that nested call recomputes.
    if (grouped != text) {
        setEstateValueText(grouped);
    } else {
        recompute();
    }
}

void QuoteViewModel::setMatterReference(const QString& reference) {
    if (reference == matterReference_) return;
    matterReference_ = reference;
    emit matterReferenceChanged();
    recompute();
}

void QuoteViewModel::setIncludeGST(bool include) {
    if (include == includeGST_) return;
    includeGST_ = include;
    emit includeGSTChanged();
    recompute();
}

void QuoteViewModel::recompute() {
    // The new message and quote are worked out first and stored once, so that a recompute that
    // ends where it started publishes nothing.
    const auto finish = [this](std::optional<Quote> quote, const QString& message) {
        setValidationError(message);
        setQuote(std::move(quote));
        emit recomputed();
    };

    // A blank field is no error: no quote and no message.
    if (estateValueText_.trimmed().isEmpty()) return finish(std::nullopt, {});

    const auto value = parser_.parse(estateValueText_.toStdString());
    if (!value) return finish(std::nullopt, toQString(QuoteTexts::invalidAmount));

    // The clock is read once, so both schedule lookups and the quote use the same instant.
    const Instant now = clock_();
    const ProgressiveSchedule* professional = nullptr;
    const SteppedSchedule* filing = nullptr;
    try {
        professional = &registry_.professional(jurisdiction_, now);
        filing = &registry_.filing(jurisdiction_, now);
    } catch (const FeeScheduleRegistry::LookupError&) {
        return finish(std::nullopt, toQString(QuoteTexts::feeTablesUnavailable()));
    }

    std::optional<std::string> reference;
    // An empty reference is passed as none, not as an empty string.
    if (!matterReference_.isEmpty()) reference = matterReference_.toStdString();
    const EstateInput input{*value, std::move(reference), includeGST_, now, jurisdiction_};
    finish(builder_.build(input, *professional, *filing, now), {});
}

void QuoteViewModel::setQuote(std::optional<Quote> quote) {
    // An equal quote keeps the cached PDF and emits nothing.
    if (quote == quote_) return;
    quote_ = std::move(quote);
    // Dropping the cache makes exportPdf draw the new quote on its next read.
    pdfCache_.reset();
    emit quoteChanged();
}

void QuoteViewModel::setValidationError(const QString& message) {
    if (message == validationError_) return;
    validationError_ = message;
    emit validationErrorChanged();
}

std::string QuoteViewModel::renderPDF() const {
    // Unlike exportPdf, this neither caches nor catches render errors.
    if (!quote_) throw PDFExportError();
    return renderer_.render(*quote_);
}

QByteArray QuoteViewModel::exportPdf() const {
    if (!quote_) return {};
    // pdfCache_ is mutable so this const getter draws once per quote; a failed render caches an
    // empty array, so the same quote is not drawn again on every read.
    if (!pdfCache_) {
        try {
            const std::string bytes = renderer_.render(*quote_);
            pdfCache_ = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        } catch (const QuotePDFRenderer::RenderError&) {
            pdfCache_ = QByteArray();
        }
    }
    return *pdfCache_;
}

QString QuoteViewModel::professionalFee() const {
    return quote_ ? toQString(quote_->professionalFee.formattedAUD()) : QString();
}
QString QuoteViewModel::professionalFeeGST() const {
    return quote_ ? toQString(quote_->professionalFeeGST.formattedAUD()) : QString();
}
QString QuoteViewModel::filingFee() const {
    return quote_ ? toQString(quote_->filingFee.formattedAUD()) : QString();
}
QString QuoteViewModel::total() const {
    return quote_ ? toQString(quote_->total.formattedAUD()) : QString();
}
QStringList QuoteViewModel::warnings() const {
    QStringList texts;
    if (quote_) {
        for (const auto& warning : quoteWarnings(*quote_)) texts << toQString(warning);
    }
    return texts;
}
QString QuoteViewModel::professionalSourceCitation() const {
    return quote_ ? toQString(quote_->citations.professionalSchedule.sourceCitation) : QString();
}
QString QuoteViewModel::professionalSourceUrl() const {
    return quote_ ? toQString(quote_->citations.professionalSchedule.sourceUrl) : QString();
}
QString QuoteViewModel::filingSourceCitation() const {
    return quote_ ? toQString(quote_->citations.filingSchedule.sourceCitation) : QString();
}
QString QuoteViewModel::filingSourceUrl() const {
    return quote_ ? toQString(quote_->citations.filingSchedule.sourceUrl) : QString();
}

QString QuoteViewModel::gstLabel() {
    return toQString(QuoteTexts::gstLabel());
}
QString QuoteViewModel::disclaimer() {
    return toQString(QuoteTexts::disclaimer);
}
QString QuoteViewModel::professionalSourceHeadnote() {
    return toQString(QuoteTexts::professionalScheduleHeadnote);
}
QString QuoteViewModel::professionalSourceSummary() const {
    return quote_ ? toQString(QuoteTexts::professionalScheduleSummary(quote_->citations.professionalSchedule))
                  : QString();
}
QString QuoteViewModel::filingSourceHeadnote() {
    return toQString(QuoteTexts::filingScheduleHeadnote);
}
QString QuoteViewModel::filingSourceSummary() const {
    return quote_ ? toQString(QuoteTexts::filingScheduleSummary) : QString();
}

QString QuoteViewModel::formatWithGrouping(const QString& text) {
    QString digits = text;
    // Commas are stripped first so already grouped text regroups from plain digits; "1,234" comes
    // back as "1,234" and so counts as stable.
    digits.remove(u',');
    if (digits.isEmpty()) return {};

    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString suffix = point < 0 ? QString() : digits.mid(point);
    // Text starting with a point, such as ".5", has no whole part and comes back as typed.
    if (whole.isEmpty()) return text;
    for (QChar c : whole) {
        // Any non-digit before the point, such as a minus sign or a letter, leaves the text
        // untouched.
        if (c < u'0' || c > u'9') return text;
    }

    // More digits than an exact decimal holds would be rounded: such text is left as typed.
    const qsizetype firstSignificant = whole.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    // Leading zeros do not count: "0001234" has four significant digits.
    if (firstSignificant >= 0 && whole.size() - firstSignificant > Decimal::maxDigits) return text;
    const auto number = Decimal::parse(whole.toStdString());
    if (!number) return text;
    const std::string plain = number->toString();  // no leading zeros, no point: whole digits only

    std::string grouped;
    grouped.reserve(plain.size() + plain.size() / 3);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A comma goes before each position whose remaining digit count is a multiple of three:
        // for "1234567" (size 7), i = 1 leaves 6 and i = 4 leaves 3, giving "1,234,567".
        if (i > 0 && (plain.size() - i) % 3 == 0) grouped += ',';
        grouped += plain[i];
    }
    // The suffix keeps the point and whatever follows it unchecked: "1234.5x" becomes "1,234.5x".
    return QString::fromStdString(grouped) + suffix;
}

}  // namespace corvane::ui

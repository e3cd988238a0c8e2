#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "calculator/EstateValueParser.hpp"
#include "calculator/QuoteBuilder.hpp"
#include "data/FeeScheduleRegistry.hpp"
#include "domain/Instant.hpp"
#include "domain/Jurisdiction.hpp"
#include "domain/Quote.hpp"
#include "pdf/QuotePDFRenderer.hpp"

namespace corvane::ui {

// The probate tool's state: the three inputs the user edits and the quote priced from them.
// Every edit recomputes synchronously; the screen binds to the properties below.
class QuoteViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The quote view model is made by AppSession.createQuoteViewModel()")

    Q_PROPERTY(QString estateValueText READ estateValueText WRITE setEstateValueText NOTIFY estateValueTextChanged)
    Q_PROPERTY(QString matterReference READ matterReference WRITE setMatterReference NOTIFY matterReferenceChanged)
    Q_PROPERTY(bool includeGST READ includeGST WRITE setIncludeGST NOTIFY includeGSTChanged)
    // The message under the estate field; empty when there is none.
    Q_PROPERTY(QString validationError READ validationError NOTIFY validationErrorChanged)

    // The current quote, as the results show it (empty texts when there is none).
    Q_PROPERTY(bool hasQuote READ hasQuote NOTIFY quoteChanged)
    Q_PROPERTY(bool quoteIncludesGST READ quoteIncludesGST NOTIFY quoteChanged)
    Q_PROPERTY(QString professionalFee READ professionalFee NOTIFY quoteChanged)
    Q_PROPERTY(QString professionalFeeGST READ professionalFeeGST NOTIFY quoteChanged)
    Q_PROPERTY(QString filingFee READ filingFee NOTIFY quoteChanged)
    Q_PROPERTY(QString total READ total NOTIFY quoteChanged)
    Q_PROPERTY(QString professionalSourceCitation READ professionalSourceCitation NOTIFY quoteChanged)
    Q_PROPERTY(QString professionalSourceUrl READ professionalSourceUrl NOTIFY quoteChanged)
    Q_PROPERTY(QString filingSourceCitation READ filingSourceCitation NOTIFY quoteChanged)
    Q_PROPERTY(QString filingSourceUrl READ filingSourceUrl NOTIFY quoteChanged)
    // What the quote's figures do not show (a filing fee that may have been revised), one text
    // per warning; empty without a quote or with nothing to say.
    Q_PROPERTY(QStringList warnings READ warnings NOTIFY quoteChanged)

    // The PDF of the current quote, drawn when first read for a quote (on export or share, never
    // while the user types); empty when there is no quote or it could not be drawn.
    Q_PROPERTY(QByteArray exportPdf READ exportPdf NOTIFY quoteChanged)
    // Whether there is a quote to export; known without drawing it.
    Q_PROPERTY(bool canExport READ canExport NOTIFY quoteChanged)

    // Texts of the screen that every view of a quote shares.
    Q_PROPERTY(QString gstLabel READ gstLabel CONSTANT)
    Q_PROPERTY(QString disclaimer READ disclaimer CONSTANT)
    // The cards behind the two sources; empty without a quote.
    Q_PROPERTY(QString professionalSourceHeadnote READ professionalSourceHeadnote CONSTANT)
    Q_PROPERTY(QString professionalSourceSummary READ professionalSourceSummary NOTIFY quoteChanged)
    Q_PROPERTY(QString filingSourceHeadnote READ filingSourceHeadnote CONSTANT)
    Q_PROPERTY(QString filingSourceSummary READ filingSourceSummary NOTIFY quoteChanged)

public:
    using Clock = std::function<Instant()>;

    class PDFExportError : public std::runtime_error {
    public:
        enum class Case { noQuote };
        PDFExportError() : std::runtime_error("There is no quote to export"), case_(Case::noQuote) {}
        Case errorCase() const { return case_; }

    private:
        Case case_;
    };

    // Without a registry the shipped schedules are loaded from `bundle` (no bundle: the one that
    // ships with the program); the loader's errors, and BundleNotFound, propagate and no view
    // model exists. Does not compute a quote.
    QuoteViewModel(EstateValueParser parser, std::optional<FeeScheduleRegistry> registry, QuoteBuilder builder,
                   QuotePDFRenderer renderer, std::optional<DataBundle> bundle = std::nullopt,
                   Clock clock = systemClock, QObject* parent = nullptr);

    static Instant systemClock();

    QString estateValueText() const { return estateValueText_; }
    // Stores the text, then groups its whole dollars ("1234" becomes "1,234"), storing the
    // grouped text in turn; once the text is stable it recomputes. A typed character so costs
    // exactly one recompute, on the grouped text.
    void setEstateValueText(const QString& text);

    QString matterReference() const { return matterReference_; }
    void setMatterReference(const QString& reference);

    bool includeGST() const { return includeGST_; }
    void setIncludeGST(bool include);

    Jurisdiction jurisdiction() const { return jurisdiction_; }
    QString validationError() const { return validationError_; }
    const std::optional<Quote>& quote() const { return quote_; }

    bool hasQuote() const { return quote_.has_value(); }
    bool quoteIncludesGST() const { return quote_ && quote_->input.includeGST; }
    QString professionalFee() const;
    QString professionalFeeGST() const;
    QString filingFee() const;
    QString total() const;
    QStringList warnings() const;
    QString professionalSourceCitation() const;
    QString professionalSourceUrl() const;
    QString filingSourceCitation() const;
    QString filingSourceUrl() const;
    static QString gstLabel();
    static QString disclaimer();
    static QString professionalSourceHeadnote();
    QString professionalSourceSummary() const;
    static QString filingSourceHeadnote();
    QString filingSourceSummary() const;
    QByteArray exportPdf() const;
    bool canExport() const { return quote_.has_value(); }

    // Refreshes the quote and the message from the inputs.
    Q_INVOKABLE void recompute();

    // The PDF of the current quote. Throws PDFExportError without a quote, and the renderer's
    // RenderError when drawing fails.
    std::string renderPDF() const;

    // Groups the whole dollars of typed text in threes with commas, keeping everything from the
    // first point on as typed; text whose whole-dollar part is not plain digits comes back
    // unchanged.
    static QString formatWithGrouping(const QString& text);

signals:
    void estateValueTextChanged();
    void matterReferenceChanged();
    void includeGSTChanged();
    void validationErrorChanged();
    void quoteChanged();
    // After every recompute, whether or not anything changed.
    void recomputed();

private:
    void setQuote(std::optional<Quote> quote);
    void setValidationError(const QString& message);

    QString estateValueText_;
    QString matterReference_;
    bool includeGST_ = true;
    Jurisdiction jurisdiction_ = Jurisdiction::nsw;
    std::optional<Quote> quote_;
    QString validationError_;

    EstateValueParser parser_;
    FeeScheduleRegistry registry_;
    QuoteBuilder builder_;
    QuotePDFRenderer renderer_;
    Clock clock_;

    mutable std::optional<QByteArray> pdfCache_;
};

}  // namespace corvane::ui

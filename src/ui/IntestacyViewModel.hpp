#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/DataBundle.hpp"
#include "domain/Instant.hpp"
#include "domain/Survivors.hpp"
#include "domain/SurvivorsDocument.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/NetEstateParser.hpp"
#include "intestacy/SpouseShareBreakdown.hpp"
#include "intestacy/SurvivorsValidator.hpp"
#include "intestacy/ValidationError.hpp"
#include "pdf/DistributionPDFRenderer.hpp"
#include "ui/DistributionView.hpp"
#include "ui/FamilyTreeDrawing.hpp"
#include "ui/PersonRegistry.hpp"

namespace corvane::ui {

// The intestacy tool's state: the survivors as the form edits them, the reference data, and the
// outcome of the last calculation (a distribution or the input's problems). Every edit that can
// change the outcome is followed by recompute(), synchronously.
//
// On creation it loads the data pack at once, then starts a background refresh of the reference
// series; once the refresh has answered it loads the pack again and recomputes. The window keeps
// one for as long as it is open; it may still be discarded at any time: a refresh still running
// then ends without touching it.
class IntestacyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The intestacy view model is made by AppSession.createIntestacyViewModel()")

    Q_PROPERTY(QString estateText READ estateText WRITE setEstateText NOTIFY estateTextChanged)
    // The message under the estate field: set when the text is not a dollar amount, empty when
    // it is one or the field is empty.
    Q_PROPERTY(QString estateError READ estateError NOTIFY estateErrorChanged)
    Q_PROPERTY(QString matterReference READ matterReference WRITE setMatterReference NOTIFY matterReferenceChanged)
    // The day of death in NSW. The death is taken to be at the start of that day in Sydney, as a
    // survivors document writes a day ("2023-06-15T00:00:00+10:00"), so the figures do not
    // depend on the hour at which the form was opened; the form opens on the start of today.
    Q_PROPERTY(QDate deathDay READ deathDay WRITE setDeathDay NOTIFY deathDateChanged)
    // Today in NSW on the view model's clock: the last day the calendar offers.
    Q_PROPERTY(QDate today READ today CONSTANT)
    // Why the last typed date of death was not taken; empty when it was (or none was typed).
    Q_PROPERTY(QString deathDayTextError READ deathDayTextError NOTIFY deathDayTextErrorChanged)
    // The validator's messages that concern the date of death, shown under the date field as well
    // as in the list.
    Q_PROPERTY(QString deathDateMessage READ deathDateMessage NOTIFY validationErrorsChanged)
    // The position of the status in none, application pending, order in force.
    // The statuses as the picker offers them, in the order of the index above.
    Q_PROPERTY(QStringList indigenousDistributionChoices READ indigenousDistributionChoices CONSTANT)
    Q_PROPERTY(int indigenousDistribution READ indigenousDistributionIndex WRITE setIndigenousDistributionIndex NOTIFY
                   indigenousDistributionChanged)
    Q_PROPERTY(bool multipleSpousePreconditionsMet READ multipleSpousePreconditionsMet WRITE
                   setMultipleSpousePreconditionsMet NOTIFY multipleSpousePreconditionsMetChanged)

    // The messages of the last recompute's validation errors, in the validator's order.
    Q_PROPERTY(QStringList validationMessages READ validationMessages NOTIFY validationErrorsChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    // "computed", "paused", "refused", or empty without a result.
    Q_PROPERTY(QString resultKind READ resultKind NOTIFY resultChanged)
    Q_PROPERTY(bool dataPackLoaded READ dataPackLoaded NOTIFY dataPackChanged)
    // The outcome as the results view shows it (DistributionPresentation), with the working of
    // the spouse's share and the warnings a practitioner needs; empty without one. Takers named
    // in `personRegistry` are shown with their names.
    Q_PROPERTY(corvane::ui::DistributionResultView resultView READ resultView NOTIFY resultViewChanged)
    // The people of the matter by name: rows name the person they stand for here, the results
    // and the report show these names. The view model's own; a new matter empties it.
    Q_PROPERTY(corvane::ui::PersonRegistry* personRegistry READ personRegistry CONSTANT)
    // The family with what each member takes in the distribution shown (a computed one, or the
    // provisional calculation of a pause), laid out in the background after every recompute.
    Q_PROPERTY(corvane::ui::FamilyTreeDrawing* familyTree READ familyTree CONSTANT)
    // Whether renderPDF() has a document to give: the outcome is a computed distribution. Known
    // without drawing anything.
    Q_PROPERTY(bool canExport READ canExport NOTIFY resultChanged)
    // The PDF of the computed distribution, drawn afresh each time it is read (on export or share
    // only, never while the user types); empty when there is none or it could not be drawn.
    Q_PROPERTY(QByteArray exportPdf READ exportPdf NOTIFY resultChanged)

public:
    using Clock = std::function<Instant()>;

    struct Options {
        std::optional<DataBundle> bundle;  // the shipped data; none: the one installed with the program
        Clock clock;                       // none: the system clock
        bool refresh = true;               // start the background refresh on creation
    };

    // With the default engine and validator, the installed data and the system clock.
    explicit IntestacyViewModel(QObject* parent = nullptr);
    IntestacyViewModel(IntestacyEngine engine, SurvivorsValidator validator, Options options,
                       QObject* parent = nullptr);
    ~IntestacyViewModel() override;

    static Instant systemClock();

    QString estateText() const { return estateText_; }
    // Stores the text; text that groups differently is written back grouped, and only text that
    // is already grouped is recomputed (one recompute per typed character).
    void setEstateText(const QString& text);
    QString estateError() const { return estateError_; }
    QString matterReference() const { return matterReference_; }
    void setMatterReference(const QString& reference);
    Instant deathDate() const { return survivors_.deathDate; }
    void setDeathDate(Instant date);
    QDate deathDay() const;
    void setDeathDay(const QDate& day);
    QDate today() const;
    // Takes a typed day ("15/06/2023", "15 Jun 2023", "2023-06-15") as the day of death; false,
    // with deathDayTextError set and the day unchanged, when the text is not such a day.
    Q_INVOKABLE bool enterDeathDay(const QString& text);
    QString deathDayTextError() const { return deathDayTextError_; }
    QString deathDateMessage() const;
    IndigenousDistributionStatus indigenousDistribution() const { return survivors_.indigenousDistribution; }
    void setIndigenousDistribution(IndigenousDistributionStatus status);
    static QStringList indigenousDistributionChoices();
    int indigenousDistributionIndex() const { return static_cast<int>(survivors_.indigenousDistribution); }
    void setIndigenousDistributionIndex(int index);
    bool multipleSpousePreconditionsMet() const { return survivors_.multipleSpousePreconditionsMet; }
    void setMultipleSpousePreconditionsMet(bool met);

    // The family as the form edits it. Setting a part does not recompute: the form calls
    // recompute() after the edit.
    const std::vector<SpouseEntry>& spouses() const { return survivors_.spouses; }
    const std::vector<IssueLine>& issue() const { return survivors_.issue; }
    const ParentSet& parents() const { return survivors_.parents; }
    const std::vector<IssueLine>& siblings() const { return survivors_.siblings; }
    const GrandparentSet& grandparents() const { return survivors_.grandparents; }
    const std::vector<AuntUncleLine>& auntsUncles() const { return survivors_.auntsUncles; }
    const CommorientesContext& commorientes() const { return survivors_.commorientes; }
    const std::vector<InterjurisdictionalOffset>& interjurisdictionalOffsets() const {
        return survivors_.interjurisdictionalOffsets;
    }
    const PersonalEffectsValuation& personalEffects() const { return survivors_.personalEffects; }
    void setSpouses(std::vector<SpouseEntry> spouses);
    void setIssue(std::vector<IssueLine> issue);
    void setParents(ParentSet parents);
    void setSiblings(std::vector<IssueLine> siblings);
    void setGrandparents(GrandparentSet grandparents);
    void setAuntsUncles(std::vector<AuntUncleLine> auntsUncles);
    void setCommorientes(CommorientesContext commorientes);
    void setInterjurisdictionalOffsets(std::vector<InterjurisdictionalOffset> offsets);
    void setPersonalEffects(PersonalEffectsValuation effects);

    const std::optional<DistributionResult>& result() const { return result_; }
    // What the last result's figures do not show (an early death, a stale index…), one text each.
    const std::vector<std::string>& warnings() const { return warnings_; }
    const std::optional<SpouseShareBreakdown>& spouseShare() const { return spouseShare_; }
    const std::vector<ValidationError>& validationErrors() const { return validationErrors_; }
    QStringList validationMessages() const;
    bool hasResult() const { return result_.has_value(); }
    QString resultKind() const;
    bool dataPackLoaded() const { return dataPack_.has_value(); }
    const std::optional<IntestacyDataPack>& dataPack() const { return dataPack_; }
    DistributionResultView resultView() const;
    PersonRegistry* personRegistry() const { return personRegistry_; }
    FamilyTreeDrawing* familyTree() const { return familyTree_; }
    bool canExport() const { return result_ && result_->computedDistribution(); }
    QByteArray exportPdf() const;

    // The matter as the form holds it: the survivors (the net estate read from the field's text;
    // zero when it is not an amount), the matter reference and the people named.
    SurvivorsDocument document() const;
    // Puts a whole matter on the form (a matter file opened) and recomputes. The estate field
    // shows the document's amount grouped ("1,850,000", "1,850,000.5").
    void loadDocument(const SurvivorsDocument& document);

    // A field of the form (beside the estate's) whose typed text is not an amount, by the field's
    // name ("effects", "offsets"): while any is, there is no outcome, as the figures would be
    // worked from the field's last amount rather than from what it shows. Not recomputed here:
    // the field's edit recomputes.
    void setAmountRefused(const QString& field, bool refused);

    // A new matter: the form as at creation (no estate, no reference, nobody recorded, died now)
    // and no outcome. The reference data stay loaded.
    Q_INVOKABLE void clear();

    // Clears the outcome, then works it out again from the form: nothing for an estate text that
    // is not an amount above zero or without reference data; the validator's errors when there
    // are any; otherwise the engine's result as of now.
    Q_INVOKABLE void recompute();

    // The PDF of a computed distribution; no value for any other outcome or none. Throws the
    // renderer's RenderError when drawing fails.
    std::optional<std::string> renderPDF() const;

signals:
    void estateTextChanged();
    void estateErrorChanged();
    void matterReferenceChanged();
    void deathDateChanged();
    void deathDayTextErrorChanged();
    void indigenousDistributionChanged();
    void multipleSpousePreconditionsMetChanged();
    void survivorsChanged();
    void validationErrorsChanged();
    void resultChanged();
    void dataPackChanged();
    void resultViewChanged();
    // After every recompute, whether or not anything changed.
    void recomputed();
    // The background refresh has answered and the pack has been loaded again (or not, if that
    // failed); emitted whether or not anything was downloaded.
    void refreshFinished();

private:
    // Reads the pack from the cache or the shipped files; false (the pack unchanged) when it fails.
    bool loadDataPack();
    void startRefresh();
    void afterRefresh();
    struct Outcome {
        std::optional<DistributionResult> result;
        std::vector<ValidationError> errors;
        std::optional<SpouseShareBreakdown> spouseShare;
        std::vector<std::string> warnings;
    };
    void setOutcome(Outcome outcome);
    void setEstateError(const QString& message);
    // The form as a new matter starts it.
    Survivors emptyForm() const;

    void setDeathDayTextError(const QString& error);
    // Asks for the tree of the outcome shown, named as the results name the takers.
    void updateFamilyTree();

    QSet<QString> refusedAmounts_;
    QString estateText_;
    QString estateError_;
    QString matterReference_;
    QString deathDayTextError_;
    // The family and the death as the form holds them; the net estate is read from the text when
    // computing.
    Survivors survivors_;
    std::optional<DistributionResult> result_;
    std::vector<ValidationError> validationErrors_;
    // Shown with the result: the working of the spouse's share and what the figures do not show.
    std::optional<SpouseShareBreakdown> spouseShare_;
    std::vector<std::string> warnings_;

    IntestacyEngine engine_;
    SurvivorsValidator validator_;
    DistributionPDFRenderer renderer_;
    Options options_;
    std::optional<IntestacyDataPack> dataPack_;
    PersonRegistry* personRegistry_ = nullptr;
    FamilyTreeDrawing* familyTree_ = nullptr;
};

}  // namespace corvane::ui

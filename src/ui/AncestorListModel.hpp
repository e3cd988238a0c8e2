#pragma once

#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include "domain/People.hpp"
#include "ui/SurvivorsListModel.hpp"

namespace corvane::ui {

// The parents (mother, father) or the grandparents (paternal grandfather, paternal grandmother,
// maternal grandfather, maternal grandmother) of the survivors form: one row per place, whether
// or not someone survived in it. The record names the person: a new one is called by the place
// ("Mother") until the user names them.
class AncestorListModel : public corvane::ui::SurvivorsListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Generation generation READ generation WRITE setGeneration NOTIFY generationChanged)

public:
    enum class Generation { Parents, Grandparents };
    Q_ENUM(Generation)

    enum Role {
        SlotRole = Qt::UserRole + 1,  // "mother", "father", "paternalGrandfather", …
        LabelRole,                    // the place: "Mother", "Paternal grandmother"
        PresentRole,                  // someone survived in this place (or was recorded)
        NameRole,                     // the person's name; empty when nobody is recorded
        PersonRole,                   // who the row is, for a screen reader: the name, else the place
        SurvivedRole,
        DisclaimedRole,
    };
    Q_ENUM(Role)

    explicit AncestorListModel(QObject* parent = nullptr);

    Generation generation() const { return generation_; }
    void setGeneration(Generation generation);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void generationChanged();

protected:
    int rows() const override { return static_cast<int>(slots_.size()); }
    bool partChanged() const override;
    void takePart() override;
    bool edit(int row, int role, const QVariant& value) override;
    void storePart() override;

private:
    std::vector<std::optional<ParentSurvival>> part() const;

    Generation generation_ = Generation::Parents;
    std::vector<std::optional<ParentSurvival>> slots_;
    // Whoever was in a place the user cleared, given back if it is ticked again.
    std::vector<std::optional<ParentSurvival>> cleared_;
};

}  // namespace corvane::ui

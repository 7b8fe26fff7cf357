// A control array of option buttons: one group, one click signal with the
// button's index, and deselection that raises no click.
#pragma once

#include <QButtonGroup>
#include <QObject>
#include <QRadioButton>
#include <vector>

#include "FormToolkit.h"

namespace tovalesk {

class OptionButtonArray : public QObject {
    Q_OBJECT

public:
    explicit OptionButtonArray(QObject* parent = nullptr);

    // Adds the button with the next index.
    void Add(QRadioButton* button);

    int Count() const { return int(buttons_.size()); }
    QRadioButton* Item(int index) const { return buttons_.at(std::size_t(index)); }
    bool Value(int index) const { return Item(index)->isChecked(); }

    // Value = False: shows the button unselected without raising Click, so
    // that it can be selected, and clicked, again.
    ToolkitStatus Deselect(int index);

signals:
    // The user selected the button with this index (also when it already was).
    void Click(int index);

private:
    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
};

}  // namespace tovalesk

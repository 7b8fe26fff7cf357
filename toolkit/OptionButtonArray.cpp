// The option button control array.
#include "OptionButtonArray.h"

#include <QSignalBlocker>
#include <string>

#include "Messages.h"

namespace tovalesk {

OptionButtonArray::OptionButtonArray(QObject* parent) : QObject(parent) {
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idClicked, this, &OptionButtonArray::Click);
}

void OptionButtonArray::Add(QRadioButton* button) {
    group_.addButton(button, Count());
    buttons_.push_back(button);
}

ToolkitStatus OptionButtonArray::Deselect(int index) {
    if (index < 0 || index >= Count())
        return ToolkitStatus::Failure(Filled(NoOptionButtonReason, {std::to_string(index)}));
    QRadioButton* button = Item(index);
    if (!button->isChecked()) return ToolkitStatus::Success();
    // An exclusive group keeps its checked button checked; let go of the
    // exclusivity for the moment, with the button's signals blocked so that
    // nothing is reported.
    const QSignalBlocker blockButton(button);
    const QSignalBlocker blockGroup(&group_);
    group_.setExclusive(false);
    button->setChecked(false);
    group_.setExclusive(true);
    return button->isChecked() ? ToolkitStatus::Failure(Filled(OptionStaysSelectedReason, {std::to_string(index)}))
                               : ToolkitStatus::Success();
}

}  // namespace tovalesk

// An option button whose whole rectangle takes the click, not only its
// indicator and caption.
#pragma once

#include <QRadioButton>

namespace tovalesk {

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr) : QRadioButton(caption, parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace tovalesk

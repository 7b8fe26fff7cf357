// An option button whose whole rectangle takes the click, not only its
// indicator and caption, and whose arrow keys choose the button they reach.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "FocusRing.h"

namespace tovalesk {

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr) : QRadioButton(caption, parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    // The keyboard's focus as a ring that stands out on the light orange,
    // where the style draws it.
    void paintEvent(QPaintEvent* event) override {
        QRadioButton::paintEvent(event);
        if (!hasFocus()) return;
        QStyleOptionButton option;
        initStyleOption(&option);
        if (!(option.state & QStyle::State_KeyboardFocusChange)) return;
        QPainter painter(this);
        DrawFocusRing(painter, style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this));
    }

    // An arrow key moves the selection, not only the focus, as radio buttons
    // do in browsers and on Windows: the button it reaches is chosen as a
    // click chooses it, also when none was chosen before.
    void keyPressEvent(QKeyEvent* event) override {
        QRadioButton::keyPressEvent(event);
        const int key = event->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) return;
        auto* reached = qobject_cast<OptionButton*>(QApplication::focusWidget());
        if (reached && reached != this && !reached->isChecked()) reached->click();
    }
};

}  // namespace tovalesk

// A multi-line text box with a vertical scroll bar only: lines end at each
// CR LF pair and longer ones wrap at word boundaries.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace tovalesk {

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // The text exactly as given, CR LF pairs included. It is laid out when
    // the box is first shown, so a box that is never shown never lays it out.
    const QString& Text() const { return text_; }
    void SetText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void LayOut();

    QString text_;
    bool laidOut_ = true;
};

}  // namespace tovalesk

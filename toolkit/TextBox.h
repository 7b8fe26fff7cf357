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

    // The text exactly as given, CR LF pairs included.
    const QString& Text() const { return text_; }
    void SetText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString text_;
};

}  // namespace tovalesk

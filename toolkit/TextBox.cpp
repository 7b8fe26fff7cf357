// The multi-line text box.
#include "TextBox.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

#include "Border.h"
#include "FocusMarker.h"

namespace tovalesk {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // Nothing reads what is typed here: the text is the task to read.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
}

bool TextBox::event(QEvent* event) {
    // The scroll area draws its border in its own paint event (the text is
    // the viewport's); the focus marker goes over it. The corner between two
    // scroll bars, which the scroll area would paint too, never shows: there
    // is no horizontal one.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        if (!DrawShadedFrameBorder(*this, painter)) drawFrame(&painter);
        DrawFocusMarker(*this, painter);
        return true;
    }
    return QPlainTextEdit::event(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    // The text went in behind the caret, which is past its end: the first
    // time the box takes the focus, the caret goes to the start, so that a
    // screen reader reads from the first line. (Placed there with the text,
    // the caret would have the text laid out once more at start-up.)
    if (!caretPlaced_) {
        caretPlaced_ = true;
        moveCursor(QTextCursor::Start);
    }
    QPlainTextEdit::focusInEvent(event);
    update();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    update();
}

void TextBox::SetText(const QString& text) {
    text_ = text;
    laidOut_ = false;
    if (isVisible()) LayOut();
}

void TextBox::showEvent(QShowEvent* event) {
    if (!laidOut_) LayOut();
    QPlainTextEdit::showEvent(event);
}

void TextBox::LayOut() {
    laidOut_ = true;
    // A CR LF pair starts a new line; the document has one line per pair.
    QString shown = text_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Straight into the document: the text box's own setter would also
    // scroll to the cursor, which lays the text out once more.
    document()->setPlainText(shown);
    caretPlaced_ = false;
}

}  // namespace tovalesk

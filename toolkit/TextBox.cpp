// The multi-line text box.
#include "TextBox.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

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
    // The text goes in behind a caret that stays at the start: the box
    // takes the focus there and a screen reader reads from the first line.
    // (Moved there when the focus came, the caret's move would be announced
    // instead of the box; moved there after the text, or the text given to
    // the box's own setter, the text would be laid out once more at
    // start-up.) A caret kept in place while text is inserted right at it
    // would select that text, so the text goes in after a placeholder in
    // front of the caret, which then goes.
    QTextDocument* text = document();
    const bool undo = text->isUndoRedoEnabled();
    text->setUndoRedoEnabled(false);
    QTextCursor put(text);
    put.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    put.insertText(QStringLiteral(" "));
    QTextCursor caret(text);
    caret.setKeepPositionOnInsert(true);
    setTextCursor(caret);
    put.beginEditBlock();
    put.insertText(shown);
    put.setPosition(0);
    put.setPosition(1, QTextCursor::KeepAnchor);
    put.removeSelectedText();
    put.endEditBlock();
    text->setUndoRedoEnabled(undo);
}

}  // namespace tovalesk

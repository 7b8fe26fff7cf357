// Says a sentence to a screen reader that nothing on the screen holds the
// focus for: the start and end of a traversal, a tick of the lesson.
#pragma once

#include <QString>
#include <QWidget>

namespace tovalesk {

// An invisible notification in the window: each sentence is given to it and
// it is shown anew, which screen readers present as they present a
// desktop's notification, without moving the focus. Nothing of it is drawn.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Says `text`, even when it is the same as the last sentence.
    void Say(const QString& text);
    const QString& Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString text_;
};

// Says `text` in `window` where a screen reader listens: the window's
// announcer is made the first time one is needed, so that a window nobody
// listens to makes none.
void Announce(QWidget& window, const QString& text);

}  // namespace tovalesk

// The lesson for the back row: a window of its own on the whole screen, the
// canvas as large as the screen allows, the tick's title and explanation in
// large type beside it or below it, and the transport's buttons. It shows
// what the lesson window gives it and passes its buttons on.
#pragma once

#include <QWidget>

#include "LessonPlayer.h"
#include "LessonShown.h"

class QGridLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace tovalesk {

class CanvasView;

class PresentationView : public QWidget {
    Q_OBJECT

public:
    explicit PresentationView(QWidget* parent = nullptr);

    CanvasView* View() const { return view_; }
    void ShowWords(const LessonShown& view);
    void SetPlaying(bool playing);
    // The largest factor, with the words beside the picture or below it, at
    // which everything fits a screen of that size.
    void FitTo(const QSize& screen, const QSize& picture);
    int Scale() const { return scale_; }
    bool WordsBelow() const { return wordsBelow_; }
    QSize sizeHint() const override;

signals:
    void Command(LessonCommand command);
    // The window was closed by its frame or the desktop, not by the lesson.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Arrange(int scale, bool wordsBelow, const QSize& screen, const QSize& picture);

    CanvasView* view_ = nullptr;
    QToolButton* play_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* before_ = nullptr;
    QLabel* test_ = nullptr;
    QLabel* after_ = nullptr;
    QWidget* words_ = nullptr;
    QWidget* stage_ = nullptr;
    QGridLayout* grid_ = nullptr;
    int scale_ = 1;
    bool wordsBelow_ = false;
};

}  // namespace tovalesk

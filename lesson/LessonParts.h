// Parts the lesson window and its presentation view are both made of.
#pragma once

#include <QSlider>
#include <QStyle>
#include <functional>
#include <string>
#include <string_view>

#include "LessonPlayer.h"

class QBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace tovalesk {

QString Text(std::string_view text);

// A transport button: its icon, and its name and keys for the tooltip and a
// screen reader.
QToolButton* TransportButton(QStyle::StandardPixmap icon, std::string_view name, QWidget* parent);

// The transport's five buttons, first to last, added to `row`, each passing
// its command on; the play button, whose look follows the lesson's state.
QToolButton* AddTransport(QBoxLayout* row, QWidget* parent, const std::function<void(LessonCommand)>& command);

// The play button as play or as pause: its icon, its name and tooltip.
void ShowPlaying(QToolButton* play, bool playing);

// The tick slider. What a screen reader meets of it: its count as its name
// ("Такт 5 от 33"), read from the slider whenever it is asked, and no bare
// number of its own; the lesson says the tick itself when it moves.
class TickSlider : public QSlider {
    Q_OBJECT

public:
    explicit TickSlider(QWidget* parent);
};

// A label's new text, set only where it changed: a label tells a screen
// reader of its new text as a change of its name, each line once.
void ShowText(QLabel* label, const std::string& text);

// A label of the words made `width` wide and as high as `lines` lines of
// its own font and style: nothing grows while a run plays. How high that is,
// the label says itself, asked through a stand-in made like it.
void FixLines(QLabel* label, int width, int lines);

}  // namespace tovalesk

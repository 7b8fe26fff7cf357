// Parts the lesson window and its presentation view are both made of.
#pragma once

#include <QStyle>
#include <string>
#include <string_view>

class QLabel;
class QToolButton;
class QWidget;

namespace tovalesk {

QString Text(std::string_view text);

// A transport button: its icon, and its name and keys for the tooltip and a
// screen reader.
QToolButton* TransportButton(QStyle::StandardPixmap icon, std::string_view name, QWidget* parent);

// A label's new text, set only where it changed: a label tells a screen
// reader of its new text as a change of its name, each line once.
void ShowText(QLabel* label, const std::string& text);

// A label of the words made `width` wide and as high as `lines` lines of
// its own font and style: nothing grows while a run plays. How high that is,
// the label says itself, asked through a stand-in made like it.
void FixLines(QLabel* label, int width, int lines);

}  // namespace tovalesk

// Parts of the lesson's windows.
#include "LessonParts.h"

#include <QLabel>
#include <QStringList>
#include <QToolButton>

namespace tovalesk {

QString Text(std::string_view text) { return QString::fromUtf8(text); }

QToolButton* TransportButton(QStyle::StandardPixmap icon, std::string_view name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(28, 28));
    button->setToolTip(Text(name));
    button->setAccessibleName(Text(name));
    return button;
}

void ShowText(QLabel* label, const std::string& text) {
    const QString shown = Text(text);
    if (label->text() != shown) label->setText(shown);
}

void FixLines(QLabel* label, int width, int lines) {
    QLabel probe;
    probe.setFont(label->font());
    probe.setWordWrap(label->wordWrap());
    probe.setTextInteractionFlags(label->textInteractionFlags());
    QStringList sample;
    for (int i = 0; i < lines; ++i) sample << QStringLiteral("Жу");
    probe.setText(sample.join(QLatin1Char('\n')));
    probe.ensurePolished();
    label->setFixedSize(width, probe.heightForWidth(width));
}

}  // namespace tovalesk

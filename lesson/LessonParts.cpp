// Parts of the lesson's windows.
#include "LessonParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStringList>
#include <QToolButton>

#include "LessonTexts.h"
#include "Messages.h"

namespace tovalesk {

// Lesson texts are UTF-8 bytes; every label, tooltip and name made here goes through this.
QString Text(std::string_view text) { return QString::fromUtf8(text); }

// The parent must not be null, since its style gives the icon. The same words serve as tooltip and
// as accessible name.
QToolButton* TransportButton(QStyle::StandardPixmap icon, std::string_view name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(28, 28));
    button->setToolTip(Text(name));
    button->setAccessibleName(Text(name));
    return button;
}

QToolButton* AddTransport(QBoxLayout* row, QWidget* parent, const std::function<void(LessonCommand)>& command) {
    struct Part {
        QStyle::StandardPixmap Icon;
        std::string_view Name;
        LessonCommand Command;
    };
    // The order here is the order of the buttons in the row. Exactly one entry is TogglePlay, so
    // the returned pointer is never null.
    static constexpr Part Parts[] = {
        {QStyle::SP_MediaSkipBackward, lesson::FirstTick, LessonCommand::First},
        {QStyle::SP_MediaSeekBackward, lesson::PreviousTick, LessonCommand::StepBack},
        {QStyle::SP_MediaPlay, lesson::Play, LessonCommand::TogglePlay},
        {QStyle::SP_MediaSeekForward, lesson::NextTick, LessonCommand::StepForward},
        {QStyle::SP_MediaSkipForward, lesson::LastTick, LessonCommand::Last},
    };
    QToolButton* play = nullptr;
    for (const Part& part : Parts) {
        QToolButton* button = TransportButton(part.Icon, part.Name, parent);
        // The lambda keeps its own copy of command, since the caller's reference may be gone by
        // the time a button is clicked.
        QObject::connect(button, &QToolButton::clicked, parent, [command, part] { command(part.Command); });
        if (part.Command == LessonCommand::TogglePlay) play = button;
        row->addWidget(button);
    }
    return play;
}

// The play button is a toggle: pressed while the lesson plays. Its name
// stays; its state and its tooltip say what it does now.
void ShowPlaying(QToolButton* play, bool playing) {
    // The first call makes the button a toggle and gives it its lasting name; later calls skip
    // this.
    if (!play->isCheckable()) {
        play->setCheckable(true);
        play->setAccessibleName(Text(lesson::PlayToggle));
    }
    if (play->isChecked() != playing) play->setChecked(playing);
    const QString name = Text(playing ? lesson::Pause : lesson::Play);
    // The tooltip marks which face is shown: when it already matches, the icon does too, and
    // nothing more is set.
    if (play->toolTip() == name) return;
    play->setIcon(play->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    play->setToolTip(name);
}

namespace {

class AccessibleTickSlider : public QAccessibleWidget {
public:
    explicit AccessibleTickSlider(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    // Only the name is replaced: value 5 and maximum 33 fill TickOf with 5 and 33. Other texts
    // come from the plain widget.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const auto* slider = qobject_cast<const QSlider*>(widget());
        if (!slider) return {};
        return Text(Filled(lesson::TickOf, {std::to_string(slider->value()), std::to_string(slider->maximum())}));
    }
};

// Qt asks every installed factory, with the object's class name as key. Anything but a TickSlider
// gets null and is left to the other factories.
QAccessibleInterface* TickSliderInterface(const QString& key, QObject* object) {
    auto* slider = qobject_cast<TickSlider*>(object);
    if (key != QLatin1String("tovalesk::TickSlider") || !slider) return nullptr;
    return new AccessibleTickSlider(slider);
}

}  // namespace

TickSlider::TickSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // The static is set up once, so the factory is installed with the first slider however many
    // are made.
    static const bool installed = [] {
        QAccessible::installFactory(TickSliderInterface);
        return true;
    }();
    (void)installed;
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
    // The probe holds `lines` sample rows joined by newlines, e.g. 3 rows with 2 breaks. Polishing
    // gives it its style before heightForWidth measures it at `width`.
    for (int i = 0; i < lines; ++i) sample << QStringLiteral("Жу");
    probe.setText(sample.join(QLatin1Char('\n')));
    probe.ensurePolished();
    label->setFixedSize(width, probe.heightForWidth(width));
}

}  // namespace tovalesk

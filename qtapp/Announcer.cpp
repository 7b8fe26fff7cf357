// The invisible notification.
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tovalesk {
namespace {

// A notification whose name is the sentence it holds.
class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        const auto* announcer = qobject_cast<const Announcer*>(widget());
        if (kind == QAccessible::Name && announcer) return announcer->Text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AnnouncerInterface(const QString& key, QObject* object) {
    auto* announcer = qobject_cast<Announcer*>(object);
    if (key == QLatin1String("tovalesk::Announcer") && announcer) return new AccessibleAnnouncer(announcer);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerInterface);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel in the corner, drawn with nothing: hidden, a screen reader
    // would not present it.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Say(const QString& text) {
    text_ = text;
    // Shown anew: a notification is presented when it appears.
    hide();
    show();
    lower();
}

void Announce(QWidget& window, const QString& text) {
    if (!QAccessible::isActive()) return;
    auto* announcer = window.findChild<Announcer*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly);
    if (!announcer) announcer = new Announcer(&window);
    announcer->Say(text);
}

}  // namespace tovalesk

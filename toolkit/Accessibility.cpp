// The accessible interfaces of the window's own controls.
#include "Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <vector>

#include "Frame.h"
#include "OptionButton.h"
#include "PictureBox.h"

namespace tovalesk {
namespace {

// An option button: a radio button that assistive technology can press or
// toggle. Both actions are a click, so that they select the button and
// raise Click exactly as the mouse and the keyboard do.
class AccessibleOptionButton : public QAccessibleWidget {
public:
    explicit AccessibleOptionButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    void doAction(const QString& actionName) override {
        if (!widget()->isEnabled() || !actionNames().contains(actionName)) return;
        Button()->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* Button() const { return qobject_cast<QAbstractButton*>(widget()); }
};

// The frame: its controls in reading order, top to bottom, left to right.
// The option buttons are stacked each above the next (so that none loses its
// descenders), which would otherwise list them from the last to the first.
class AccessibleFrame : public QAccessibleWidget {
public:
    explicit AccessibleFrame(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = Children();
        if (index < 0 || index >= int(children.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(children[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> children = Children();
        const auto found = std::find(children.begin(), children.end(), child ? child->object() : nullptr);
        return found == children.end() ? -1 : int(found - children.begin());
    }

private:
    std::vector<QWidget*> Children() const {
        std::vector<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden()) children.push_back(child);
        }
        std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return children;
    }
};

// A picture box: an image, described by what it shows now.
class AccessiblePictureBox : public QAccessibleWidget {
public:
    explicit AccessiblePictureBox(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) {
            const auto* box = qobject_cast<const PictureBox*>(widget());
            if (QString described = box ? box->Description() : QString(); !described.isEmpty()) return described;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (auto* button = qobject_cast<OptionButton*>(object);
        button && className == QLatin1String("tovalesk::OptionButton")) {
        return new AccessibleOptionButton(button);
    }
    if (auto* frame = qobject_cast<Frame*>(object); frame && className == QLatin1String("tovalesk::Frame")) {
        return new AccessibleFrame(frame);
    }
    if (auto* box = qobject_cast<PictureBox*>(object); box && className == QLatin1String("tovalesk::PictureBox")) {
        return new AccessiblePictureBox(box);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace tovalesk

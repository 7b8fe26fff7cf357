// The window on the offscreen platform: its design against the layout
// table, its texts, and traversals driven by clicks and timer ticks.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResource>

#include "Application.h"
#include "FocusRingProbe.h"
#include "Layout.h"
#include "TovaleskWindow.h"

namespace tovalesk {

// The design's pictures, in pixels.
const PictureSize Picture = DesignPictureSize();

// Each test gets a fresh, shown window from init, which cleanup destroys. The photographs are
// loaded once in initTestCase. Timer ticks are emitted by hand, so every traversal is
// deterministic; only the last test lets the real timer run.
class WindowTest : public QObject {
    Q_OBJECT

private:
    // The window is rebuilt before every test function, so no state carries over from one test to
    // the next.
    std::unique_ptr<TovaleskWindow> window_;
    // These are decoded from the resources and converted to RGB32 in initTestCase, then compared
    // with what the picture boxes show.
    QImage base_;
    QImage second_;

    // The object name is built from a table row by appending "(index)" for an array member. For
    // example, Name "Text1" with Index 0 gives "Text1(0)", while a negative Index adds nothing. If
    // no child has that name, the result is null.
    QWidget* Control(const ControlRow& row) const {
        const QString name = QString::fromUtf8(row.Name.data(), qsizetype(row.Name.size())) +
                             (row.Index >= 0 ? QStringLiteral("(%1)").arg(row.Index) : QString());
        return window_->findChild<QWidget*>(name);
    }

    // A left click at the button's centre, as a user's mouse would deliver it.
    void Click(int index) { QTest::mouseClick(window_->Option1().Item(index), Qt::LeftButton); }

    // One timer tick, through the same connection the timer uses.
    void Tick() { emit window_->Timer1().Tick(); }

    // This emits ticks until the timer switches itself off, capped at 1000 so that a traversal
    // which never ends cannot hang the test. The count includes the tick that ends the traversal
    // and is compared with each mode's expected length.
    int RunToEnd() {
        int ticks = 0;
        while (window_->Timer1().Enabled() && ticks < 1000) {
            Tick();
            ++ticks;
        }
        return ticks;
    }

    bool AnyOptionSelected() const {
        for (int i = 0; i < window_->Option1().Count(); ++i) {
            if (window_->Option1().Value(i)) return true;
        }
        return false;
    }

private slots:
    void initTestCase() {
        // The same program configuration as the real application, applied once for the whole run.
        ConfigureQtProgram(*QCoreApplication::instance(), WindowProgram());
        base_ = QImage(QStringLiteral(":/tovalesk/base.jpg")).convertToFormat(QImage::Format_RGB32);
        second_ = QImage(QStringLiteral(":/tovalesk/second.jpg")).convertToFormat(QImage::Format_RGB32);
        // The photographs must have exactly the design picture's size, or every pixel comparison
        // below would be meaningless.
        QCOMPARE(base_.size(), QSize(Picture.Width, Picture.Height));
        QCOMPARE(second_.size(), QSize(Picture.Width, Picture.Height));
        // The design's picture boxes fit the photographs.
        QCOMPARE(QSize(DesignPictureSize().Width, DesignPictureSize().Height), base_.size());
    }

    // Showing the window and waiting for exposure makes the first paint happen, which the hidden
    // text box needs before it exists.
    void init() {
        window_ = std::make_unique<TovaleskWindow>(QStringLiteral("https://school.example"));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The hidden text box joins once the window has painted.
        QTRY_VERIFY(window_->findChild<TextBox*>(QStringLiteral("Text1(1)")));
    }

    void cleanup() { window_.reset(); }

    void windowIsFixedAtItsDesignSize() {
        // The minimum and maximum both equal the design size, so the window cannot be resized.
        QCOMPARE(window_->size(), QSize(467, 375));
        QCOMPARE(window_->minimumSize(), QSize(467, 375));
        QCOMPARE(window_->maximumSize(), QSize(467, 375));
        QCOMPARE(window_->windowTitle(), QStringLiteral("https://school.example Рисуване - две посоки"));
        QCOMPARE(window_->palette().color(QPalette::Window), QColor(192, 192, 255));
        QVERIFY(!window_->windowIcon().isNull());
        QCOMPARE(window_->windowIcon().availableSizes().value(0), QSize(32, 32));
    }

    // There is one row per table entry except timers, which have no widget to find. Each row is
    // tagged with the control's object name, such as "Option1(3)".
    void controlsFollowTheLayoutTable_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(Controls)); ++i) {
            const ControlRow& row = Controls[std::size_t(i)];
            if (row.Kind == ControlKind::Timer) continue;
            const QByteArray tag = QByteArray(row.Name.data(), qsizetype(row.Name.size())) +
                                   (row.Index >= 0 ? "(" + QByteArray::number(row.Index) + ")" : QByteArray());
            QTest::newRow(tag.constData()) << i;
        }
    }

    void controlsFollowTheLayoutTable() {
        QFETCH(int, row);
        const ControlRow& c = Controls[std::size_t(row)];
        QWidget* widget = Control(c);
        QVERIFY(widget);
        // Both edges are rounded to pixels before subtracting, so sizes follow the rounded edges.
        // For example, Left 8 with Width 14 twips puts both edges at pixel 1 and gives width 0,
        // while rounding 14 twips alone would give 1.
        const auto px = [](int twips) { return qRound(twips / 15.0); };
        const QRect expected(px(c.Left), px(c.Top), px(c.Left + c.Width) - px(c.Left),
                             px(c.Top + c.Height) - px(c.Top));
        QCOMPARE(widget->geometry(), expected);
        // isVisibleTo compares the control's own visibility flag with the table, whether or not
        // the window itself is showing.
        QCOMPARE(widget->isVisibleTo(window_.get()), c.Visible);
        const QString container = QString::fromUtf8(c.Container.data(), qsizetype(c.Container.size()));
        QCOMPARE(widget->parentWidget()->objectName(), container);
        // A table colour is checked only where the row has one. It must also fill the background,
        // because the palette's Window colour is not painted without autoFillBackground.
        if (c.BackColor) {
            QCOMPARE(widget->palette().color(QPalette::Window),
                     QColor(c.BackColor->Red, c.BackColor->Green, c.BackColor->Blue));
            QVERIFY(widget->autoFillBackground());
        }
    }

    // Only the window's direct children are counted. The second pass repeats the check after the
    // window has been hidden and shown again.
    void exactlyFourThingsAreVisible() {
        for (int pass = 0; pass < 2; ++pass) {
            QStringList visible;
            for (QWidget* child : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (child->isVisible()) visible << child->objectName();
            }
            visible.sort();
            QCOMPARE(visible, QStringList({"Frame1", "Label1", "Picture1", "Text1(0)"}));
            // Covered and uncovered: hidden, then shown again.
            window_->hide();
            window_->show();
            QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        }
        // The option buttons sit inside Frame1, so they are not in the list above but are still
        // visible.
        for (int i = 0; i < 11; ++i) QVERIFY(window_->Option1().Item(i)->isVisible());
        QVERIFY(!AnyOptionSelected());
        QVERIFY(!window_->Timer1().Enabled());
        QCOMPARE(window_->Timer1().Interval(), 50);
    }

    void textsAreExactlyAsWritten() {
        QCOMPARE(window_->Label1().text(), QStringLiteral("Рисуване - обхождане в две посоки"));
        // The mask ignores the vertical alignment bits and compares only the horizontal centring.
        QCOMPARE(window_->Label1().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(window_->Frame1().Caption(), QStringLiteral("Методи - 2 посоки"));
        const QStringList captions = {"Вертикално-Среда",   "Среда-Вертикално",   "Вертикално-2",
                                      "Хоризонтално-Среда", "Среда-Хоризонтално", "Хоризонтално-2",
                                      "Диагонал ЛДДГ",      "Диагонал ЛГДД",      "Диагонал към център",
                                      "Диагонал от център", "Диагонал смесено"};
        for (int i = 0; i < 11; ++i) QCOMPARE(window_->Option1().Item(i)->text(), captions[i]);

        const QString task = window_->Text1(0).Text();
        // The text uses CR LF line endings and ends with one. Chopping that last pair first leaves
        // exactly 29 lines after the split, with no empty last entry.
        QCOMPARE(task.size(), 1243);
        QVERIFY(task.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = task.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 29);
        QVERIFY(lines[14].isEmpty());
        QVERIFY(lines[26].isEmpty());
        QCOMPARE(lines[0], QStringLiteral("В част от компютъризираните реклами се използват две "));
        QCOMPARE(lines[23], QStringLiteral("Диагонално от  центъра към 4-те края."));
        QCOMPARE(lines[28], QStringLiteral("следващия избран режим да е еднакъв с предходния."));
        const QList<int> trailingSpace = {1, 2, 3, 4, 6, 9, 10, 11, 12, 28};
        // The trailingSpace list counts lines from 1, while i counts from 0.
        for (int i = 0; i < 29; ++i) QCOMPARE(lines[i].endsWith(QLatin1Char(' ')), trailingSpace.contains(i + 1));
        QCOMPARE(window_->Text1(1).Text(),
                 QStringLiteral("Неприятното в това да си първият, направил нещо по правилния начин е, че никой не "
                                "оценява колко трудно е било. \r\n"));
    }

    void taskTextShowsOneLineForEachLineAndNoneWraps() {
        const QFontInfo font(window_->Text1(0).font());
        QVERIFY2(font.family() == "Times New Roman" || font.family() == "Liberation Serif", qPrintable(font.family()));
        QCOMPARE(font.pixelSize(), 16);
        const QTextDocument* document = window_->Text1(0).document();
        QCOMPARE(document->blockCount(), 30);  // the last CR LF opens an empty line
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // Asking for its bounds lays the block out, also out of view.
            QVERIFY(document->documentLayout()->blockBoundingRect(block).isValid());
            // A block with one layout line did not wrap, whatever its length.
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
        // The 30 lines are taller than the box, but no line is wider than it.
        QVERIFY(window_->Text1(0).verticalScrollBar()->isVisible());
        QVERIFY(!window_->Text1(0).horizontalScrollBar()->isVisible());
        // Reached from the keyboard, the caret is at the first line, where a screen reader begins reading,
        // shown from the top.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Focus is given with the Tab reason, as the keyboard would give it.
        window_->Text1(0).setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), &window_->Text1(0));
        QCOMPARE(window_->Text1(0).textCursor().position(), 0);
        QCOMPARE(window_->Text1(0).verticalScrollBar()->value(), 0);
    }

    void optionButtonsStandInIndexOrderAndTabOrderFollowsTheTable() {
        for (int i = 1; i < 11; ++i) {
            // The 11 buttons are stacked 16 pixels apart in index order.
            QCOMPARE(window_->Option1().Item(i)->y() - window_->Option1().Item(i - 1)->y(), 16);
        }
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // On activation the focus starts on the canvas, which is where the chain below begins.
        QCOMPARE(QApplication::focusWidget(), &window_->Picture1());
        // This is the expected focus order after Picture1, where -1 stands for the task text box
        // Text1(0). The order differs from the index order: after Option1(3) comes the text box,
        // then Option1(4).
        const QList<int> optionsInTabOrder = {0, 6, 3, -1, 4, 1, 7, 8, 9, 10, 2, 5};
        QWidget* widget = &window_->Picture1();
        for (int index : optionsInTabOrder) {
            widget = widget->nextInFocusChain();
            while (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus) widget = widget->nextInFocusChain();
            QWidget* expected = index < 0 ? static_cast<QWidget*>(&window_->Text1(0)) : window_->Option1().Item(index);
            QCOMPARE(widget, expected);
        }
    }

    // The hidden box is built lazily, either by its accessor or after the window first paints.
    void hiddenTextBoxIsBuiltAfterTheFirstPaintOrWhenAskedFor() {
        const auto hidden = [](const TovaleskWindow& window) {
            return window.findChild<TextBox*>(QStringLiteral("Text1(1)"));
        };
        TovaleskWindow asked(QStringLiteral("https://school.example"));
        QVERIFY(!hidden(asked));
        // Asking for Text1(1) builds it on the spot, even though the window has never been shown.
        TextBox* built = &asked.Text1(1);
        QCOMPARE(built, hidden(asked));
        QCOMPARE(built->objectName(), QStringLiteral("Text1(1)"));

        TovaleskWindow shown(QStringLiteral("https://school.example"));
        QVERIFY(!hidden(shown));
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        // The box appears only after the event loop has delivered the first paint, so the test
        // polls for it.
        QTRY_VERIFY(hidden(shown));
        TextBox* box = hidden(shown);
        QCOMPARE(&shown.Text1(1), box);
        QVERIFY(!box->isVisibleTo(&shown));
        // Its place in the focus chain is its tab index's, between the task
        // (7) and the next control that takes the focus (Option1(4), 10).
        const auto next = [](QWidget* widget) {
            // This skips the widget's own descendants, such as a text box's inner parts, and
            // anything that takes no focus.
            QWidget* after = widget->nextInFocusChain();
            while (widget->isAncestorOf(after) || after->focusPolicy() == Qt::NoFocus)
                after = after->nextInFocusChain();
            return after;
        };
        QCOMPARE(next(&shown.Text1(0)), box);
        QCOMPARE(next(box), shown.Option1().Item(4));
    }

    void pictureBoxesHoldThePhotographs() {
        for (PictureBox* box : {&window_->Picture1(), &window_->Picture2(), &window_->Picture3()}) {
            QCOMPARE(box->Width(), 4170);
            QCOMPARE(box->Height(), 3135);
            // The contents start 2 pixels in, past the border, and are exactly the picture's size.
            QCOMPARE(box->contentsRect(), QRect(2, 2, Picture.Width, Picture.Height));
        }
        QCOMPARE(window_->Picture1().Shown(), base_);
        QCOMPARE(window_->Picture3().Picture(), base_);
        QCOMPARE(window_->Picture2().Picture(), second_);
        // The pixels the build decoded are the ones Qt decodes from the
        // photographs, and the boxes read them in place, copying nothing.
        const QResource secondPixels(QStringLiteral(":/tovalesk/second.rgb32"));
        // The image's pixel buffer lies 16 bytes into the resource's data, so the box displays the
        // resource's own bytes and holds no copy.
        QCOMPARE(window_->Picture2().Picture().constBits(), secondPixels.data() + 16);
        QCOMPARE(window_->State().SourceWidth, 4170.0F);
        QCOMPARE(window_->State().SourceHeight, 3135.0F);
        // These are the counters' starting values, against which the traversal tests below
        // compare.
        QCOMPARE(window_->State().RevealWidth.Value(), 100);
        QCOMPARE(window_->State().RevealHeight, 50);
    }

    void clickStartsTheTimerAndTheFinishingTickRestoresTheWindow() {
        Click(3);
        QVERIFY(window_->Timer1().Enabled());
        QVERIFY(window_->Option1().Value(3));
        QCOMPARE(window_->State().TraversalMode, 3);
        // A click only selects and starts the timer; painting begins with the first tick.
        QCOMPARE(window_->Picture1().Shown(), base_);  // nothing before the first tick

        for (int k = 0; k < 21; ++k) Tick();
        // For mode 3 the cover is complete after 21 ticks, and the 22nd tick then restores the
        // window.
        QCOMPARE(window_->Picture1().Shown(), second_);  // tick 21 has covered the picture
        QVERIFY(window_->Timer1().Enabled());

        Tick();
        QVERIFY(!window_->Timer1().Enabled());
        QVERIFY(!AnyOptionSelected());
        QCOMPARE(window_->Picture1().Shown(), base_);
        // Ending a traversal resets the reveal width to its start but keeps the last mode.
        QCOMPARE(window_->State().RevealWidth.Value(), 100);
        QCOMPARE(window_->State().TraversalMode, 3);
    }

    void sameButtonStartsTheSameModeAgain() {
        Click(6);
        // Mode 6 takes 43 ticks, counting the final one. Getting 43 again after a second click
        // shows the counters were reset in between.
        QCOMPARE(RunToEnd(), 43);
        Click(6);
        QVERIFY(window_->Option1().Value(6));
        QVERIFY(window_->Timer1().Enabled());
        QCOMPARE(window_->State().RevealWidth.Value(), 100);
        QCOMPARE(window_->State().RevealHeight, 50);
        QCOMPARE(RunToEnd(), 43);
    }

    void secondButtonMidTraversalKeepsCountersAndPainting() {
        Click(0);
        for (int k = 0; k < 15; ++k) Tick();
        // After 15 ticks of mode 0, the reveal height has gone from its starting 50 to 800.
        QCOMPARE(window_->State().RevealHeight, 800);
        const QImage painted = window_->Picture1().Shown();
        QVERIFY(painted != base_);

        // A click during a traversal moves the selection and switches the mode, but keeps the
        // counters and the painting. Nothing changes until the next tick.
        Click(3);
        QVERIFY(window_->Option1().Value(3));
        QVERIFY(!window_->Option1().Value(0));
        QCOMPARE(window_->State().RevealHeight, 800);
        QCOMPARE(window_->Picture1().Shown(), painted);

        Tick();
        const QImage after = window_->Picture1().Shown();
        // The strips of mode 0 stay; mode 3 adds its columns at both sides.
        QCOMPARE(after.copy(0, 0, Picture.Width, 50),
                 second_.copy(0, 0, Picture.Width, 50));  // tick 15 painted 750 twips
        // The 7 left columns now show the second picture, from mode 3's 100-twip column, while
        // pixels further in still show the base.
        QCOMPARE(after.copy(0, 60, 7, 80), second_.copy(0, 60, 7, 80));
        QCOMPARE(after.copy(100, 60, 80, 80), base_.copy(100, 60, 80, 80));
        QCOMPARE(window_->State().RevealHeight, 800);
        // Mode 3's first tick has doubled the reveal width, and the height is untouched.
        QCOMPARE(window_->State().RevealWidth.Value(), 200);
    }

    // Eleven modes are run three times each, 33 traversals in all. Each must end on the base
    // picture and leave the sources unchanged, with no copy made of the resource pixels.
    void picturesStayUnchangedAfterManyTraversals() {
        for (int round = 0; round < 3; ++round) {
            for (int mode = 0; mode < 11; ++mode) {
                Click(mode);
                RunToEnd();
                QCOMPARE(window_->Picture1().Shown(), base_);
            }
        }
        QCOMPARE(window_->Picture3().Picture(), base_);
        QCOMPARE(window_->Picture2().Picture(), second_);
        // The pixels the build decoded are the ones Qt decodes from the
        // photographs, and the boxes read them in place, copying nothing.
        const QResource secondPixels(QStringLiteral(":/tovalesk/second.rgb32"));
        QCOMPARE(window_->Picture2().Picture().constBits(), secondPixels.data() + 16);
    }

    void coveringAndUncoveringKeepsWhatWasPainted() {
        Click(9);
        for (int k = 0; k < 10; ++k) Tick();
        const QImage painted = window_->Picture1().Shown();
        QWidget cover;
        cover.setGeometry(window_->geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        window_->repaint();
        // The grab includes the 2-pixel border, so the picture is cut out starting at (2, 2).
        const QImage seen = window_->Picture1().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(seen.copy(2, 2, Picture.Width, Picture.Height), painted);
        // This makes sure the traversal really painted something, so the comparison above is not
        // trivially the base picture.
        QVERIFY(painted != base_);
    }

    void deselectingRaisesNoClickAndTheButtonCanBeSelectedAgain() {
        QSignalSpy clicks(&window_->Option1(), &OptionButtonArray::Click);
        Click(4);
        QCOMPARE(clicks.count(), 1);
        // Deselecting from code clears the selection without raising Click, so the count stays at
        // 1.
        QVERIFY(window_->Option1().Deselect(4).Ok());
        QVERIFY(!AnyOptionSelected());
        QCOMPARE(clicks.count(), 1);
        Click(4);
        QCOMPARE(clicks.count(), 2);
        // The signal's first argument is the button's index.
        QCOMPARE(clicks.last().at(0).toInt(), 4);
        QVERIFY(window_->Option1().Value(4));
    }

    void everyControlHasAnAccessibleName() {
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->parentWidget() == nullptr) continue;  // Qt's own parts
            // Only controls from the design are checked, named like "Option1(3)" or "Text1(0)";
            // Qt's internal children are skipped.
            if (!widget->objectName().contains(QRegularExpression(QStringLiteral("^[A-Z][a-z]+\\d")))) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        QCOMPARE(window_->Option1().Item(8)->accessibleName(), QStringLiteral("Диагонал към център"));
        QCOMPARE(window_->Picture1().accessibleName(), QStringLiteral("Основно изображение"));
        QCOMPARE(window_->Text1(0).accessibleName(), QStringLiteral("Задача"));
        QCOMPARE(window_->Frame1().accessibleName(), QStringLiteral("Методи - 2 посоки"));
    }

    void keyboardSelectsAndStartsATraversalAsAClickDoes() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Tab from the canvas reaches the first option button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->Option1().Item(0));
        QVERIFY(!window_->Timer1().Enabled());
        // Space selects it, an arrow key moves the selection within the group.
        QTest::keyClick(window_->Option1().Item(0), Qt::Key_Space);
        QVERIFY(window_->Option1().Value(0));
        QVERIFY(window_->Timer1().Enabled());
        QCOMPARE(window_->State().TraversalMode, 0);
        // The arrow key moves both the focus and the selection, which switches the running mode to
        // 1. Since no tick has run yet, mode 1 alone accounts for the 33 ticks.
        QTest::keyClick(window_->Option1().Item(0), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), window_->Option1().Item(1));
        QVERIFY(window_->Option1().Value(1));
        QCOMPARE(window_->State().TraversalMode, 1);
        QCOMPARE(RunToEnd(), 33);
        QVERIFY(!AnyOptionSelected());
        QCOMPARE(window_->Picture1().Shown(), base_);
        // After the reset the same button is selected again from the keyboard.
        QTest::keyClick(window_->Option1().Item(1), Qt::Key_Space);
        QVERIFY(window_->Option1().Value(1));
        QVERIFY(window_->Timer1().Enabled());
        QCOMPARE(RunToEnd(), 33);
        // With none selected, an arrow key moves the selection as well, and starts its traversal.
        QVERIFY(!AnyOptionSelected());
        // With no button selected, the arrow key still moves the selection to the next button and
        // starts that mode.
        QTest::keyClick(window_->Option1().Item(1), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), window_->Option1().Item(2));
        QVERIFY(window_->Option1().Value(2));
        QVERIFY(window_->Timer1().Enabled());
        QCOMPARE(window_->State().TraversalMode, 2);
        QCOMPARE(RunToEnd(), 33);
    }

    void assistiveTechnologySelectsAsAClickDoes_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("ticks");
        // The columns give the accessible action, the button's index, and the number of ticks
        // expected for that mode.
        QTest::newRow("press, vertical") << QAccessibleActionInterface::pressAction() << 0 << 33;
        QTest::newRow("toggle, horizontal") << QAccessibleActionInterface::toggleAction() << 5 << 22;
        QTest::newRow("toggle, mixed diagonal") << QAccessibleActionInterface::toggleAction() << 10 << 22;
    }

    void assistiveTechnologySelectsAsAClickDoes() {
        QFETCH(QString, action);
        QFETCH(int, index);
        QFETCH(int, ticks);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window_->Option1().Item(index));
        QVERIFY(button && button->actionInterface());
        QCOMPARE(button->role(), QAccessible::RadioButton);
        QVERIFY(button->state().checkable && !button->state().checked);
        QVERIFY(button->actionInterface()->actionNames().contains(action));
        QSignalSpy clicks(&window_->Option1(), &OptionButtonArray::Click);
        // An assistive action must raise Click exactly once, just as a mouse click does.
        button->actionInterface()->doAction(action);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(button->state().checked);
        QVERIFY(window_->Timer1().Enabled());
        QCOMPARE(window_->State().TraversalMode, index);
        QCOMPARE(RunToEnd(), ticks);
        // The end of the traversal clears the selection, which assistive technology also sees.
        QVERIFY(!button->state().checked);
        QCOMPARE(window_->Picture1().Shown(), base_);
    }

    void screenReadersSeeTheControlsInOrder() {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window_->Frame1());
        QVERIFY(frame);
        // The frame's accessible children are exactly the 11 buttons, in index order, each named
        // by its caption.
        QCOMPARE(frame->childCount(), 11);
        for (int i = 0; i < 11; ++i) {
            QAccessibleInterface* child = frame->child(i);
            QVERIFY(child);
            QCOMPARE(child->object(), window_->Option1().Item(i));
            QCOMPARE(frame->indexOfChild(child), i);
            QCOMPARE(child->text(QAccessible::Name), window_->Option1().Item(i)->text());
        }
        QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&window_->Picture1());
        QCOMPARE(canvas->role(), QAccessible::Graphic);
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("Основно изображение"));
    }

    void theWholeOptionButtonTakesTheClick() {
        // "Вертикално-2" has the shortest caption: its button's right end is
        // far from the text, and is the button all the same.
        QRadioButton* button = window_->Option1().Item(2);
        QCOMPARE(button->width(), 169);
        // The caption plus 40 pixels still falls short of the width, so the click point near the
        // right edge is well clear of the text.
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 40 < button->width());
        // The click lands 2 pixels in from the button's right edge, at half its height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 2, button->height() / 2));
        QVERIFY(window_->Option1().Value(2));
        QVERIFY(window_->Timer1().Enabled());
        QCOMPARE(window_->State().TraversalMode, 2);
    }

    void theFocusedControlShowsItsFocus() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The marker colour is taken from the layout table's constant.
        const QColor marker(FocusMarkerColor.Red, FocusMarkerColor.Green, FocusMarkerColor.Blue);
        // The inner line of the border, halfway down the left side.
        const auto markerOf = [](QWidget& widget) {
            // Pixel (1, y) lies on the inner line of the 2-pixel border.
            return widget.grab().toImage().pixelColor(1, widget.height() / 2);
        };
        QCOMPARE(QApplication::focusWidget(), &window_->Picture1());
        QCOMPARE(markerOf(window_->Picture1()), marker);
        QVERIFY(markerOf(window_->Text1(0)) != marker);
        window_->Text1(0).setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &window_->Text1(0));
        QCOMPARE(markerOf(window_->Text1(0)), marker);
        QVERIFY(markerOf(window_->Picture1()) != marker);
        // The picture itself is untouched by the marker.
        window_->Picture1().setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &window_->Picture1());
        // Only the contents rect is compared, so the marker in the border may differ while the
        // picture pixels must still equal the base.
        QCOMPARE(window_->Picture1()
                     .grab()
                     .toImage()
                     .copy(window_->Picture1().contentsRect())
                     .convertToFormat(QImage::Format_RGB32),
                 base_);
    }

    // An option button that the keyboard reached shows a ring at least 3:1
    // against the light orange around it, and the ring goes with the focus.
    void theKeyboardsFocusOnAnOptionIsARingThatStandsOut() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* first = window_->Option1().Item(0);
        QCOMPARE(QApplication::focusWidget(), first);
        const QColor background(LightOrange.Red, LightOrange.Green, LightOrange.Blue);
        // Only pixels exactly the ring's colour are counted. At least 40 such pixels must appear,
        // and the ring must contrast at least 3:1 with the button's background.
        const int ring = RingPixels(*first);
        QVERIFY2(ring >= 40, qPrintable(QStringLiteral("%1 pixels of the ring").arg(ring)));
        QVERIFY(ContrastRatio(FocusRingColour(), background) >= 3.0);
        QCOMPARE(first->palette().color(first->backgroundRole()), background);
        QTest::keyClick(first, Qt::Key_Tab);
        // Once the focus moves on, no pixel of the ring colour is left on the button.
        QCOMPARE(RingPixels(*first), 0);
    }

    void qtsOwnTextsAreBulgarian() {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tovalesk"), QStringLiteral("x"), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Добре"));
        const std::unique_ptr<QMenu> menu(window_->Text1(0).createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
        QVERIFY(texts.contains(QStringLiteral("Копиране")));
        QVERIFY(texts.contains(QStringLiteral("Избиране на всичко")));
        for (const QString& text : texts) {
            // Any Latin letter here would mean an untranslated Qt text.
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(text));
        }
        // The desktop file name must equal the application ID defined by the build.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TOVALESK_APP_ID));
    }

    void realTimerPlaysATraversalToItsEnd() {
        Click(4);
        // 22 ticks of 50 ms take about 1.1 seconds, so the 10-second limit leaves ample slack for
        // a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!window_->Timer1().Enabled(), 10000);  // 22 ticks of 50 ms
        QVERIFY(!AnyOptionSelected());
        QCOMPARE(window_->Picture1().Shown(), base_);
    }
};

}  // namespace tovalesk

// This creates the application object and runs each private slot in turn, calling init before each
// test and cleanup after it.
QTEST_MAIN(tovalesk::WindowTest)
#include "WindowTest.moc"

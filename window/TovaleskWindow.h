// The program's one window: its controls built from the layout table, the
// traversal state it owns, and its three event handlers.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Frame.h"
#include "Layout.h"
#include "OptionButtonArray.h"
#include "PictureBox.h"
#include "QtFormToolkit.h"
#include "StepTimer.h"
#include "TextBox.h"
#include "TraversalState.h"

namespace tovalesk {

class TovaleskWindow : public QWidget {
public:
    // Builds the controls from the layout table, then raises Load. A text
    // box that starts hidden (nothing shows one) is built once the window
    // has painted itself, so that it costs the first frame nothing; asking
    // for it builds it at once.
    explicit TovaleskWindow(const QString& webAddress);

    // The controls by their names, for what is shown and for tests.
    QLabel& Label1() const { return *label1_; }
    PictureBox& Picture1() const { return *picture1_; }
    PictureBox& Picture2() const { return *picture2_; }
    PictureBox& Picture3() const { return *picture3_; }
    Frame& Frame1() const { return *frame1_; }
    OptionButtonArray& Option1() const { return *option1_; }
    TextBox& Text1(int index);
    StepTimer& Timer1() const { return *timer1_; }
    const TraversalState& State() const { return state_; }
    // Only for test builds that start the engine from other counters.
    TraversalState& StateForTesting() { return state_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildControl(const ControlRow& row);
    void BuildDeferredControls();
    void ChainFocus();
    void Form_Load();
    void Option1_Click(int index);
    void Timer1_Timer();

    QLabel* label1_ = nullptr;
    PictureBox* picture1_ = nullptr;
    PictureBox* picture2_ = nullptr;
    PictureBox* picture3_ = nullptr;
    Frame* frame1_ = nullptr;
    OptionButtonArray* option1_ = nullptr;
    std::array<TextBox*, 2> text1_{};
    StepTimer* timer1_ = nullptr;

    // The containers by name, the focusable controls by tab index, and the
    // rows still to build.
    std::map<std::string_view, QWidget*> containers_;
    std::vector<std::pair<int, QWidget*>> tabOrder_;
    std::vector<const ControlRow*> deferred_;

    TraversalState state_;
    int ticks_ = 0;  // of the traversal the timer runs, for what the canvas is said to show
    std::unique_ptr<QtFormToolkit> toolkit_;
};

}  // namespace tovalesk

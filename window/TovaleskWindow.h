// The program's one window: its controls built from the layout table, the
// traversal state it owns, and its three event handlers.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>

#include "Frame.h"
#include "OptionButtonArray.h"
#include "PictureBox.h"
#include "QtFormToolkit.h"
#include "StepTimer.h"
#include "TextBox.h"
#include "TraversalState.h"

namespace tovalesk {

class TovaleskWindow : public QWidget {
public:
    // Builds every control from the layout table, then raises Load.
    explicit TovaleskWindow(const QString& webAddress);

    // The controls by their names, for what is shown and for tests.
    QLabel& Label1() const { return *label1_; }
    PictureBox& Picture1() const { return *picture1_; }
    PictureBox& Picture2() const { return *picture2_; }
    PictureBox& Picture3() const { return *picture3_; }
    Frame& Frame1() const { return *frame1_; }
    OptionButtonArray& Option1() const { return *option1_; }
    TextBox& Text1(int index) const { return *text1_.at(std::size_t(index)); }
    StepTimer& Timer1() const { return *timer1_; }
    const TraversalState& State() const { return state_; }
    // Only for test builds that start the engine from other counters.
    TraversalState& StateForTesting() { return state_; }

private:
    void BuildControls();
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

    TraversalState state_;
    std::unique_ptr<QtFormToolkit> toolkit_;
};

}  // namespace tovalesk

// The window: controls from the layout table, and the three handlers.
#include "TovaleskWindow.h"

#include <QIcon>
#include <QImage>
#include <algorithm>
#include <cassert>
#include <map>
#include <vector>

#include "Accessibility.h"
#include "DesignFont.h"
#include "OptionButton.h"
#include "Layout.h"
#include "RuntimeError.h"
#include "RuntimeErrorReport.h"
#include "Traversal.h"
#include "TwipsGeometry.h"
#include "tovalesk.xpm"

namespace tovalesk {
namespace {

QColor ToColor(Rgb rgb) { return {rgb.Red, rgb.Green, rgb.Blue}; }

// The suffix leads Qt straight to its JPEG plugin; naming a format instead
// would have it load every image plugin until one accepts.
QString PicturePath(PictureName name) {
    return name == PictureName::Base ? QStringLiteral(":/tovalesk/base.jpg") : QStringLiteral(":/tovalesk/second.jpg");
}

void SetBackColor(QWidget* widget, std::optional<Rgb> color) {
    if (!color) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToColor(*color));
    palette.setColor(QPalette::Button, ToColor(*color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

TovaleskWindow::TovaleskWindow(const QString& webAddress) {
    InstallAccessibility();
    setObjectName(QString::fromUtf8(Form.Name));
    setWindowTitle(webAddress + QLatin1Char(' ') + QString::fromUtf8(Form.CaptionTitle));
    // The icon is XPM, which Qt reads itself without asking every image
    // plugin whether it knows the format.
    setWindowIcon(QIcon(QPixmap(static_cast<const char* const*>(tovalesk_xpm))));
    SetBackColor(this, Form.BackColor);
    // Fixed single border: the client area keeps its size, and the title bar
    // offers no maximise button, since there is nothing to maximise to.
    setFixedSize(TwipsToPixelSize(Form.ClientWidth, Form.ClientHeight));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DesignFont());

    BuildControls();
    toolkit_ = std::make_unique<QtFormToolkit>(*picture1_, *picture2_, *picture3_, *timer1_, *option1_);

    connect(option1_, &OptionButtonArray::Click, this, [this](int index) { RunHandler([&] { Option1_Click(index); }); });
    connect(timer1_, &StepTimer::Tick, this, [this] { RunHandler([&] { Timer1_Timer(); }); });

    // Load comes once, after every control exists and before the window shows.
    RunHandler([&] { Form_Load(); });
    picture1_->setFocus();
}

void TovaleskWindow::BuildControls() {
    std::map<std::string_view, QWidget*> containers{{Form.Name, this}};
    const std::map<std::string_view, PictureBox**> pictureBoxes{
        {"Picture1", &picture1_}, {"Picture2", &picture2_}, {"Picture3", &picture3_}};
    std::vector<std::pair<int, QWidget*>> tabOrder;
    // Each photograph is decoded once, and boxes that show the same one share
    // its pixels. A hidden box's picture that no shown box needs is decoded
    // when it is first used, not before the window first appears.
    std::map<PictureName, QImage> decoded;
    const auto assignPicture = [&decoded](PictureBox& box, const ControlRow& row) {
        auto found = decoded.find(row.Picture);
        if (found != decoded.end()) {
            box.SetPicture(found->second);
        } else if (row.Visible) {
            box.SetPicture(decoded.emplace(row.Picture, QImage(PicturePath(row.Picture))).first->second);
        } else {
            box.SetPictureFile(PicturePath(row.Picture));
        }
    };
    option1_ = new OptionButtonArray(this);

    for (const ControlRow& row : Controls) {
        if (row.Kind == ControlKind::Timer) {
            timer1_ = new StepTimer(StepIntervalMs, this);
            continue;
        }
        QWidget* parent = containers.at(row.Container);
        const QRect geometry = TwipsToPixelRect(row.Left, row.Top, row.Width, row.Height);
        QWidget* widget = nullptr;
        switch (row.Kind) {
            case ControlKind::Label: {
                label1_ = new QLabel(QString::fromUtf8(row.Text), parent);
                label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                label1_->setGeometry(geometry);
                widget = label1_;
                break;
            }
            case ControlKind::PictureBox: {
                auto* box = new PictureBox(parent);
                assignPicture(*box, row);
                if (box->AutoSize()) {
                    box->move(geometry.topLeft());  // AutoSize: the picture gives the size
                } else {
                    box->setGeometry(geometry);
                }
                *pictureBoxes.at(row.Name) = box;
                widget = box;
                break;
            }
            case ControlKind::Frame: {
                frame1_ = new Frame(QString::fromUtf8(row.Text), parent);
                frame1_->setGeometry(geometry);
                widget = frame1_;
                break;
            }
            case ControlKind::OptionButton: {
                auto* button = new OptionButton(QString::fromUtf8(row.Text), parent);
                assert(row.Index == option1_->Count() && "option buttons come in index order");
                option1_->Add(button);
                button->setGeometry(geometry);
                // The buttons are taller than their spacing: each one stays
                // above the next, whose top is only padding, so that no
                // caption loses its descenders.
                button->lower();
                widget = button;
                break;
            }
            case ControlKind::TextBox: {
                auto* box = new TextBox(parent);
                box->setGeometry(geometry);
                // The text goes in once the box has its size, so it is laid out once.
                box->SetText(QString::fromUtf8(row.Text));
                text1_.at(std::size_t(row.Index)) = box;
                widget = box;
                break;
            }
            case ControlKind::Timer: break;
        }
        assert(widget != nullptr && "every kind but the timer is a widget");
        widget->setObjectName(QString::fromUtf8(row.Name) +
                              (row.Index >= 0 ? QStringLiteral("(%1)").arg(row.Index) : QString()));
        // Screen readers name a control by its caption, or by its role where it has none.
        widget->setAccessibleName(QString::fromUtf8(row.Role.empty() ? row.Text : row.Role));
        SetBackColor(widget, row.BackColor);
        widget->setVisible(row.Visible);
        containers.emplace(row.Name, widget);
        if (row.TabIndex >= 0 && widget->focusPolicy() != Qt::NoFocus) tabOrder.emplace_back(row.TabIndex, widget);
    }

    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

void TovaleskWindow::Form_Load() {
    picture1_->SetAutoRedraw(true);
    picture1_->SetAutoSize(false);
    picture1_->SetWidth(picture3_->Width());
    picture1_->SetHeight(picture3_->Height());
    // The counters start, and a traversal covers the second picture box's
    // outer size, border included.
    const QSize picture = picture2_->PictureSize();
    state_ = IdleTraversalState(picture.width(), picture.height());
    assert(state_.SourceWidth == float(picture2_->Width()) && state_.SourceHeight == float(picture2_->Height()) &&
           "the second picture box is its picture and its border");
#ifdef TOVALESK_FORM_LOAD_FAULT
    // A test build, to show what an error in Form_Load does.
    throw RuntimeError(RuntimeErrorKind::ToolkitCall, TOVALESK_FORM_LOAD_FAULT);
#endif
}

void TovaleskWindow::Option1_Click(int index) { SelectTraversalMode(state_, *toolkit_, index); }

void TovaleskWindow::Timer1_Timer() { TraversalStep(state_, *toolkit_); }

}  // namespace tovalesk

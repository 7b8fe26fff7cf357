// The window: controls from the layout table, and the three handlers.
#include "TovaleskWindow.h"

#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QRadioButton>
#include <algorithm>
#include <cassert>
#include <map>
#include <vector>

#include "Layout.h"
#include "RuntimeErrorReport.h"
#include "Traversal.h"
#include "TwipsGeometry.h"
#include "tovalesk.xpm"

namespace tovalesk {
namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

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
    setObjectName(Utf8(Window.Name));
    setWindowTitle(webAddress + QLatin1Char(' ') + Utf8(Window.CaptionTitle));
    // The icon is XPM, which Qt reads itself without asking every image
    // plugin whether it knows the format.
    setWindowIcon(QIcon(QPixmap(static_cast<const char* const*>(tovalesk_xpm))));
    SetBackColor(this, Window.BackColor);
    // Fixed single border: the client area keeps its size, and the title bar
    // offers no maximise button, since there is nothing to maximise to.
    setFixedSize(TwipsToPixelSize(Window.ClientWidth, Window.ClientHeight));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Where the design's face is missing, its metric twin takes its place by
    // name, which spares the font machinery a search for a fallback.
    const QString family = QFontDatabase::hasFamily(Utf8(Window.FontFamily)) ? Utf8(Window.FontFamily)
                                                                             : Utf8(Window.FontSubstitute);
    QFont font(family);
    // 12 points at the design's 96 pixels per inch, whatever the screen says.
    font.setPixelSize(Window.FontPoints * 96 / 72);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferMatch);
    setFont(font);

    BuildControls();
    toolkit_ = std::make_unique<QtFormToolkit>(*picture1_, *picture2_, *picture3_, *timer1_, *option1_);

    connect(option1_, &OptionButtonArray::Click, this, [this](int index) { RunHandler([&] { Option1_Click(index); }); });
    connect(timer1_, &StepTimer::Tick, this, [this] { RunHandler([&] { Timer1_Timer(); }); });

    // Load comes once, after every control exists and before the window shows.
    RunHandler([&] { Form_Load(); });
    picture1_->setFocus();
}

void TovaleskWindow::BuildControls() {
    std::map<std::string_view, QWidget*> containers{{Window.Name, this}};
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
        QWidget* widget = nullptr;
        switch (row.Kind) {
            case ControlKind::Label: {
                auto* label = new QLabel(Utf8(row.Text), parent);
                label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                label1_ = label;
                widget = label;
                break;
            }
            case ControlKind::PictureBox: {
                auto* box = new PictureBox(parent);
                assignPicture(*box, row);
                (row.Name == "Picture1" ? picture1_ : row.Name == "Picture2" ? picture2_ : picture3_) = box;
                widget = box;
                break;
            }
            case ControlKind::Frame: {
                auto* frame = new Frame(Utf8(row.Text), parent);
                frame1_ = frame;
                widget = frame;
                break;
            }
            case ControlKind::OptionButton: {
                auto* button = new QRadioButton(Utf8(row.Text), parent);
                assert(row.Index == option1_->Count() && "option buttons come in index order");
                option1_->Add(button);
                // The buttons are taller than their spacing: each one stays
                // above the next, whose top is only padding, so that no
                // caption loses its descenders.
                button->lower();
                widget = button;
                break;
            }
            case ControlKind::TextBox: {
                auto* box = new TextBox(parent);
                text1_.at(std::size_t(row.Index)) = box;
                widget = box;
                break;
            }
            case ControlKind::Timer: break;
        }
        assert(widget != nullptr && "every kind but the timer is a widget");
        widget->setObjectName(Utf8(row.Name) + (row.Index >= 0 ? QStringLiteral("(%1)").arg(row.Index) : QString()));
        // Screen readers name a control by its caption, or by its role where it has none.
        widget->setAccessibleName(Utf8(row.Role.empty() ? row.Text : row.Role));
        SetBackColor(widget, row.BackColor);
        const QRect geometry = TwipsToPixelRect(row.Left, row.Top, row.Width, row.Height);
        if (auto* box = dynamic_cast<PictureBox*>(widget); box && box->AutoSize()) {
            box->move(geometry.topLeft());  // AutoSize: the picture gives the size
        } else {
            widget->setGeometry(geometry);
        }
        // The text goes in once the box has its size, so it is laid out once.
        if (auto* box = dynamic_cast<TextBox*>(widget)) box->SetText(Utf8(row.Text));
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
    state_.RevealWidth = WholeNumber(StartRevealWidth);
    state_.RevealHeight = StartRevealHeight;
    state_.SourceHeight = float(picture2_->Height());
    state_.SourceWidth = float(picture2_->Width());
}

void TovaleskWindow::Option1_Click(int index) { SelectTraversalMode(state_, *toolkit_, index); }

void TovaleskWindow::Timer1_Timer() { TraversalStep(state_, *toolkit_); }

}  // namespace tovalesk

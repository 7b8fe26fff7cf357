// The window: controls from the layout table, and the three handlers.
#include "TovaleskWindow.h"

#include <QIcon>
#include <QImage>
#include <QResource>
#include <algorithm>
#include <cassert>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "Accessibility.h"
#include "Announcer.h"
#include "DesignFont.h"
#include "Layout.h"
#include "Messages.h"
#include "OptionButton.h"
#include "PixelFile.h"
#include "RuntimeError.h"
#include "RuntimeErrorReport.h"
#include "SpokenTexts.h"
#include "TovaleskIcon.h"
#include "Traversal.h"
#include "TwipsGeometry.h"

namespace tovalesk {
namespace {

QColor ToColor(Rgb rgb) { return {rgb.Red, rgb.Green, rgb.Blue}; }

// A photograph as the build decoded it: the pixels are read in place from
// the program's resources, so no image plugin is loaded and nothing decoded
// at start. An image that is painted on copies them first.
QImage EmbeddedPicture(PictureName name) {
    const QResource resource(name == PictureName::Base ? QStringLiteral(":/tovalesk/base.rgb32")
                                                       : QStringLiteral(":/tovalesk/second.rgb32"));
    if (resource.compressionAlgorithm() != QResource::NoCompression) return {};
    const auto file = ReadPixelFile(resource.data(), std::size_t(std::max<qint64>(resource.size(), 0)));
    if (!file) return {};
    const uchar* pixels = file->Pixels;
    const int width = file->Width;
    const int height = file->Height;
    const QImage image(pixels, width, height, qsizetype(width) * 4, QImage::Format_RGB32);
    // Rows of 32-bit pixels are read whole; where the resource does not lie
    // on a 4-byte boundary, the pixels are copied once to one that does.
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? image : image.copy();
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
    // The icon is ready pixels: nothing is parsed or decoded for it.
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(TovaleskIcon), TovaleskIconSize,
                                                  TovaleskIconSize, QImage::Format_RGB32))));
    SetBackColor(this, Form.BackColor);
    // Fixed single border: the client area keeps its size, and the title bar
    // offers no maximise button, since there is nothing to maximise to.
    setFixedSize(TwipsToPixelSize(Form.ClientWidth, Form.ClientHeight));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DesignFont());

    BuildControls();
    toolkit_ = std::make_unique<QtFormToolkit>(*picture1_, *picture2_, *picture3_, *timer1_, *option1_);

    connect(option1_, &OptionButtonArray::Click, this,
            [this](int index) { RunHandler([&] { Option1_Click(index); }); });
    connect(timer1_, &StepTimer::Tick, this, [this] { RunHandler([&] { Timer1_Timer(); }); });

    // Load comes once, after every control exists and before the window shows.
    RunHandler([&] { Form_Load(); });
    picture1_->setFocus();
}

void TovaleskWindow::BuildControls() {
    containers_.emplace(Form.Name, this);
    option1_ = new OptionButtonArray(this);
    for (const ControlRow& row : Controls) {
        if (row.Kind == ControlKind::Timer) {
            timer1_ = new StepTimer(StepIntervalMs, this);
        } else if (row.Kind == ControlKind::TextBox && !row.Visible) {
            deferred_.push_back(&row);
        } else {
            BuildControl(row);
        }
    }
    ChainFocus();
}

QWidget* TovaleskWindow::BuildControl(const ControlRow& row) {
    QWidget* parent = containers_.at(row.Container);
    const QRect geometry = TwipsToPixelRect(row.Left, row.Top, row.Width, row.Height);
    static const std::map<std::string_view, PictureBox * TovaleskWindow::*> pictureBoxes{
        {"Picture1", &TovaleskWindow::picture1_},
        {"Picture2", &TovaleskWindow::picture2_},
        {"Picture3", &TovaleskWindow::picture3_}};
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
            box->SetPicture(EmbeddedPicture(row.Picture));
            if (box->AutoSize()) {
                box->move(geometry.topLeft());  // AutoSize: the picture gives the size
            } else {
                box->setGeometry(geometry);
            }
            this->*pictureBoxes.at(row.Name) = box;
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
    containers_.emplace(row.Name, widget);
    if (row.TabIndex >= 0 && widget->focusPolicy() != Qt::NoFocus) {
        const auto at = std::upper_bound(tabOrder_.begin(), tabOrder_.end(), row.TabIndex,
                                         [](int index, const auto& entry) { return index < entry.first; });
        tabOrder_.emplace(at, row.TabIndex, widget);
    }
    return widget;
}

void TovaleskWindow::ChainFocus() {
    // The focus chain follows the tab indexes.
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1].second, tabOrder_[i].second);
}

void TovaleskWindow::BuildDeferredControls() {
    if (deferred_.empty()) return;
    for (const ControlRow* row : std::exchange(deferred_, {})) BuildControl(*row);
    ChainFocus();
}

TextBox& TovaleskWindow::Text1(int index) {
    if (!text1_.at(std::size_t(index))) BuildDeferredControls();
    return *text1_.at(std::size_t(index));
}

void TovaleskWindow::paintEvent(QPaintEvent*) {
    // The background is the palette's, filled before this event. Once the
    // window's first frame is painted, the controls left for later are built
    // the next time the event loop turns (a second paint before then asks
    // again, and finds nothing left to build).
    if (!deferred_.empty())
        QMetaObject::invokeMethod(
            this, [this] { BuildDeferredControls(); }, Qt::QueuedConnection);
}

void TovaleskWindow::Form_Load() {
    picture1_->SetAutoRedraw(true);
    picture1_->SetAutoSize(false);
    picture1_->SetWidth(picture3_->Width());
    picture1_->SetHeight(picture3_->Height());
    picture1_->SetDescriber([this] {
        return QString::fromUtf8(spoken::CanvasShows(timer1_->Enabled() ? state_.TraversalMode : -1, ticks_));
    });
    // The counters start, and a traversal covers the second picture box's
    // outer size, border included.
    const QSize picture = picture2_->PictureSize();
    state_ = IdleTraversalState(picture.width(), picture.height());
    assert(state_.SourceWidth == float(picture2_->Width()) && state_.SourceHeight == float(picture2_->Height()) &&
           "the second picture box is its picture and its border");
#ifdef TOVALESK_FORM_LOAD_FAULT
    // A test build, to show what an error in Form_Load does.
    throw RuntimeError(RuntimeErrorKind::ToolkitCall, TOVALESK_FORM_LOAD_FAULT,
                       {"Form_Load", std::string(FormLoadFaultReason)});
#endif
}

void TovaleskWindow::Option1_Click(int index) {
    SelectTraversalMode(state_, *toolkit_, index);
    ticks_ = 0;
    if (timer1_->Enabled()) Announce(*this, QString::fromUtf8(spoken::Started(state_.TraversalMode)));
}

void TovaleskWindow::Timer1_Timer() {
    TraversalStep(state_, *toolkit_);
    ++ticks_;
    // The last tick has put the base picture back.
    if (!timer1_->Enabled()) {
        ticks_ = 0;
        Announce(*this, QString::fromUtf8(spoken::TraversalEnded));
    }
}

}  // namespace tovalesk

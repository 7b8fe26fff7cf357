// The class's own pictures in the lesson window: chosen in a dialog, dropped
// or named on the command line, judged, made ready and played.
#include "LessonWindow.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

#include "LessonParts.h"
#include "LessonTexts.h"
#include "Photographs.h"
#include "PictureFiles.h"
#include "PresentationView.h"

namespace tovalesk {

// Returns the words of the first problem met, or nothing once both pictures are taken. The count
// is judged before any file is read, and the two files' facts are judged together before either is
// used.
std::optional<QString> LessonWindow::TakePictures(const QStringList& paths) {
    if (const auto problem = PictureCountProblem(std::size_t(paths.size()))) return Text(*problem);
    RgbaPicture pictures[2];
    const PictureFacts facts[2] = {ReadPictureFile(paths[0], pictures[0]), ReadPictureFile(paths[1], pictures[1])};
    if (const auto problem = PicturesProblem(facts[0], facts[1])) return Text(*problem);
    // The QImage only borrows picture.Bytes, four bytes a pixel and Width * 4 bytes a row, so
    // ToPixels must copy the pixels out before the lambda returns and picture goes.
    const auto pixels = [](const RgbaPicture& decoded) {
        const RgbaPicture picture = PictureForLesson(decoded);
        return ToPixels(QImage(picture.Bytes.data(), picture.Width, picture.Height, qsizetype(picture.Width) * 4,
                               QImage::Format_RGBA8888));
    };
    player_.SetPictures(pixels(pictures[0]), pixels(pictures[1]));
    // Forgets which mode's arrival layer was built, so the next ShowArrival makes it from the new
    // base picture.
    arrivalMode_ = -1;
    canvas_ = QImage();
    Sync();
    Arrange(scale_, tableBelow_);
    // Only a shown window is refitted: to the screen's available room less its own frame.
    if (isVisible() && screen()) {
        FitTo(screen()->availableGeometry().size() - (frameGeometry().size() - geometry().size()));
    }
    return std::nullopt;
}

void LessonWindow::AskForPictures() {
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, Text(lesson::OwnPicturesHint), QString(), Text(lesson::PictureFilter));
    if (!paths.isEmpty()) ShowProblem(TakePictures(paths));
}

void LessonWindow::ShowProblem(const std::optional<QString>& problem) {
    if (problem) QMessageBox::warning(this, Text(lesson::WindowTitle), *problem);
}

}  // namespace tovalesk

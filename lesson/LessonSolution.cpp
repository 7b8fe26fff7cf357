// A pupil's own program in the lesson window: its text file chosen in a
// dialog or named on the command line, read and handed to the player.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "CheckTexts.h"
#include "LessonParts.h"
#include "LessonTexts.h"
#include "LessonWindow.h"
#include "Messages.h"
#include "PupilCheck.h"

namespace tovalesk {

std::optional<QString> LessonWindow::TakeSolution(const QString& path) {
    const QFileInfo info(path);
    const auto refused = [](std::string_view cause) { return Text(Filled(check::CannotOpen, {cause})); };
    if (!info.exists()) return refused(check::NoSuchFile);
    // A pipe or a device is never opened: reading one may wait for ever.
    if (info.isDir()) return refused(check::AFolder);
    if (!info.isFile()) return Text(check::NotText);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refused(check::NotAllowed);
    const QByteArray bytes = file.read(qint64(LargestSolutionBytes) + 1);
    player_.CheckSolution(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    Sync();
    return std::nullopt;
}

void LessonWindow::AskForSolution() {
    const QString path =
        QFileDialog::getOpenFileName(this, Text(lesson::CheckSolutionHint), QString(), Text(lesson::SolutionFilter));
    if (!path.isEmpty()) ShowProblem(TakeSolution(path));
}

}  // namespace tovalesk

// The class's own picture files, found, read and decoded by Qt for the
// lesson window; what they are judged by and what their pixels become is
// decided beside the lesson's other rules, for the window and the page alike.
#pragma once

#include <QString>

#include "OwnPictures.h"

namespace tovalesk {

// Reads the file at `path` as far as judging it needs, then, where it may
// be, decodes it upright into `decoded`. The facts say which, and why not.
PictureFacts ReadPictureFile(const QString& path, RgbaPicture& decoded);

}  // namespace tovalesk

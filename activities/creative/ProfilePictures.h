#pragma once
// A picture the child picks for the profile is checked and copied into the
// program's own folder for such pictures, so moving or deleting the original
// loses nothing and the stored path holds no characters the child chose.
#include <QString>

namespace ludora {

enum class PictureProblem { None, Missing, TooLarge, NotAPicture, CannotCopy };

struct AdoptedPicture {
    PictureProblem problem = PictureProblem::None;
    QString path; // the copy, when problem is None
};

// Largest file and picture taken; a photo from a phone fits easily.
constexpr qint64 kPictureMaxBytes = 32 * 1024 * 1024;
constexpr int kPictureMaxSide = 12000;

// Copies `chosen` into `folder` (made when missing) as "self<slot>-<digest>.<ext>":
// the same picture always gets the same name, a new one a new name (so a stage
// never shows a cached old picture under a reused name). Only PNG, JPEG and GIF
// pictures are taken, judged by their contents.
AdoptedPicture AdoptPicture(const QString& chosen, const QString& folder, int slot);

// True when `path` is a copy AdoptPicture made in `folder`.
bool IsAdoptedPicture(const QString& path, const QString& folder);

// What to tell the child about a picture that was not taken.
QString PictureProblemText(PictureProblem problem);

} // namespace ludora

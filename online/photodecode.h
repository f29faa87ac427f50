#pragma once
// Reading an account photo that came over the network. Any club's server may send anything, so a
// photo is refused unless it is a whole JPEG of sensible size; what is shown is always 200 x 250.

#include <QByteArray>
#include <QImage>

namespace varko {

// Photos are stored at 200 x 250 and well under this; more is not a photo.
inline constexpr qsizetype kMaxPhotoDownload = 512 * 1024;
// A picture that claims more pixels than this is refused before it is decoded.
inline constexpr int kMaxPhotoSide = 4000;

// The photo fitted to 200 x 250 (cropped to fill), or a null image for bytes that are not a
// whole JPEG within the limits.
QImage DecodePhoto(const QByteArray& bytes);

} // namespace varko

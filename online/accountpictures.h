#pragma once
// The small pictures of the account windows: the state star, the field lamps, the face of a sex
// and the photo placeholder. Each is the program's picture of that name when it has one, and
// otherwise drawn here, so that the windows never show a gap.

#include "accountrecords.h"

#include <QImage>

namespace varko {

class PictureCache;

// The star of the state; its picture is an animation of square frames side by side, and
// `frame` picks one (counted round).
QImage StarPicture(AccountState state, const PictureCache& pictures, int frame = 0);
// 1 red, 2 yellow, 3 green ("LampR24", "LampY24", "LampG24").
QImage LampPicture(int check, const PictureCache& pictures);
// "FaceMan16" for 'M', "FaceWoman16" otherwise.
QImage FacePicture(char sex, const PictureCache& pictures);
// "GAcNoM" / "GAcNoF": 200 x 250.
QImage NoPhotoPicture(char sex, const PictureCache& pictures);
// The message window's icon ("Account48").
QImage AccountIcon(const PictureCache& pictures);

inline constexpr QSize kPhotoSize(200, 250);
// The photo in its frame "GAcFrame" (240 x 290, the photo at (20, 20)); the photo alone when
// the frame picture is missing.
inline constexpr QPoint kPhotoInFrame(20, 20);
QImage FramedPhoto(const QImage& photo, const PictureCache& pictures);
// The small icon of a profile text, by its place in kInfoFields ("GAcName1" ... "GAcYouTube");
// null when the picture is missing.
QImage ProfileFieldIcon(std::size_t field, const PictureCache& pictures);

} // namespace varko

#pragma once
// The small pictures of the account windows: the state star, the field lamps, the face of a sex
// and the photo placeholder. Each is the program's picture of that name when it has one, and
// otherwise drawn here, so that the windows never show a gap.

#include "accountrecords.h"

#include <QImage>

namespace varko {

class PictureCache;

QImage StarPicture(AccountState state, const PictureCache& pictures);
// 1 red, 2 yellow, 3 green ("LampR24", "LampY24", "LampG24").
QImage LampPicture(int check, const PictureCache& pictures);
// "FaceMan16" for 'M', "FaceWoman16" otherwise.
QImage FacePicture(char sex, const PictureCache& pictures);
// "GAcNoM" / "GAcNoF": 200 x 250.
QImage NoPhotoPicture(char sex, const PictureCache& pictures);
// The message window's icon ("Account48").
QImage AccountIcon(const PictureCache& pictures);

inline constexpr QSize kPhotoSize(200, 250);

} // namespace varko

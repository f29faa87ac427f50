#pragma once
// Account photos: an upload must be a JPEG of at most 100 KB; it is stored re-encoded at
// 200 x 250 as <data>/avatars/<nick>.jpg, replacing the old one in one step.

#include <QByteArray>
#include <QString>

namespace varko {

inline constexpr qsizetype kMaxPhotoBytes = 100 * 1024;

bool StorePhoto(const QString& dataDir, const QString& nick, const QByteArray& jpeg);

} // namespace varko

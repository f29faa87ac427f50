#pragma once
// Account photos: an upload must be a whole JPEG of at most 100 KB claiming a picture of at most
// 2000 x 2000; it is stored re-encoded at 200 x 250 as <data>/avatars/<nick>.jpg, replacing the
// old one in one step.

#include <QByteArray>
#include <QString>

#include <optional>

namespace varko {

inline constexpr qsizetype kMaxPhotoBytes = 100 * 1024;
inline constexpr int kMaxPhotoSide = 2000;

// The upload decoded and fitted to 200 x 250, as the JPEG bytes to store; nothing when it is
// refused. Takes a while for a large picture: callable on any thread.
std::optional<QByteArray> FitPhoto(const QByteArray& jpeg);

bool StoreFittedPhoto(const QString& dataDir, const QString& nick, const QByteArray& fitted);

} // namespace varko

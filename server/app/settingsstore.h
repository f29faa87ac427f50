#pragma once
// The operator's settings kept in the database (so that every server sharing it sees them): the
// pauses of the world top ten and the chat, the start-up message and the download link.

#include "storage.h"

#include <QString>

namespace varko {

inline constexpr char kSettingTopTenPaused[] = "pause-top-ten";
inline constexpr char kSettingChatPaused[] = "pause-chat";
inline constexpr char kSettingNews[] = "news"; // "line1\nline2\nlink", empty when off
inline constexpr char kSettingDownload[] = "download-link";
inline constexpr char kSettingRefill[] = "refill";   // the payment page, empty when off
inline constexpr char kSettingSupport[] = "support"; // caption and value lines, in pairs

QString ReadSetting(Storage& storage, const QString& name);
bool WriteSetting(Storage& storage, const QString& name, const QString& value);
bool SettingIsOn(Storage& storage, const QString& name);

} // namespace varko

#pragma once
// The service directory document: entries "key=value#", found by a plain substring search of the
// key. The news entry carries several values one after another, each ended by '#'.

#include <QByteArray>
#include <QList>
#include <QPair>

namespace varko {

// Keys the program reads.
inline constexpr char kDirAccount[] = "AccPath";
inline constexpr char kDirStats[] = "StatPath";
inline constexpr char kDirWorldTables[] = "WTGamesPatt";
inline constexpr char kDirTopTenPause[] = "WTGamesPause";
inline constexpr char kDirChatPause[] = "REDevavPause";
inline constexpr char kDirNews[] = "NewsVarko5.3";
inline constexpr char kDirDownload[] = "DownLoad_Link_Varko";
// The club's support details: up to four pairs of a caption (the payment service) and its value.
inline constexpr char kDirSupport[] = "SupportVarko";
// The club's payment page for adding Qels to an account (the program appends "100"); without it
// the account window's refill stays disabled.
inline constexpr char kDirRefill[] = "RefillVarko";
// The addresses that the directory names beside those, so that a program needs only the
// directory's address: the tournament endpoint and the photo prefix (enciphered like the account
// address), and plain addresses of the news page, the games list, the playlist and the station
// list.
inline constexpr char kDirTournament[] = "TourPath";
inline constexpr char kDirAvatars[] = "AvatarBase";
inline constexpr char kDirNewsPage[] = "NewsPage";
inline constexpr char kDirGamesList[] = "GamesList";
inline constexpr char kDirMusicList[] = "MusicList";
inline constexpr char kDirRadioList[] = "RadioList";

// `count` values after the key (each up to the next '#'); fewer when the text ends first. Empty
// when the key is missing.
QList<QByteArray> DirectoryValues(const QByteArray& document, const QByteArray& key, int count);
// The one value of a key; empty when the key is missing.
QByteArray DirectoryValue(const QByteArray& document, const QByteArray& key);
bool DirectoryHas(const QByteArray& document, const QByteArray& key);

// Writes entries in order; '#' inside a value would end it early and is left out.
QByteArray BuildDirectory(const QList<QPair<QByteArray, QList<QByteArray>>>& entries);

} // namespace varko

#pragma once
// The optional libraries the program can fetch when they are missing: where they are looked for
// and where they are downloaded from.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace varko {

// In the order the download buttons show them.
QStringList OptionalLibraries();
inline const QString kCardLibraryA = QStringLiteral("QelCards06A.dll");
inline const QString kCardLibraryB = QStringLiteral("QelCards06B.dll");
inline const QString kCardLibraryC = QStringLiteral("QelCards06C.dll");
inline const QString kBackgroundsLibrary = QStringLiteral("QelBackG03.dll");
inline const QString kWindowGraphicsLibrary = QStringLiteral("QelCGraph1.dll");

// A library counts as installed when the program's folder or its parent holds a file of that
// name. The folder is the program's own, never the process's current folder, which depends on
// how the program was started.
bool LibraryInstalled(const QString& programFolder, const QString& name);
// Downloads go to the parent folder, where the sister games find them too.
QString DownloadTarget(const QString& programFolder, const QString& name);

// The base address of the downloads: VARKO_DOWNLOAD_BASE when set, else the built-in one.
QString DownloadBase();
QUrl DownloadUrl(const QString& base, const QString& name);

// Whether downloaded bytes can be the named file: a picture library must pass the same whole
// check as a library the program opens, so that neither an error page delivered as content nor
// a damaged transfer is ever installed as a library.
// A station list must be one: a junk answer must never replace the list the radio plays from.
bool LooksLikeLibrary(const QString& name, const QByteArray& bytes);
// Text in which every line is blank, a "#" comment or a station line (a three-character code,
// "#", a seven-character key, "#", a name, "#", a country, "#", an http or https address), with
// at least one station.
bool LooksLikeStationList(const QByteArray& bytes);

} // namespace varko

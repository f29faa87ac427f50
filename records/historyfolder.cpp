/*
 * Finds, reads, checks and extends the numbered history volumes of one folder. Each path comes
 * from VolumePath and each read goes through readVolume, which caps the bytes and reports whether
 * the file exists apart from whether it opened. CheckVolume and AppendHistory pass those bytes to
 * CheckVolumeBytes. Volumes are walked upward from number 1, so the first missing or damaged
 * number both ends the listing and is where AppendHistory writes.
 */
#include "historyfolder.h"

#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varko {

namespace {
// 840 lines of 116 bytes and a little more; a far larger file is not a volume.
constexpr qint64 kReadLimit = 4 << 20;

// exists is taken before opening, so a present file that cannot be opened yields empty bytes with
// exists true. Callers then judge it as a present file, not a missing one.
QByteArray readVolume(const QString& path, bool& exists) {
    QFile file(path);
    exists = file.exists();
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kReadLimit);
}
} // namespace

QString VolumePath(const QString& historyFolder, int number) {
    return historyFolder + QStringLiteral("/Varko_I") +
           QStringLiteral("%1").arg(number, 4, 10, QChar(u'0')) + QStringLiteral(".hst");
}

QByteArray ReadVolumeFile(const QString& historyFolder, int number) {
    bool exists = false;
    return readVolume(VolumePath(historyFolder, number), exists);
}

VolumeInfo CheckVolume(const QString& historyFolder, int number) {
    VolumeInfo info;
    info.number = number;
    const QString path = VolumePath(historyFolder, number);
    bool exists = false;
    const QByteArray bytes = readVolume(path, exists);
    // A missing file gives valid false, 0 games and a null date.
    if (!exists)
        return info;
    const VolumeCheck check = CheckVolumeBytes(bytes);
    info.valid = check.valid;
    info.games = check.games;
    info.date = QFileInfo(path).lastModified();
    return info;
}

std::vector<VolumeInfo> ListVolumes(const QString& historyFolder) {
    std::vector<VolumeInfo> volumes;
    for (int n = 1; n <= kLastVolume; ++n) {
        VolumeInfo info = CheckVolume(historyFolder, n);
        // Stops rather than skips, so volumes after a gap are never listed.
        if (!info.valid)
            break;
        volumes.push_back(info);
    }
    return volumes;
}

AppendResult AppendHistory(const QString& historyFolder, const HistoryEntry& entry,
                           const HistoryStamp& stamp) {
    AppendResult result;
    for (int n = 1; n <= kLastVolume; ++n) {
        const QString path = VolumePath(historyFolder, n);
        bool exists = false;
        const QByteArray bytes = readVolume(path, exists);
        const VolumeCheck check = CheckVolumeBytes(bytes);
        // Only a valid, full volume is passed over; a missing, damaged or roomy one becomes the
        // target.
        if (exists && check.valid && check.games >= kGamesPerVolume)
            continue;
        if (!QDir().mkpath(historyFolder))
            return result;
        if (exists && !check.valid) {
            result.keptAside = KeepAside(path);
            if (result.keptAside.isEmpty())
                return result; // never overwrite what could not be kept
        }
        const QByteArray volume =
            AppendToVolume(check.valid ? bytes : QByteArray(), HistoryGameLine(entry, stamp));
        result.volume = n;
        result.saved = ReplaceFileContents(path, volume);
        return result;
    }
    // With every volume up to kLastVolume full, saved stays false and volume stays 0.
    return result;
}

} // namespace varko

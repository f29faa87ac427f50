#pragma once
// The numbered history volumes in the program's "History" folder.

#include "history.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace varko {

inline constexpr int kLastVolume = 9999;

// "<folder>/Varko_I0001.hst" for volume 1.
QString VolumePath(const QString& historyFolder, int number);

// The bytes of a volume, at most as many as any volume can hold; empty when it cannot be read.
QByteArray ReadVolumeFile(const QString& historyFolder, int number);

struct VolumeInfo {
    int number = 0;
    bool valid = false;
    int games = 0;
    QDateTime date; // the file's last change
};
VolumeInfo CheckVolume(const QString& historyFolder, int number);

// The valid volumes in number order, up to the first missing or damaged one.
std::vector<VolumeInfo> ListVolumes(const QString& historyFolder);

struct AppendResult {
    bool saved = false;
    int volume = 0;    // the volume written to
    QString keptAside; // where a damaged volume that was replaced now lies, if any
};
// Continues the first valid volume with room, or starts a new one at the first missing or
// damaged number; a damaged volume is renamed aside rather than overwritten.
AppendResult AppendHistory(const QString& historyFolder, const HistoryEntry& entry,
                           const HistoryStamp& stamp);

} // namespace varko

#pragma once
// Turns a tune into an MP3 file: the synthesiser renders the notes with the system's General
// MIDI sound font, lame encodes them. A rendering is kept in a cache folder under a digest of
// everything it depends on, so an unchanged tune is never rendered twice.

#include "tunes.h"

#include <QString>

namespace varko::contentgen {

bool RenderTuneToMp3(const Tune& tune, const QString& lame, const QString& cacheDir,
                     const QString& target, QString* error);

} // namespace varko::contentgen

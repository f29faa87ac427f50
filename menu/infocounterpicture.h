#pragma once
// The menu screen's information counter: a world-wide number in one of seven digit sets.

#include "placepicture.h"

#include <QImage>
#include <QString>
#include <optional>

namespace varko {

class InfoCounterPicture : public PlacePicture {
  public:
    // "00" while nothing is known; from 1000 on truncated thousands, millions or milliards
    // followed by K, M or G.
    static QString FormatCount(std::optional<qint64> count);
    // The digit set of kind 1..7 ("GRClock" ...); the label picture is the prefix + "M".
    static QString DigitPrefix(int kind);

    // symbol: the 16 x 16 picture of the statistic ("Windows", "Android", "Account48").
    // flag: the country of the best player, beside the symbol (none: nothing drawn).
    void draw(const CardPictureStore& store, int kind, std::optional<qint64> count,
              const QString& symbol, const QImage& flag = {});
};

} // namespace varko

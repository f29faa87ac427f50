#pragma once
// The user's settings as plain values that every subsystem reads. Reading and writing the
// options file fills and stores this record.

#include <QString>

#include <array>

namespace varko {


struct FontRoleSetting {
    QString face;
    int percent = 100;
};

struct Options {
    int windowSize = 1;  // 1 760 x 500, 2 full screen, 3 990 x 650, 4 1290 x 850, 5 1520 x 1000
    int flightSpeed = 4; // 1 (slowest) .. 6
    int languageIndex = 0;
    bool flyCards = true;
    bool soundOn = true;
    bool musicOn = false;
    bool openCards = false;
    bool saveGifs = false;
    bool networkPlay = false;
    int deckStyle = 0;
    int backStyle = 0;
    int backChange = 0; // 0 weekday, 1 always one, 2 random
    int backgroundPattern = 2;
    int backgroundColour = 0;
    bool pictureDesign = false; // table design: classic or picture
    bool changeTrumpSeven = true;
    bool overtrumpRequired = true;
    int targetPoints = 501;
    QString lastTypedName;
    std::array<FontRoleSetting, 4> fonts{{{QStringLiteral("Comic Sans MS"), 100},
                                         {QStringLiteral("Comic Sans MS"), 100},
                                         {QStringLiteral("Fixedsys"), 100},
                                         {QStringLiteral("Courier New"), 100}}};
};

} // namespace varko

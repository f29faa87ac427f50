#pragma once
// The user's settings as plain values that every subsystem reads. Reading and writing the
// options file fills and stores this record.

#include <QString>

#include <array>

namespace varko {

struct FontRoleSetting {
    QString face;
    int percent = 100;
    friend bool operator==(const FontRoleSetting&, const FontRoleSetting&) = default;
};

// Stands for the program's own enciphered service path until the online layer stores another;
// a service path line must never be empty, or the rest of the file would not be read back.
inline const QString kBuiltInServicePath = QStringLiteral("#");

struct Options {
    // Packed switches of the "General" line.
    int languageIndex = 0; // 0..20; 0..9 are this program's languages
    bool soundOn = true;
    bool musicOn = true;
    bool gifAnimation = true; // animated pictures
    bool flyCards = true;
    int playerListView = 1; // 1 or 2: the menu's profile list shows the cycle or the career
    bool networkPlay = false;
    bool ownCursors = true;
    int flightSpeed = 4; // 1 (slowest) .. 6
    int windowSize = 1;  // 1 760 x 500, 2 full screen, 3 990 x 650, 4 1290 x 850, 5 1520 x 1000
    // Not set until the service has answered: a new installation counts itself and may like.
    bool startCounted = false; // the statistics service has counted this installation
    bool likeSent = false;     // "I like this game!" has been sent
    bool radioListFromDisk = false;
    int titleColour = 1; // 1..7
    bool newButtons = false;
    bool purpleWindows = false; // auxiliary windows
    int windowDesign = 2; // auxiliary windows when not purple: 1 concise, 2 aristocratic, 3 ribbons
    bool menuPictureDesign = false; // main menu: classic or picture ("Purple")
    bool pictureDesign = false;     // game table: classic or picture ("Purple")
    bool saluteButtons = true;
    bool saluteCards = true;

    // Cards, backs and background.
    int deckStyle = 0;         // 0..47
    int backStyle = 0;         // 0..12
    int backChange = 0;        // 0 weekday, 1 always one, 2 random (only "always one" is stored)
    int backgroundPattern = 2; // 1..10
    int backgroundColour = 0;  // 0..6

    // Rules of this game.
    bool changeTrumpSeven = true;
    bool overtrumpRequired = true;
    int targetPoints = 501; // 501 or 1001
    // Switches of sister games kept in the same line; no effect here.
    bool sisterRule3 = false;
    bool sisterRule5 = false;
    bool sisterRule6 = true;

    std::array<FontRoleSetting, 4> fonts{{{QStringLiteral("Comic Sans MS"), 100},
                                          {QStringLiteral("Comic Sans MS"), 100},
                                          {QStringLiteral("FixedSys"), 100},
                                          {QStringLiteral("Courier New"), 100}}};

    // Network play.
    QString serverAddress = QStringLiteral("127.0.0.1");
    QString serverPort = QStringLiteral("25666");
    QString lastTypedName;

    // World top ten and statistics services (the paths are enciphered, opaque here).
    QString topTenServicePath = kBuiltInServicePath;
    QString nick = QStringLiteral("Incognito");    // at most 12 characters
    QString countryCode = QStringLiteral("1-001"); // continent digit, '-', country number
    QString city = QStringLiteral("Moscow");       // at most 15 characters
    QString sex = QStringLiteral("M");             // "M" or "W"
    QString statisticsServicePath = kBuiltInServicePath;

    // Games saved as animated pictures.
    bool saveGifs = false;
    int gifArea = 1;     // 1 the main window, 2 the whole screen
    int gifDelay = 1000; // milliseconds between frames, 10..5000

    // Not stored in the file.
    bool openCards = false;

    friend bool operator==(const Options&, const Options&) = default;
};

} // namespace varko

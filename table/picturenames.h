#pragma once
// The names under which card pictures, backs, suit symbols and backgrounds are looked up, and the
// library file each style lives in. An empty library name means the program's own resources.

#include "card.h"
#include "cardcell.h"

#include <QColor>
#include <QString>

namespace varko {

inline constexpr int kFacePositions = 36;
inline constexpr int kMaxDeckStyle = 47;
inline constexpr int kMaxBackStyle = 12;
inline constexpr int kMaxBacks = 10;

inline const QString kDeckLibraryA = QStringLiteral("QelCards06A.dll");
inline const QString kDeckLibraryB = QStringLiteral("QelCards06B.dll");
inline const QString kDeckLibraryC = QStringLiteral("QelCards06C.dll");
inline const QString kBackgroundLibrary = QStringLiteral("QelBackG03.dll");
inline const QString kGraphicsLibrary = QStringLiteral("QelCGraph1.dll");

// Store positions 1..36: ranks 6..A, and within a rank hearts, diamonds, clubs, spades.
int FacePosition(CardCode code);
CardCode FaceAtPosition(int position);
// "Ch06" for the six of hearts; empty for a code that names no face.
QString FaceBaseName(CardCode code);

// The codes inserted into picture names of a deck style; all empty for the own deck.
struct DeckCodes {
    QString library;
    QString faces; // every face but the aces
    QString aces;
    QString symbols; // the suit symbols
};
DeckCodes DeckCodesOf(int deckStyle);

QString SizeSuffix(CardSizeMode mode); // faces: "" in Small mode, else "B"
// Added to the name of one of the program's own card pictures: the same drawing at twice the
// pixels, for high-density screens.
inline constexpr QLatin1StringView kDensePictureSuffix{"@2x"};
QString FaceName(CardCode code, const DeckCodes& codes, CardSizeMode mode);
// suitIndex 1..4; the small set never has a suffix, the large set always "B".
QString SuitSymbolName(int suitIndex, const QString& code, bool large);

// Where the backs of a back style come from, given the faces already chosen.
struct BackSource {
    QString library;
    QString code;
    QString suffix;
    int count = 7;
};
BackSource BackSourceOf(int backStyle, CardSizeMode mode, bool wideFaces);
// index 1..10: "Ob01Mo" .. "Ob10XX"; the rotated picture is that name with "R", then code and
// suffix follow.
QString BackName(int index, const BackSource& source, bool rotated);

// The picture of the table cloth; an empty library means the own "FonG".
struct BackgroundSource {
    QString library;
    QString name;
};
BackgroundSource BackgroundSourceOf(int pattern, int colour, int windowSize, bool pictureDesign);
// What the window shows where no picture covers it.
QColor MainWindowColour(int pattern, int colour, bool pictureDesign);

// Pictures drawn for the special codes that are not cards (free place, knock marks, coloured
// marks); empty when the code draws no picture.
QString SpecialPictureName(CardCode code, CardSizeMode mode);

} // namespace varko

/*
 * Derives the resource names and libraries of card faces, suit symbols, backs, backgrounds and
 * special pictures from card codes and style numbers, through fixed code tables. It also maps
 * faces to and from their store position. The tables are indexed by style or index minus one, so
 * the functions check the range first and answer with an empty name or a default value outside it.
 */
#include "picturenames.h"

#include <array>

namespace varko {

namespace {

// Rank characters in store order, sixes first.
constexpr std::array<char, 9> kStoreRanks{
    '6', '7', '8', '9', cp1251::kTen, cp1251::kJack, cp1251::kQueen, cp1251::kKing, cp1251::kAce};

// Ranks two to nine become "0" and the digit, so seven gives "07"; ranks other than these and the
// named ones give an empty part.
QString rankPart(char rank) {
    switch (rank) {
    case cp1251::kTen:
        return QStringLiteral("10");
    case cp1251::kJack:
        return QStringLiteral("2J");
    case cp1251::kQueen:
        return QStringLiteral("3Q");
    case cp1251::kKing:
        return QStringLiteral("4K");
    case cp1251::kAce:
        return QStringLiteral("5A");
    default:
        break;
    }
    if (rank >= '2' && rank <= '9') {
        return QStringLiteral("0") + QChar(rank);
    }
    return {};
}

QString suitPrefix(char suit) {
    switch (suit) {
    case cp1251::kHearts:
        return QStringLiteral("Ch");
    case cp1251::kDiamonds:
        return QStringLiteral("Bu");
    case cp1251::kClubs:
        return QStringLiteral("Kr");
    case cp1251::kSpades:
        return QStringLiteral("Pi");
    default:
        return {};
    }
}

// Indexed by deck style minus one; DeckCodesOf overrides some entries.
constexpr std::array<const char*, kMaxDeckStyle> kDeckCodes{
    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi",
    "Me2", "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", // 1..31
    "Bel", "Dia", "Kny", "Pas", "Rus", "Sla", "May", "Lub",        // 32..39
    "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze",        // 40..47
};

constexpr std::array<const char*, kMaxBackStyle> kBackCodes{
    "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

// Indexed by back number minus one, for BackName.
constexpr std::array<const char*, kMaxBacks> kBackPictures{"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th",
                                                           "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX",
                                                           "Ob09XX", "Ob10XX"};

constexpr std::array<const char*, 7> kColourCodes{"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
// As 0xBBGGRR, the order the colours are given in.
constexpr std::array<unsigned, 7> kWindowColours{0x008000, 0x000080, 0x004080, 0x008080,
                                                 0x808000, 0x800000, 0x800080};

// The low byte is red, the next green, the third blue.
QColor fromBgr(unsigned bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

int FacePosition(CardCode code) {
    int rankIndex = -1;
    for (int i = 0; i < int(kStoreRanks.size()); ++i) {
        if (kStoreRanks[i] == code.rank) {
            rankIndex = i;
        }
    }
    const int suit = SuitIndex(code.suit);
    // A rank not in kStoreRanks or a suit index of 0 gives position 0.
    if (rankIndex < 0 || suit == 0) {
        return 0;
    }
    // Rank '8' (index 2) with suit index 3 gives 2 × 4 + 3 = 11.
    return rankIndex * 4 + suit;
}

CardCode FaceAtPosition(int position) {
    if (position < 1 || position > kFacePositions) {
        return EmptyCard;
    }
    // The inverse of FacePosition: 11 gives rank index 10 / 4 = 2, which is '8', and suit index 10
    // % 4 + 1 = 3.
    return CardCode(kStoreRanks[(position - 1) / 4], SuitCharOfIndex((position - 1) % 4 + 1));
}

QString FaceBaseName(CardCode code) {
    const QString prefix = suitPrefix(code.suit);
    const QString rank = rankPart(code.rank);
    if (prefix.isEmpty() || rank.isEmpty()) {
        return {};
    }
    // The seven of hearts gives "Ch07".
    return prefix + rank;
}

DeckCodes DeckCodesOf(int style) {
    DeckCodes c;
    if (style < 1 || style > kMaxDeckStyle) {
        return c;
    }
    // Styles 1..31 read from library A, 32..39 from B and the rest from C.
    c.library = style <= 31 ? kDeckLibraryA : style <= 39 ? kDeckLibraryB : kDeckLibraryC;
    c.faces = c.aces = QString::fromLatin1(kDeckCodes[style - 1]);
    // Some styles take their face or ace pictures from another style's set.
    switch (style) {
    case 6:
        c.faces = QStringLiteral("Mod");
        c.aces = QStringLiteral("Cor");
        break;
    case 7:
    case 10:
    case 13:
        c.faces = c.aces = QStringLiteral("Mod");
        break;
    case 19:
    case 20:
        c.faces = c.aces = QStringLiteral("Sea");
        break;
    case 25:
        c.faces = QStringLiteral("Rhi");
        c.aces = QStringLiteral("Boy");
        break;
    case 27:
        c.faces = QStringLiteral("Big");
        c.aces = QStringLiteral("USR");
        break;
    default:
        break;
    }
    // Suit symbols follow the face code, except for style 11.
    c.symbols = style == 11 ? QStringLiteral("Mod") : c.faces;
    return c;
}

QString SizeSuffix(CardSizeMode mode) {
    return mode == CardSizeMode::Small ? QString() : QStringLiteral("B");
}

QString FaceName(CardCode code, const DeckCodes& codes, CardSizeMode mode) {
    const QString base = FaceBaseName(code);
    if (base.isEmpty()) {
        return {};
    }
    // Ace of hearts, style 6, large: "Ch5A" + "Cor" + "B" = "Ch5ACorB"; any other rank would take
    // "Mod".
    return base + (code.rank == cp1251::kAce ? codes.aces : codes.faces) + SizeSuffix(mode);
}

QString SuitSymbolName(int suitIndex, const QString& code, bool large) {
    static const std::array<QString, 4> names{QStringLiteral("Cher"), QStringLiteral("Bubi"),
                                              QStringLiteral("Kres"), QStringLiteral("Piki")};
    if (suitIndex < 1 || suitIndex > 4) {
        return {};
    }
    // Suit 2, code "Mod", large gives "BubiModB".
    return names[suitIndex - 1] + code + (large ? QStringLiteral("B") : QString());
}

BackSource BackSourceOf(int style, CardSizeMode mode, bool wideFaces) {
    BackSource b;
    // An out-of-range style falls back to style 0.
    if (style < 0 || style > kMaxBackStyle) {
        style = 0;
    }
    const bool small = mode == CardSizeMode::Small;
    // Large cards take "B" for wide faces and "U" for narrow ones; small cards take none.
    b.suffix = small ? QString() : wideFaces ? QStringLiteral("B") : QStringLiteral("U");
    // Styles 8 to 11 have ten backs, the others seven.
    b.count = (style >= 8 && style <= 11) ? 10 : 7;
    if (style == 0) {
        // The own set has no narrow backs; the back library holds them without a style code.
        if (!wideFaces && !small) {
            b.library = kDeckLibraryB;
        }
        return b;
    }
    b.library = kDeckLibraryB;
    b.code = QString::fromLatin1(kBackCodes[style - 1]);
    return b;
}

QString BackName(int index, const BackSource& source, bool rotated) {
    if (index < 1 || index > kMaxBacks) {
        return {};
    }
    // Back 3, rotated, with code "Car" and suffix "B" gives "Ob03WeRCarB".
    return QString::fromLatin1(kBackPictures[index - 1]) +
           (rotated ? QStringLiteral("R") : QString()) + source.code + source.suffix;
}

BackgroundSource BackgroundSourceOf(int pattern, int colour, int windowSize, bool pictureDesign) {
    if (pictureDesign) {
        return {kGraphicsLibrary, QStringLiteral("BGLilu")};
    }
    const QString suffix = windowSize == kWindowSmall ? QString() : QStringLiteral("B");
    // Pattern 2 with colour 0, or any pattern or colour out of range, falls back to the plain
    // "FonG" picture with no library.
    if ((pattern == 2 && colour == 0) || pattern < 1 || pattern > 10 || colour < 0 || colour > 6) {
        return {QString(), QStringLiteral("FonG") + suffix};
    }
    // Pattern 3, colour 1, large window gives "Fon03ReB".
    return {kBackgroundLibrary, QStringLiteral("Fon%1").arg(pattern, 2, 10, QLatin1Char('0')) +
                                    QString::fromLatin1(kColourCodes[colour]) + suffix};
}

QColor MainWindowColour(int pattern, int colour, bool pictureDesign) {
    if (pictureDesign) {
        return fromBgr(0xC80078);
    }
    // Pattern 0 or a bad colour gives the same colour as colour 0; other patterns do not change
    // the colour.
    if (pattern == 0 || colour < 0 || colour > 6) {
        return fromBgr(0x008000);
    }
    return fromBgr(kWindowColours[colour]);
}

QString SpecialPictureName(CardCode code, CardSizeMode mode) {
    const QString size = mode == CardSizeMode::Small ? QStringLiteral("Sm") : QStringLiteral("Bg");
    // A few fixed codes have their own pictures; otherwise only rank 'X' with a known colour
    // letter names one, so 'X', 'n' small gives "GCardNavySm".
    if (code == CardCode('F', 'r')) {
        return QStringLiteral("GCard0") + size;
    }
    if (code == CardCode('K', 'Y')) {
        return QStringLiteral("GKnockY") + size;
    }
    if (code == CardCode('K', 'N')) {
        return QStringLiteral("GKnockN") + size;
    }
    if (code.rank != 'X') {
        return {};
    }
    const char* colour = nullptr;
    switch (code.suit) {
    case 'b':
        colour = "Black";
        break;
    case 'r':
        colour = "Red";
        break;
    case 'n':
        colour = "Navy";
        break;
    case 'g':
        colour = "Green";
        break;
    case 'y':
        colour = "Yellow";
        break;
    case 'v':
        colour = "Violet";
        break;
    case 'a':
        colour = "Aqua";
        break;
    case 'o':
        colour = "Orang";
        break;
    default:
        return {};
    }
    return QStringLiteral("GCard") + QString::fromLatin1(colour) + size;
}

} // namespace varko

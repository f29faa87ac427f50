/*
 * Holds the fixed content the generator publishes as two lists, each built once on first call and
 * returned by reference for the rest of the run. Each sister game's page stem names both its
 * banner and its page file, and its motif picks the emblem drawn on the banner. Each station pairs
 * a three-character country code and a seven-character key with the tune titles it plays, in
 * playing order.
 */
#include "catalogue.h"

namespace varko::contentgen {

// The order here is the order of the game list, so the first game becomes entry 001.
const std::vector<SisterGame>& SisterGames() {
    // Each initializer gives the page stem, name, one-sentence summary, frame colour and motif, in
    // the field order of SisterGame.
    static const std::vector<SisterGame> games{
        {QStringLiteral("lantern"), QStringLiteral("Lantern Patience"),
         QStringLiteral("A quiet patience by lamplight: build four foundations from one deck "
                        "before the wick burns down."),
         QColor(0x1f, 0x4e, 0x79), Motif::Lantern},
        {QStringLiteral("harbour"), QStringLiteral("Harbour Whist"),
         QStringLiteral("Two partnerships, thirteen tricks a deal, and a fog-bound tavern by "
                        "the quay."),
         QColor(0x13, 0x5e, 0x5a), Motif::Anchor},
        {QStringLiteral("copper"), QStringLiteral("Copper Crown Rummy"),
         QStringLiteral("Meld runs and sets, crown your best meld with copper and go out "
                        "first."),
         QColor(0x8a, 0x3b, 0x12), Motif::Crown},
        {QStringLiteral("nightowl"), QStringLiteral("Night Owl Dominoes"),
         QStringLiteral("Match the pips, block your rival and count the open ends by "
                        "moonlight."),
         QColor(0x3b, 0x2a, 0x6e), Motif::Owl},
        {QStringLiteral("riverboat"), QStringLiteral("Riverboat Trumps"),
         QStringLiteral("A quick two-handed trick game for the ride downstream: every trump "
                        "counts twice."),
         QColor(0x6e, 0x1d, 0x2c), Motif::Paddle},
    };
    return games;
}

// The key appears in the station's stream path and logo name. Every title must match a tune title
// exactly, or that station's track list comes out empty.
const std::vector<Station>& Stations() {
    // Two stations share the code RUS, and a title may appear on several stations; each list holds
    // two or three titles.
    static const std::vector<Station> stations{
        {QStringLiteral("RUS"),
         QStringLiteral("VRKSALN"),
         QStringLiteral("Varko Salon"),
         QStringLiteral("Russian Federation"),
         {QStringLiteral("Morning_Waltz"), QStringLiteral("Harbour_Lights"),
          QStringLiteral("Last_Trick_Lullaby")}},
        {QStringLiteral("RUS"),
         QStringLiteral("VRKNOCH"),
         QStringLiteral("\u041d\u043e\u0447\u043d\u043e\u0439 \u0412\u0430\u0440\u043a\u043e"),
         QStringLiteral("Russian Federation"),
         {QStringLiteral("Midnight_Deal"), QStringLiteral("Last_Trick_Lullaby"),
          QStringLiteral("Harbour_Lights")}},
        {QStringLiteral("USA"),
         QStringLiteral("VRKBLUE"),
         QStringLiteral("Blue Talon Radio"),
         QStringLiteral("USA"),
         {QStringLiteral("Midnight_Deal"), QStringLiteral("Trump_Seven_March"),
          QStringLiteral("Card_Table_Polka")}},
        {QStringLiteral("DE0"),
         QStringLiteral("VRKPOLK"),
         QStringLiteral("Polka Stube"),
         QStringLiteral("Deutschland"),
         {QStringLiteral("Card_Table_Polka"), QStringLiteral("Trump_Seven_March"),
          QStringLiteral("Morning_Waltz")}},
        {QStringLiteral("FRA"),
         QStringLiteral("VRKVALS"),
         QStringLiteral("Valse du Tapis"),
         QStringLiteral("France"),
         {QStringLiteral("Morning_Waltz"), QStringLiteral("Last_Trick_Lullaby")}},
        {QStringLiteral("UK0"),
         QStringLiteral("VRKHARB"),
         QStringLiteral("Harbour Lights FM"),
         QStringLiteral("United Kingdom"),
         {QStringLiteral("Harbour_Lights"), QStringLiteral("Midnight_Deal"),
          QStringLiteral("Morning_Waltz")}},
        {QStringLiteral("JAP"),
         QStringLiteral("VRKTOKI"),
         QStringLiteral("Varko Night Lounge"),
         QStringLiteral("Japan"),
         {QStringLiteral("Last_Trick_Lullaby"), QStringLiteral("Harbour_Lights")}},
    };
    return stations;
}

} // namespace varko::contentgen

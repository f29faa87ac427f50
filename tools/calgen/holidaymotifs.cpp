/*
 * Draws one holiday picture for each distinct picture key and adds it to the art sheet. The key
 * picks a motif and colour from a fixed table, and the row's group picks the plate's colour;
 * either lookup falls back to a default when its key is not listed. Each picture is painted in
 * layers in a fixed order, so later layers cover earlier ones: the plate, then a lit inner panel
 * shaded from the group colour, then the emblem. Rows whose picture is already on the sheet are
 * skipped, so several rows can share one image.
 */
#include "holidaymotifs.h"

#include "artsheet.h"
#include "calendarframes.h"
#include "holidayemblems.h"
#include "painting.h"

#include <QPainter>

#include <map>

namespace varko::calart {

namespace {

// Built once, on the first call, as a function-local static and then shared by every lookup. The
// keys are the picture names of the holiday rows, and a key listed twice would keep only its first
// entry.
const std::map<std::string, Emblem>& emblems() {
    static const std::map<std::string, Emblem> table = {
        {"R_NEWYEAR", {Motif::Fireworks, kGold}},
        {"R_EPIPHAN", {Motif::Star, kGold}},
        {"R_XMASORT", {Motif::Star, kWhite}},
        {"R_THEOPHA", {Motif::Dove, kWhite}},
        {"R_STUDENT", {Motif::Book, kBlue}},
        {"R_CHANDEL", {Motif::Candle, kYellow}},
        {"R_VALENTN", {Motif::Heart, kRed}},
        {"R_DEFENDR", {Motif::Shield, kRed}},
        {"R_DAVIDDY", {Motif::Flower, kYellow}},
        {"R_WOMENDY", {Motif::Flower, kPink}},
        {"R_PATRICK", {Motif::Leaf, kGreen}},
        {"R_FALLAS0", {Motif::Fireworks, kOrange}},
        {"R_POETRYD", {Motif::Book, kPink}},
        {"R_FOOLSDY", {Motif::Mask, kYellow}},
        {"R_GAGARIN", {Motif::Rocket, kSilver}},
        {"R_COSMOSD", {Motif::Rocket, kRed}},
        {"R_EARTHDY", {Motif::Globe, kGreen}},
        {"R_STGEORG", {Motif::FlagEngland, kWhite}},
        {"R_BOOKDAY", {Motif::Book, kGreen}},
        {"R_LABOURD", {Motif::Flower, kRed}},
        {"R_VICTEUR", {Motif::Wreath, kGold}},
        {"R_VICTORY", {Motif::Star, kRed}},
        {"R_CHILDRN", {Motif::Sun, kYellow}},
        {"R_PUSHKIN", {Motif::Book, kGold}},
        {"R_RUSSDAY", {Motif::FlagRussia, kWhite}},
        {"R_MUSICDY", {Motif::Note, kGold}},
        {"R_INDEPUS", {Motif::FlagUsa, kWhite}},
        {"R_SANFERM", {Motif::Fireworks, kRed}},
        {"R_BASTILL", {Motif::FlagFrance, kWhite}},
        {"R_MOONLND", {Motif::Moon, kSilver}},
        {"R_ASSUMPT", {Motif::Star, kSilver}},
        {"R_DORMITN", {Motif::Candle, kWhite}},
        {"R_KNOWLDG", {Motif::Book, kOrange}},
        {"R_PROGRAM", {Motif::Brackets, kYellow}},
        {"R_PEACEDY", {Motif::Dove, kSilver}},
        {"R_TOURISM", {Motif::Globe, kBlue}},
        {"R_UNITYDE", {Motif::FlagGermany, kGold}},
        {"R_SPUTNIK", {Motif::Satellite, kSilver}},
        {"R_TEACHER", {Motif::Book, kRed}},
        {"R_HISPANI", {Motif::FlagSpain, kYellow}},
        {"R_POKROVA", {Motif::Crown, kGold}},
        {"R_HALLOWN", {Motif::Pumpkin, kOrange}},
        {"R_ALLSAIN", {Motif::Candle, kGold}},
        {"R_UNITYDY", {Motif::FlagRussia, kWhite}},
        {"R_GUYFAWK", {Motif::Fireworks, kYellow}},
        {"R_BERLINW", {Motif::Wall, kSilver}},
        {"R_VETERAN", {Motif::Wreath, kSilver}},
        {"R_KARNEVL", {Motif::Mask, kRed}},
        {"R_ANDREWD", {Motif::FlagScotland, kWhite}},
        {"R_NIKOLAU", {Motif::Gift, kRed}},
        {"R_CONSTES", {Motif::Book, kYellow}},
        {"R_CONSTRU", {Motif::Book, kWhite}},
        {"R_XMASEVE", {Motif::Candle, kRed}},
        {"R_XMASWST", {Motif::Tree, kGreen}},
        {"R_BOXINGD", {Motif::Gift, kGold}},
        {"R_NYEREVE", {Motif::Fireworks, kSilver}},
        {"R_PASHA00", {Motif::Egg, kRed}},
        {"R_MASLENI", {Motif::Sun, kOrange}},
        {"R_LENTBEG", {Motif::Cross, kSilver}},
        {"R_PALMSUN", {Motif::Leaf, kSilver}},
        {"R_RADONIT", {Motif::Candle, kSilver}},
        {"R_ASCENSO", {Motif::Cross, kGold}},
        {"R_TRINITY", {Motif::Leaf, kGreen}},
        {"R_EASTERW", {Motif::Egg, kYellow}},
        {"R_ROSENMO", {Motif::Flower, kRed}},
        {"R_MARDIGR", {Motif::Mask, kGold}},
        {"R_ASHWEDN", {Motif::Cross, kSilver}},
        {"R_GOODFRI", {Motif::Cross, kRed}},
        {"R_EASTMON", {Motif::Egg, kBlue}},
        {"R_ASCENSW", {Motif::Cross, kWhite}},
        {"R_PENTECO", {Motif::Dove, kGold}},
        {"R_CORPUSC", {Motif::Bell, kGold}},
        {"R_CIVILRT", {Motif::Dove, kWhite}},
        {"R_PRESDAY", {Motif::FlagUsa, kWhite}},
        {"R_MAYBANK", {Motif::Flower, kYellow}},
        {"R_MOTHRUS", {Motif::Heart, kPink}},
        {"R_MEMORDY", {Motif::Wreath, kRed}},
        {"R_FATHERD", {Motif::Crown, kSilver}},
        {"R_NAVYDAY", {Motif::Anchor, kWhite}},
        {"R_BUILDER", {Motif::Wall, kOrange}},
        {"R_SUMBANK", {Motif::Sun, kOrange}},
        {"R_LABORUS", {Motif::Shield, kBlue}},
        {"R_COLUMBS", {Motif::Anchor, kGold}},
        {"R_REMEMBR", {Motif::Flower, kRed}},
        {"R_THANKSG", {Motif::Leaf, kOrange}},
        {"R_MOTHERD", {Motif::Heart, kRed}},
    };
    return table;
}

// The plate's colour by the row's group.
QColor groupColour(const std::string& group) {
    // Unknown groups get the fallback below. For example, group "RUS" yields (40, 70, 150), while
    // an empty or unlisted group yields (30, 100, 90).
    static const std::map<std::string, QColor> colours = {
        {"RUS", QColor(40, 70, 150)}, {"USA", QColor(30, 40, 100)}, {"ENG", QColor(120, 20, 40)},
        {"DEU", QColor(60, 60, 60)},  {"FRA", QColor(30, 60, 140)}, {"ISP", QColor(160, 40, 20)},
        {"PRA", QColor(110, 70, 20)}, {"KAT", QColor(90, 30, 110)},
    };
    const auto it = colours.find(group);
    return it == colours.end() ? QColor(30, 100, 90) : it->second;
}

} // namespace

void addHolidayPictures(ArtSheet& sheet, const std::vector<calendar::HolidayEntry>& entries) {
    for (const calendar::HolidayEntry& entry : entries) {
        const QString name = QString::fromStdString(entry.picture);
        // The check covers everything already on the sheet, not just this loop, so a picture added
        // earlier under the same name is kept and this row draws nothing.
        if (sheet.pictures().count(name))
            continue; // rows may share a picture
        // Both calls return the same static map, so comparing against its end() is valid. A key
        // missing from the table gets a gold star.
        const auto found = emblems().find(entry.picture);
        const Emblem emblem = found != emblems().end() ? found->second : Emblem{Motif::Star, kGold};
        QImage picture = newCanvas(kInsetWidth, kInsetHeight);
        QPainter p;
        beginPainting(p, picture);
        const QColor ground = groupColour(entry.group);
        // The half-pixel offset and one-pixel shrink keep the plate's edge inside the canvas.
        drawPlate(p, QRectF(0.5, 0.5, kInsetWidth - 1, kInsetHeight - 1), 5, ground);
        // The light source sits 4 px left of and 6 px above the emblem's centre, with a 30 px
        // radius. The panel is brightest just up and left of the emblem and shades to a darker
        // tone of the group colour at its edges.
        QRadialGradient light(kEmblemCentre - QPointF(4, 6), 30);
        light.setColorAt(0, ground.lighter(170));
        light.setColorAt(1, ground.darker(130));
        // With no pen, the inner panel, inset 4 px on each side, has no outline of its own over
        // the plate.
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(roundedRect(QRectF(4, 4, kInsetWidth - 8, kInsetHeight - 8), 4));
        drawEmblem(p, emblem);
        // Painting ends before the image goes to the sheet, so the picture is complete when it is
        // added.
        p.end();
        sheet.add(name, picture);
    }
}

} // namespace varko::calart

// varko-calgen: draws the pictures of the calendar library (the page, the twelve signs, the
// twelve year animals and one picture for every row of the holiday table) and writes them, with
// the resource collection naming them, into the folder given on the command line.
//
//   varko-calgen <output folder> [--contact-sheet <file.png>]

#include "artsheet.h"
#include "calendarframes.h"
#include "calendartexts.h"
#include "holidaymotifs.h"

using namespace varko::calart;

int main(int argc, char* argv[]) {
    // The library's pictures sit at its root, where the program looks them up by bare name.
    return varko::RunArtGenerator(argc, argv, "varko-calgen", QStringLiteral("calendar.qrc"),
                                  QStringLiteral("/"), [](varko::ArtSheet& sheet) {
                                      addPage(sheet);
                                      addSigns(sheet);
                                      addAnimals(sheet);
                                      addHolidayPictures(sheet, varko::calendar::BuiltInHolidays());
                                  });
}

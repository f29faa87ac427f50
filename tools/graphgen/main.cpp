// varko-graphgen: draws the pictures of the window-graphics library and writes them, with the
// resource collection naming them, into the folder given on the command line.
//
//   varko-graphgen <output folder> [--contact-sheet <file.png>]

#include "artsheet.h"
#include "backdrops.h"
#include "effects.h"
#include "headings.h"
#include "icons.h"

#include <QString>

using namespace varko::graph;

int main(int argc, char* argv[]) {
    // The library's pictures sit at its root, where the program looks them up by bare name.
    return varko::RunArtGenerator(argc, argv, "varko-graphgen", QStringLiteral("graphics.qrc"),
                                  QStringLiteral("/"), [](varko::ArtSheet& sheet) {
                                      addBackdrops(sheet);
                                      addHeadings(sheet);
                                      addWindowIcons(sheet);
                                      addTouchBurst(sheet);
                                      addEmblems(sheet);
                                  });
}

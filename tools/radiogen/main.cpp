// varko-radiogen: draws the pictures of the radio library (the switch on and off, the eleven
// volume steps, the logo frame, a logo for every station of the server's default list and the
// logo of an unknown station) and writes them, with the resource collection naming them, into
// the folder given on the command line.
//
//   varko-radiogen <output folder> [--contact-sheet <file.png>]

#include "artsheet.h"
#include "catalogue.h"
#include "radioart.h"

int main(int argc, char* argv[]) {
    // The library's pictures sit at its root, where the program looks them up by bare name.
    return varko::RunArtGenerator(argc, argv, "varko-radiogen", QStringLiteral("radio.qrc"),
                                  QStringLiteral("/"), [](varko::ArtSheet& sheet) {
                                      varko::radioart::addSwitch(sheet);
                                      varko::radioart::addVolumeSteps(sheet);
                                      varko::radioart::addFrame(sheet);
                                      varko::radioart::addLogos(sheet,
                                                                varko::contentgen::Stations());
                                  });
}

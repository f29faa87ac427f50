// varko-artgen: draws the program's pictures and writes them, with the resource collection that
// names them, into the folder given on the command line.
//
//   varko-artgen <output folder> [--contact-sheet <file.png>]

#include "accountart.h"
#include "artsheet.h"
#include "buttonpieces.h"
#include "cardbacks.h"
#include "cardfaces.h"
#include "cardmarks.h"
#include "clockdigits.h"
#include "cursors.h"
#include "feltcloth.h"
#include "flags.h"
#include "intropictures.h"
#include "menuart.h"
#include "menucaptions.h"
#include "pointinghand.h"
#include "recordart.h"
#include "ribbons.h"
#include "suitsymbols.h"
#include "tablepieces.h"
#include "windowart.h"

#include <QString>

using namespace varko;

int main(int argc, char* argv[]) {
    // RunArtGenerator receives the tool's name, the resource collection's file name and the prefix
    // "/res", together with a callback, and its result becomes the exit status. The callback fills
    // the sheet it is given by calling each add function in turn, and each of them adds its
    // pictures under fixed names.
    return RunArtGenerator(argc, argv, "varko-artgen", QStringLiteral("varko_art.qrc"),
                           QStringLiteral("/res"), [](ArtSheet& sheet) {
                               // All these calls add to one shared sheet in this order.
                               // addIntroPictures calls drawFelt itself for its grounds rather
                               // than reading "FonG" from the sheet, so it does not depend on
                               // addTableCloth running first.
                               addCardFaces(sheet);
                               addCardBacks(sheet);
                               addSuitSymbols(sheet);
                               addTableCloth(sheet);
                               addTablePieces(sheet);
                               addTurnMarks(sheet);
                               addClockPictures(sheet);
                               addSpecialCards(sheet);
                               addCursors(sheet);
                               addIntroPictures(sheet);
                               addButtonPieces(sheet);
                               addLanguageFlags(sheet);
                               addMenuCaptions(sheet);
                               addWindowRibbons(sheet);
                               addMenuArt(sheet);
                               addWindowDecorations(sheet);
                               addRecordPictures(sheet);
                               addAccountPictures(sheet);
                           });
}

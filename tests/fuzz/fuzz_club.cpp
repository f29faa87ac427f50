// The club file functions over any bytes; a rewrite of a file that still has its end marker
// always verifies.

#include "clubfile.h"
#include "clubgame.h"
#include "fuzzcheck.h"
#include "profileline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    varko::ClubBytesValid(bytes);
    varko::TopTen(bytes);
    for (int slot = 0; slot <= 6; ++slot)
        varko::CheckKnownPassword(varko::ProfileLineAt(bytes, slot), "pw");
    varko::FinishedGame game;
    game.slot = 1 + int(size % 5);
    game.kon = 20;
    game.margin = 50;
    game.storedPassword = varko::EncodePassword(QStringLiteral("x"));
    const varko::GameBookkeeping done = varko::UpdateProfileAfterGame(bytes, game);
    if (varko::ClubLines::parse(bytes).line[15].startsWith("\xB7}") &&
        varko::ComputeClubChecksum(varko::ClubLines::parse(done.club)))
        VARKO_FUZZ_CHECK(varko::ClubBytesValid(done.club));
    varko::RemoveProfile(bytes, game.slot);
    return 0;
}

// The tournament receive loop over any stream, cut into reads as the first byte of each piece
// says: deals and moves come out whole.

#include "fuzzcheck.h"
#include "tournamentmessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using varko::TournamentMessage;
    varko::TournamentReceiver receiver;
    size_t at = 0;
    while (at < size) {
        const size_t piece = std::min<size_t>(size - at, 1 + data[at] % 64);
        const QByteArray read(reinterpret_cast<const char*>(data + at), qsizetype(piece));
        at += piece;
        for (const TournamentMessage& m : receiver.feed(read)) {
            if (m.kind == TournamentMessage::Kind::Deal)
                VARKO_FUZZ_CHECK(m.bytes.size() == varko::kTournamentDealSize);
            if (m.kind == TournamentMessage::Kind::Game)
                VARKO_FUZZ_CHECK(m.bytes.size() == 4);
        }
    }
    return 0;
}

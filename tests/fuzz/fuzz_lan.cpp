// The LAN receive loop over any stream, cut into reads as the first byte of each piece says:
// every message it hands on has its kind's length.

#include "fuzzcheck.h"
#include "lanmessages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using varko::LanMessage;
    for (auto side : {varko::LanReceiver::Side::Host, varko::LanReceiver::Side::Guest}) {
        varko::LanReceiver receiver(side);
        size_t at = 0;
        while (at < size) {
            const size_t piece = std::min<size_t>(size - at - 0, 1 + data[at] % 64);
            const QByteArray read(reinterpret_cast<const char*>(data + at), qsizetype(piece));
            at += piece;
            receiver.setAwaitingPeer(piece % 3 == 0);
            for (const LanMessage& m : receiver.feed(read)) {
                if (m.kind == LanMessage::Kind::Deal)
                    VARKO_FUZZ_CHECK(m.bytes.size() == varko::kDealMessageSize);
                if (m.kind == LanMessage::Kind::Game)
                    VARKO_FUZZ_CHECK(m.bytes.size() == varko::kGameMessageSize);
            }
        }
    }
    return 0;
}

#include "passwords.h"

#include <QHash>
#include <QMutex>

#include <sodium.h>

namespace varko {

namespace {

// Passwords already verified against a stored hash, as keyed digests under a key that lives only
// in this process. The slow hash is paid once per account and password, not on every request of
// a signed-in player; the server would otherwise stand still for it many times a game.
struct VerifiedCache {
    VerifiedCache() { randombytes_buf(key, sizeof key); }
    unsigned char key[crypto_generichash_KEYBYTES];
    QHash<QByteArray, QByteArray> digests; // stored hash -> digest of the password
    QMutex mutex;                          // requests are answered on several threads
};

VerifiedCache& Cache() {
    static VerifiedCache cache;
    return cache;
}

QByteArray Digest(const QByteArray& hash, const QByteArray& password) {
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash_state state;
    crypto_generichash_init(&state, Cache().key, sizeof Cache().key, sizeof out);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(hash.constData()),
                              quint64(hash.size()) + 1); // with the zero, so no two inputs join
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.constData()),
                              quint64(password.size()));
    crypto_generichash_final(&state, out, sizeof out);
    return QByteArray(reinterpret_cast<const char*>(out), sizeof out);
}

} // namespace

bool InitPasswords() {
    return sodium_init() >= 0;
}

QByteArray HashPassword(const QByteArray& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.constData(), quint64(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QByteArray(hash);
}

bool VerifyPassword(const QByteArray& hash, const QByteArray& password) {
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    QHash<QByteArray, QByteArray>& digests = Cache().digests;
    const QByteArray digest = Digest(hash, password);
    {
        const QMutexLocker lock(&Cache().mutex);
        const auto known = digests.constFind(hash);
        if (known != digests.constEnd() &&
            sodium_memcmp(known->constData(), digest.constData(), size_t(digest.size())) == 0)
            return true;
    }
    // QByteArray keeps a terminating zero after its bytes.
    if (crypto_pwhash_str_verify(hash.constData(), password.constData(),
                                 quint64(password.size())) != 0)
        return false;
    const QMutexLocker lock(&Cache().mutex);
    if (digests.size() >= 100'000)
        digests.clear();
    digests.insert(hash, digest);
    return true;
}

} // namespace varko

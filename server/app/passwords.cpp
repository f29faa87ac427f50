#include "passwords.h"

#include <QHash>
#include <QMutex>
#include <QSemaphore>

#include <sodium.h>

#include <algorithm>
#include <memory>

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

// Slots for slow hashes: each takes 64 MB and a core for its duration.
std::unique_ptr<QSemaphore>& Slots() {
    static std::unique_ptr<QSemaphore> free;
    return free;
}

class Slot {
  public:
    Slot() {
        if (Slots())
            Slots()->acquire();
    }
    ~Slot() {
        if (Slots())
            Slots()->release();
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
};

thread_local PasswordWork* t_work = nullptr;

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

QByteArray SlowHash(const QByteArray& password) {
    char hash[crypto_pwhash_STRBYTES];
    const Slot slot;
    if (crypto_pwhash_str(hash, password.constData(), quint64(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QByteArray(hash);
}

bool SlowVerify(const QByteArray& hash, const QByteArray& password) {
    const Slot slot;
    // QByteArray keeps a terminating zero after its bytes.
    return crypto_pwhash_str_verify(hash.constData(), password.constData(),
                                    quint64(password.size())) == 0;
}

void Remember(const QByteArray& hash, const QByteArray& digest) {
    const QMutexLocker lock(&Cache().mutex);
    if (Cache().digests.size() >= 100'000)
        Cache().digests.clear();
    Cache().digests.insert(hash, digest);
}

} // namespace

bool InitPasswords(int concurrentHashes) {
    Slots() = std::make_unique<QSemaphore>(std::max(1, concurrentHashes));
    return sodium_init() >= 0;
}

QByteArray HashPassword(const QByteArray& password) {
    if (!t_work)
        return SlowHash(password);
    for (const auto& [known, hash] : std::as_const(t_work->hashed))
        if (known == password)
            return hash;
    if (!t_work->next)
        t_work->next = PasswordWork::Step{{}, password};
    return {};
}

Verdict VerifyPassword(const QByteArray& hash, const QByteArray& password) {
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return Verdict::Mismatch;
    const QByteArray digest = Digest(hash, password);
    {
        const QMutexLocker lock(&Cache().mutex);
        const auto known = Cache().digests.constFind(hash);
        if (known != Cache().digests.constEnd() &&
            sodium_memcmp(known->constData(), digest.constData(), size_t(digest.size())) == 0)
            return Verdict::Match;
    }
    if (t_work) {
        for (const auto& [step, match] : std::as_const(t_work->verified))
            if (step.hash == hash && step.password == password)
                return match ? Verdict::Match : Verdict::Mismatch;
        if (!t_work->next)
            t_work->next = PasswordWork::Step{hash, password};
        return Verdict::Later;
    }
    if (!SlowVerify(hash, password))
        return Verdict::Mismatch;
    Remember(hash, digest);
    return Verdict::Match;
}

void PasswordWork::runNext() {
    if (!next)
        return;
    const Step step = *std::exchange(next, std::nullopt);
    if (step.hash.isEmpty()) {
        hashed.append({step.password, SlowHash(step.password)});
        return;
    }
    const bool match = SlowVerify(step.hash, step.password);
    if (match)
        Remember(step.hash, Digest(step.hash, step.password));
    verified.append({step, match});
}

PasswordWorkScope::PasswordWorkScope(PasswordWork& work) : m_previous(t_work) {
    t_work = &work;
}

PasswordWorkScope::~PasswordWorkScope() {
    t_work = m_previous;
}

} // namespace varko

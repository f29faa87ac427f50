#pragma once
// Stored passwords: salted slow hashes (libsodium's Argon2id at its interactive limits), never
// the password itself. A slow hash takes tens of milliseconds and 64 MB, so only a few run at
// once, and the thread that serves HTTP runs none: there a request's slow step is handed to
// PasswordWork (see below) and the request is answered again once the step is done.

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

namespace varko {

// False when libsodium cannot start; nothing else works then. At most `concurrentHashes` slow
// hashes run at the same moment, whatever thread asks for them.
bool InitPasswords(int concurrentHashes = 2);

// Empty when hashing failed, or when the hash is deferred (see PasswordWork).
QByteArray HashPassword(const QByteArray& password);

enum class Verdict { Match, Mismatch, Later };
// Later only where a PasswordWork is installed and the answer is not known yet.
Verdict VerifyPassword(const QByteArray& hash, const QByteArray& password);

// The slow steps of one request. While it is installed on a thread (PasswordWorkScope), a slow
// hash asked for there is not computed but noted as `next`, and the check reports Later; the
// caller runs the step elsewhere (runNext) and handles the request again from its start, when
// the step's result is known here.
struct PasswordWork {
    struct Step {
        QByteArray hash; // a stored hash to verify `password` against; empty: hash it anew
        QByteArray password;
    };
    std::optional<Step> next;
    QList<std::pair<Step, bool>> verified;
    QList<std::pair<QByteArray, QByteArray>> hashed; // password, its new hash

    // Computes `next` on the calling thread and keeps the result.
    void runNext();
};

class PasswordWorkScope {
  public:
    explicit PasswordWorkScope(PasswordWork& work);
    ~PasswordWorkScope();
    PasswordWorkScope(const PasswordWorkScope&) = delete;
    PasswordWorkScope& operator=(const PasswordWorkScope&) = delete;

  private:
    PasswordWork* m_previous;
};

} // namespace varko

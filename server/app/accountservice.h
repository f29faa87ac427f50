#pragma once
// The account service (POST /acc): creating and signing into accounts, the per-game statistics,
// the rating place, the member count, the top ten and the public profile. Qels and photos are
// QelService's.

#include "formfields.h"
#include "servicecontext.h"

namespace varko {

class AccountService {
  public:
    explicit AccountService(ServiceContext& context) : m_context(context) {}

    // Answers one request; which one is told by its label fields.
    QByteArray handle(const FormFields& fields, const QString& peer);

  private:
    QByteArray createAccount(const FormFields& fields, const QString& peer);
    QByteArray readAccount(const FormFields& fields, const QString& peer);
    QByteArray readGameStats(const FormFields& fields, const QByteArray& game);
    QByteArray saveGameStats(const FormFields& fields, const QByteArray& game, const QString& peer);
    QByteArray ratingPlace(const FormFields& fields, const QByteArray& game);
    QByteArray memberCount();
    QByteArray topTen(const QByteArray& game);
    QByteArray readProfile(const FormFields& fields);
    QByteArray saveProfile(const FormFields& fields, const QString& peer);

    ServiceContext& m_context;
};

// The game identifier in front of per-game field names ("crdvar" in "crdvarbest"): the prefix of
// the first field named <prefix> + one of kon, best, rating. Empty when there is none.
QByteArray GamePrefix(const FormFields& fields);

} // namespace varko

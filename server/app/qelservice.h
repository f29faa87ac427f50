#pragma once
// Qels and photos on the account service (POST /acc): the balance, spending with SaveBalance, the
// transfer between two accounts in one transaction, and the photo upload. Qels are created only
// by the server (the account-cycle bonus, the operator's credit).

#include "formfields.h"
#include "servicecontext.h"

#include <optional>

namespace varko {

class QelService {
  public:
    explicit QelService(ServiceContext& context) : m_context(context) {}

    // True when the request is one of this service's; the reply is then in `reply`.
    bool handle(const FormFields& fields, const QString& peer, QByteArray* reply);
    // A multipart upload with the parts "nick", "pw" and "photo" (a JPEG of at most 100 KB).
    // `fitted` is the photo as FitPhoto made it on another thread; without it, it is fitted here.
    QByteArray uploadPhoto(const FormFields& parts, const QString& peer,
                           const std::optional<QByteArray>& fitted);

  private:
    QByteArray readBalance(const FormFields& fields);
    QByteArray saveBalance(const FormFields& fields, const QString& peer);
    QByteArray transfer(const FormFields& fields, const QString& peer);

    ServiceContext& m_context;
};

// The operator's credit (negative amounts debit down to 0 at most); false when there is no such
// account or the balance would go negative.
bool CreditQels(Storage& storage, const QByteArray& nick, qint64 amount);

} // namespace varko

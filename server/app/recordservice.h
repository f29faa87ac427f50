#pragma once
// The world tables service (POST /wt): rows by game id, ranked best score first (equal scores:
// the earlier row first), the player's own rows, the count, and the chat (game id 100, newest
// first, numbered by the server). Recording a place in the account-cycle table credits its Qels
// bonus in the same transaction.

#include "formfields.h"
#include "servicecontext.h"

namespace varko {

inline constexpr qint64 kChatGid = 100;
inline constexpr qint64 kAccountCycleGid = 1103;

class RecordService {
  public:
    explicit RecordService(ServiceContext& context) : m_context(context) {}
    QByteArray handle(const FormFields& fields, const QString& peer);

  private:
    QByteArray readRecords(qint64 gid);
    QByteArray readRecordsFor(qint64 gid, const FormFields& fields);
    QByteArray recordCount(const FormFields& fields);
    QByteArray postRecord(qint64 gid, const FormFields& fields, const QString& peer);

    ServiceContext& m_context;
};

} // namespace varko

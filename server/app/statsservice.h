#pragma once
// The world statistics service (POST /stat): running sums per game id of starts, unique starts,
// likes (with the last liker's nick) and the twelve game-report counters.

#include "formfields.h"
#include "servicecontext.h"

namespace varko {

class StatsService {
  public:
    explicit StatsService(ServiceContext& context) : m_context(context) {}
    QByteArray handle(const FormFields& fields);

  private:
    QByteArray read(qint64 gid);
    QByteArray add(qint64 gid, const QList<QPair<QString, qint64>>& sums, const QString& likedBy);

    ServiceContext& m_context;
};

} // namespace varko

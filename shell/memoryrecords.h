#pragma once
// Player records kept for the run only: a new player starts from nothing and finished games are
// remembered in memory until the club file takes over this role.

#include "recordsport.h"

#include <vector>

namespace varko {

class MemoryRecords : public RecordsPort {
public:
    PlayerRecord loadPlayer(GameSlot, bool) override { return {}; }
    void storeResult(const GameSession& finished) override { m_results.push_back(finished.Total[2]); }
    const std::vector<int>& results() const { return m_results; }

private:
    std::vector<int> m_results;
};

} // namespace varko

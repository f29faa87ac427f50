#pragma once
// The table's sounds as the program plays them: the effects and card voices of the context, at
// the sound switch and in the language of the options.

#include "tablesounds.h"

namespace varko {

struct AppContext;

class ProgramSounds final : public TableSounds {
  public:
    explicit ProgramSounds(AppContext& context) : m_context(context) {}

    int playSound(const std::string& name, bool wait) override;
    void speakCard(CardCode card) override;

  private:
    AppContext& m_context;
};

} // namespace varko

/*
 * Forwards the table's sound and card-voice requests to the context, passing the options' sound
 * switch and language.
 */
#include "programsounds.h"

#include "appcontext.h"

namespace varko {

int ProgramSounds::playSound(const std::string& name, bool wait) {
    return m_context.sounds.PlaySoundEffect(name, wait, m_context.options.soundOn);
}

void ProgramSounds::speakCard(CardCode card) {
    m_context.voices.SpeakCard(card, m_context.options.languageIndex);
}

} // namespace varko

/*
 * Connects the chat and news checks to the menu screen's indicators, the sound effects and the
 * window opener, and holds the checks back until the online session reports that its start-up is
 * done. A menu showing that comes earlier is remembered in a flag and replayed once, when
 * startUpDone arrives. Ticks that come before then are dropped.
 */
#include "chatnewswiring.h"

#include "appcontext.h"
#include "chatnewschecks.h"
#include "chatnewsindicators.h"
#include "menuscreen.h"
#include "onlinesession.h"
#include "windowopener.h"

#include <utility>

namespace varko {

ChatNewsWiring::ChatNewsWiring(AppContext& context, OnlineSession& online, MenuScreen& menu,
                               WindowOpener& opener, QObject* parent)
    : QObject(parent), m_context(context), m_menu(menu), m_opener(opener),
      m_checks(new ChatNewsChecks(online, context.programFolder, this)) {
    ChatNewsIndicators* indicators = menu.indicators();
    connect(m_checks, &ChatNewsChecks::indicatorsChanged, indicators,
            &ChatNewsIndicators::setPending);
    connect(indicators, &ChatNewsIndicators::clicked, &opener,
            [this](ChatNewsIndicators::Kind kind) {
                if (kind == ChatNewsIndicators::News)
                    m_opener.OpenNews();
                else
                    m_opener.OpenChat();
            });
    connect(m_checks, &ChatNewsChecks::soundWanted, this, [this](const QString& name) {
        m_context.sounds.PlaySoundEffect(name.toStdString(), false, m_context.options.soundOn);
    });
    connect(m_checks, &ChatNewsChecks::chatWindowWanted, &opener, &WindowOpener::OpenChat);
    opener.setChatNews(*m_checks);
    connect(&online, &OnlineSession::startUpDone, this, [this] {
        m_startedUp = true;
        // std::exchange clears the flag as it reads it, so a deferred menu check runs at most once
        // even if startUpDone fires again.
        if (std::exchange(m_checkWhenStarted, false))
            m_checks->menuShown();
    });
}

void ChatNewsWiring::menuShown() {
    if (m_startedUp)
        m_checks->menuShown();
    else
        m_checkWhenStarted = true;
}

void ChatNewsWiring::tick() {
    if (!m_startedUp)
        return;
    // Each tick hands the checks the current state: whether the menu is visible, whether a table
    // is active and whether the chat window is open.
    m_checks->tick(m_menu.isVisible(), m_context.session.TableActive, m_opener.chatOpen());
}

} // namespace varko

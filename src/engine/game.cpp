/*
 * Assembles a game by constructing its subsystems around one shared state, window model and
 * effects object. The Game passes itself to the ending, the turns and the player's move as the
 * callback through which they reach subsystems they do not hold.
 */
#include "engine/game.h"

#include <numeric>

namespace tilvora {

// Members are built in the order game.h declares them, not the order of this list, so a subsystem
// must be declared after those it is given.
Game::Game(Host& host, Storage& storage, Random& random, ScreenMetrics screen, AppInfo app)
    : m_screen(screen),
      m_app(std::move(app)),
      m_effects(host, m_model),
      m_settings(storage),
      m_ending(m_state, m_model, m_effects, storage, *this),
      m_turns(m_state, m_model, m_effects, random, m_ending, m_bestPlay, *this),
      m_deal(m_state, m_model, m_effects, m_settings, random, m_screen, m_turns),
      m_playerMove(m_state, m_model, m_effects, *this),
      m_tutorial(m_state, m_model, m_effects, random, m_screen, m_deal, m_turns, m_ending),
      m_levelMenus(m_state, m_model, m_effects, m_settings),
      m_infoWindowRules(m_state, m_model, m_effects, m_app),
      m_statisticsRules(m_state, m_model, m_effects, storage),
      m_screenPanelRules(m_state, m_model, m_effects, m_settings, m_screen),
      m_bestPlayAdvice(m_state, m_model, m_effects, m_playerMove)
{
    // The stacking order starts as 0, 1, 2 and so on, one entry per slot.
    m_model.stacking.resize(kSlotCount);
    std::iota(m_model.stacking.begin(), m_model.stacking.end(), 0);
}

}  // namespace tilvora

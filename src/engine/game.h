#pragma once

// The rules assembled: the game state, the window model and each subsystem, wired to each
// other. The controller guards every event and hands it to one of them; tests set up a
// position here and call a subsystem directly.

#include "computer/best_play.h"
#include "guidance/best_play_advice.h"
#include "guidance/tutorial.h"
#include "model/effects.h"
#include "model/game_state.h"
#include "model/host.h"
#include "model/random.h"
#include "model/setup.h"
#include "model/window_model.h"
#include "play/deal.h"
#include "play/ending.h"
#include "play/turns.h"
#include "storage/settings.h"
#include "storage/storage.h"
#include "table/player_move.h"
#include "window_rules/info_window_rules.h"
#include "window_rules/level_menus.h"
#include "window_rules/screen_panel_rules.h"
#include "window_rules/statistics_rules.h"

namespace tilvora {

class Game final : PlayerMove::Steps, Turns::Steps, Ending::Steps {
public:
    Game(Host& host, Storage& storage, Random& random, ScreenMetrics screen, AppInfo app);

    // The game's one state and model; never copied.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    WindowModel& model() { return m_model; }
    const WindowModel& model() const { return m_model; }
    Effects& effects() { return m_effects; }
    const Effects& effects() const { return m_effects; }
    const ScreenMetrics& screen() const { return m_screen; }
    const AppInfo& app() const { return m_app; }

    Deal& deal() { return m_deal; }
    Turns& turns() { return m_turns; }
    Ending& ending() { return m_ending; }
    PlayerMove& playerMove() { return m_playerMove; }
    Tutorial& tutorial() { return m_tutorial; }
    LevelMenus& levelMenus() { return m_levelMenus; }
    InfoWindowRules& infoWindowRules() { return m_infoWindowRules; }
    StatisticsRules& statisticsRules() { return m_statisticsRules; }
    ScreenPanelRules& screenPanelRules() { return m_screenPanelRules; }
    BestPlayAdvice& bestPlayAdvice() { return m_bestPlayAdvice; }
    BestPlay& bestPlay() { return m_bestPlay; }
    const BestPlay& bestPlay() const { return m_bestPlay; }

private:
    // PlayerMove::Steps
    void playerCardLaid() override { m_ending.player_akhir(); }
    void closeScreenPanel() override { m_screenPanelRules.CloseScreenPanel(); }
    // Turns::Steps
    void demoTick() override { m_tutorial.DemoTick(); }
    // Ending::Steps
    void endTutorial() override { m_tutorial.EndTutorial(); }

    ScreenMetrics m_screen;
    AppInfo m_app;
    GameState m_state;
    WindowModel m_model;
    Effects m_effects;
    SettingsKeeper m_settings;
    BestPlay m_bestPlay;  // level 3's, used on the thread that drives the game

    Ending m_ending;
    Turns m_turns;
    Deal m_deal;
    PlayerMove m_playerMove;
    Tutorial m_tutorial;
    LevelMenus m_levelMenus;
    InfoWindowRules m_infoWindowRules;
    StatisticsRules m_statisticsRules;
    ScreenPanelRules m_screenPanelRules;
    BestPlayAdvice m_bestPlayAdvice;
};

}  // namespace tilvora

#pragma once

// Drives a tilvora-cli session in-process: a fresh data folder, a seeded generator, and the
// output read back line by line.

#include "cli/session.h"
#include "model/random.h"
#include "storage/settings.h"
#include "storage/storage.h"
#include "support/first_fit.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tilvora::testing {

using cli::Session;

inline const AppInfo kTestApp{"https://tilvora.example/", "Tilvora test build"};

inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Writes the settings file before the session starts, so that the first deal is at these
// levels, each given by its number.
inline void writeLevels(const std::filesystem::path& folder, int playerLevel, int computerLevel)
{
    std::ofstream out(folder / kSettingsFileName, std::ios::binary);
    out << formatSettings(playerLevel == 1 ? PlayerLevel::Level1 : PlayerLevel::Level2,
                          computerLevel == 1 ? ComputerLevel::Level1 : ComputerLevel::Level2,
                          layout::kScreenSettingMax);
}

// One session on its own data folder.
class Driver {
public:
    explicit Driver(std::uint64_t seed, int computerLevel = 1, int playerLevel = 1,
                    ScreenMetrics screen = {})
        : m_storage(resolveDataPaths(m_folder.path())), m_random(seed)
    {
        writeLevels(m_folder.path(), playerLevel, computerLevel);
        m_session = std::make_unique<Session>(m_storage, m_random, screen, kTestApp, m_out);
        m_session->start();
        m_startLines = splitLines(m_out.str());
    }

    // Runs one input line; the lines it printed.
    std::vector<std::string> send(const std::string& line)
    {
        const std::size_t mark = m_out.tellp();
        m_session->executeLine(line);
        return splitLines(m_out.str().substr(mark));
    }

    // The state line, parsed.
    nlohmann::json state()
    {
        const std::vector<std::string> lines = send("state");
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? nlohmann::json{} : nlohmann::json::parse(lines.back());
    }

    // The lines that the program start printed.
    const std::vector<std::string>& startLines() const { return m_startLines; }

    // Ticks while the turn timer runs, so that the player is to move (the opening may give
    // the first move to the computer).
    void untilPlayersMove()
    {
        for (int i = 0; i < 10 && state()["timer"]["running"] == true; ++i)
            send("tick");
    }

    Session& session() { return *m_session; }
    // The first fitting card of the player's hand in the session's game, or -1.
    int firstFittingSlot() const
    {
        return testing::firstFittingSlot(m_session->controller().state()).value_or(-1);
    }
    const std::filesystem::path& folder() const { return m_folder.path(); }

private:
    ScratchFolder m_folder;
    FileStorage m_storage;
    SeededRandom m_random;
    std::ostringstream m_out;
    std::vector<std::string> m_startLines;
    std::unique_ptr<Session> m_session;
};

// The bot's answer to a state: the pass notice's OK, "Right/Top" for a Gaple choice, a tick
// while the turn timer runs, else a double-click on the first fitting card (`fitting`, or -1).
// Empty when the game is over or nothing can be done.
inline std::optional<std::string> botCommand(const nlohmann::json& state, int fitting)
{
    if (state["gameOver"] == 1)
        return std::nullopt;
    if (state["infoWindow"]["shown"] == true && state["infoWindow"]["okShown"] == true)
        return "click ok";
    if (state["gapleChoice"]["open"] == true)
        return "click right";
    if (state["timer"]["running"] == true)
        return "tick";
    if (fitting < 0)
        return std::nullopt;
    return "dblclick " + std::to_string(fitting);
}

struct BotGame {
    std::vector<std::string> commands;  // what the bot sent, state lines left out
    std::vector<std::string> problems;  // error and ignored lines, and a stuck game
    nlohmann::json finalState;
};

// Most commands one game can take: 27 cards laid, each with a few ticks, passes and choices.
inline constexpr int kMaxBotCommands = 400;

inline BotGame playBotGame(Driver& driver)
{
    BotGame game;
    for (int i = 0; i <= kMaxBotCommands; ++i) {
        nlohmann::json state = driver.state();
        const std::optional<std::string> command = botCommand(state, driver.firstFittingSlot());
        if (!command) {
            if (state["gameOver"] != 1)
                game.problems.push_back("no move while the game runs: " + state.dump());
            game.finalState = std::move(state);
            return game;
        }
        if (i == kMaxBotCommands)
            break;
        game.commands.push_back(*command);
        for (const std::string& line : driver.send(*command)) {
            if (startsWith(line, "error:") || startsWith(line, "ignored:"))
                game.problems.push_back(*command + " -> " + line);
        }
    }
    game.problems.push_back("no end after " + std::to_string(kMaxBotCommands) + " commands");
    game.finalState = driver.state();
    return game;
}

}  // namespace tilvora::testing

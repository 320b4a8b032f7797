#pragma once

// One run of tilvora-cli: the program start, then one command a line until `exit` or the end
// of the input.

#include "cli/cli_host.h"
#include "cli/command.h"
#include "engine/controller.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

namespace tilvora::cli {

class Session {
public:
    Session(Storage& storage, Random& random, ScreenMetrics screen, AppInfo app, std::ostream& out);

    // The session owns the controller, which holds on to its host; never copied.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The program start, with its effect lines.
    void start();

    // Runs one input line; false once the program has ended.
    bool executeLine(std::string_view line);

    // Runs a command and prints what became of it; false once the program has ended.
    bool execute(const Command& command);

    // start(), then every line of `in`; a line over kMaxLineLength bytes is answered with one
    // error and dropped unread. The end of input closes the main window. Output that cannot
    // be written ends the run at once, with kExitOutputFailed. The exit status.
    int run(std::istream& in);

    bool ended() const { return m_host.quitRequested(); }
    // Why output could not be written, when it could not.
    std::optional<int> outputError() const;
    const Controller& controller() const { return m_controller; }

private:
    EventResult click(Button button);
    EventResult close(Window window);
    EventResult tick(int count);
    void report(const EventResult& result);

    CliHost m_host;
    Controller m_controller;
};

}  // namespace tilvora::cli

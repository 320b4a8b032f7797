/*
 * Drives the controller from text: a line is parsed into a command, the command is dispatched by
 * its type to a controller event, and an ignored event is printed with its reason. Requests for
 * the state or the table only read the controller and print. run() wraps this in the program
 * start, the reading loop and the closing of the main window; a caller of executeLine() makes the
 * start() call itself. The host, shared with the controller, holds the quit request and the output
 * error that end the loop.
 */
#include "cli/session.h"

#include "cli/app.h"
#include "cli/line_reader.h"
#include "cli/state_json.h"
#include "cli/table_text.h"

#include <optional>
#include <string>
#include <type_traits>

namespace tilvora::cli {

// The host must be built before the controller that takes it, which the order of the members in
// the class ensures.
Session::Session(Storage& storage, Random& random, ScreenMetrics screen, AppInfo app,
                 std::ostream& out)
    : m_host(out), m_controller(m_host, storage, random, screen, std::move(app))
{
}

void Session::start()
{
    m_controller.start();
}

// A bad line is answered and keeps the session going, as a blank one does; false means only that
// the program has ended.
bool Session::executeLine(std::string_view line)
{
    if (ended())
        return false;
    const ParsedLine parsed = parseLine(line);
    if (const auto* error = std::get_if<ParseError>(&parsed)) {
        m_host.printLine("error: " + error->reason);
        return true;
    }
    if (const auto* command = std::get_if<Command>(&parsed))
        return execute(*command);
    return true;
}

bool Session::execute(const Command& command)
{
    if (ended())
        return false;
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, DoubleClick>)
                report(m_controller.doubleClick(c.slot));
            else if constexpr (std::is_same_v<T, KeyPress>)
                report(m_controller.keyPress(c.key));
            else if constexpr (std::is_same_v<T, Click>)
                report(click(c.button));
            else if constexpr (std::is_same_v<T, Menu>)
                report(m_controller.menu(c.command));
            else if constexpr (std::is_same_v<T, Close>)
                report(close(c.window));
            else if constexpr (std::is_same_v<T, Scroll>)
                report(m_controller.scroll(c.value));
            else if constexpr (std::is_same_v<T, Tick>)
                report(tick(c.count));
            else if constexpr (std::is_same_v<T, PrintState>)
                m_host.printLine(stateLine(m_controller));
            else if constexpr (std::is_same_v<T, PrintTable>) {
                std::string text = tableText(m_controller);
                text.pop_back();  // printLine ends the last line
                m_host.printLine(text);
            }
        },
        command);
    return !ended();
}

int Session::run(std::istream& in)
{
    start();
    LineReader reader(in);
    while (!ended() && !m_host.outputFailed()) {
        const std::optional<InputLine> line = reader.next();
        if (!line)
            break;
        // The kept text is just the start of the line, so running it could carry out a different
        // command from the one sent.
        if (line->tooLong)
            m_host.printLine("error: a line longer than " + std::to_string(kMaxLineLength)
                             + " bytes is not read: " + quoteInput(line->text));
        else
            executeLine(line->text);
    }
    // No one reads a program that cannot write: it ends as it is, without closing the window.
    if (m_host.outputFailed())
        return kExitOutputFailed;
    if (!ended())
        report(m_controller.closeMain());
    // Closing may print too, so the output is checked once more before success is reported.
    return m_host.outputFailed() ? kExitOutputFailed : kExitOk;
}

std::optional<int> Session::outputError() const
{
    return m_host.outputError();
}

EventResult Session::click(Button button)
{
    switch (button) {
    case Button::Right:
        return m_controller.clickRight();
    case Button::Left:
        return m_controller.clickLeft();
    case Button::Cancel:
        return m_controller.clickCancel();
    case Button::PassOk:
        return m_controller.clickPassOk();
    case Button::Next:
        // The mouse button goes down on the NEXT button before the click.
        if (EventResult down = m_controller.mouseDownNext(); down.ignored)
            return down;
        return m_controller.clickNext();
    // The keyboard gives no mouse-down event, so this goes straight to the click that Next reaches
    // second.
    case Button::PressNext:
        return m_controller.clickNext();
    case Button::Stop:
        return m_controller.clickStop();
    case Button::ScreenOk:
        return m_controller.clickScreenOk();
    case Button::StatsOk:
        return m_controller.clickStatsOk();
    case Button::StatsClear:
        return m_controller.clickStatsClear();
    case Button::Link:
        return m_controller.clickLink();
    }
    return EventResult::ignoredBecause("unknown button");
}

EventResult Session::close(Window window)
{
    switch (window) {
    case Window::Main:
        return m_controller.closeMain();
    case Window::Info:
        return m_controller.closeInfo();
    case Window::Stats:
        return m_controller.closeStats();
    case Window::Review:
        return m_controller.closeReview();
    }
    return EventResult::ignoredBecause("unknown window");
}

// Ends early when the program quits or a later tick is ignored. A count of 3 makes one call here
// and two in the loop.
EventResult Session::tick(int count)
{
    // The first tick says why a stopped timer does not fire; later ones stop with it.
    if (EventResult first = m_controller.tick(); first.ignored)
        return first;
    for (int i = 1; i < count && !ended(); ++i) {
        if (m_controller.tick().ignored)
            break;
    }
    // The first tick was taken, so a later one that stopped the loop is not reported.
    return EventResult::taken();
}

void Session::report(const EventResult& result)
{
    if (result.ignored)
        m_host.printLine("ignored: " + result.reason);
}

}  // namespace tilvora::cli

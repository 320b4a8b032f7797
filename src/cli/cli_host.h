#pragma once

// The host port of tilvora-cli: every effect becomes one line on the output, printed and
// flushed the moment it happens.

#include "model/host.h"

#include <optional>
#include <ostream>
#include <string>

namespace tilvora::cli {

class CliHost final : public Host {
public:
    explicit CliHost(std::ostream& out);

    CliHost(const CliHost&) = delete;
    CliHost& operator=(const CliHost&) = delete;

    // "message TEXT"; the message counts as answered at once.
    void showMessage(MessageId message, const std::string& text) override;
    // The model holds the timer's state; `tick` drives it.
    void startTimer(int intervalMs) override;
    void stopTimer() override;
    // "pointer X Y".
    void setPointer(int x, int y, const PointerAim& aim) override;
    // "browser URL".
    void openUrl(const std::string& url) override;
    // "exit"; nothing is printed after it.
    void quit() override;
    // The protocol has no glide line.
    bool showsGlides() const override { return false; }

    // Whether the program has ended.
    bool quitRequested() const { return m_quit; }

    // A line of the session's own (an answer to a command), unless the program has ended.
    // Once a line could not be written nothing more is printed.
    void printLine(const std::string& line);

    // Whether a line could not be written (a full disk, a closed pipe or descriptor), and
    // the errno of that failure (0 when the stream gave none); nothing while every line was.
    bool outputFailed() const { return m_outputError.has_value(); }
    std::optional<int> outputError() const { return m_outputError; }

private:
    std::ostream& m_out;
    bool m_quit = false;
    std::optional<int> m_outputError;
};

// The text with its line breaks written as \r and \n, so that one effect stays one line.
std::string oneLine(const std::string& text);

}  // namespace tilvora::cli

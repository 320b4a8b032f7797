/*
 * Writes each visible effect through printLine, which drops a line once the program has quit or an
 * earlier write has failed. The timer calls print nothing.
 */
#include "cli/cli_host.h"

#include <cerrno>

namespace tilvora::cli {

std::string oneLine(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == '\r')
            result += "\\r";
        else if (c == '\n')
            result += "\\n";
        else
            result += c;
    }
    return result;
}

CliHost::CliHost(std::ostream& out) : m_out(out) {}

void CliHost::printLine(const std::string& line)
{
    if (m_quit || outputFailed())
        return;
    // Cleared so that an error left by some earlier call is not taken for this write's; a failure
    // that sets none is stored as 0.
    errno = 0;
    m_out << line << '\n' << std::flush;
    if (!m_out)
        m_outputError = errno;
}

void CliHost::showMessage(MessageId, const std::string& text)
{
    printLine("message " + oneLine(text));
}

void CliHost::startTimer(int) {}

void CliHost::stopTimer() {}

void CliHost::setPointer(int x, int y, const PointerAim&)
{
    printLine("pointer " + std::to_string(x) + " " + std::to_string(y));
}

void CliHost::openUrl(const std::string& url)
{
    printLine("browser " + oneLine(url));
}

void CliHost::quit()
{
    // Printed before m_quit is set, as printLine is silent afterwards.
    printLine("exit");
    m_quit = true;
}

}  // namespace tilvora::cli

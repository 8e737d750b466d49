// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_code_input.h"

#include "cli/cli_io.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#endif

namespace ciphendo::cli {

namespace {

// A code is one line of a few hundred letters at most; a longer line is no code, and
// reading stops there rather than following an endless stream without line breaks.
constexpr qsizetype kLongestLine = 1024;

#ifndef _WIN32
// The terminal's settings while echo is off, for the Ctrl+C handler to put back.
struct termios savedTerminal {};

extern "C" void restoreTerminalAndStop(int signal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Typing not shown while a code is read from a terminal; the settings come back however the
// reading ends, Ctrl+C included.
class HiddenTyping {
public:
    HiddenTyping() {
        if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
            return;
        struct termios quiet = savedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        m_previous = std::signal(SIGINT, restoreTerminalAndStop);
        m_active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~HiddenTyping() {
        if (m_active) {
            ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
            // The line break typed after the code was not echoed either.
            std::fputc('\n', stderr);
        }
        if (m_previous != SIG_ERR)
            std::signal(SIGINT, m_previous);
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    bool m_active = false;
    void (*m_previous)(int) = SIG_ERR;
};

bool standardInputIsTerminal() {
    return ::isatty(STDIN_FILENO) != 0;
}
#else
struct HiddenTyping {};
bool standardInputIsTerminal() {
    return false;
}
#endif

} // namespace

std::optional<std::u16string> readCodeLine(QString& error) {
    QFile in;
    if (standardInputClosed() || !in.open(0, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = QCoreApplication::translate("ciphendo-cli", "Cannot read standard input: %1")
                    .arg(standardInputClosed() ? closedStreamReason() : in.errorString());
        return std::nullopt;
    }
    std::optional<HiddenTyping> hidden;
    if (standardInputIsTerminal()) {
        std::fputs("Type the code to unlock the cipher: ", stderr);
        std::fflush(stderr);
        hidden.emplace();
    }
    // Read in blocks; what comes after the line goes back for the command's text.
    QByteArray line;
    qsizetype end = -1;
    for (;;) {
        char block[512];
        const qint64 got = in.read(block, sizeof block);
        if (got < 0) {
            error = QCoreApplication::translate("ciphendo-cli", "Cannot read standard input: %1")
                        .arg(in.errorString());
            return std::nullopt;
        }
        line.append(block, static_cast<qsizetype>(got));
        end = line.indexOf('\n');
        if (got == 0 || end >= 0 || line.size() > kLongestLine)
            break;
    }
    if (end >= 0) {
        returnToStandardInput(line.mid(end + 1));
        line.truncate(end);
    }
    if (line.size() > kLongestLine) {
        error = QCoreApplication::translate(
                    "ciphendo-cli",
                    "The code on standard input is longer than %1 bytes: a code is one line.")
                    .arg(kLongestLine);
        return std::nullopt;
    }
    hidden.reset();
    if (line.endsWith('\r'))
        line.chop(1);
    auto code = decodeUtf8(line);
    if (!code)
        error = QCoreApplication::translate("ciphendo-cli", "The input is not valid UTF-8 text.");
    return code;
}

} // namespace ciphendo::cli

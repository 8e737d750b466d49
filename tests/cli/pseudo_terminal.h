// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

// A pseudo-terminal whose slave side becomes the program's standard error.
class PseudoTerminal {
public:
    PseudoTerminal() {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_slaveName = QByteArray(::ptsname(m_master));
        // Wide enough for the whole line.
        const winsize size{24, 200, 0, 0};
        ::ioctl(m_master, TIOCSWINSZ, &size);
        // Opened once here, so that reading the master ends only when the program is gone.
        m_slave = ::open(m_slaveName.constData(), O_RDWR | O_NOCTTY);
        m_reader = std::thread([this] {
            char buffer[4096];
            for (;;) {
                const ssize_t n = ::read(m_master, buffer, sizeof buffer);
                if (n > 0) {
                    const std::lock_guard lock(m_mutex);
                    m_output.append(buffer, n);
                    m_arrived.notify_all();
                } else if (n == 0 || errno != EINTR) {
                    const std::lock_guard lock(m_mutex);
                    m_closed = true;
                    m_arrived.notify_all();
                    return; // EIO: every slave descriptor is closed
                }
            }
        });
    }
    ~PseudoTerminal() {
        closeSlave();
        if (m_reader.joinable())
            m_reader.join();
        if (m_master >= 0)
            ::close(m_master);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return m_slave >= 0; }
    const QByteArray& slaveName() const { return m_slaveName; }
    // All the program wrote, once it has ended.
    QByteArray takeOutput() {
        closeSlave();
        m_reader.join();
        return m_output;
    }
    // Waits until the program has written something (its first progress line): the sign
    // that its long work is under way. False when the terminal closed first.
    bool waitForOutput() {
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, [this] { return !m_output.isEmpty() || m_closed; });
        return !m_output.isEmpty();
    }
    // Makes the terminal the standard error of a process about to start.
    void becomeStandardErrorOf(QProcess& process) const {
        const QByteArray slave = m_slaveName;
        process.setChildProcessModifier([slave] {
            const int fd = ::open(slave.constData(), O_RDWR | O_NOCTTY);
            if (fd >= 0)
                ::dup2(fd, STDERR_FILENO);
        });
    }

private:
    void closeSlave() {
        if (m_slave >= 0)
            ::close(m_slave);
        m_slave = -1;
    }

    int m_master = -1;
    int m_slave = -1;
    QByteArray m_slaveName;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    QByteArray m_output;
    bool m_closed = false;
    std::thread m_reader;
};

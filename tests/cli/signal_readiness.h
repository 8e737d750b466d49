// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>

// True once process `pid` has its own handler for `signal` in place (the kernel's SigCgt
// mask in /proc/PID/status), false if that has not happened within `limitMs` or the
// process is gone. A test that sends Ctrl+C waits for this rather than for a guessed time,
// so the signal never meets the default handler of a process still starting.
inline bool waitUntilCatches(qint64 pid, int signal, int limitMs = 30000) {
    const QDeadlineTimer deadline(limitMs);
    const quint64 bit = quint64{1} << (signal - 1);
    do {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:")) {
                bool ok = false;
                const quint64 caught = line.mid(7).trimmed().toULongLong(&ok, 16);
                if (ok && (caught & bit) != 0)
                    return true;
            }
        }
        QThread::usleep(200);
    } while (!deadline.hasExpired());
    return false;
}

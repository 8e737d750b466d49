// SPDX-License-Identifier: GPL-3.0-or-later
// Descriptors 0, 1 and 2 as the caller left them. A program started with one of them closed
// would hand that number to the next file it opens (Qt's event loop opens one at once), and
// then write its output into that file, or read its input from it.
#include "cli/cli_io.h"

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ciphendo::cli {

namespace {

bool inputClosed = false;
bool outputClosed = false;

#ifndef _WIN32
bool isClosed(int fd) {
    return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

// /dev/null takes the closed number, so that no file opened later can.
void holdWithNull(int fd) {
    const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
}
#endif

} // namespace

void claimStandardDescriptors() {
#ifndef _WIN32
    // In order: /dev/null opened for a closed 0 must not land on a closed 1.
    const bool closed[3] = {isClosed(STDIN_FILENO), isClosed(STDOUT_FILENO),
                            isClosed(STDERR_FILENO)};
    for (int fd = 0; fd < 3; ++fd)
        if (closed[fd])
            holdWithNull(fd);
    inputClosed = closed[STDIN_FILENO];
    outputClosed = closed[STDOUT_FILENO];
#endif
}

bool standardInputClosed() {
    return inputClosed;
}

bool standardOutputClosed() {
    return outputClosed;
}

QString closedStreamReason() {
    // What reading or writing it would have said.
    return QString::fromLocal8Bit(std::strerror(EBADF));
}

} // namespace ciphendo::cli

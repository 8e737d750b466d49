// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: UTF-8 decoding against an independent validator, then the whole
// argument parsing and dispatch of ciphendo-cli on the decoded arguments.
#include "fuzz_input.h"

#include "cli/cli_commands.h"
#include "cli/cli_io.h"
#include "platform/crypt_document.h"
#include "platform/exercise_answer.h"
#include "platform/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

using namespace ciphendo;

namespace {

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            cp = b & 0x07;
        } else
            return false;
        if (i + n >= s.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Commands whose work is long by nature on a large number (an exhaustive search, factoring,
// a prime of many bits); their parsing is the same as the others' and their computations
// have targets of their own with bounded inputs.
bool isLongWork(const QString& arg) {
    for (const char* command : {"make-prime", "make-safe-prime", "next-prime", "find-exponent",
                                "is-generator", "order", "factor"})
        if (arg == QLatin1String(command))
            return true;
    return false;
}

// File arguments stay inside the fuzzer's own directory.
bool leavesSandbox(const QString& arg) {
    return arg.startsWith(QLatin1Char('/')) || arg.startsWith(QLatin1Char('~')) ||
           arg.contains(QLatin1String(".."));
}

std::unique_ptr<QTemporaryDir> sandbox;
int devNull = -1, savedOut = -1, savedErr = -1;

// The commands write to stdout and stderr; a broken property is reported on stderr.
void quiet(bool on) {
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(on ? devNull : savedOut, 1);
    ::dup2(on ? devNull : savedErr, 2);
}

// Never destroyed: it would outlive Qt's own globals at exit.
QCoreApplication* app = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    sandbox = std::make_unique<QTemporaryDir>();
    ::setenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox->path()).constData(), 1);
    // The fuzzer may run as root, and root's command line writes and reads the machine's
    // unlock codes and school course where these point: never the real ones in /etc.
    ::setenv("CIPHENDO_SYSTEM_CODES_FILE",
             QFile::encodeName(sandbox->filePath(QStringLiteral("unlock-codes.conf"))).constData(),
             1);
    ::setenv("CIPHENDO_SCHOOL_COURSE_DIR",
             QFile::encodeName(sandbox->filePath(QStringLiteral("course"))).constData(), 1);
    QFile in(sandbox->filePath(QStringLiteral("in.txt")));
    if (in.open(QIODevice::WriteOnly))
        in.write("Hello, World!\nAttack at dawn. 42\n");
    // Enough letters for the key-length analyses, too few to guess a language from.
    QFile shortText(sandbox->filePath(QStringLiteral("short.txt")));
    if (shortText.open(QIODevice::WriteOnly))
        shortText.write("THEQUICKBROWNFO");
    // An exercise to check answers against (its answer is in.txt's letters) and a student's
    // saved work, for exercise check and hint and the document options.
    exercises::Exercise exercise;
    exercise.title = u"Hello";
    exercise.hints = {u"A shift of three.", u"Try Break."};
    exercise.cipher = ciphers::Cipher::Caesar;
    const std::string answer = exercises::answerLetters(u"Hello, World!\nAttack at dawn. 42\n");
    exercise.answerDigest = platform::exerciseAnswerDigest(answer).toStdString();
    exercise.answerLength = answer.size();
    workbench::WorkbenchDocument document;
    document.cipherText = u"Khoor, Zruog!\nDwwdfn dw gdzq. 42\n";
    document.cipher = ciphers::Cipher::Caesar;
    document.preserve = true;
    document.exercise = exercise;
    QFile exerciseFile(sandbox->filePath(QStringLiteral("exercise.crypt")));
    if (exerciseFile.open(QIODevice::WriteOnly))
        exerciseFile.write(platform::encodeCryptDocument(document));
    document.exercise.reset();
    document.key = u"3";
    QFile work(sandbox->filePath(QStringLiteral("work.crypt")));
    if (work.open(QIODevice::WriteOnly))
        work.write(platform::encodeCryptDocument(document));
    // Standard input reads as empty; the commands' output goes nowhere (see quiet()).
    devNull = ::open("/dev/null", O_RDWR);
    ::dup2(devNull, 0);
    savedOut = ::dup(1);
    savedErr = ::dup(2);
    QCoreApplication::setOrganizationName(platform::Profile::kOrganization);
    QCoreApplication::setApplicationName(platform::Profile::kApplication);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    app = new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(bytes), size);
    // Only now: libFuzzer has read its command line's files relative to where it started.
    static const bool inSandbox = QDir::setCurrent(sandbox->path());
    FUZZ_CHECK(inSandbox);

    // The whole input as one byte string: decoding accepts exactly valid UTF-8 and loses
    // nothing, the byte order mark included.
    const auto decoded = cli::decodeUtf8(QByteArray(all.data(), static_cast<qsizetype>(size)));
    FUZZ_CHECK(decoded.has_value() == validUtf8(all));
    if (decoded)
        FUZZ_CHECK(cli::encodeUtf8(*decoded) == QByteArray(all.data(), qsizetype(size)));

    // The same bytes as a command line, NUL separating the arguments as in argv.
    QStringList arguments{QStringLiteral("ciphendo-cli")};
    std::size_t start = 0;
    while (start <= all.size() && arguments.size() < 12) {
        std::size_t end = all.find('\0', start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view arg = all.substr(start, end - start);
        const auto text = cli::decodeUtf8(QByteArray(arg.data(), qsizetype(arg.size())));
        if (!text)
            return 0; // main() stops here with a usage error
        const QString argument = cli::toQString(*text);
        if (isLongWork(argument) || leavesSandbox(argument))
            return 0;
        arguments << argument;
        start = end + 1;
    }
    ::lseek(0, 0, SEEK_SET);
    quiet(true);
    const int status = cli::run(arguments);
    quiet(false);
    FUZZ_CHECK(status >= cli::kExitOk && status <= cli::kExitLocked);
    return 0;
}

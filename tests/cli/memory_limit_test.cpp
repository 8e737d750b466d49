// SPDX-License-Identifier: GPL-3.0-or-later
// Under a cap on the address space: the ciphers and counts that stream run through a text far
// bigger than the cap allows to hold twice; those that need the whole text say
// "Out of memory." and exit 1 instead of aborting.
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(CliMemoryLimit, StreamingRunsAndTheRestRefusesCleanly) {
    if (kSanitized)
        GTEST_SKIP() << "the address sanitizer reserves more address space than the cap";
    CliRunner cli;
    // 48 MB of text: 96 MB as UTF-16, so holding it and a result does not fit in 128 MiB.
    const QString path = cli.configDir() + QStringLiteral("/big.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray line = "The quick brown fox jumps over the lazy dog.\n";
        QByteArray chunk;
        for (int i = 0; i < 1 << 14; ++i)
            chunk += line;
        for (qint64 written = 0; written < 48'000'000; written += chunk.size())
            ASSERT_EQ(file.write(chunk), chunk.size());
    }
    cli.limitAddressSpace(rlim_t{128} << 20);
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"encrypt", "caesar", "-k", "3", "-p", path}, 0},
        {{"decrypt", "vigenere", "-k", "lemon", path}, 0},
        {{"encrypt", "autokey", "-k", "key", path}, 0},
        {{"encrypt", "substitution", "-k", "QWERTYUIOPASDFGHJKLZXCVBNM", path}, 0},
        {{"analyze", "frequency", path}, 0},
        {{"analyze", "digraphs", path}, 0},
        {{"encrypt", "columnar", "-k", "key", path}, 1},
        {{"analyze", "autocorrelation", path}, 1},
    };
    for (const auto& c : cases) {
        const CliRun r = cli.run(c.args, {}, QStringLiteral("/dev/null"));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err, c.exitCode == 0 ? QByteArray() : messageLines("Out of memory."))
            << c.args.join(' ').toStdString();
    }
}

} // namespace

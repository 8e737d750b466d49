// SPDX-License-Identifier: GPL-3.0-or-later
// The ".crypt" document reader on any bytes: a document it reads is written back and read
// again as the same document (nothing of it is lost on a save), and one it refuses says why.
#include "fuzz_input.h"

#include "platform/crypt_document.h"

using namespace ciphendo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QString error;
    const std::optional<workbench::WorkbenchDocument> document =
        platform::decodeCryptDocument(file, error);
    if (!document) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const QByteArray saved = platform::encodeCryptDocument(*document);
    QString again;
    const std::optional<workbench::WorkbenchDocument> reread =
        platform::decodeCryptDocument(saved, again);
    FUZZ_CHECK(reread.has_value() && again.isEmpty());
    FUZZ_CHECK(*reread == *document);
    // Saving is stable: what was saved once is saved the same way again.
    FUZZ_CHECK(platform::encodeCryptDocument(*reread) == saved);
    return 0;
}

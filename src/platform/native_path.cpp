// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/native_path.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace ciphendo::platform {

namespace {

// Converts file names between the system's bytes and QString, without loss on Unix and through
// QFile elsewhere. Decoding walks the bytes and turns each one outside valid UTF-8 into a lone
// surrogate; encoding cuts the text at those surrogates to put the bytes back. The display
// functions replace them, so their result no longer leads back to the file.
constexpr char16_t kEscapeBase = 0xDC00;

bool isEscapedByte(QChar c) {
    return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

// Length of the valid UTF-8 sequence at bytes[i], or 0 when none starts there.
qsizetype validSequence(const QByteArray& bytes, qsizetype i) {
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The raised lower bound rejects overlong forms: E0 9F BF would spell U+07FF, which fits
        // in two bytes.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Keeps the value within U+10000 to U+10FFFF: F0 8F would be overlong, F4 90 too large.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the reads below, as a name can end in the middle of a sequence.
    if (i + length > bytes.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

} // namespace

QString pathFromNative(const QByteArray& native) {
#ifdef Q_OS_UNIX
    QString path;
    path.reserve(native.size());
    qsizetype i = 0;
    while (i < native.size()) {
        const qsizetype length = validSequence(native, i);
        if (length == 0) {
            // Bytes below 0x80 are valid alone, so the result stays in isEscapedByte's range: 0xE9
            // before "." becomes U+DCE9.
            path.append(QChar(
                static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(native.at(i)))));
            ++i;
        } else {
            path.append(QString::fromUtf8(native.constData() + i, length));
            i += length;
        }
    }
    return path;
#else
    return QFile::decodeName(native);
#endif
}

QByteArray nativePath(const QString& path) {
#ifdef Q_OS_UNIX
    if (!holdsRawBytes(path))
        return path.toUtf8();
    QByteArray native;
    native.reserve(path.size());
    qsizetype from = 0;
    // Runs one step past the end to flush the text after the last kept byte: "caf", U+DCE9, ".txt"
    // is cut at 3 and 8.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isEscapedByte(path.at(i)))
            continue;
        native.append(QStringView(path).mid(from, i - from).toUtf8());
        if (i < path.size())
            native.append(static_cast<char>(path.at(i).unicode() - kEscapeBase));
        from = i + 1;
    }
    return native;
#else
    return QFile::encodeName(path);
#endif
}

bool holdsRawBytes(const QString& path) {
    for (QChar c : path)
        if (isEscapedByte(c))
            return true;
    return false;
}

QString displayPath(const QString& path) {
    QString shown = path;
    for (QChar& c : shown)
        if (isEscapedByte(c))
            c = QChar::ReplacementCharacter;
    return QDir::toNativeSeparators(shown);
}

QString displayFileName(const QString& path) {
    // Cleaning drops a trailing slash, so "a/b/" gives "b"; with no slash, lastIndexOf is -1 and
    // the whole name stays.
    const QString clean = QDir::cleanPath(path);
    return displayPath(clean.mid(clean.lastIndexOf(u'/') + 1));
}

QString absolutePath(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(QDir::fromNativeSeparators(path)));
}

} // namespace ciphendo::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf8_text.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace ciphendo::platform {

using namespace Qt::StringLiterals;

std::optional<QString> decodeUtf8Text(const QByteArray& bytes, QString& error) {
    if (bytes.contains('\0')) {
        error =
            QCoreApplication::translate("ciphendo", "It is not a text file (it holds NUL bytes).");
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        error = QCoreApplication::translate("ciphendo", "It is not a UTF-8 text file.");
        return std::nullopt;
    }
    return text;
}

bool holdsLoneSurrogate(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

} // namespace ciphendo::platform

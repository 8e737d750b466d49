// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_stage_text.h"

#include "platform/qt_text.h"

namespace ciphendo::platform {

QString progressStageText(const ProgressStage& stage) {
    // The template is the text to translate; the numbers go in after.
    QString text = toQString(stage.text);
    for (const std::uint64_t arg : stage.args)
        text = text.arg(static_cast<qulonglong>(arg));
    return text;
}

} // namespace ciphendo::platform

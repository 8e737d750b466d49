// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_stage_text.h"

#include "platform/translations.h"

namespace ciphendo::platform {

QString progressStageText(const ProgressStage& stage) {
    // The template is the text translated; the numbers go in after.
    QString text = translatedMessage(stage.text);
    for (const std::uint64_t arg : stage.args)
        text = text.arg(static_cast<qulonglong>(arg));
    return text;
}

} // namespace ciphendo::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_stage_text.h"

#include "platform/translations.h"

#include <string>

namespace ciphendo::platform {

QString progressStageText(const ProgressStage& stage) {
    // The template is the text translated; the numbers go in after.
    Message text(stage.text);
    for (const std::uint64_t arg : stage.args) {
        const std::string digits = std::to_string(arg);
        text.arg(std::u16string(digits.begin(), digits.end()));
    }
    return translatedMessage(text);
}

} // namespace ciphendo::platform

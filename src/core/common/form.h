// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ciphendo {

// A form as its controller sees it: controls reached by their resource id. Every operation
// reads its controls when it runs and replaces the whole text of its output control, so the
// widgets stay the only owner of the text. The GUI implements this over real widgets; tests
// and the command line use MapForm.
class Form {
public:
    virtual ~Form() = default;

    virtual std::u16string text(int id) const = 0;
    virtual void setText(int id, std::u16string_view text) = 0;
    virtual bool isChecked(int id) const = 0;
    virtual void setChecked(int id, bool checked) = 0;
    virtual void enable(int id, bool enabled) = 0;
    // Limits what the user may type; text set by the program is never cut.
    virtual void setTextLimit(int id, int limit) = 0;
};

} // namespace ciphendo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"
#include "core/common/report.h"
#include "core/text/text.h"

#include <string>
#include <string_view>

namespace ciphendo {

// A form as its controller sees it: controls reached by the values of the form's own control
// enum (WorkbenchControl, ModularControl), so that a control of one form cannot be asked of
// another. Every operation reads its controls when it runs and replaces the whole text of
// its output control, so the widgets stay the only owner of the text. The GUI implements
// this over real widgets; tests and the command line use MapForm.
template <class Control> class Form {
public:
    virtual ~Form() = default;

    virtual std::u16string text(Control id) const = 0;
    virtual void setText(Control id, std::u16string_view text) = 0;
    // A text for the user into control id (a lesson's steps, a result box's note): in the
    // user's language where the form shows one, the English text otherwise.
    virtual void setMessage(Control id, const Message& text) { setText(id, text.english()); }
    virtual bool isChecked(Control id) const = 0;
    virtual void setChecked(Control id, bool checked) = 0;
    virtual void enable(Control id, bool enabled) = 0;
    // Limits what the user may type; text set by the program is never cut.
    virtual void setTextLimit(Control id, int limit) = 0;

    // Replaces the whole text of control id with the report's. Forms whose report box shows
    // a report line by line keep the report itself, never making its whole text.
    virtual void setReport(Control id, const ReportPtr& report) {
        setText(id, report->text(text::kBoxLineBreak));
    }
};

} // namespace ciphendo

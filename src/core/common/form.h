// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"
#include "core/common/report.h"
#include "core/text/text.h"

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

namespace ciphendo {

// A text made ready to go into a box. A box can take a long while to take in a report of a
// million lines; a TextPreparer does that part on the worker thread of a job, so that the
// window stays responsive and only the hand-over happens on the UI thread.
class PreparedText {
public:
    virtual ~PreparedText() = default;
};

// Runs on any thread and touches no control; returns null when stopped.
using TextPreparer = std::function<std::unique_ptr<PreparedText>(
    std::u16string text, std::stop_token stop, const ProgressFn& progress)>;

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

    // Replaces the whole text of control id with the report's. Forms whose report box shows
    // a report line by line keep the report itself, never making its whole text.
    virtual void setReport(int id, const ReportPtr& report);

    // Prepares texts for control id, taking what it needs from the control now (on the UI
    // thread). Forms whose controls take text quickly keep the text as it is.
    virtual TextPreparer textPreparer(int id) const;
    // Same effect as setText(id, text) for the text the preparer was given.
    virtual void setPreparedText(int id, std::unique_ptr<PreparedText> prepared);
};

namespace detail {
struct PlainPreparedText final : PreparedText {
    std::u16string text;
};
} // namespace detail

inline void Form::setReport(int id, const ReportPtr& report) {
    setText(id, report->text(text::kBoxLineBreak));
}

inline TextPreparer Form::textPreparer(int) const {
    return [](std::u16string text, const std::stop_token&, const ProgressFn&) {
        auto prepared = std::make_unique<detail::PlainPreparedText>();
        prepared->text = std::move(text);
        return std::unique_ptr<PreparedText>(std::move(prepared));
    };
}

inline void Form::setPreparedText(int id, std::unique_ptr<PreparedText> prepared) {
    if (auto* plain = dynamic_cast<detail::PlainPreparedText*>(prepared.get()))
        setText(id, plain->text);
}

} // namespace ciphendo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/chart_figures.h"
#include "core/breaking/solve_result.h"
#include "core/common/job.h"
#include "core/common/message.h"
#include "core/locks/code_verifier.h"
#include "core/locks/lock_profile.h"
#include "core/workbench/workbench_controls.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::workbench {

// What the workbench controller needs from the world beyond its form. The GUI implements it
// with dialogs, message boxes and the profile; tests and the command line with fakes.
class WorkbenchHost {
public:
    virtual ~WorkbenchHost() = default;

    // A modal message with one OK button, captioned with the application title.
    virtual void showMessage(const Message& text) = 0;

    // Runs the "Unlock cipher" dialog with the prompt and returns its text afterwards: the
    // typed answer after OK, the prompt itself after Cancel.
    virtual std::u16string askUnlockCode(std::u16string_view prompt) = 0;

    // Checks answers against the unlock codes built into this program (the GUI and the
    // command line use platform::unlockCodeVerifier()).
    virtual const locks::CodeVerifier& codeVerifier() = 0;

    // Runs the "Vigenère Analysis" question, its box holding `suggested` (the best-ranked
    // length; 0 for none), and returns the key length it read, -1 when it was cancelled.
    virtual int askKeyLength(int suggested) = 0;

    // The lock values of the application profile (the GUI and the command line use
    // platform::Profile).
    virtual locks::LockProfile& lockProfile() = 0;

    // Runs long work off the UI thread behind progress and Cancel. Returns false when the
    // user cancelled; the job's results must then be dropped.
    virtual bool runJob(std::u16string_view title, const Job& job) = 0;

    // Long work whose result becomes the whole text of the form's control: the work
    // returns the text, or nothing when it was stopped. Runs behind progress and Cancel and
    // returns false when the user cancelled, the control then unchanged. This default sets
    // the text when the job is done; a host whose boxes take a long text slowly makes it ready
    // for the box in the job too.
    using TextJob =
        std::function<std::optional<std::u16string>(std::stop_token, const ProgressFn&)>;
    virtual bool runJobIntoControl(std::u16string_view title, WorkbenchForm& form,
                                   WorkbenchControl control, const TextJob& job) {
        std::optional<std::u16string> text;
        const bool finished = runJob(title, [&](std::stop_token stop, const ProgressFn& progress) {
            text = job(std::move(stop), progress);
        });
        if (finished && text)
            form.setText(control, *text);
        return finished;
    }

    // Draws the figures of the analysis just made in the chart beside its report.
    virtual void showFigures(const analysis::ChartFigures& figures) = 0;

    // A yes-or-no question captioned with the application title; true for Yes.
    virtual bool askYesNo(const Message& question) = 0;

    // Lists a solver's candidates, best first, and returns the index of the one the user
    // chose (-1 when none was) and whether its decryption goes into the plain text box with
    // word breaks (the exact decryption is the default). `doubt`, when not empty, says above
    // the list that no candidate reads as language, beside the offer to ask "Which cipher?"
    // instead, which the user took when `whichCipher` comes back true.
    struct CandidateChoice {
        int index = -1;
        bool wordBreaks = false;
        bool whichCipher = false;
    };
    virtual CandidateChoice chooseCandidate(const Message& cipherName,
                                            const std::vector<breaking::Candidate>& candidates,
                                            const Message& doubt) = 0;

    // Shows this window's manual-substitution board, creating it with the cipher text on
    // the first call and only showing it again afterwards.
    virtual void showManualSubstitution(std::u16string_view cipherText) = 0;
};

} // namespace ciphendo::workbench

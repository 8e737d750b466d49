// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/workbench/workbench_host.h"
#include "support/fake_code_verifier.h"
#include "support/fake_lock_profile.h"

#include <deque>
#include <map>
#include <vector>

// A scripted host: records messages, answers prompts from queues, keeps a profile in a map
// and runs jobs inline (or cancels them when told to). Its profile starts with every
// cipher unlocked, so that tests of the ciphers need no code; lock tests ask for Fresh.
class FakeWorkbenchHost final : public ciphendo::workbench::WorkbenchHost {
public:
    enum class Profile { AllUnlocked, Fresh };
    explicit FakeWorkbenchHost(Profile start = Profile::AllUnlocked) {
        if (start == Profile::AllUnlocked)
            for (const ciphendo::ciphers::CipherInfo& info : ciphendo::ciphers::cipherTable())
                profile.values[info.cipher] = -1;
    }

    std::vector<std::u16string> messages;
    std::vector<std::u16string> prompts;
    std::deque<std::u16string> unlockAnswers; // empty queue: the dialog is cancelled
    FakeCodeVerifier verifier;
    std::deque<int> keyLengths; // empty queue: cancelled (-1)
    FakeLockProfile profile;
    bool cancelJobs = false;
    int jobsRun = 0;
    std::vector<std::u16string> manualBoards;

    void showMessage(const ciphendo::Message& text) override { messages.push_back(text.english()); }

    std::u16string askUnlockCode(std::u16string_view prompt) override {
        prompts.emplace_back(prompt);
        if (unlockAnswers.empty())
            return std::u16string(prompt);
        std::u16string answer = unlockAnswers.front();
        unlockAnswers.pop_front();
        return answer;
    }

    const ciphendo::locks::CodeVerifier& codeVerifier() override { return verifier; }

    // The length each question offered first.
    std::vector<int> suggestedKeyLengths;
    int askKeyLength(int suggested) override {
        suggestedKeyLengths.push_back(suggested);
        if (keyLengths.empty())
            return -1;
        const int length = keyLengths.front();
        keyLengths.pop_front();
        return length;
    }

    ciphendo::locks::LockProfile& lockProfile() override { return profile; }

    bool runJob(std::u16string_view, const ciphendo::Job& job) override {
        ++jobsRun;
        if (cancelJobs)
            return false;
        std::stop_source source;
        job(source.get_token(), {});
        return true;
    }

    std::vector<ciphendo::analysis::ChartFigures> figures;
    void showFigures(const ciphendo::analysis::ChartFigures& shown) override {
        figures.push_back(shown);
    }

    std::vector<std::u16string> questions;
    std::deque<bool> answers; // empty queue: No
    bool askYesNo(const ciphendo::Message& question) override {
        questions.push_back(question.english());
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }

    // kWhichCipher in the queue: "Which cipher?" pressed in place of a choice.
    static constexpr int kWhichCipher = -2;
    std::deque<int> candidateChoices; // empty queue: none chosen (-1)
    bool candidateWordBreaks = false;
    std::vector<std::vector<ciphendo::breaking::Candidate>> candidateLists;
    std::vector<std::u16string> candidateDoubts; // as each list was headed; empty: none
    std::vector<std::u16string> candidateCiphers;
    CandidateChoice chooseCandidate(const ciphendo::Message& cipherName,
                                    const std::vector<ciphendo::breaking::Candidate>& candidates,
                                    const ciphendo::Message& doubt) override {
        candidateLists.push_back(candidates);
        candidateDoubts.push_back(doubt.english());
        candidateCiphers.push_back(cipherName.english());
        if (candidateChoices.empty())
            return {};
        const int choice = candidateChoices.front();
        candidateChoices.pop_front();
        if (choice == kWhichCipher)
            return {-1, false, true};
        return {choice, candidateWordBreaks, false};
    }

    void showManualSubstitution(std::u16string_view cipherText) override {
        manualBoards.emplace_back(cipherText);
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench as a student drives it: any boxes, any choices and any answers to its
// questions, then a run of presses. Each press writes only the box it is for (encryption the
// cipher text, decryption the plain text, an analysis the analysis box), a refusal writes
// none, and nothing escapes.
#include "fuzz_input.h"

#include "core/text/text.h"
#include "core/workbench/workbench_controller.h"
#include "support/fake_workbench_host.h"

#include <map>
#include <set>

using namespace ciphendo;
using namespace ciphendo::workbench;
using C = WorkbenchControl;

namespace {

// A form whose radio buttons exclude each other, as the window's groups do.
class RadioForm final : public WorkbenchForm {
public:
    // A box nobody has written reads as empty. The lookup uses find because operator[] would
    // insert an entry and cannot be called in a const method.
    std::u16string text(C id) const override {
        const auto it = m_texts.find(id);
        return it == m_texts.end() ? std::u16string() : it->second;
    }
    void setText(C id, std::u16string_view text) override { m_texts[id] = std::u16string(text); }
    bool isChecked(C id) const override { return m_checked.contains(id); }
    // Checking a radio button first clears its whole group, itself included, and then inserts it,
    // so a group never holds two. With Vigenere checked, setChecked(Columnar, true) erases all six
    // cipher buttons and leaves Columnar alone. Unchecking erases just the one, so a group can end
    // up with none. Preserve and Unpadded belong to no group and toggle on their own.
    void setChecked(C id, bool checked) override {
        if (checked)
            for (const auto& group : kGroups)
                if (group.contains(id))
                    for (C other : group)
                        m_checked.erase(other);
        if (checked)
            m_checked.insert(id);
        else
            m_checked.erase(id);
    }
    // Enabling and text limits are ignored, so a disabled control can still be used and a box can
    // hold more text than the limit asked for.
    void enable(C, bool) override {}
    void setTextLimit(C, int) override {}

private:
    // The two sets share no control, so choosing a cipher never clears the chosen analysis, nor
    // the other way round.
    inline static const std::set<C> kGroups[] = {
        {C::Caesar, C::Substitution, C::Vigenere, C::Columnar, C::Autokey, C::NoCipher},
        {C::Frequency, C::Autocorrelation, C::VigenereFrequency, C::Digraphs, C::Identify}};
    std::map<C, std::u16string> m_texts;
    std::set<C> m_checked;
};

// The order matters: the typing press picks an index from 0 to 2, which keeps the analysis box,
// last here, from being typed into.
constexpr C kBoxes[] = {C::Plain, C::Cipher, C::Key, C::Analysis};
constexpr C kChoices[] = {C::Caesar,   C::Substitution, C::Vigenere,          C::Columnar,
                          C::Autokey,  C::NoCipher,     C::Frequency,         C::Autocorrelation,
                          C::Digraphs, C::Identify,     C::VigenereFrequency, C::Preserve,
                          C::Unpadded};

// Copies the texts by value, with an entry even for an empty box, so the at() in onlyWrote() finds
// each one.
std::map<C, std::u16string> boxes(const RadioForm& form) {
    std::map<C, std::u16string> out;
    for (C box : kBoxes)
        out[box] = form.text(box);
    return out;
}

// Every box but `written` is as it was.
void onlyWrote(const std::map<C, std::u16string>& before, const RadioForm& form,
               std::initializer_list<C> written) {
    // A box listed in `written` may change but need not, so a refused or cancelled press passes as
    // well.
    for (C box : kBoxes)
        if (std::find(written.begin(), written.end(), box) == written.end())
            FUZZ_CHECK(form.text(box) == before.at(box));
}

// The solvers and "Which cipher?" search at full effort: on a text of this many letters or
// fewer they stay quick, and on longer ones they have a target of their own.
constexpr std::size_t kSearchedLetters = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    RadioForm form;
    FakeWorkbenchHost host(data.ConsumeBool() ? FakeWorkbenchHost::Profile::AllUnlocked
                                              : FakeWorkbenchHost::Profile::Fresh);
    // The answers to the key length question include zero, negative and huge numbers, not only
    // lengths a student would type.
    for (int i = data.ConsumeIntegralInRange(0, 3); i > 0; --i)
        host.keyLengths.push_back(data.ConsumeBool() ? data.ConsumeIntegralInRange(-2, 30)
                                                     : data.ConsumeIntegral<int>());
    for (int i = data.ConsumeIntegralInRange(0, 2); i > 0; --i)
        host.candidateChoices.push_back(data.ConsumeIntegralInRange(-2, 12));
    host.candidateWordBreaks = data.ConsumeBool();
    for (int i = data.ConsumeIntegralInRange(0, 2); i > 0; --i)
        host.answers.push_back(data.ConsumeBool());
    host.cancelJobs = data.ConsumeIntegralInRange(0, 7) == 0;
    WorkbenchController controller(form, host);
    // This runs before the first snapshot, so whatever it writes to the form is not held against
    // any press.
    controller.initialize();

    // Without the check for remaining bytes, a spent input would go on as presses of case 0,
    // because the provider then returns the lowest value of each range.
    for (int presses = 0; presses < 8 && data.remaining_bytes() > 0; ++presses) {
        // Taken anew for each press, so what earlier presses wrote counts as unchanged.
        const auto before = boxes(form);
        switch (data.ConsumeIntegralInRange(0, 11)) {
        case 0:
        case 1: // typing or pasting into a box
            form.setText(kBoxes[data.ConsumeIntegralInRange(0, 2)], fuzz::consumeText(data, 600));
            break;
        case 2: {
            const C choice =
                kChoices[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kChoices) - 1)];
            // An unchecked choice always becomes checked, and no further input is consumed. For a
            // checked one the next bool decides whether it is set again or cleared.
            form.setChecked(choice, !form.isChecked(choice) || data.ConsumeBool());
            onlyWrote(before, form, {});
            break;
        }
        case 3:
            controller.encrypt();
            onlyWrote(before, form, {C::Cipher});
            break;
        case 4:
            controller.decrypt();
            onlyWrote(before, form, {C::Plain});
            break;
        case 5: {
            const bool searches = form.isChecked(C::Identify);
            // The break leaves the switch, not the loop: the press is used up without effect and
            // the next one follows.
            if (searches && text::stripToLetters(form.text(C::Cipher)).size() > kSearchedLetters)
                break;
            controller.analyze();
            onlyWrote(before, form, {C::Analysis});
            break;
        }
        case 6:
            controller.analyzeVigenereFrequencyWith(data.ConsumeBool()
                                                        ? data.ConsumeIntegralInRange(-2, 30)
                                                        : data.ConsumeIntegral<int>());
            onlyWrote(before, form, {C::Analysis});
            break;
        case 7:
            controller.applySuggestedKey();
            onlyWrote(before, form, {C::Key, C::Plain});
            break;
        case 8:
            // The limit holds here whichever cipher is chosen, while analyze() needs it only for
            // Identify.
            if (text::stripToLetters(form.text(C::Cipher)).size() > kSearchedLetters)
                break;
            controller.breakCipher();
            onlyWrote(before, form, {C::Key, C::Plain, C::Analysis});
            break;
        case 9:
            controller.applyKey(static_cast<ciphers::Cipher>(data.ConsumeIntegralInRange<int>(
                                    0, static_cast<int>(ciphers::kCipherCount) - 1)),
                                fuzz::consumeText(data, 40));
            onlyWrote(before, form, {C::Key, C::Plain});
            break;
        case 10:
            controller.openManualSubstitution();
            onlyWrote(before, form, {});
            break;
        default:
            controller.resetAllLocks();
            onlyWrote(before, form, {});
            break;
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/form.h"

#include <map>
#include <set>

namespace ciphendo {

// A form held in plain maps, for tests and for the command line. Radio buttons are plain
// check states here: whoever fills it checks exactly one button of a group.
template <class Control> class MapForm final : public Form<Control> {
public:
    std::u16string text(Control id) const override {
        auto it = m_texts.find(id);
        return it == m_texts.end() ? std::u16string() : it->second;
    }
    void setText(Control id, std::u16string_view text) override {
        m_texts[id] = std::u16string(text);
        ++m_writes[id];
    }
    bool isChecked(Control id) const override { return m_checked.contains(id); }
    void setChecked(Control id, bool checked) override {
        if (checked)
            m_checked.insert(id);
        else
            m_checked.erase(id);
    }
    void enable(Control id, bool enabled) override {
        if (enabled)
            m_disabled.erase(id);
        else
            m_disabled.insert(id);
    }
    void setTextLimit(Control id, int limit) override { m_limits[id] = limit; }

    bool isEnabled(Control id) const { return !m_disabled.contains(id); }
    int textLimit(Control id) const {
        auto it = m_limits.find(id);
        return it == m_limits.end() ? -1 : it->second;
    }
    // How often the program wrote a control: tests use it to show a box was left alone.
    int writes(Control id) const {
        auto it = m_writes.find(id);
        return it == m_writes.end() ? 0 : it->second;
    }

private:
    std::map<Control, std::u16string> m_texts;
    std::map<Control, int> m_writes;
    std::map<Control, int> m_limits;
    std::set<Control> m_checked;
    std::set<Control> m_disabled;
};

} // namespace ciphendo

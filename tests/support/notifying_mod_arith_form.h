// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/map_form.h"
#include "core/modarith/mod_arith_controller.h"

// A form that reports every change of a box's text to the controller, as the dialog's
// EN_CHANGE notifications do: what a handler writes into the modulus box runs
// OnModulusChange, like typing does.
class NotifyingModArithForm final : public ciphendo::Form {
public:
    ciphendo::MapForm boxes;
    ciphendo::modarith::ModArithController* controller = nullptr;

    std::u16string text(int id) const override { return boxes.text(id); }
    void setText(int id, std::u16string_view text) override {
        boxes.setText(id, text);
        if (controller != nullptr)
            controller->onEditChanged(id);
    }
    bool isChecked(int id) const override { return boxes.isChecked(id); }
    void setChecked(int id, bool checked) override { boxes.setChecked(id, checked); }
    void enable(int id, bool enabled) override { boxes.enable(id, enabled); }
    void setTextLimit(int id, int limit) override { boxes.setTextLimit(id, limit); }
};

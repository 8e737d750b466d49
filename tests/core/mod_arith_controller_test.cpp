// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/mod_arith_ids.h"
#include "fake_mod_arith_host.h"

#include <gtest/gtest.h>

using namespace ciphendo::modarith;

TEST(ModArithDialog, StartsWithSixtyFourBitsAndTheTextBoxDisabled) {
    ModArithFixture dialog;
    EXPECT_EQ(dialog.text(kEditBits), u"64");
    EXPECT_FALSE(dialog.form.boxes.isEnabled(kEditText));
    EXPECT_FALSE(dialog.controller.factorsValid());
}

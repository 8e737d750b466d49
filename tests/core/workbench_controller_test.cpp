// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_controller.h"

#include "core/common/map_form.h"
#include "core/workbench/workbench_ids.h"
#include "support/fake_workbench_host.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

struct Workbench {
    MapForm form;
    FakeWorkbenchHost host;
    WorkbenchController controller{form, host};
    Workbench() {
        controller.initialize();
        form.setText(kEditPlain, u"Hello");
        form.setText(kEditCipher, u"Khoor");
        form.setText(kEditKey, u"3");
    }
    void select(int radio) {
        for (int id : {kRadioNone, kRadioCaesar, kRadioSubstitution, kRadioVigenere, kRadioColumnar,
                       kRadioAutokey})
            form.setChecked(id, id == radio);
    }
};

TEST(WorkbenchController, StartsWithNoneChecked) {
    Workbench w;
    EXPECT_TRUE(w.form.isChecked(kRadioNone));
    EXPECT_FALSE(w.form.isChecked(kRadioCaesar));
    EXPECT_FALSE(w.form.isChecked(kCheckPreserve));
}

TEST(WorkbenchController, NoneDoesNothing) {
    Workbench w;
    w.controller.encrypt();
    w.controller.decrypt();
    EXPECT_EQ(w.form.writes(kEditPlain), 1); // only the fixture's own
    EXPECT_EQ(w.form.writes(kEditCipher), 1);
    EXPECT_TRUE(w.host.messages.empty());
}

TEST(WorkbenchController, CaesarEncryptWritesCipherBoxOnly) {
    Workbench w;
    w.select(kRadioCaesar);
    w.form.setChecked(kCheckPreserve, true);
    w.controller.encrypt();
    EXPECT_EQ(w.form.text(kEditCipher), u"Khoor");
    EXPECT_EQ(w.form.text(kEditPlain), u"Hello");
    EXPECT_EQ(w.form.text(kEditKey), u"3");
    w.form.setText(kEditCipher, u"Wkh hqg");
    w.controller.decrypt();
    EXPECT_EQ(w.form.text(kEditPlain), u"The end");
}

TEST(WorkbenchController, FirstCheckedCipherInFixedOrderDecides) {
    // Radio groups keep one button checked; a form that breaks that still gets the fixed
    // order, Caesar first.
    Workbench w;
    w.select(kRadioAutokey);
    w.form.setChecked(kRadioCaesar, true);
    ASSERT_NE(w.controller.selectedCipher(), nullptr);
    EXPECT_EQ(w.controller.selectedCipher()->cipher, ciphers::Cipher::Caesar);
}

} // namespace

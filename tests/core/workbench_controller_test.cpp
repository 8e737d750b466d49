// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbench/workbench_controller.h"

#include "core/common/map_form.h"
#include "core/workbench/workbench_controls.h"
#include "support/fake_workbench_host.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::workbench;

namespace {

struct Workbench {
    MapForm<WorkbenchControl> form;
    FakeWorkbenchHost host;
    WorkbenchController controller{form, host};
    Workbench() {
        controller.initialize();
        form.setText(WorkbenchControl::Plain, u"Hello");
        form.setText(WorkbenchControl::Cipher, u"Khoor");
        form.setText(WorkbenchControl::Key, u"3");
    }
    void select(WorkbenchControl radio) {
        for (WorkbenchControl id :
             {WorkbenchControl::NoCipher, WorkbenchControl::Caesar, WorkbenchControl::Substitution,
              WorkbenchControl::Vigenere, WorkbenchControl::Columnar, WorkbenchControl::Autokey})
            form.setChecked(id, id == radio);
    }
};

TEST(WorkbenchController, StartsWithNoneChecked) {
    Workbench w;
    EXPECT_TRUE(w.form.isChecked(WorkbenchControl::NoCipher));
    EXPECT_FALSE(w.form.isChecked(WorkbenchControl::Caesar));
    EXPECT_FALSE(w.form.isChecked(WorkbenchControl::Preserve));
}

TEST(WorkbenchController, NoneDoesNothing) {
    Workbench w;
    w.controller.encrypt();
    w.controller.decrypt();
    EXPECT_EQ(w.form.writes(WorkbenchControl::Plain), 1); // only the fixture's own
    EXPECT_EQ(w.form.writes(WorkbenchControl::Cipher), 1);
    EXPECT_TRUE(w.host.messages.empty());
}

TEST(WorkbenchController, CaesarEncryptWritesCipherBoxOnly) {
    Workbench w;
    w.select(WorkbenchControl::Caesar);
    w.form.setChecked(WorkbenchControl::Preserve, true);
    w.controller.encrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Cipher), u"Khoor");
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain), u"Hello");
    EXPECT_EQ(w.form.text(WorkbenchControl::Key), u"3");
    w.form.setText(WorkbenchControl::Cipher, u"Wkh hqg");
    w.controller.decrypt();
    EXPECT_EQ(w.form.text(WorkbenchControl::Plain), u"The end");
}

TEST(WorkbenchController, FirstCheckedCipherInFixedOrderDecides) {
    // Radio groups keep one button checked; a form that breaks that still gets the fixed
    // order, Caesar first.
    Workbench w;
    w.select(WorkbenchControl::Autokey);
    w.form.setChecked(WorkbenchControl::Caesar, true);
    ASSERT_NE(w.controller.selectedCipher(), nullptr);
    EXPECT_EQ(w.controller.selectedCipher()->cipher, ciphers::Cipher::Caesar);
}

} // namespace

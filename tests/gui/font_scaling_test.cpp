// SPDX-License-Identifier: GPL-3.0-or-later
// Every form and dialog is laid out in dialog units of its font, so a larger system font (or
// a display scale) grows the whole window and keeps its proportions: read back in dialog
// units, each control has the same place and size at a small and at a large font. A control
// placed or sized in pixels shows up here.
#include "gui/analysis/dlg_manual.h"
#include "gui/analysis/vigenere_question_dlg.h"
#include "gui/app/about_dlg.h"
#include "gui/common/dialog_units.h"
#include "gui/locks/dlg_unlock_code.h"
#include "gui/modarith/dlg_mod_arith.h"
#include "gui/workbench/ciphendo_view.h"

#include <QApplication>
#include <QMap>
#include <QTest>

#include <cmath>
#include <memory>

using namespace ciphendo::gui;

namespace {

// A window and the widget its controls are placed on.
struct Window {
    std::unique_ptr<QWidget> owner;
    QWidget* form;
};

template <class D, class... Args> Window dialog(Args&&... args) {
    auto dlg = std::make_unique<D>(std::forward<Args>(args)...);
    QWidget* form = dlg.get();
    return Window{std::move(dlg), form};
}

Window make(const QString& name) {
    if (name == u"workbench") {
        auto view = std::make_unique<CCiphendoView>();
        QWidget* page = view->page();
        return Window{std::move(view), page};
    }
    if (name == u"about")
        return dialog<CAboutDlg>();
    if (name == u"unlock")
        return dialog<CDlgUnlockCode>();
    if (name == u"vigenere")
        return dialog<CVigenereQuestionDlg>();
    if (name == u"manual")
        return dialog<CDlgManual>(u"KHOOR");
    return dialog<CDlgModArith>();
}

// The window and each control placed on it, in dialog units of the form's font.
QMap<QString, QRectF> layoutInUnits(const Window& window) {
    const DialogUnits du(window.form->font());
    // Pixels per dialog unit, from many units so that rounding does not matter.
    const double px = du.x(4000) / 4000.0;
    const double py = du.y(8000) / 8000.0;
    const auto units = [&](const QRect& r) {
        return QRectF(r.x() / px, r.y() / py, r.width() / px, r.height() / py);
    };
    QMap<QString, QRectF> layout;
    layout.insert(QStringLiteral("<form>"), units(QRect(QPoint(), window.form->size())));
    for (QWidget* w : window.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            layout.insert(w->objectName(), units(w->geometry()));
    return layout;
}

} // namespace

class FontScalingTest : public QObject {
    Q_OBJECT

private slots:
    void keepsProportions_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("workbench") << "workbench";
        QTest::newRow("About") << "about";
        QTest::newRow("Unlock cipher") << "unlock";
        QTest::newRow("Vigenère Analysis") << "vigenere";
        QTest::newRow("Manual substitution") << "manual";
        QTest::newRow("Modular Arithmetic Helper") << "modarith";
    }

    void keepsProportions() {
        QFETCH(QString, window);
        const QFont original = dialogFont();

        const Window small = make(window);
        const QMap<QString, QRectF> expected = layoutInUnits(small);
        const double smallWidth = small.form->width();

        QFont large = original;
        large.setPointSizeF(original.pointSizeF() * 2.5);
        QApplication::setFont(large, "QMessageBox");
        const Window big = make(window);
        const QMap<QString, QRectF> actual = layoutInUnits(big);
        QApplication::setFont(original, "QMessageBox");

        QVERIFY2(big.form->width() > 2 * smallWidth, "the window did not grow with the font");
        QCOMPARE(actual.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QRectF a = actual.value(it.key());
            const QRectF e = it.value();
            // Each side is rounded to whole pixels at either font: within a dialog unit.
            const bool same = std::abs(a.x() - e.x()) < 1 && std::abs(a.y() - e.y()) < 1 &&
                              std::abs(a.width() - e.width()) < 1 &&
                              std::abs(a.height() - e.height()) < 1;
            QVERIFY2(same, qPrintable(QStringLiteral("%1: %2,%3 %4x%5 units at the large font, "
                                                     "%6,%7 %8x%9 at the small one")
                                          .arg(it.key())
                                          .arg(a.x(), 0, 'f', 1)
                                          .arg(a.y(), 0, 'f', 1)
                                          .arg(a.width(), 0, 'f', 1)
                                          .arg(a.height(), 0, 'f', 1)
                                          .arg(e.x(), 0, 'f', 1)
                                          .arg(e.y(), 0, 'f', 1)
                                          .arg(e.width(), 0, 'f', 1)
                                          .arg(e.height(), 0, 'f', 1)));
        }
    }
};

QTEST_MAIN(FontScalingTest)
#include "font_scaling_test.moc"

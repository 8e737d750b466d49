// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/preferences_dialog.h"

#include "gui/common/control_descriptions.h"
#include "gui/common/dialog_units.h"
#include "gui/common/form_page.h"
#include "gui/common/form_table.h"
#include "platform/translations.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace ciphendo::gui {

namespace {

using K = ControlKind;

// The language list with its label above the note, OK and Cancel at the bottom right.
// clang-format off
const ControlRow<> kTable[] = {
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::PreferencesDialog", "&Language:"), "labelLanguage", {"", 0, 0}},
    {K::Custom, {}, "", "comboLanguage", {"", 0, 1, 1, 2}, QT_TRANSLATE_NOOP("ciphendo::gui::PreferencesDialog", "Language")},
    {K::Label, {}, QT_TRANSLATE_NOOP("ciphendo::gui::PreferencesDialog", "The new language is used from the next start of Ciphendo."), "labelNextStart", {"", 1, 0, 1, 3}},
    {K::Button, {}, QT_TRANSLATE_NOOP("ciphendo::gui::PreferencesDialog", "OK"), "buttonOk", {"", 2, 1}},
    {K::Button, {}, QT_TRANSLATE_NOOP("ciphendo::gui::PreferencesDialog", "Cancel"), "buttonCancel", {"", 2, 2}},
};
// clang-format on

} // namespace

// The form is built from kTable first, and the rest of the constructor fetches controls by the
// object names given there, so a name changed in the table must change here too.
PreferencesDialog::PreferencesDialog(const QString& language, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPreferences"));
    setWindowTitle(tr("Preferences"));
    setFont(dialogFont());
    const BuiltForm built = buildForm(
        this, staticMetaObject.className(), kTable, [](const ControlRow<>& row) -> QWidget* {
            // The language list is the table's one Custom row, and it is created here; null leaves
            // labels and buttons to buildForm.
            return row.kind == ControlKind::Custom ? new QComboBox : nullptr;
        });
    m_comboLanguage = built.get<QComboBox>(QStringLiteral("comboLanguage"));
    // Each language by its own name, so whoever reads none of the others finds theirs.
    for (const platform::UiLanguage& offered : platform::uiLanguages())
        m_comboLanguage->addItem(offered.name != nullptr ? QString::fromUtf8(offered.name)
                                                         : tr("System default"),
                                 QString::fromLatin1(offered.code));
    // findData gives -1 for a code that is not in the list, and max turns that into 0, so an
    // unknown language selects the first entry. The entries must be added before this search.
    m_comboLanguage->setCurrentIndex(std::max(0, m_comboLanguage->findData(language)));
    // The buddy makes Alt+L, from the "&Language:" label, move the focus to the list.
    built.get<QLabel>(QStringLiteral("labelLanguage"))->setBuddy(m_comboLanguage);
    auto* note = built.get<QLabel>(QStringLiteral("labelNextStart"));
    // Without wrapping, the whole sentence on one line would set the dialog's least width.
    note->setWordWrap(true);

    auto* ok = built.get<QPushButton>(QStringLiteral("buttonOk"));
    ok->setDefault(true);
    // Accepting only closes the dialog with a result; nothing is stored here.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(built.get<QPushButton>(QStringLiteral("buttonCancel")), &QPushButton::clicked, this,
            &QDialog::reject);
    // Spare width goes to column 1, which the list spans.
    built.grid(QString())->setColumnStretch(1, 1);

    describeControls(this);
    resizeToDesign(this, 220, 60);
}

// Returns the code kept as item data, not the displayed name. It follows the current selection
// even after Cancel, so the dialog's result has to be checked first.
QString PreferencesDialog::language() const {
    return m_comboLanguage->currentData().toString();
}

} // namespace ciphendo::gui

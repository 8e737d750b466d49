// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;

namespace ciphendo::gui {

// File > Preferences: the language of the workbench. The caller hands it the code kept in
// the profile ("" for the system's) and reads language() back after an accepted exec(); the
// choice counts from the next start, as the dialog says.
class PreferencesDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PreferencesDialog(const QString& language, QWidget* parent = nullptr);

    QString language() const;

private:
    QComboBox* m_comboLanguage = nullptr;
};

} // namespace ciphendo::gui

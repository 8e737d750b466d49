// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/labelled_combo_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace ciphendo::gui {

namespace {

// Gives marked, non-editable combo boxes an accessible interface that reports the current item as
// the value and leaves other texts to QAccessibleWidget. nameComboBoxByLabel() installs one
// factory for the whole program and marks the box; when Qt asks for an interface, the factory
// answers for boxes with that mark.
constexpr char kNamedByLabel[] = "ciphendoNamedByLabel";

class LabelledComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit LabelledComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* labelledComboBoxFactory(const QString& className, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    // Null leaves the object to Qt's other factories, so unmarked and editable boxes keep their
    // usual interface.
    if (className != u"QComboBox" || box == nullptr || box->isEditable() ||
        !box->property(kNamedByLabel).toBool())
        return nullptr;
    return new LabelledComboBoxAccessible(box);
}

} // namespace

void nameComboBoxByLabel(QComboBox* box) {
    static const bool installed = [] {
        QAccessible::installFactory(labelledComboBoxFactory);
        return true;
    }();
    (void)installed;
    box->setProperty(kNamedByLabel, true);
}

} // namespace ciphendo::gui

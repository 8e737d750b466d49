// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/box_text_edit.h"

namespace ciphendo::gui {

BoxTextEdit::BoxTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

} // namespace ciphendo::gui

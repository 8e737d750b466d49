// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace ciphendo::gui {

// Writes bytes to a file in full or not at all; false (with the reason in error) when the
// file could not be written.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);

// A widget's picture as PNG (at the screen's pixel ratio) and as SVG.
QByteArray widgetPng(QWidget* widget);
QByteArray widgetSvg(QWidget* widget, const QString& title);

// Adds "Save as PNG...", "Save as SVG..." and "Save figures as CSV..." to the widget's
// context menu; csv gives the figures at the time of the click. Every failed write is
// reported in a message box.
void addExportActions(QWidget* widget, const QString& baseName,
                      const std::function<QByteArray()>& csv);

} // namespace ciphendo::gui

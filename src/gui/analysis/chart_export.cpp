// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/chart_export.h"

#include "gui/common/message_box.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace ciphendo::gui {

// Gives a chart widget a context menu that saves it as PNG, SVG or CSV. Each action asks for a
// path, then makes the bytes and passes them to writeWholeFile. QSaveFile puts them in a temporary
// file that replaces the target only on commit, so a failed save leaves an existing file as it
// was.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

QByteArray widgetPng(QWidget* widget) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    widget->grab().save(&buffer, "PNG");
    return bytes;
}

QByteArray widgetSvg(QWidget* widget, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(widget->size());
    generator.setViewBox(QRect(QPoint(), widget->size()));
    generator.setTitle(title);
    QPainter painter(&generator);
    // DrawChildren alone leaves out the window background that render would paint by default.
    widget->render(&painter, {}, {}, QWidget::DrawChildren);
    // The generator writes the document to the buffer when painting ends, so this must come before
    // the bytes are returned.
    painter.end();
    return bytes;
}

void addExportActions(QWidget* widget, const QString& baseName,
                      const std::function<QByteArray()>& csv) {
    // The bytes come from a function, so that nothing is rendered when the user cancels the
    // dialog.
    const auto save = [widget, baseName](const QString& filter, const QString& suffix,
                                         const std::function<QByteArray()>& bytes) {
        const QString path = QFileDialog::getSaveFileName(widget->window(), QObject::tr("Save"),
                                                          baseName + suffix, filter);
        if (path.isEmpty())
            return;
        QString error;
        if (!writeWholeFile(path, bytes(), error))
            showAppMessage(widget->window(),
                           QObject::tr("Could not write %1: %2").arg(path, error));
    };
    auto* png = new QAction(QObject::tr("Save as &PNG..."), widget);
    // Captures by copy, because the locals are gone when the menu is used. The widget is both
    // parent and context, so action and connection end with it.
    QObject::connect(png, &QAction::triggered, widget, [=] {
        save(QObject::tr("PNG images (*.png)"), QStringLiteral(".png"),
             [widget] { return widgetPng(widget); });
    });
    auto* svg = new QAction(QObject::tr("Save as &SVG..."), widget);
    QObject::connect(svg, &QAction::triggered, widget, [=] {
        save(QObject::tr("SVG images (*.svg)"), QStringLiteral(".svg"),
             [widget] { return widgetSvg(widget, widget->accessibleName()); });
    });
    auto* figures = new QAction(QObject::tr("Save figures as &CSV..."), widget);
    QObject::connect(figures, &QAction::triggered, widget, [=] {
        save(QObject::tr("Comma-separated values (*.csv)"), QStringLiteral(".csv"), csv);
    });
    widget->addAction(png);
    widget->addAction(svg);
    widget->addAction(figures);
    // With this policy Qt builds the context menu from the widget's actions.
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace ciphendo::gui

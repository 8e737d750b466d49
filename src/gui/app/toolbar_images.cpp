// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/toolbar_images.h"

#include <QPainter>
#include <QPainterPath>

// The icon resources live in this static library; the linker keeps them only when asked.
static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace ciphendo::gui {

namespace {

// A small palette in the spirit of the classic 16-colour toolbars.
const QColor kInk(0x20, 0x20, 0x20);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kFolder(0xe8, 0xc0, 0x40);
const QColor kBlue(0x20, 0x50, 0xa8);
const QColor kGrey(0xa0, 0xa0, 0xa0);
const QColor kRed(0xb0, 0x20, 0x20);

// A sheet of paper with a folded top-right corner.
void drawSheet(QPainter& p, int x, int y, int w, int h) {
    QPolygon sheet;
    sheet << QPoint(x, y) << QPoint(x + w - 4, y) << QPoint(x + w, y + 4) << QPoint(x + w, y + h)
          << QPoint(x, y + h);
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPolygon(sheet);
    p.drawLine(x + w - 4, y, x + w - 4, y + 4);
    p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

void drawLines(QPainter& p, int x, int y, int w, int count) {
    p.setPen(kGrey);
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + 2 * i, x + w, y + 2 * i);
}

void paintNew(QPainter& p) {
    drawSheet(p, 3, 1, 9, 12);
}

void paintOpen(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kFolder.darker(115));
    p.drawRect(1, 3, 11, 9);
    QPolygon front;
    front << QPoint(3, 6) << QPoint(15, 6) << QPoint(12, 12) << QPoint(1, 12);
    p.setBrush(kFolder);
    p.drawPolygon(front);
    p.setPen(kInk);
    p.drawLine(1, 3, 4, 3);
}

void paintSave(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kBlue);
    p.drawRect(1, 1, 13, 12);
    p.setBrush(kPaper);
    p.drawRect(3, 1, 9, 5);
    p.setBrush(kGrey);
    p.drawRect(4, 9, 7, 4);
    p.fillRect(9, 10, 1, 2, kInk);
}

void paintCut(QPainter& p) {
    p.setPen(kInk);
    p.drawLine(5, 1, 9, 8);
    p.drawLine(10, 1, 6, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 1));
    p.drawEllipse(2, 8, 4, 5);
    p.drawEllipse(9, 8, 4, 5);
}

void paintCopy(QPainter& p) {
    drawSheet(p, 1, 1, 8, 9);
    drawLines(p, 3, 4, 3, 3);
    drawSheet(p, 6, 5, 8, 9);
    drawLines(p, 8, 8, 3, 3);
}

void paintPaste(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kFolder.darker(130));
    p.drawRect(1, 2, 10, 12);
    p.setBrush(kGrey);
    p.drawRect(4, 1, 4, 2);
    drawSheet(p, 6, 5, 8, 9);
    drawLines(p, 8, 8, 4, 3);
}

void paintPrint(QPainter& p) {
    drawSheet(p, 4, 1, 7, 6);
    p.setPen(kInk);
    p.setBrush(kGrey);
    p.drawRect(1, 6, 14, 5);
    p.setBrush(kPaper);
    p.drawRect(3, 9, 10, 4);
    p.fillRect(12, 7, 2, 1, kRed);
}

void paintAbout(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kBlue.darker(120));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1.5, 1.0, 12.5, 12.5));
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kPaper);
    p.drawText(QRectF(1.5, 1.0, 12.5, 12.5), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QPixmap toolbarPixmap(ToolbarImage image) {
    QPixmap pixmap(kToolbarImageSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    switch (image) {
    case ToolbarImage::New:
        paintNew(p);
        break;
    case ToolbarImage::Open:
        paintOpen(p);
        break;
    case ToolbarImage::Save:
        paintSave(p);
        break;
    case ToolbarImage::Cut:
        paintCut(p);
        break;
    case ToolbarImage::Copy:
        paintCopy(p);
        break;
    case ToolbarImage::Paste:
        paintPaste(p);
        break;
    case ToolbarImage::Print:
        paintPrint(p);
        break;
    case ToolbarImage::About:
        paintAbout(p);
        break;
    }
    return pixmap;
}

QIcon toolbarIcon(ToolbarImage image) {
    return QIcon(toolbarPixmap(image));
}

// The same pictures as the icon installed for the desktop (res/icons, rendered from
// res/ciphendo.svg), so the window, the About box and the menu entry show one mark.
QIcon appIcon() {
    initIconResources();
    QIcon icon;
    for (int size : kAppIconSizes)
        icon.addFile(QStringLiteral(":/icons/ciphendo-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap appPixmap(int size, qreal devicePixelRatio) {
    return appIcon().pixmap(QSize(size, size), devicePixelRatio);
}

} // namespace ciphendo::gui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/toolbar_images.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

// The icon resources live in this static library; the linker keeps them only when asked.
static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace ciphendo::gui {

namespace {

// The colours of the painted images, in the spirit of the classic 16-colour toolbars. Outline
// and paper come from the palette, so the pictures stay readable on a dark one.
struct Colours {
    QColor ink;
    QColor paper;
    QColor folder{0xe8, 0xc0, 0x40};
    QColor blue{0x20, 0x50, 0xa8};
    QColor grey{0xa0, 0xa0, 0xa0};
    QColor red{0xb0, 0x20, 0x20};

    explicit Colours(const QPalette& palette)
        : ink(palette.color(QPalette::WindowText)), paper(palette.color(QPalette::Base)) {
        if (palette.color(QPalette::Window).lightness() <
            palette.color(QPalette::WindowText).lightness()) {
            blue = QColor(0x60, 0x98, 0xe8);
            grey = QColor(0x80, 0x80, 0x80);
        } else {
            // The classic look on a light palette: near-black outlines on white paper.
            ink = QColor(0x20, 0x20, 0x20);
            paper = Qt::white;
        }
    }
};

// A sheet of paper with a folded top-right corner.
void drawSheet(QPainter& p, const Colours& c, int x, int y, int w, int h) {
    QPolygon sheet;
    sheet << QPoint(x, y) << QPoint(x + w - 4, y) << QPoint(x + w, y + 4) << QPoint(x + w, y + h)
          << QPoint(x, y + h);
    p.setPen(c.ink);
    p.setBrush(c.paper);
    p.drawPolygon(sheet);
    p.drawLine(x + w - 4, y, x + w - 4, y + 4);
    p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

void drawLines(QPainter& p, const Colours& c, int x, int y, int w, int count) {
    p.setPen(c.grey);
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + 2 * i, x + w, y + 2 * i);
}

void paintNew(QPainter& p, const Colours& c) {
    drawSheet(p, c, 3, 1, 9, 12);
}

void paintOpen(QPainter& p, const Colours& c) {
    p.setPen(c.ink);
    p.setBrush(c.folder.darker(115));
    p.drawRect(1, 3, 11, 9);
    QPolygon front;
    front << QPoint(3, 6) << QPoint(15, 6) << QPoint(12, 12) << QPoint(1, 12);
    p.setBrush(c.folder);
    p.drawPolygon(front);
    p.setPen(c.ink);
    p.drawLine(1, 3, 4, 3);
}

void paintSave(QPainter& p, const Colours& c) {
    p.setPen(c.ink);
    p.setBrush(c.blue);
    p.drawRect(1, 1, 13, 12);
    p.setBrush(c.paper);
    p.drawRect(3, 1, 9, 5);
    p.setBrush(c.grey);
    p.drawRect(4, 9, 7, 4);
    p.fillRect(9, 10, 1, 2, c.ink);
}

void paintCut(QPainter& p, const Colours& c) {
    p.setPen(c.ink);
    p.drawLine(5, 1, 9, 8);
    p.drawLine(10, 1, 6, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.blue, 1));
    p.drawEllipse(2, 8, 4, 5);
    p.drawEllipse(9, 8, 4, 5);
}

void paintCopy(QPainter& p, const Colours& c) {
    drawSheet(p, c, 1, 1, 8, 9);
    drawLines(p, c, 3, 4, 3, 3);
    drawSheet(p, c, 6, 5, 8, 9);
    drawLines(p, c, 8, 8, 3, 3);
}

void paintPaste(QPainter& p, const Colours& c) {
    p.setPen(c.ink);
    p.setBrush(c.folder.darker(130));
    p.drawRect(1, 2, 10, 12);
    p.setBrush(c.grey);
    p.drawRect(4, 1, 4, 2);
    drawSheet(p, c, 6, 5, 8, 9);
    drawLines(p, c, 8, 8, 4, 3);
}

void paintPrint(QPainter& p, const Colours& c) {
    drawSheet(p, c, 4, 1, 7, 6);
    p.setPen(c.ink);
    p.setBrush(c.grey);
    p.drawRect(1, 6, 14, 5);
    p.setBrush(c.paper);
    p.drawRect(3, 9, 10, 4);
    p.fillRect(12, 7, 2, 1, c.red);
}

void paintAbout(QPainter& p, const Colours& c) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(c.blue.darker(120));
    p.setBrush(c.blue);
    p.drawEllipse(QRectF(1.5, 1.0, 12.5, 12.5));
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(c.paper);
    p.drawText(QRectF(1.5, 1.0, 12.5, 12.5), Qt::AlignCenter, QStringLiteral("?"));
}

void paintImage(QPainter& p, ToolbarImage image, const Colours& c) {
    switch (image) {
    case ToolbarImage::New:
        paintNew(p, c);
        break;
    case ToolbarImage::Open:
        paintOpen(p, c);
        break;
    case ToolbarImage::Save:
        paintSave(p, c);
        break;
    case ToolbarImage::Cut:
        paintCut(p, c);
        break;
    case ToolbarImage::Copy:
        paintCopy(p, c);
        break;
    case ToolbarImage::Paste:
        paintPaste(p, c);
        break;
    case ToolbarImage::Print:
        paintPrint(p, c);
        break;
    case ToolbarImage::About:
        paintAbout(p, c);
        break;
    }
}

const char* themeName(ToolbarImage image) {
    switch (image) {
    case ToolbarImage::New:
        return "document-new";
    case ToolbarImage::Open:
        return "document-open";
    case ToolbarImage::Save:
        return "document-save";
    case ToolbarImage::Cut:
        return "edit-cut";
    case ToolbarImage::Copy:
        return "edit-copy";
    case ToolbarImage::Paste:
        return "edit-paste";
    case ToolbarImage::Print:
        return "document-print";
    case ToolbarImage::About:
        return "help-about";
    }
    return "";
}

// Paints its image whenever a button asks, with the application's palette of that moment, so
// a switch to a dark palette shows at the next repaint; at any size and pixel ratio the
// picture is drawn afresh rather than scaled from a bitmap.
class PaintedIconEngine final : public QIconEngine {
public:
    explicit PaintedIconEngine(ToolbarImage image) : m_image(image) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/,
                         qreal scale) override {
        QPixmap picture = toolbarPixmap(m_image, size, scale);
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return picture;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {kToolbarImageSize};
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(m_image); }
    QString key() const override { return QStringLiteral("ciphendo-painted"); }

private:
    ToolbarImage m_image;
};

} // namespace

QPixmap toolbarPixmap(ToolbarImage image, QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // The pictures are drawn on the 16 x 15 grid of the classic toolbar.
    p.scale(static_cast<qreal>(size.width()) / kToolbarImageSize.width(),
            static_cast<qreal>(size.height()) / kToolbarImageSize.height());
    paintImage(p, image, Colours(QGuiApplication::palette()));
    return pixmap;
}

QIcon toolbarIcon(ToolbarImage image) {
    return QIcon::fromTheme(QString::fromLatin1(themeName(image)),
                            QIcon(new PaintedIconEngine(image)));
}

QIcon menuIcon(const char* name) {
    return QIcon::fromTheme(QString::fromLatin1(name));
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

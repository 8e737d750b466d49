// SPDX-License-Identifier: GPL-3.0-or-later
// Toolbar and menu icons: the icon theme's by their standard names where the theme has them,
// the painted ones otherwise, drawn in the colours of the palette of the moment.
#include "gui/app/toolbar_images.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace ciphendo::gui;
using namespace Qt::StringLiterals;

namespace {

// The darkest and the lightest opaque pixel of an image, by lightness.
std::pair<int, int> lightnessRange(const QImage& image) {
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 255)
                continue;
            darkest = std::min(darkest, c.lightness());
            lightest = std::max(lightest, c.lightness());
        }
    return {darkest, lightest};
}

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    return palette;
}

} // namespace

class ToolbarIconsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // A sheet keeps a dark outline on a light palette and gets a light one on a dark palette,
    // at the next paint of the same icon, with no new icon made.
    void paintedIconsFollowThePalette() {
        QIcon::setThemeName(u"no-such-theme"_s);
        const QIcon icon = toolbarIcon(ToolbarImage::New);
        QCOMPARE(icon.availableSizes(), QList<QSize>{kToolbarImageSize});
        const auto light = lightnessRange(icon.pixmap(kToolbarImageSize).toImage());
        QVERIFY2(light.first < 64, "a dark outline on a light palette");
        QApplication::setPalette(darkPalette());
        const auto dark = lightnessRange(icon.pixmap(kToolbarImageSize).toImage());
        QVERIFY2(dark.second > 192, "a light outline on a dark palette");
        QVERIFY2(dark.first > light.first, "no near-black outline on a dark palette");
    }

    // Sharp at twice the pixels: drawn at 32 x 30 device pixels, not scaled up.
    void paintedIconsAtHighPixelRatio() {
        const QPixmap pixmap = toolbarPixmap(ToolbarImage::Save, kToolbarImageSize, 2.0);
        QCOMPARE(pixmap.size(), kToolbarImageSize * 2);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    }

    // A theme with only document-new: New takes the theme's picture, Open keeps the painted
    // one, and a menu icon the theme lacks is no icon at all.
    void themeIconsByTheirStandardNames() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString theme = dir.filePath(u"testtheme"_s);
        QVERIFY(QDir().mkpath(theme + u"/16x16/actions"_s));
        QFile index(theme + u"/index.theme"_s);
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=testtheme\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(theme + u"/16x16/actions/document-new.png"_s));
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName(u"testtheme"_s);

        const QImage fromTheme = toolbarIcon(ToolbarImage::New).pixmap(16, 16).toImage();
        QCOMPARE(fromTheme.pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(toolbarIcon(ToolbarImage::Open).availableSizes(), QList<QSize>{kToolbarImageSize});
        QVERIFY(menuIcon("application-exit").isNull());
        QIcon::setThemeName(u"no-such-theme"_s);
    }
};

QTEST_MAIN(ToolbarIconsTest)
#include "toolbar_icons_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// How long the workbench window stops answering when a large text is encrypted: a 10 ms
// heartbeat timer records the longest gap between its ticks around each step. Run through
// scripts/measure-workbench.sh (under Xvfb, so painting is real).
#include "core/locks/lock_table.h"
#include "gui/app/ciphendo_application.h"
#include "gui/app/main_window.h"
#include "gui/common/box_text_edit.h"
#include "gui/common/widget_form.h"
#include "gui/workbench/workbench_view.h"
#include "platform/profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace ciphendo;

namespace {

// The longest time the event loop was away between two heartbeats since the last reset.
class Heartbeat {
public:
    Heartbeat() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }
    void reset() {
        m_worst = 0;
        m_last = m_clock.elapsed();
    }
    qint64 worst() {
        tick();
        return m_worst;
    }

private:
    void tick() {
        const qint64 now = m_clock.elapsed();
        m_worst = std::max(m_worst, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

// Runs the step, lets the window settle (layout and painting included), then reports.
void measure(Heartbeat& heartbeat, const char* what, const std::function<void()>& step,
             const std::function<void()>& next) {
    heartbeat.reset();
    QElapsedTimer clock;
    clock.start();
    step();
    const qint64 inStep = clock.elapsed();
    QTimer::singleShot(1500, [&heartbeat, what, inStep, next] {
        std::printf("%-40s %6lld ms in the handler, longest stall %6lld ms\n", what,
                    static_cast<long long>(inStep), static_cast<long long>(heartbeat.worst()));
        std::fflush(stdout);
        next();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    gui::CiphendoApplication::setUpIdentity();
    QApplication application(argc, argv);
    const qsizetype size = argc > 1 ? QString::fromLatin1(argv[1]).toLongLong() : 10'000'000;
    platform::Profile().writeAllLockFlags(locks::kUnlockedValue);

    gui::CiphendoApplication app;
    if (!app.start({QStringLiteral("ciphendo")}))
        return 1;
    gui::MainWindow* frame = app.mainWindow();
    gui::WorkbenchView* view = frame->activeView();
    auto* plain = view->findChild<QPlainTextEdit*>(QStringLiteral("editPlain"));
    auto* cipher = view->findChild<QPlainTextEdit*>(QStringLiteral("editCipher"));
    auto* encrypt = view->findChild<QAbstractButton*>(QStringLiteral("btnEncrypt"));
    auto* preserve = view->findChild<QAbstractButton*>(QStringLiteral("checkPreserve"));
    view->findChild<QAbstractButton*>(QStringLiteral("radioCaesar"))->click();
    view->findChild<QLineEdit*>(QStringLiteral("editKey"))->setText(QStringLiteral("3"));

    // Prose in lines of 72 characters, as a pasted book chapter would be.
    const QString line =
        QStringLiteral("The quick brown fox jumps over the lazy dog, and then it runs far away.\n");
    QString text;
    text.reserve(size);
    while (text.size() < size)
        text += line;
    text.truncate(size);
    std::printf("plain text: %lld characters\n", static_cast<long long>(text.size()));

    Heartbeat heartbeat;
    auto scrollCipher = [cipher] {
        cipher->verticalScrollBar()->setValue(cipher->verticalScrollBar()->maximum() / 2);
    };
    auto done = [] { QApplication::quit(); };
    auto scrollPreserved = [&] {
        measure(heartbeat, "scroll cipher box (preserve)", scrollCipher, done);
    };
    auto encryptPreserved = [&] {
        measure(
            heartbeat, "Encrypt, preserve mode", [&] { encrypt->click(); }, scrollPreserved);
    };
    auto setPreserve = [&] {
        preserve->click();
        encryptPreserved();
    };
    // The reference: the same letters-only cipher text put into the box as Qt would hold it
    // without display blocks, one paragraph of twelve million characters.
    auto wholeParagraph = [&] {
        measure(
            heartbeat, "reference: same text as one paragraph",
            [&] {
                const QString same = qobject_cast<gui::BoxTextEdit*>(cipher)->boxText();
                cipher->clear();
                cipher->QPlainTextEdit::setPlainText(same);
            },
            setPreserve);
    };
    auto scrollLetters = [&] {
        measure(heartbeat, "scroll cipher box (letters only)", scrollCipher, wholeParagraph);
    };
    auto encryptLetters = [&] {
        measure(
            heartbeat, "Encrypt, letters only (one long line)", [&] { encrypt->click(); },
            scrollLetters);
    };
    QTimer::singleShot(500, [&] {
        measure(
            heartbeat, "set plain text", [&] { plain->setPlainText(text); }, encryptLetters);
    });
    return QApplication::exec();
}

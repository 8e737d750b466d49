// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for the GUI tests: the real application with its main frame, widgets found by
// objectName, and modal dialogs answered while a test presses buttons.
//
//     ModalCatcher messages;                      // closes every message box it sees
//     click(view, "btnEncrypt");
//     QCOMPARE(messages.texts(), QStringList{"Incorrect code"});
//
//     onNextModal([](QWidget* dialog) { ... fill in, then accept ... });
//     click(view, "btnEncrypt");

#include "core/locks/lock_table.h"
#include "gui/app/ciphendo_application.h"
#include "gui/app/main_window.h"
#include "gui/app/workbench_window.h"
#include "gui/common/widget_form.h"
#include "gui/workbench/workbench_view.h"
#include "platform/profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace ciphendo::test {

// A widget below root by objectName; fails the test when it is missing or of another type.
template <class W = QWidget> W* child(QObject* root, const QString& name) {
    W* widget = root->findChild<W*>(name);
    if (widget == nullptr)
        qFatal("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
    return widget;
}

// Radio buttons and check boxes take clicks on their indicator and caption only, and a
// short caption in a wide box leaves the centre outside both: those are clicked near the
// indicator, push buttons in their centre.
inline void click(QObject* root, const QString& name) {
    auto* button = child<QAbstractButton>(root, name);
    const bool indicator = button->inherits("QRadioButton") || button->inherits("QCheckBox");
    QTest::mouseClick(button, Qt::LeftButton, {},
                      indicator ? QPoint(4, button->height() / 2) : QPoint());
}

// The text of a box as the user sees it (a line edit, a multi-line box or the report view).
inline QString boxText(QObject* root, const QString& name) {
    return gui::widgetText(child<QWidget>(root, name));
}

inline void setBoxText(QObject* root, const QString& name, const QString& text) {
    gui::setWidgetText(child<QWidget>(root, name), text);
}

// While it lives, every modal dialog that opens is handed to the handler, which must close
// it. The default handler records the text of a message box and presses its OK button; any
// other modal dialog is rejected and recorded as "<objectName of the dialog>".
class ModalCatcher {
public:
    using Handler = std::function<void(QWidget*)>;

    explicit ModalCatcher(Handler handler = {}) : m_handler(std::move(handler)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    const QStringList& texts() const { return m_texts; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == m_handled)
            return;
        m_handled = modal;
        if (m_handler) {
            m_handler(modal);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_texts.append(box->text());
            box->button(QMessageBox::Ok) != nullptr ? box->button(QMessageBox::Ok)->click()
                                                    : box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            m_texts.append(u'<' + dialog->objectName() + u'>');
            dialog->reject();
        }
    }

    Handler m_handler;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
    QStringList m_texts;
};

// Hands the next modal dialog (only that one) to fn; stops watching after timeoutMs.
inline void onNextModal(std::function<void(QWidget*)> fn, int timeoutMs = 10000) {
    auto* timer = new QTimer(qApp);
    auto remaining = std::make_shared<int>(timeoutMs);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, remaining] {
        *remaining -= 5;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            fn(modal);
        } else if (*remaining <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Marks every cipher unlocked in this test program's profile, for tests about what the
// ciphers do rather than about their locks. Windows opened afterwards read it.
inline void unlockAllCiphers() {
    platform::Profile().writeAllLockFlags(locks::kUnlockedValue);
}

// The real application: main frame and the first document window, as after a start
// without arguments.
class AppFixture {
public:
    explicit AppFixture(const QStringList& files = {}) {
        gui::CiphendoApplication::setUpIdentity();
        m_app = std::make_unique<gui::CiphendoApplication>();
        m_started = m_app->start(QStringList{QStringLiteral("ciphendo")} + files);
    }

    bool started() const { return m_started; }
    gui::CiphendoApplication& app() { return *m_app; }
    gui::MainWindow* mainWindow() { return m_app->mainWindow(); }
    gui::WorkbenchView* view() { return mainWindow()->activeView(); }

private:
    std::unique_ptr<gui::CiphendoApplication> m_app;
    bool m_started = false;
};

} // namespace ciphendo::test

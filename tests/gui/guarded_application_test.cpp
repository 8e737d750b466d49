// SPDX-License-Identifier: GPL-3.0-or-later
// An allocation that fails inside any event handler ends that handler with the program's
// message, and the program goes on.
#include "gui/app/guarded_application.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <new>

namespace {

// A handler whose work needs more memory than there is.
class Greedy : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::bad_alloc();
        return QObject::event(e);
    }
};

} // namespace

class GuardedApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void allocationFailureShowsTheMessageAndTheProgramGoesOn() {
        QString shown;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        Greedy greedy;
        QEvent event(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&greedy, &event));
        QCOMPARE(shown, QStringLiteral("Out of memory."));
        // Later events are handled as usual.
        QEvent other(QEvent::None);
        QCoreApplication::sendEvent(&greedy, &other);
    }
};

int main(int argc, char* argv[]) {
    ciphendo::gui::GuardedApplication app(argc, argv);
    GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the pictures in docs/screenshots from the real program: the workbench filling the
// screen with a short exercise and every dialog with a few values in it, each saved as
// NAME-SUFFIX.png. The screen and the scale come from the environment (the X server's screen,
// QT_SCALE_FACTOR), so scripts/take-window-screenshots.sh runs it once per screen and scale.
// An optional point size sets the application font, to see the forms at a large system font.
// Usage: window_screenshots OUTPUT_DIR SUFFIX [POINT_SIZE]
#include "core/breaking/confidence.h"
#include "core/breaking/solver.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"
#include "core/language/language_stats.h"
#include "core/locks/lock_table.h"
#include "gui/analysis/candidates_dialog.h"
#include "gui/analysis/key_length_dialog.h"
#include "gui/analysis/manual_substitution_dialog.h"
#include "gui/app/about_dialog.h"
#include "gui/app/ciphendo_application.h"
#include "gui/app/exercises_dialog.h"
#include "gui/app/main_window.h"
#include "gui/app/toolbar_images.h"
#include "gui/app/workbench_window.h"
#include "gui/common/widget_form.h"
#include "gui/locks/unlock_code_dialog.h"
#include "gui/modarith/modular_arithmetic_dialog.h"
#include "gui/workbench/workbench_view.h"
#include "platform/exercise_course.h"
#include "platform/profile.h"
#include "platform/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>

#include <cstdio>

using namespace ciphendo::gui;

namespace {

const QString kLatin = QStringLiteral(
    "Gallia est omnis divisa in partes tres, quarum unam incolunt Belgae, aliam Aquitani, "
    "tertiam qui ipsorum lingua Celtae, nostra Galli appellantur.\n\nVeni, vidi, vici.");

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void setBox(QWidget* root, const char* name, const QString& text) {
    QWidget* w = root->findChild<QWidget*>(QLatin1String(name));
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
        box->setPlainText(text);
    else
        std::fprintf(stderr, "no box %s\n", name);
}

void press(QWidget* root, const char* name) {
    if (auto* button = root->findChild<QAbstractButton*>(QLatin1String(name)))
        button->click();
    else
        std::fprintf(stderr, "no button %s\n", name);
}

bool save(QWidget* window, const QString& dir, const QString& name, const QString& suffix) {
    window->show();
    window->raise();
    window->activateWindow();
    settle(700);
    const QString path = dir + u'/' + name + u'-' + suffix + QStringLiteral(".png");
    const bool saved = window->grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    window->hide();
    return saved;
}

// A part of a window that is already shown.
bool saveWidget(QWidget* widget, const QString& dir, const QString& name, const QString& suffix) {
    settle(300);
    const QString path = dir + u'/' + name + u'-' + suffix + QStringLiteral(".png");
    const bool saved = widget->grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

const QString kDickens = QStringLiteral(
    "It was the best of times, it was the worst of times, it was the age of wisdom, it was the "
    "age of foolishness, it was the epoch of belief, it was the epoch of incredulity, it was "
    "the season of Light, it was the season of Darkness, it was the spring of hope, it was the "
    "winter of despair, we had everything before us, we had nothing before us, we were all "
    "going direct to Heaven, we were all going direct the other way.");

} // namespace

int main(int argc, char* argv[]) {
    CiphendoApplication::setUpIdentity();
    QApplication application(argc, argv);
    // The system's language, as the program itself starts (LANGUAGE=de for German pictures).
    ciphendo::platform::Translations translations(ciphendo::platform::uiLocale({}));
    translations.install();
    QApplication::setWindowIcon(appIcon());
    if (argc < 3) {
        std::fputs("Usage: window_screenshots OUTPUT_DIR SUFFIX [POINT_SIZE]\n", stderr);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString suffix = QString::fromLocal8Bit(argv[2]);
    if (argc > 3) {
        // A large system font reaches the forms through the dialog font, as a desktop's
        // font setting does.
        QFont font = QApplication::font();
        font.setPointSizeF(QString::fromLatin1(argv[3]).toDouble());
        QApplication::setFont(font);
        QApplication::setFont(font, "QMessageBox");
    }
    QDir().mkpath(dir);
    // A dark desktop, to see that every window follows the palette.
    if (!qEnvironmentVariableIsEmpty("CIPHENDO_SCREENSHOT_DARK")) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(55, 55, 58));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(QPalette::Mid, QColor(90, 90, 95));
        dark.setColor(QPalette::Highlight, QColor(66, 133, 244));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(dark);
    }

    // A fresh profile of its own (the script sets XDG_CONFIG_HOME), with Caesar unlocked.
    ciphendo::platform::Profile().writeLockFlag(ciphendo::ciphers::Cipher::Caesar,
                                                ciphendo::locks::kUnlockedValue);
    CiphendoApplication app;
    if (!app.start({QStringLiteral("ciphendo")}))
        return 1;
    MainWindow* frame = app.mainWindow();
    // The main window fills the screen, as it does maximised on a desktop.
    frame->showNormal();
    frame->setGeometry(frame->screen()->availableGeometry());
    WorkbenchView* view = frame->activeView();
    press(view, "radioCaesar");
    setBox(view, "editKey", QStringLiteral("3"));
    press(view, "checkPreserve");
    setBox(view, "editPlain", kLatin);
    press(view, "btnEncrypt");
    press(view, "radioFrequency");
    press(view, "btnAnalyze");
    bool ok = save(frame, dir, QStringLiteral("workbench"), suffix);

    const QString cipher =
        view->findChild<QPlainTextEdit*>(QStringLiteral("editCipher"))->toPlainText();

    // The chart beside the report for each analysis, on a Vigenère exercise in letters-only
    // form, where the autocorrelation shows the key length best.
    const QString vigenere = toQString(
        ciphendo::ciphers::encryptVigenere(kDickens.toStdU16String(), u"LEMON", false).text());
    setBox(view, "editCipher", vigenere);
    QWidget* charts = view->findChild<QWidget*>(QStringLiteral("analysisCharts"));
    const std::pair<const char*, const char*> analyses[] = {
        {"radioFrequency", "chart-frequency"},
        {"radioDigraphs", "chart-digraphs"},
        {"radioAutocorrelation", "chart-autocorrelation"}};
    for (const auto& [radio, name] : analyses) {
        press(view, radio);
        press(view, "btnAnalyze");
        settle(300);
        ok = saveWidget(charts, dir, QLatin1String(name), suffix) && ok;
    }
    press(view, "btnKeyLength5");
    settle(300);
    ok = saveWidget(charts, dir, QStringLiteral("chart-vigenere-frequency"), suffix) && ok;
    press(view, "btnApplyKey");
    ok = save(frame, dir, QStringLiteral("workbench-charts"), suffix) && ok;

    // "Which cipher?" on a columnar transposition: the ranking in the report, its chart below.
    const std::u16string columnar =
        ciphendo::ciphers::encryptColumnar(kDickens.toStdU16String(), u"ZEBRAS", false).text();
    setBox(view, "editCipher", toQString(columnar));
    press(view, "radioNone");
    press(view, "radioIdentify");
    press(view, "btnAnalyze");
    settle(300);
    ok = saveWidget(charts, dir, QStringLiteral("chart-identify"), suffix) && ok;
    ok = save(frame, dir, QStringLiteral("workbench-identify"), suffix) && ok;

    // Break as Vigenère on that columnar text: no key reads, and the list says so.
    {
        ciphendo::breaking::SolveOptions options;
        options.maxCandidates = 10;
        const auto result =
            ciphendo::breaking::solve(ciphendo::ciphers::Cipher::Vigenere, columnar, options);
        if (result.solved() && !result.readsAsLanguage()) {
            CandidatesDialog doubtful(
                ciphendo::platform::translatedMessage(
                    ciphendo::ciphers::findCipher(ciphendo::ciphers::Cipher::Vigenere)->title),
                result.candidates,
                ciphendo::platform::translatedMessage(
                    ciphendo::breaking::notReadingMessage(result, options)),
                frame);
            ok = save(&doubtful, dir, QStringLiteral("break-doubt"), suffix) && ok;
        } else {
            std::fputs("the columnar text read as a Vigenère text\n", stderr);
            ok = false;
        }
    }

    // An exercise of the course with one hint taken, decrypted with its key: the bar says
    // Solved!, and Help > Exercises marks it.
    const std::vector<ciphendo::platform::Course> courses = ciphendo::platform::availableCourses();
    if (!courses.empty() && courses.front().exercises.size() > 5) {
        app.openExample(courses.front().exercises[5].path);
        QWidget* window = frame->activeWorkbenchWindow();
        press(window, "btnExerciseHint");
        WorkbenchView* exercise = frame->activeView();
        setBox(exercise, "editKey", QStringLiteral("JULY"));
        press(exercise, "btnDecrypt");
        settle(500);
        ok = save(frame, dir, QStringLiteral("exercise"), suffix) && ok;
    }
    ExercisesDialog exercises(ciphendo::platform::availableCourses(), QStringLiteral("en"), frame);
    ok = save(&exercises, dir, QStringLiteral("exercises"), suffix) && ok;

    AboutDialog about(frame);
    ok = save(&about, dir, QStringLiteral("about"), suffix) && ok;

    UnlockCodeDialog unlock(QStringLiteral("Type the code to unlock the cipher."), frame);
    setBox(&unlock, "editCode", QStringLiteral("ABCDEF"));
    ok = save(&unlock, dir, QStringLiteral("unlock-cipher"), suffix) && ok;

    KeyLengthDialog question(5, frame);
    ok = save(&question, dir, QStringLiteral("vigenere-analysis"), suffix) && ok;

    ManualSubstitutionDialog manual(cipher.toStdU16String(), frame);
    // The first guesses of a student who has spotted the shift.
    const char* guesses[][2] = {{"D", "a"}, {"H", "e"}, {"L", "i"}, {"R", "o"},
                                {"V", "s"}, {"W", "t"}, {"Q", "n"}};
    for (const auto& [box, plain] : guesses)
        setBox(&manual, (std::string("editMapping") + box).c_str(), QLatin1String(plain));
    ok = save(&manual, dir, QStringLiteral("manual-substitution"), suffix) && ok;

    // Break on a letters-only substitution, its candidates' words shown apart.
    {
        const std::u16string letters =
            ciphendo::ciphers::encryptSubstitution(
                u"It is a truth universally acknowledged, that a single man in possession of a "
                u"good fortune, must be in want of a wife. However little known the feelings or "
                u"views of such a man may be on his first entering a neighbourhood, this truth "
                u"is so well fixed in the minds of the surrounding families.",
                u"QWERTYUIOPASDFGHJKLZXCVBNM", false)
                .text();
        ciphendo::breaking::SolveOptions options;
        options.language = &ciphendo::language::english();
        const auto result =
            ciphendo::breaking::solve(ciphendo::ciphers::Cipher::Substitution, letters, options);
        if (result.solved()) {
            CandidatesDialog breakDialog(QStringLiteral("Substitution"), result.candidates, {},
                                         frame);
            if (auto* check =
                    breakDialog.findChild<QAbstractButton*>(QStringLiteral("checkWordBreaks")))
                check->setChecked(true);
            ok = save(&breakDialog, dir, QStringLiteral("break-word-breaks"), suffix) && ok;
        }
    }

    ModularArithmeticDialog modArith(frame);
    setBox(&modArith, "editModulus", QStringLiteral("2147483647"));
    setBox(&modArith, "editAddA", QStringLiteral("1234567890"));
    setBox(&modArith, "editAddB", QStringLiteral("987654321"));
    setBox(&modArith, "editMulA", QStringLiteral("65537"));
    setBox(&modArith, "editMulB", QStringLiteral("40961"));
    setBox(&modArith, "editInvA", QStringLiteral("17"));
    setBox(&modArith, "editPowA", QStringLiteral("7"));
    setBox(&modArith, "editPowB", QStringLiteral("5"));
    setBox(&modArith, "editGenerator", QStringLiteral("7"));
    setBox(&modArith, "editLogTarget", QStringLiteral("16807"));
    press(&modArith, "buttonFindExponent");
    setBox(&modArith, "editText", QStringLiteral("CAESAR"));
    press(&modArith, "buttonTextToNumber");
    ok = save(&modArith, dir, QStringLiteral("modular-arithmetic"), suffix) && ok;
    // The Working tab, with the steps of Find Exponent in the box below it.
    if (auto* tabs = modArith.findChild<QTabWidget*>(QStringLiteral("helperPanelTabs")))
        tabs->setCurrentIndex(1);
    press(&modArith, "buttonWorkLogarithm");
    ok = save(&modArith, dir, QStringLiteral("modular-arithmetic-working"), suffix) && ok;
    return ok ? 0 : 1;
}

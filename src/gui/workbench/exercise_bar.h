// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercises/exercise_session.h"
#include "platform/profile.h"

#include <QFrame>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace ciphendo::platform {
class BackgroundJob;
}

namespace ciphendo::gui {

// The bar above the workbench form of a window that holds an exercise: its title and
// instructions, the hints taken so far, "Hint (1 of 3)" and "Check answer". It only draws and
// binds: the session decides what is shown and checked, the platform's digest check runs on
// a worker thread, and the profile keeps the hints taken and whether it was solved.
class ExerciseBar final : public QFrame {
    Q_OBJECT

public:
    // What a check reads from the workbench when it starts.
    struct Boxes {
        std::u16string plain;
        std::u16string cipher;
        std::u16string key;
        std::optional<ciphers::Cipher> chosen;
    };
    using BoxReader = std::function<Boxes()>;

    explicit ExerciseBar(BoxReader readBoxes, QWidget* parent = nullptr);
    ~ExerciseBar() override;

    // Shows the exercise (the bar hides without one), with the hints the profile says were
    // taken and its solved mark.
    void setExercise(const std::optional<exercises::Exercise>& exercise);
    std::optional<exercises::Exercise> exercise() const;

    // After the workbench decrypted: "Solved!" when the Plain Text box now holds the answer.
    void checkDecryption();

    // Whether a check is running (the button is disabled meanwhile).
    bool isChecking() const { return m_job != nullptr; }

signals:
    // A check has finished and its verdict is shown.
    void checkFinished(bool right);

private:
    void takeHint();
    void checkAnswer();
    void startCheck(bool afterDecrypt);
    void finishCheck();
    void showHints();
    void showStatus(const QString& text, bool solved);

    BoxReader m_readBoxes;
    std::optional<exercises::ExerciseSession> m_session;
    QString m_id;
    platform::Profile m_profile;

    QLabel* m_title = nullptr;
    QLabel* m_instructions = nullptr;
    QLabel* m_hints = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_hintButton = nullptr;
    QPushButton* m_checkButton = nullptr;

    // What the worker found, read once it has finished.
    struct CheckResult {
        bool nothingTyped = false; // both the Plain Text and the Key box were empty
        bool candidates = false;   // either box could be the answer at all
        bool right = false;
    };
    std::unique_ptr<platform::BackgroundJob> m_job;
    std::shared_ptr<CheckResult> m_jobResult;
    bool m_jobAfterDecrypt = false;
};

} // namespace ciphendo::gui

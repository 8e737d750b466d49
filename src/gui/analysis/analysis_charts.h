// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/chart_figures.h"

#include <QWidget>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace ciphendo::gui {

// The chart beside the analysis report: a picture of the figures of the last analysis,
// drawn in the window's palette, with the reference language to compare with and the
// one-click suggestions (a key length to look at, a key to apply). Each chart has an
// accessible name, a text alternative in its accessible description, and a context menu
// that saves it as PNG or SVG and its figures as CSV.
class AnalysisCharts final : public QWidget {
    Q_OBJECT

public:
    explicit AnalysisCharts(QWidget* parent = nullptr);

    void showFigures(const analysis::ChartFigures& figures);
    const analysis::ChartFigures& figures() const { return m_figures; }

signals:
    // null: each analysis guesses the language.
    void referenceLanguageChosen(const language::LanguageStats* language);
    void keyLengthChosen(int keyLength);
    void applyKeyClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    QChartView* makeChartView(const char* objectName, const QString& accessibleName);
    void showFrequency(const analysis::FrequencyFigures& figures);
    void showDigraphs(const analysis::DigraphFigures& figures);
    void showAutocorrelation(const analysis::AutocorrelationFigures& figures);
    void showVigenere(const analysis::VigenereFigures& figures);
    void showIdentification(const analysis::Identification& identification);
    void styleCharts();
    void styleChart(QChart* chart);
    void selectLanguage(const language::LanguageStats* language);

    analysis::ChartFigures m_figures;
    QComboBox* m_language = nullptr;
    QLabel* m_summary = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_empty = nullptr;
    QChartView* m_frequency = nullptr;
    QChartView* m_digraphs = nullptr;
    QChartView* m_identification = nullptr;
    QWidget* m_autocorrelationPage = nullptr;
    QChartView* m_autocorrelation = nullptr;
    QWidget* m_keyLengths = nullptr;
    QWidget* m_vigenerePage = nullptr;
    QWidget* m_columns = nullptr;
    QVBoxLayout* m_columnLayout = nullptr;
    QPushButton* m_applyKey = nullptr;
    bool m_updatingLanguage = false;
};

} // namespace ciphendo::gui

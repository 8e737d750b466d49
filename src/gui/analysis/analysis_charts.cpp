// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/analysis_charts.h"

#include "gui/common/labelled_combo_box.h"

#include "gui/analysis/chart_export.h"
#include "gui/analysis/column_profile_chart.h"
#include "gui/analysis/language_name.h"
#include "gui/analysis/reference_language_box.h"
#include "platform/qt_text.h"
#include "platform/translations.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QStackedWidget>
#include <QValueAxis>

#include <algorithm>

namespace ciphendo::gui {

namespace {

// Turns the figures of the latest analysis into a chart, a summary line and a description for
// screen readers. The constructor builds one page for each kind of chart in a stack; showFigures()
// keeps a copy of the figures, lets the method for their type fill and raise its page, and then
// colours the charts. The chart views last as long as the widget, while each showing puts a new
// chart into its view. The language box, the key length buttons and "Apply key" only emit signals,
// so a new analysis is up to the receiver. The kept copy is what the CSV export writes.
QStringList alphabet() {
    QStringList letters;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        letters << QString(QChar(c));
    return letters;
}

// takeAt() hands the item over to the caller, so both the widget and the item are deleted here. A
// stretch has no widget, and deleting the null pointer does nothing.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

AnalysisCharts::AnalysisCharts(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("analysisCharts"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* languageRow = new QHBoxLayout;
    auto* languageLabel = new QLabel(tr("Compare with:"), this);
    m_language = new QComboBox(this);
    nameComboBoxByLabel(m_language);
    m_language->setObjectName(QStringLiteral("comboLanguage"));
    // Named by its label as a screen reader announces it, without the colon.
    QString name = languageLabel->text();
    name.remove(u'&');
    // A loop, because a translation may put a space or a no-break space before the colon: "Langue
    // :" loses the colon first and then the space.
    while (name.endsWith(u':') || name.endsWith(u' ') || name.endsWith(QChar(0xA0)))
        name.chop(1);
    m_language->setAccessibleName(name);
    m_language->setAccessibleDescription(
        tr("The language whose letter shares the chart shows beside the text's; Guessed "
           "language takes the one the text reads as"));
    languageLabel->setBuddy(m_language);
    fillReferenceLanguages(m_language);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_language, 1);
    layout->addLayout(languageRow);
    // Connected after the box is filled, so that the index changes of filling it are not reported
    // as a choice.
    connect(m_language, &QComboBox::currentIndexChanged, this, [this](int) {
        // Set while selectLanguage() moves the box; without this test, showing a result would
        // itself be reported as the user's choice of a language.
        if (m_updatingLanguage)
            return;
        emit referenceLanguageChosen(chosenReferenceLanguage(m_language));
    });

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("chartSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);

    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);
    // The first widget added to a stack becomes its current one, so this hint is what a new window
    // shows.
    m_empty = new QLabel(tr("Choose an analysis and press Analyze to see its chart."), this);
    m_empty->setWordWrap(true);
    m_empty->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_empty);

    m_frequency = makeChartView("frequencyChart", tr("Letter frequency chart"));
    m_stack->addWidget(m_frequency);
    m_digraphs = makeChartView("digraphChart", tr("Digraph chart"));
    m_stack->addWidget(m_digraphs);
    m_identification = makeChartView("identificationChart", tr("Which cipher? chart"));
    m_stack->addWidget(m_identification);

    m_autocorrelationPage = new QWidget(this);
    auto* autoLayout = new QVBoxLayout(m_autocorrelationPage);
    autoLayout->setContentsMargins(0, 0, 0, 0);
    m_autocorrelation = makeChartView("autocorrelationChart", tr("Autocorrelation chart"));
    autoLayout->addWidget(m_autocorrelation, 1);
    m_keyLengths = new QWidget(m_autocorrelationPage);
    m_keyLengths->setObjectName(QStringLiteral("keyLengthButtons"));
    // A layout constructed with a widget installs itself there, which is why the pointer is not
    // kept; showAutocorrelation() reaches it through layout() and refills it with each result.
    new QHBoxLayout(m_keyLengths);
    m_keyLengths->layout()->setContentsMargins(0, 0, 0, 0);
    autoLayout->addWidget(m_keyLengths);
    m_stack->addWidget(m_autocorrelationPage);

    m_vigenerePage = new QWidget(this);
    auto* vigenereLayout = new QVBoxLayout(m_vigenerePage);
    vigenereLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(m_vigenerePage);
    // Lets the scroll area resize the inner widget as column charts are added and removed;
    // otherwise that widget would keep its old size.
    scroll->setWidgetResizable(true);
    // Created without a parent because setWidget() below makes the scroll area its owner.
    m_columns = new QWidget;
    m_columns->setObjectName(QStringLiteral("vigenereColumns"));
    m_columns->setAccessibleName(tr("Frequency for Vigenère charts"));
    m_columnLayout = new QVBoxLayout(m_columns);
    scroll->setWidget(m_columns);
    vigenereLayout->addWidget(scroll, 1);
    m_applyKey = new QPushButton(tr("Apply key"), m_vigenerePage);
    m_applyKey->setObjectName(QStringLiteral("btnApplyKey"));
    m_applyKey->setAccessibleName(tr("Apply key"));
    // In a dialog an auto-default button can be pressed by Enter from another field; this one
    // should answer only to a press of its own.
    m_applyKey->setAutoDefault(false);
    connect(m_applyKey, &QPushButton::clicked, this, &AnalysisCharts::applyKeyClicked);
    vigenereLayout->addWidget(m_applyKey);
    m_stack->addWidget(m_vigenerePage);
    // The export belongs to the container, since the column charts inside it are deleted and
    // rebuilt with each Vigenère result.
    addExportActions(m_columns, QStringLiteral("vigenere-frequency"),
                     [this] { return QByteArray::fromStdString(analysis::figuresCsv(m_figures)); });
}

QChartView* AnalysisCharts::makeChartView(const char* objectName, const QString& accessibleName) {
    auto* view = new QChartView(this);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    // Measured in text lines so that the chart grows with the font: a line height of 16 pixels
    // gives at least 192.
    view->setMinimumHeight(fontMetrics().height() * 12);
    // The function reads m_figures when it is called, not now, so the CSV holds the figures last
    // passed to showFigures().
    addExportActions(view, QString::fromLatin1(objectName),
                     [this] { return QByteArray::fromStdString(analysis::figuresCsv(m_figures)); });
    return view;
}

// Exactly one branch runs, by the type the variant holds; figures without a chart of their own
// lead back to the hint page. The summary is cleared first because that page sets none, and the
// previous result's text would stay above it.
void AnalysisCharts::showFigures(const analysis::ChartFigures& figures) {
    m_figures = figures;
    m_summary->clear();
    if (const auto* f = std::get_if<analysis::FrequencyFigures>(&figures))
        showFrequency(*f);
    else if (const auto* d = std::get_if<analysis::DigraphFigures>(&figures))
        showDigraphs(*d);
    else if (const auto* a = std::get_if<analysis::AutocorrelationFigures>(&figures))
        showAutocorrelation(*a);
    else if (const auto* v = std::get_if<analysis::VigenereFigures>(&figures))
        showVigenere(*v);
    else if (const auto* i = std::get_if<analysis::Identification>(&figures))
        showIdentification(*i);
    else
        m_stack->setCurrentWidget(m_empty);
    // Only the frequency and the Vigenère charts draw a language's letter shares beside the
    // text's.
    m_language->setEnabled(std::holds_alternative<analysis::FrequencyFigures>(figures) ||
                           std::holds_alternative<analysis::VigenereFigures>(figures));
    // Must follow the show method: the chart it has just made still has the colours of Qt's own
    // theme.
    styleCharts();
}

// The combo box shows the language a guess chose without taking it as the user's choice.
void AnalysisCharts::selectLanguage(const language::LanguageStats* language) {
    // The box emits its change signal before the call returns, so raising the flag around the call
    // is enough to keep the signal from passing as a user's choice.
    m_updatingLanguage = true;
    showGuessedLanguage(m_language, language);
    m_updatingLanguage = false;
}

void AnalysisCharts::showFrequency(const analysis::FrequencyFigures& f) {
    auto* chart = new QChart;
    chart->setTitle(tr("Letter shares in percent"));
    auto* text = new QBarSet(tr("Cipher text"));
    auto* reference = new QBarSet(languageName(f.language));
    // Starts at 1 so that the axis keeps some height when all shares are 0: its range is then 0 to
    // 1.1. With a highest share of 12 the range is 0 to 13.2 before it is rounded to nice numbers.
    double top = 1;
    for (int i = 0; i < 26; ++i) {
        text->append(f.sharePercent[i]);
        reference->append(f.referencePercent[i]);
        top = std::max({top, f.sharePercent[i], f.referencePercent[i]});
    }
    auto* series = new QBarSeries;
    // The text's set goes in first because styleChart() colours by position: the first set gets
    // the highlight colour, the other the text colour.
    series->append(text);
    series->append(reference);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(alphabet());
    x->setTruncateLabels(false);
    auto* y = new QValueAxis;
    y->setRange(0, top * 1.1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    // The chart must own both the series and the axes before attachAxis() can join them, so the
    // order is series, axes, attach.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    // setChart() gives the previous chart back to the caller, so it is fetched beforehand and
    // deleted only once the view has let go of it. The first time, this is the empty chart the
    // view was created with.
    QChart* old = m_frequency->chart();
    m_frequency->setChart(chart);
    delete old;
    // Each arg() fills the lowest-numbered marker still left, so the calls must stay in the order
    // of the numbers, whatever order a translation puts the markers in.
    const QString summary = tr("%1 letters. Index of coincidence %2; %3 %4, random letters %5.")
                                .arg(f.letters)
                                .arg(f.indexOfCoincidence, 0, 'f', 4)
                                .arg(languageName(f.language))
                                .arg(f.languageIndex, 0, 'f', 4)
                                .arg(f.randomIndex, 0, 'f', 4);
    m_summary->setText(summary);
    // Puts the bars into words for the accessible description, the text's share first and the
    // language's in brackets, as in "E 12.1 % (12.7 %)".
    QStringList shares;
    for (int i = 0; i < 26; ++i)
        shares << tr("%1 %2 % (%3 %)")
                      .arg(QChar(u'A' + i))
                      .arg(f.sharePercent[i], 0, 'f', 1)
                      .arg(f.referencePercent[i], 0, 'f', 1);
    m_frequency->setAccessibleDescription(summary + u' ' + shares.join(QStringLiteral(", ")));
    selectLanguage(f.language);
    m_stack->setCurrentWidget(m_frequency);
}

void AnalysisCharts::showDigraphs(const analysis::DigraphFigures& d) {
    auto* chart = new QChart;
    chart->setTitle(tr("The most frequent digraphs"));
    auto* set = new QBarSet(tr("Occurrences"));
    QStringList pairs;
    // Starts at 1, as in showFrequency(), so that a text without digraphs still gets an axis with
    // a height.
    std::int64_t top = 1;
    for (const analysis::DigraphCount& digraph : d.top) {
        pairs << QString(QChar(digraph.pair[0])) + QChar(digraph.pair[1]);
        set->append(static_cast<double>(digraph.count));
        top = std::max(top, digraph.count);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    // There is a single set, and the title already says what the bars are.
    chart->legend()->hide();
    auto* x = new QBarCategoryAxis;
    x->append(pairs);
    x->setTruncateLabels(false);
    // The pairs are written upright along the axis so that many of them fit side by side without
    // being cut.
    x->setLabelsAngle(-90);
    auto* y = new QValueAxis;
    y->setRange(0, static_cast<double>(top) * 1.1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    QChart* old = m_digraphs->chart();
    m_digraphs->setChart(chart);
    delete old;
    QStringList listed;
    for (const analysis::DigraphCount& digraph : d.top)
        listed << QStringLiteral("%1%2 %3")
                      .arg(QChar(digraph.pair[0]))
                      .arg(QChar(digraph.pair[1]))
                      .arg(digraph.count);
    // Counts the pairs of the whole figures, not the bars, which show only the most frequent ones.
    m_summary->setText(tr("%1 letter pairs.").arg(d.pairs));
    m_digraphs->setAccessibleDescription(listed.join(QStringLiteral(", ")));
    m_stack->setCurrentWidget(m_digraphs);
}

void AnalysisCharts::showAutocorrelation(const analysis::AutocorrelationFigures& a) {
    auto* chart = new QChart;
    chart->setTitle(tr("Coincidences per shift"));
    auto* line = new QLineSeries;
    line->setName(tr("Coincidences"));
    auto* peaks = new QScatterSeries;
    peaks->setName(tr("Peaks"));
    peaks->setObjectName(QStringLiteral("peaks"));
    std::int64_t top = 1;
    // Index 0 holds shift 1, so the point for index s is drawn at s + 1.
    for (std::size_t s = 0; s < a.coincidences.size(); ++s) {
        line->append(static_cast<double>(s + 1), static_cast<double>(a.coincidences[s]));
        top = std::max(top, a.coincidences[s]);
    }
    // Peaks are shifts counted from 1, not indices: a peak at shift 5 takes its height from
    // coincidences[4], which sets its marker on the line. A shift of 0 must not occur here, as the
    // subtraction would wrap around.
    for (std::size_t shift : a.peaks)
        peaks->append(static_cast<double>(shift), static_cast<double>(a.coincidences[shift - 1]));
    chart->addSeries(line);
    chart->addSeries(peaks);
    auto* x = new QValueAxis;
    // At least 2, so that the axis has a width even with no shift or a single one.
    const double shifts = std::max<double>(2, static_cast<double>(a.coincidences.size()));
    x->setRange(0, shifts);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    // Keeps the number of labels readable: 20 shifts are marked in steps of 2, 60 in steps of 10,
    // and 100 in steps of 20. The anchor at 0 puts the marks on round shifts.
    x->setTickInterval(shifts <= 20 ? 2 : shifts <= 60 ? 10 : 20);
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto* y = new QValueAxis;
    y->setRange(0, static_cast<double>(top) * 1.1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Both series share the same two axes; with scales of their own the peak markers would drift
    // off the line.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    QChart* old = m_autocorrelation->chart();
    m_autocorrelation->setChart(chart);
    delete old;

    // Removes the last result's label, buttons and stretch together, so the stretch has to be
    // added again below.
    clearLayout(m_keyLengths->layout());
    QStringList lengths;
    if (a.keyLengths.empty()) {
        m_keyLengths->layout()->addWidget(new QLabel(tr("Too few letters to rank key lengths.")));
    } else {
        m_keyLengths->layout()->addWidget(new QLabel(tr("Key lengths:")));
        for (const analysis::KeyLengthCandidate& candidate : a.keyLengths) {
            const int length = static_cast<int>(candidate.keyLength);
            // Needs no parent here: adding it to the layout makes m_keyLengths its parent, and
            // clearLayout() deletes it with the next result.
            auto* button = new QPushButton(QString::number(length));
            button->setObjectName(QStringLiteral("btnKeyLength%1").arg(length));
            button->setAccessibleName(tr("Frequency for Vigenère with key length %1").arg(length));
            button->setToolTip(button->accessibleName());
            button->setAutoDefault(false);
            // The length is captured by value because the button outlives both this loop and,
            // possibly, the caller's figures.
            connect(button, &QPushButton::clicked, this,
                    [this, length] { emit keyLengthChosen(length); });
            m_keyLengths->layout()->addWidget(button);
            lengths << QString::number(length);
        }
    }
    // The cast relies on the constructor giving m_keyLengths a QHBoxLayout; the stretch takes the
    // spare width, so the buttons stay together at the left.
    static_cast<QHBoxLayout*>(m_keyLengths->layout())->addStretch(1);
    QStringList peakShifts;
    for (std::size_t shift : a.peaks)
        peakShifts << QString::number(shift);
    m_summary->setText(tr("%1 characters compared. Peaks at the shifts %2. Best key lengths: %3.")
                           .arg(a.textLength)
                           .arg(peakShifts.isEmpty() ? tr("none") : peakShifts.join(u", "))
                           .arg(lengths.isEmpty() ? tr("none") : lengths.join(u", ")));
    m_autocorrelation->setAccessibleDescription(m_summary->text());
    m_stack->setCurrentWidget(m_autocorrelationPage);
}

void AnalysisCharts::showVigenere(const analysis::VigenereFigures& v) {
    // Deletes the column charts of the previous key length along with the stretch, so that a
    // shorter key leaves none of them behind.
    clearLayout(m_columnLayout);
    for (std::size_t m = 0; m < v.columns.size(); ++m)
        m_columnLayout->addWidget(new ColumnProfileChart(m, v.columns[m], v.referencePercent));
    m_columnLayout->addStretch(1);
    // No columns can mean two things, told apart by the key length: 0 means none was given, any
    // other value a key too long to chart. With columns, both texts go into one arg() call, so a
    // percent sign in the key is not taken for a marker.
    if (v.columns.empty())
        m_summary->setText(v.keyLength == 0
                               ? tr("No key length was given.")
                               : tr("A key of %1 letters is too long to chart.").arg(v.keyLength));
    else
        m_summary->setText(tr("Suggested key: %1 (against %2)")
                               .arg(platform::toQString(v.key), languageName(v.language)));
    m_columns->setAccessibleDescription(m_summary->text());
    // Without a suggested key there is nothing to apply.
    m_applyKey->setEnabled(!v.key.empty());
    // Without a language the combo box keeps what it shows.
    if (v.language != nullptr)
        selectLanguage(v.language);
    m_stack->setCurrentWidget(m_vigenerePage);
}

// The kinds as bars of their scores, the most likely at the top; the report beside it holds
// the evidence in words.
void AnalysisCharts::showIdentification(const analysis::Identification& identification) {
    auto* chart = new QChart;
    chart->setTitle(tr("Which cipher is it? Score from 0 to 1"));
    auto* set = new QBarSet(tr("Score"));
    // Two lists in opposite orders: kinds runs from the least to the most likely for the axis,
    // listed from the most likely down for the description.
    QStringList kinds;
    QStringList listed;
    // A category axis draws its first category at the bottom.
    for (auto it = identification.ranking.rbegin(); it != identification.ranking.rend(); ++it) {
        const QString kind = platform::translatedMessage(analysis::cipherKindTitle(it->kind));
        kinds << kind;
        // Bars and categories are paired by position, so the scores must be added in the same
        // reversed order as the kinds.
        set->append(it->score);
    }
    for (const analysis::CipherGuess& guess : identification.ranking)
        listed << QStringLiteral("%1 %2")
                      .arg(platform::translatedMessage(analysis::cipherKindTitle(guess.kind)))
                      .arg(guess.score, 0, 'f', 2);
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    chart->addSeries(series);
    chart->legend()->hide();
    // The bars lie on their side, so the categories go on the left axis and the scores along the
    // bottom.
    auto* y = new QBarCategoryAxis;
    y->append(kinds);
    y->setTruncateLabels(false);
    auto* x = new QValueAxis;
    x->setRange(0, 1);
    // Six ticks from 0 to 1 are 0.2 apart, so one decimal shows each label exactly.
    x->setTickCount(6);
    x->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);
    QChart* old = m_identification->chart();
    m_identification->setChart(chart);
    delete old;
    const analysis::IdentificationEvidence& e = identification.evidence;
    QString summary;
    // An empty ranking has no front() to read; the summary then stays empty and the chart has no
    // bars.
    if (!identification.ranking.empty()) {
        const analysis::CipherGuess& best = identification.ranking.front();
        // A missing language is filled in as an empty text rather than left out, because the
        // marker has to be used up for the numbers after it to land in their places.
        summary = tr("Most likely %1 (score %2). %3 letters; index of coincidence %4, %5 %6, "
                     "random letters %7.")
                      .arg(platform::translatedMessage(analysis::cipherKindTitle(best.kind)))
                      .arg(best.score, 0, 'f', 2)
                      .arg(e.letters)
                      .arg(e.indexOfCoincidence, 0, 'f', 4)
                      .arg(e.language != nullptr ? languageName(e.language) : QString())
                      .arg(e.languageIndex, 0, 'f', 4)
                      .arg(e.randomIndex, 0, 'f', 4);
    }
    m_summary->setText(summary);
    m_identification->setAccessibleDescription(summary + u' ' + listed.join(QStringLiteral(", ")));
    m_stack->setCurrentWidget(m_identification);
}

// The charts hold copies of the palette's colours and do not follow it by themselves, so a switch
// between light and dark has to colour them again.
void AnalysisCharts::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        styleCharts();
    QWidget::changeEvent(event);
}

// Covers pages that have not been shown yet too: their views hold the empty chart they were
// created with, which has no axes or series to colour.
void AnalysisCharts::styleCharts() {
    for (QChartView* view : {m_frequency, m_digraphs, m_autocorrelation, m_identification})
        styleChart(view->chart());
}

// Qt Charts draws in its own theme; the window's palette decides here, so that a dark
// desktop gets a dark chart.
void AnalysisCharts::styleChart(QChart* chart) {
    const QPalette& pal = palette();
    chart->setBackgroundBrush(pal.base());
    chart->setTitleBrush(pal.text());
    chart->legend()->setLabelColor(pal.color(QPalette::Text));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsBrush(pal.text());
        axis->setLinePenColor(pal.color(QPalette::Mid));
        axis->setGridLineColor(pal.color(QPalette::Mid));
    }
    const QColor first = pal.color(QPalette::Highlight);
    const QColor second = pal.color(QPalette::Text);
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            // In the frequency chart position 0 is the cipher text and position 1 the language.
            // The charts with a single set use the highlight colour alone.
            const auto sets = bars->barSets();
            for (int i = 0; i < sets.size(); ++i) {
                sets[i]->setColor(i == 0 ? first : second);
                sets[i]->setBorderColor(pal.color(QPalette::Base));
            }
        } else if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
            // The peaks take the second colour to stand out from the line in the first, and their
            // size follows the font: a line height of 20 pixels gives markers of 12.
            scatter->setColor(second);
            scatter->setMarkerSize(fontMetrics().height() * 0.6);
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            line->setColor(first);
        }
    }
}

} // namespace ciphendo::gui

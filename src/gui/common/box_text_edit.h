// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

#include <vector>

namespace ciphendo::gui {

// A multi-line text box that stays responsive with very long lines. Qt lays out a paragraph
// as a whole, so a letters-only cipher text of ten million letters (one line) would freeze
// the window for seconds. Such a paragraph is therefore shown as several display blocks,
// split after a blank where there is one; the splits are remembered and are not part of the
// text: boxText() gives back exactly what was set or typed, and copying a selection leaves
// them out too. Ordinary texts are shown as they are.
class BoxTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    // Paragraphs longer than this are shown in display blocks of about kDisplayBlock.
    static constexpr qsizetype kLongParagraph = 16384;
    static constexpr qsizetype kDisplayBlock = 4096;

    explicit BoxTextEdit(QWidget* parent = nullptr);

    // The box's text with every line break as LF (CR LF and lone CR become LF, as in any
    // multi-line box of the program; U+2028 and U+2029 read back as LF).
    void setBoxText(const QString& text);
    QString boxText() const;

    // Takes a document built off the UI thread (prepared_document.h) for a text with no
    // paragraph longer than kLongParagraph, which therefore needs no display breaks. The
    // box owns it from now on.
    void adoptDocument(QTextDocument* document);

    // Document positions of the display-only block separators, ascending.
    const std::vector<int>& displayBreaks() const { return m_displayBreaks; }

protected:
    QMimeData* createMimeDataFromSelection() const override;
    // Pastes and drops that make a paragraph longer than kLongParagraph go in through
    // setBoxText(), in display blocks, rather than through Qt's own layout of one enormous
    // block (a 50 MB paste would freeze the window for many seconds).
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString textBetween(int from, int to) const;
    // Index into boxText() of a document position, and back.
    int textIndex(int position) const;
    int documentPosition(int index) const;
    void onContentsChange(int position, int removed, int added);

    std::vector<int> m_displayBreaks;
    bool m_settingText = false;
};

} // namespace ciphendo::gui

// SPDX-License-Identifier: GPL-3.0-or-later
// The .crypt document format: every field survives a round trip code unit for code unit, a
// document written by hand reads as the README describes it, and every kind of bad file is
// refused with a reason.
#include "platform/crypt_document.h"

#include "platform/qt_text.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace ciphendo;
using ciphendo::workbench::AnalysisChoice;
using ciphendo::workbench::WorkbenchDocument;

namespace {

// Checks the document format from both sides: documents built in memory are encoded and decoded
// again, and bytes written out by hand are decoded and compared with the document they should
// give. Both go through decoded(), which reports a refusal with the decoder's own message and then
// returns a default document, so the calling test carries on and the comparison fails too. Files
// that must be refused are passed to the decoder directly, as there the message is what counts.
// The suffix check at the end stands apart and reads no file.
WorkbenchDocument decoded(const QByteArray& bytes) {
    QString error;
    const auto document = platform::decodeCryptDocument(bytes, error);
    EXPECT_TRUE(document.has_value()) << error.toStdString();
    return document.value_or(WorkbenchDocument{});
}

// Texts a box can hold that a careless format would change.
struct HostileText {
    // Shown through SCOPED_TRACE when a check fails, since the texts themselves may be unprintable
    // or huge.
    const char* name;
    std::u16string text;
};

std::vector<HostileText> hostileTexts() {
    // Every 997th unit is replaced. As 997 is odd, even and odd indexes take turns: 0 becomes é,
    // 997 a line break, 1994 é again. The long text thus mixes two-byte characters and JSON
    // escapes with plain letters.
    std::u16string big(10'000'000, u'a');
    for (std::size_t i = 0; i < big.size(); i += 997)
        big[i] = i % 2 == 0 ? u'\u00e9' : u'\n';
    // Some literals are split because a hex escape takes in every hex digit after it: "\xD800cd"
    // would be read as one number. The text with a NUL gives its length, 5, as the constructor
    // would otherwise stop after the first letter.
    return {
        {"CR LF and lone CR", u"one\r\ntwo\rthree\n"},
        {"lone high surrogate", u"ab\xD800"
                                u"cd"},
        {"lone low surrogate at the end", u"x\xDC01"},
        {"pair split backwards", u"\xDE00\xD83D"},
        {"U+FEFF first", u"\xFEFF"
                         u"Khoor"},
        {"NUL and controls", std::u16string(u"a\0b\x01\x1f", 5)},
        {"quotes, backslashes, JSON look-alikes", u"\"}\\u0041\\\",{"},
        {"emoji and non-BMP", u"\xD83D\xDE00 \xD800\xDF48"},
        {"U+2028, U+2029, NEL", u"a\u2028b\u2029c\u0085d"},
        {"10 MB", big},
    };
}

} // namespace

TEST(CryptDocument, EveryFieldSurvivesARoundTripWithHostileTexts) {
    for (const HostileText& hostile : hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        // One box at a time holds the text and the others stay empty, so a text that came back in
        // the wrong box would fail the comparison.
        for (workbench::DocumentBox box : workbench::kDocumentBoxes) {
            WorkbenchDocument document;
            document.box(box) = hostile.text;
            // Choices are set along with the text, to show that an awkward text does not disturb
            // the fields around it.
            document.cipher = ciphers::Cipher::Columnar;
            document.preserve = true;
            document.analysis = AnalysisChoice::VigenereFrequency;
            const QByteArray bytes = platform::encodeCryptDocument(document);
            // The file is UTF-8 text that any strict decoder takes.
            QStringDecoder strict(QStringDecoder::Utf8);
            strict.decode(bytes);
            EXPECT_FALSE(strict.hasError());
            EXPECT_EQ(decoded(bytes), document);
        }
    }
}

TEST(CryptDocument, EveryChoiceSurvivesARoundTrip) {
    std::vector<std::optional<ciphers::Cipher>> ciphers{std::nullopt};
    for (const ciphers::CipherInfo& info : ciphers::cipherTable())
        ciphers.emplace_back(info.cipher);
    std::vector<std::optional<AnalysisChoice>> analyses{std::nullopt};
    for (AnalysisChoice analysis : workbench::kAnalysisChoices)
        analyses.emplace_back(analysis);
    for (const auto& cipher : ciphers)
        for (const auto& analysis : analyses)
            for (bool preserve : {false, true})
                for (bool unpadded : {false, true}) {
                    WorkbenchDocument document;
                    document.cipher = cipher;
                    document.analysis = analysis;
                    document.preserve = preserve;
                    document.unpadded = unpadded;
                    EXPECT_EQ(decoded(platform::encodeCryptDocument(document)), document);
                }
}

// The unpadded check box is a member of version 3, written only when checked: every other
// document is written as before, so earlier programs still open it, and one that has the
// member says it needs a newer program.
TEST(CryptDocument, TheUnpaddedBoxIsWrittenOnlyWhenChecked) {
    WorkbenchDocument document;
    document.cipher = ciphers::Cipher::Columnar;
    const QByteArray unchecked = platform::encodeCryptDocument(document);
    EXPECT_FALSE(unchecked.contains("unpadded"));
    EXPECT_TRUE(unchecked.contains("\"version\": 1"));
    document.unpadded = true;
    const QByteArray checked = platform::encodeCryptDocument(document);
    EXPECT_TRUE(checked.contains("\"unpadded\": true"));
    EXPECT_TRUE(checked.contains("\"version\": 3"));

    EXPECT_TRUE(
        decoded(R"({"format": "ciphendo-document", "version": 3, "unpadded": true})").unpadded);
    EXPECT_FALSE(
        decoded(R"({"format": "ciphendo-document", "version": 3, "unpadded": false})").unpadded);
    for (const auto& [bytes, reason] :
         {std::pair<QByteArray, const char*>{
              R"({"format": "ciphendo-document", "version": 2, "unpadded": true})",
              "field \"unpadded\""},
          {R"({"format": "ciphendo-document", "version": 3, "unpadded": 1})", "\"unpadded\""}}) {
        QString error;
        EXPECT_FALSE(platform::decodeCryptDocument(bytes, error)) << bytes.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(reason))) << error.toStdString();
    }
}

// A lone surrogate goes out as the JSON escape, so other JSON readers get the same code unit
// back; everything else is plain UTF-8, readable in any editor.
TEST(CryptDocument, WritesLoneSurrogatesAsEscapesAndTheRestAsUtf8) {
    WorkbenchDocument document;
    document.cipherText = u"\u00e9\xD800";
    const QByteArray bytes = platform::encodeCryptDocument(document);
    // Also fixes the space after the colon and the lower-case hex digits, so a change of JSON
    // layout fails here even if the document still decodes.
    EXPECT_TRUE(bytes.contains("\"cipher\": \"\xC3\xA9\\ud800\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"format\": \"ciphendo-document\""));
    EXPECT_TRUE(bytes.contains("\"version\": 1"));
}

// What an earlier version saved, and what a teacher writes by hand: only what matters.
TEST(CryptDocument, ReadsEmptyAndHandWrittenDocuments) {
    // Zero bytes are not valid JSON, yet they must open as an empty document and not be refused as
    // damaged.
    EXPECT_EQ(decoded({}), WorkbenchDocument{});

    WorkbenchDocument exercise;
    exercise.cipherText = u"Wkh txlfn eurzq ira";
    // Only the format, the version and one box are given; every field left out must take its
    // default.
    EXPECT_EQ(decoded(R"({"format": "ciphendo-document", "version": 1,
                          "boxes": {"cipher": "Wkh txlfn eurzq ira"}})"),
              exercise);
    // The same exercise with its choices named. The file below also spells out preserve as false
    // and an empty plain box, which must equal leaving them out.
    exercise.cipher = ciphers::Cipher::Caesar;
    exercise.analysis = AnalysisChoice::Frequency;
    // Editors on some systems put a byte order mark before the text.
    EXPECT_EQ(decoded("\xEF\xBB\xBF"
                      R"({"format": "ciphendo-document", "version": 1,
                          "cipher": "caesar", "analysis": "frequency", "preserve": false,
                          "boxes": {"cipher": "Wkh txlfn eurzq ira", "plain": ""}})"),
              exercise);
}

// The same names in different objects, escaped quotes and control characters written as
// escapes are strict JSON.
TEST(CryptDocument, StrictJsonStillReads) {
    const QByteArray strict = R"({
    "format": "ciphendo-document", "version": 1, "cipher": "caesar",
    "boxes": {"plain": "a \"cipher\": b\t\n\u0001", "cipher": "{\"plain\": 1}"}
})";
    QString error;
    const auto document = platform::decodeCryptDocument(strict, error);
    ASSERT_TRUE(document) << error.toStdString();
    EXPECT_EQ(document->plainText, u"a \"cipher\": b\t\n\u0001");
    EXPECT_EQ(document->cipherText, u"{\"plain\": 1}");
}

TEST(CryptDocument, RefusesBadFilesWithAReason) {
    WorkbenchDocument full;
    full.plainText = u"The plain text";
    const QByteArray good = platform::encodeCryptDocument(full);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason; // a part of the message
    } rows[] = {
        {"truncated", good.left(good.size() / 2), "damaged"},
        {"binary",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         "damaged"},
        {"invalid UTF-8 in a text",
         R"({"format": "ciphendo-document", "version": 1, "boxes": {"plain": ")"
         "\xC3\x28\"}}",
         "damaged"},
        {"plain text", "It was the best of times", "damaged"},
        {"JSON array", "[1, 2]", "not an object"},
        {"no format", R"({"version": 1})", "\"format\""},
        {"another program's JSON", R"({"format": "notebook", "version": 1})", "\"format\""},
        {"newer version", R"({"format": "ciphendo-document", "version": 4})",
         "newer version of Ciphendo (document version 4"},
        {"version 0", R"({"format": "ciphendo-document", "version": 0})", "\"version\""},
        {"version as text", R"({"format": "ciphendo-document", "version": "1"})", "\"version\""},
        {"fractional version", R"({"format": "ciphendo-document", "version": 1.5})", "\"version\""},
        {"unknown field", R"({"format": "ciphendo-document", "version": 1, "cipherText": "X"})",
         "field \"cipherText\""},
        {"unknown box",
         R"({"format": "ciphendo-document", "version": 1, "boxes": {"Cipher": "X"}})",
         "field \"Cipher\" in \"boxes\""},
        {"box not a text", R"({"format": "ciphendo-document", "version": 1, "boxes": {"key": 3}})",
         "box \"key\""},
        {"boxes not an object", R"({"format": "ciphendo-document", "version": 1, "boxes": ""})",
         "\"boxes\""},
        {"unknown cipher", R"({"format": "ciphendo-document", "version": 1, "cipher": "enigma"})",
         "\"cipher\" is not one of none, caesar"},
        {"unknown analysis",
         R"({"format": "ciphendo-document", "version": 1, "analysis": "Frequency"})",
         "\"analysis\" is not one of none, frequency"},
        {"preserve as text", R"({"format": "ciphendo-document", "version": 1, "preserve": "yes"})",
         "\"preserve\""},
        // Strict JSON: Qt would keep one of two values silently, and take a raw control
        // character that RFC 8259 forbids.
        {"member twice",
         R"({"format": "ciphendo-document", "version": 1, "cipher": "caesar", "cipher": "none"})",
         "the field \"cipher\" given twice"},
        {"box twice, once escaped",
         R"({"format": "ciphendo-document", "version": 1,
             "boxes": {"plain": "a", "pl\u0061in": "b"}})",
         "the field \"plain\" given twice"},
        {"raw tab in a text",
         "{\"format\": \"ciphendo-document\", \"version\": 1, \"boxes\": {\"plain\": \"a\tb\"}}",
         "a control character in a text"},
        {"raw line break in a text",
         "{\"format\": \"ciphendo-document\", \"version\": 1, \"boxes\": {\"key\": \"a\nb\"}}",
         "a control character in a text"},
    };
    for (const auto& row : rows) {
        QString error;
        EXPECT_FALSE(platform::decodeCryptDocument(row.bytes, error)) << row.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(row.reason)))
            << row.name << ": " << error.toStdString();
    }
}

TEST(CryptDocument, DocumentsGoByTheirSuffix) {
    EXPECT_TRUE(platform::isDocumentPath(QStringLiteral("/home/ana/homework.crypt")));
    // Upper and lower case count the same, and no folder is needed in the path.
    EXPECT_TRUE(platform::isDocumentPath(QStringLiteral("HOMEWORK.CRYPT")));
    EXPECT_FALSE(platform::isDocumentPath(QStringLiteral("essay.txt")));
    // Only the last suffix decides, and a bare name without a dot, as in the next line, has none.
    EXPECT_FALSE(platform::isDocumentPath(QStringLiteral("essay.crypt.txt")));
    EXPECT_FALSE(platform::isDocumentPath(QStringLiteral("crypt")));
}

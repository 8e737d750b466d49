// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crypt_document.h"

#include "core/analysis/messages.h"
#include "platform/argon2id_digest.h"
#include "platform/qt_text.h"
#include "platform/strict_json.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <new>
#include <utility>

namespace ciphendo::platform {

using namespace Qt::StringLiterals;
using workbench::AnalysisChoice;
using workbench::DocumentBox;
using workbench::WorkbenchDocument;

namespace {

// Turns a workbench document into indented JSON and back. Decoding goes from the outside in: Qt's
// parser, a second scan of the bytes, the version, then the members, because the version decides
// which names are known. The readers that return an optional text give nothing on success and a
// translated sentence on a problem; the first problem ends the decoding and becomes the error.
// Both directions share these keys and the name tables, so a key changed here changes the file
// format for reading and writing alike.
const QString kFormat = u"format"_s;
const QString kVersion = u"version"_s;
const QString kCipher = u"cipher"_s;
const QString kPreserve = u"preserve"_s;
const QString kUnpadded = u"unpadded"_s;
const QString kAnalysis = u"analysis"_s;
const QString kBoxes = u"boxes"_s;
const QString kExercise = u"exercise"_s;
const QString kTitle = u"title"_s;
const QString kInstructions = u"instructions"_s;
const QString kHints = u"hints"_s;
const QString kLevel = u"level"_s;
const QString kAnswer = u"answer"_s;
const QString kDigest = u"digest"_s;
const QString kLetters = u"letters"_s;

// The version that first has each member; a document is written at the lowest version that
// holds what it carries, so one without an exercise still opens in a program that predates
// them.
constexpr int kFirstVersion = 1;
constexpr int kExerciseVersion = 2;
constexpr int kUnpaddedVersion = 3;
constexpr int kHighestLevel = 99;

// The size is passed along because a string_view need not end in a null byte.
QString latin1(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A cipher without an entry in the table is written under the no-choice name, just like an empty
// choice.
QString cipherName(const std::optional<ciphers::Cipher>& cipher) {
    const ciphers::CipherInfo* info = cipher ? ciphers::findCipher(*cipher) : nullptr;
    return latin1(info != nullptr ? info->name : workbench::kNoChoice);
}

QString analysisName(const std::optional<AnalysisChoice>& choice) {
    return latin1(choice ? workbench::analysisName(*choice) : workbench::kNoChoice);
}

// "none, caesar, substitution, ..." for the message about a choice the file got wrong.
QString cipherNames() {
    // The no-choice name heads the list because readCipher() accepts it beside the names of the
    // table.
    QStringList names{latin1(workbench::kNoChoice)};
    for (const ciphers::CipherInfo& info : ciphers::cipherTable())
        names.append(latin1(info.name));
    return names.join(u", "_s);
}

QString analysisNames() {
    QStringList names{latin1(workbench::kNoChoice)};
    for (AnalysisChoice choice : workbench::kAnalysisChoices)
        names.append(latin1(workbench::analysisName(choice)));
    return names.join(u", "_s);
}

// A member no document of this version has: most likely a misspelt name in a document
// written by hand, whose content would otherwise silently go missing.
std::optional<QString> unknownMember(const QJsonObject& object, const QStringList& known,
                                     const QString& where, int version) {
    // QJsonObject keeps its keys sorted, so of several unknown ones the first in that order is
    // reported. The arg() with three texts fills all places in one pass: a key that itself
    // contains "%2" is shown as it stands.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return QCoreApplication::translate(
                       "ciphendo",
                       "It has a field \"%1\"%2 that documents of version %3 do not have.")
                .arg(it.key(), where, QString::number(version));
    return std::nullopt;
}

// A "cipher" member, of the document or of its exercise: false when it names no cipher (nor
// "none"); otherwise the cipher, or none for "none", is in `cipher`.
bool readCipher(const QJsonValue& value, std::optional<ciphers::Cipher>& cipher) {
    // A value of another type gives an empty name here; the isString() test below refuses it
    // whatever the lookup returned.
    const QString name = value.toString();
    const ciphers::CipherInfo* info = ciphers::findCipher(name.toStdString());
    if (!value.isString() || (info == nullptr && name != latin1(workbench::kNoChoice)))
        return false;
    // For "none" the target is left as it was. That means empty, because both callers pass the
    // field of a freshly made document or exercise.
    if (info != nullptr)
        cipher = info->cipher;
    return true;
}

// A member that is absent leaves the document's initial value in place. After a problem the
// document may be half filled, so the caller must drop it, as decodeCryptDocument() does.
std::optional<QString> readChoices(const QJsonObject& root, WorkbenchDocument& document) {
    if (root.contains(kCipher) && !readCipher(root.value(kCipher), document.cipher))
        return QCoreApplication::translate("ciphendo", "Its \"cipher\" is not one of %1.")
            .arg(cipherNames());
    if (root.contains(kPreserve)) {
        const QJsonValue value = root.value(kPreserve);
        // The type is tested first because toBool() gives false for anything that is not a
        // boolean: "preserve": "true", with the quotes, would otherwise load as unchecked without
        // a word.
        if (!value.isBool())
            return QCoreApplication::translate("ciphendo",
                                               "Its \"preserve\" is not true or false.");
        document.preserve = value.toBool();
    }
    // Reached only by documents of version 3 or later; in a lower one decodeCryptDocument() has
    // already refused this member as unknown.
    if (root.contains(kUnpadded)) {
        const QJsonValue value = root.value(kUnpadded);
        if (!value.isBool())
            return QCoreApplication::translate("ciphendo",
                                               "Its \"unpadded\" is not true or false.");
        document.unpadded = value.toBool();
    }
    if (root.contains(kAnalysis)) {
        const QJsonValue value = root.value(kAnalysis);
        const std::string name = value.toString().toStdString();
        // An empty result alone does not tell "none" from a misspelt name, so the test below looks
        // at the name as well.
        document.analysis = workbench::findAnalysis(name);
        if (!value.isString() || (name != workbench::kNoChoice && !document.analysis))
            return QCoreApplication::translate("ciphendo", "Its \"analysis\" is not one of %1.")
                .arg(analysisNames());
    }
    return std::nullopt;
}

std::optional<QString> readBoxes(const QJsonObject& root, int version,
                                 WorkbenchDocument& document) {
    if (!root.contains(kBoxes))
        return std::nullopt;
    const QJsonValue boxes = root.value(kBoxes);
    if (!boxes.isObject())
        return QCoreApplication::translate("ciphendo", "Its \"boxes\" is not an object of texts.");
    const QJsonObject object = boxes.toObject();
    // Filled by the loop that reads the boxes, so the names accepted are the names read. It must
    // run over all boxes, absent ones included, before unknownMember() can use the list.
    QStringList known;
    for (DocumentBox box : workbench::kDocumentBoxes) {
        const QString name = latin1(workbench::boxName(box));
        known.append(name);
        if (!object.contains(name))
            continue;
        const QJsonValue text = object.value(name);
        if (!text.isString())
            return QCoreApplication::translate("ciphendo", "Its box \"%1\" is not a text.")
                .arg(name);
        document.box(box) = toU16(text.toString());
    }
    return unknownMember(object, known, QCoreApplication::translate("ciphendo", " in \"boxes\""),
                         version);
}

// A whole number from 1 to `highest` that JSON holds as a number; nullopt otherwise.
std::optional<int> positiveNumber(const QJsonValue& value, double highest) {
    // The default of -1 makes any other type fail the range test too. With a highest of 99, 3.0
    // gives 3, while 0, 100 and 2.5 (its floor is 2) give nothing. `highest` must fit an int, or
    // the cast at the end would overflow.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 1 || number > highest || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<QString> readAnswer(const QJsonValue& value, exercises::Exercise& exercise) {
    const QString notAnAnswer = QCoreApplication::translate(
        "ciphendo",
        "Its \"answer\" in \"exercise\" is not an object of an Argon2id \"digest\" and the "
        "number of \"letters\".");
    if (!value.isObject())
        return notAnAnswer;
    const QJsonObject answer = value.toObject();
    const QByteArray digest = answer.value(kDigest).toString().toLatin1();
    // The limit is 256 * 1048576 = 268435456, which an int still holds.
    const std::optional<int> letters =
        positiveNumber(answer.value(kLetters), static_cast<double>(kMaxOpenBytes));
    // A digest that is malformed or costs too much is refused while the document opens, not when a
    // student first enters an answer. A missing digest ends here as well, since its value is not a
    // string.
    if (!answer.value(kDigest).isString() || !isUsableArgon2idDigest(digest) || !letters)
        return notAnAnswer;
    exercise.answerDigest = digest.toStdString();
    exercise.answerLength = static_cast<std::size_t>(*letters);
    return unknownMember(answer, {kDigest, kLetters},
                         QCoreApplication::translate("ciphendo", " in the exercise's \"answer\""),
                         kExerciseVersion);
}

std::optional<QString> readExercise(const QJsonObject& root, int version,
                                    WorkbenchDocument& document) {
    if (!root.contains(kExercise))
        return std::nullopt;
    const QJsonValue value = root.value(kExercise);
    if (!value.isObject())
        return QCoreApplication::translate("ciphendo", "Its \"exercise\" is not an object.");
    const QJsonObject object = value.toObject();
    // Filled apart from the document and moved in only after the last check, so document.exercise
    // is never set from an exercise that was refused.
    exercises::Exercise exercise;
    // Each key is paired with the address of the text it fills, so both go through the same
    // checks. Either may be left out and then stays as constructed.
    for (const auto& [name, text] :
         {std::pair{kTitle, &exercise.title}, std::pair{kInstructions, &exercise.instructions}}) {
        if (!object.contains(name))
            continue;
        if (!object.value(name).isString())
            return QCoreApplication::translate("ciphendo",
                                               "Its \"%1\" in \"exercise\" is not a text.")
                .arg(name);
        *text = toU16(object.value(name).toString());
    }
    if (object.contains(kHints)) {
        const QString notTexts = QCoreApplication::translate(
            "ciphendo", "Its \"hints\" in \"exercise\" is not a list of texts.");
        if (!object.value(kHints).isArray())
            return notTexts;
        // Hints keep the order of the file, and an empty text or a repeated one counts as a hint
        // of its own. One entry that is not a text refuses the whole exercise.
        for (const QJsonValue hint : object.value(kHints).toArray()) {
            if (!hint.isString())
                return notTexts;
            exercise.hints.push_back(toU16(hint.toString()));
        }
    }
    // An absent member and "none" end the same way, with no cipher set.
    if (object.contains(kCipher) && !readCipher(object.value(kCipher), exercise.cipher))
        return QCoreApplication::translate("ciphendo",
                                           "Its \"cipher\" in \"exercise\" is not one of %1.")
            .arg(cipherNames());
    if (object.contains(kLevel)) {
        const std::optional<int> level = positiveNumber(object.value(kLevel), kHighestLevel);
        if (!level)
            return QCoreApplication::translate(
                       "ciphendo", "Its \"level\" in \"exercise\" is not a number from 1 to %1.")
                .arg(kHighestLevel);
        exercise.level = *level;
    }
    // The only member an exercise must have.
    if (!object.contains(kAnswer))
        return QCoreApplication::translate("ciphendo",
                                           "Its \"exercise\" has no \"answer\" to check against.");
    if (auto problem = readAnswer(object.value(kAnswer), exercise))
        return problem;
    // Looked for last, so a member with a wrong value is reported before a misspelt name.
    if (auto problem =
            unknownMember(object, {kTitle, kInstructions, kHints, kCipher, kLevel, kAnswer},
                          QCoreApplication::translate("ciphendo", " in \"exercise\""), version))
        return problem;
    document.exercise = std::move(exercise);
    return std::nullopt;
}

QJsonObject exerciseObject(const exercises::Exercise& exercise) {
    QJsonArray hints;
    for (const std::u16string& hint : exercise.hints)
        hints.append(toQString(hint));
    QJsonObject answer;
    answer.insert(kDigest, QString::fromStdString(exercise.answerDigest));
    // The cast picks one of QJsonValue's number constructors, among which a std::size_t would be
    // ambiguous. readAnswer() takes lengths from 1 to kMaxOpenBytes, so only those survive a save
    // and a reopening.
    answer.insert(kLetters, static_cast<qint64>(exercise.answerLength));
    QJsonObject object;
    object.insert(kTitle, toQString(exercise.title));
    object.insert(kInstructions, toQString(exercise.instructions));
    object.insert(kHints, hints);
    // Left out rather than "none": an exercise that does not say which cipher it is.
    if (exercise.cipher)
        object.insert(kCipher, cipherName(exercise.cipher));
    // Must lie between 1 and kHighestLevel for readExercise() to accept it again.
    object.insert(kLevel, exercise.level);
    object.insert(kAnswer, answer);
    return object;
}

// The document's version, or the reason it cannot be read.
std::optional<QString> readVersion(const QJsonObject& root, int& documentVersion) {
    // A missing "format", one that is not a text and one with another name all fail this single
    // comparison.
    if (root.value(kFormat).toString() != QLatin1String(kDocumentFormat))
        return QCoreApplication::translate(
                   "ciphendo", "It is not a Ciphendo document (it has no \"format\": \"%1\").")
            .arg(QLatin1String(kDocumentFormat));
    const QJsonValue version = root.value(kVersion);
    const double number = version.toDouble(-1);
    // toInt() gives 0 for a number that is not whole or does not fit an int, so 1.5 is compared
    // with 0 and refused, as is 3000000000. A 2 equals its own conversion and passes.
    if (!version.isDouble() || number < 1 || number != static_cast<double>(version.toInt()))
        return QCoreApplication::translate("ciphendo", "Its \"version\" is not a version number.");
    documentVersion = version.toInt();
    if (version.toInt() > kDocumentVersion)
        return QCoreApplication::translate(
                   "ciphendo",
                   "It was written by a newer version of Ciphendo (document version %1; this "
                   "version reads version %2).")
            .arg(version.toInt())
            .arg(kDocumentVersion);
    return std::nullopt;
}

// U+FEFF in UTF-8. Qt's JSON reader takes it for a byte order mark when it starts a string
// and drops it, so a box that starts with it would lose it; its escape is read exactly.
const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
// Six ASCII bytes, a backslash and "ufeff", that take the place of the three bytes of the mark.
const QByteArray kBomEscape = QByteArrayLiteral("\\ufeff");

} // namespace

QByteArray encodeCryptDocument(const WorkbenchDocument& document) {
    // Empty boxes are written too, although readBoxes() would do without them.
    QJsonObject boxes;
    for (DocumentBox box : workbench::kDocumentBoxes)
        boxes.insert(latin1(workbench::boxName(box)), toQString(document.box(box)));
    QJsonObject root;
    root.insert(kFormat, QLatin1String(kDocumentFormat));
    // The newest member present decides: unpadded gives 3 with or without an exercise, an exercise
    // alone gives 2, neither gives 1. The order of the tests matters, because a version 2 document
    // may not hold "unpadded".
    root.insert(kVersion, document.unpadded   ? kUnpaddedVersion
                          : document.exercise ? kExerciseVersion
                                              : kFirstVersion);
    root.insert(kCipher, cipherName(document.cipher));
    root.insert(kPreserve, document.preserve);
    // Only when checked: a document without it opens in programs from before the member.
    if (document.unpadded)
        root.insert(kUnpadded, true);
    root.insert(kAnalysis, analysisName(document.analysis));
    root.insert(kBoxes, boxes);
    if (document.exercise)
        root.insert(kExercise, exerciseObject(*document.exercise));
    // Outside strings JSON is ASCII, so every U+FEFF of the output is inside a text.
    return QJsonDocument(root).toJson(QJsonDocument::Indented).replace(kUtf8Bom, kBomEscape);
}

std::optional<WorkbenchDocument> decodeCryptDocument(const QByteArray& bytes, QString& error) {
    WorkbenchDocument document;
    if (bytes.isEmpty())
        return document;
    // The rewritten bytes, the parsed tree and the texts taken from it can exist side by side, so
    // a large document may exhaust memory. That is returned as an ordinary error and does not
    // leave this function as an exception.
    try {
        // A byte order mark before the document (editors on some systems write one) is not
        // part of it; any other U+FEFF is a character of a text, or an error either way.
        QByteArray json8 = bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
        json8.replace(kUtf8Bom, kBomEscape);
        QJsonParseError parse{};
        const QJsonDocument json = QJsonDocument::fromJson(json8, &parse);
        if (parse.error != QJsonParseError::NoError) {
            error =
                QCoreApplication::translate(
                    "ciphendo", "It is not a Ciphendo document, or it is damaged (%1 at byte %2).")
                    .arg(parse.errorString(), QString::number(parse.offset));
            return std::nullopt;
        }
        // The scan works on the bytes because the parsed tree cannot show a repeated member: a
        // QJsonObject holds one value for a key. It comes after the parse, so it runs only on
        // input that Qt has accepted.
        if (const std::optional<LaxJson> lax = findLaxJson(json8)) {
            const QString what =
                lax->kind == LaxJson::Kind::RepeatedMember
                    ? QCoreApplication::translate("ciphendo", "the field \"%1\" given twice")
                          .arg(lax->member)
                    : QCoreApplication::translate("ciphendo", "a control character in a text");
            error =
                QCoreApplication::translate(
                    "ciphendo", "It is not a Ciphendo document, or it is damaged (%1 at byte %2).")
                    .arg(what, QString::number(lax->offset));
            return std::nullopt;
        }
        // Qt also parses a document whose outermost value is an array.
        if (!json.isObject()) {
            error = QCoreApplication::translate(
                "ciphendo", "It is not a Ciphendo document (it is JSON, but not an object).");
            return std::nullopt;
        }
        const QJsonObject root = json.object();
        int version = kFirstVersion;
        std::optional<QString> problem = readVersion(root, version);
        // The accepted names grow with the version: "exercise" in a version 1 document is an
        // unknown field, version 2 takes it but not "unpadded", and version 3 takes both. A new
        // member needs its own version here and in encodeCryptDocument().
        QStringList members{kFormat, kVersion, kCipher, kPreserve, kAnalysis, kBoxes};
        if (version >= kExerciseVersion)
            members.append(kExercise);
        if (version >= kUnpaddedVersion)
            members.append(kUnpadded);
        // Names are checked before any value is read. From here on each step runs only while no
        // problem has been found, so `error` gets the first one.
        if (!problem)
            problem = unknownMember(root, members, {}, version);
        if (!problem)
            problem = readChoices(root, document);
        if (!problem)
            problem = readBoxes(root, version, document);
        if (!problem)
            problem = readExercise(root, version, document);
        if (problem) {
            error = *problem;
            return std::nullopt;
        }
        return document;
    } catch (const std::bad_alloc&) {
        error = translatedMessage(analysis::kOutOfMemory);
        return std::nullopt;
    }
}

// The dot is part of the comparison: "a.crypt" and "A.CRYPT" are documents, "acrypt" is not.
bool isDocumentPath(const QString& path) {
    return path.endsWith(u'.' + QLatin1String(kDocumentSuffix), Qt::CaseInsensitive);
}

} // namespace ciphendo::platform

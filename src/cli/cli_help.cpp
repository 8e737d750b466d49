// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts of ciphendo-cli and of each of its commands.
#include "cli/cli_help.h"

#include "cli/cli_commands.h"

#include <QCoreApplication>

#include <map>

namespace ciphendo::cli {

namespace {

// A help text in the user's language; the command and option names in it stay as they are.
QString helpText(const char* english) {
    // The lookup goes by context and English text, so the context has to be the one given in the
    // QT_TRANSLATE_NOOP marks below. When no translation is found, translate() returns the English
    // text itself.
    return QCoreApplication::translate("ciphendo-cli", english);
}

// QT_TRANSLATE_NOOP leaves the string as it is and only marks it for Qt's translation tools. The
// translation happens in helpText() when help is shown, so these constants can be set up before
// the application object and its translators exist. This text never goes through arg(). It repeats
// in short what the longer texts below say, so a changed option has to be changed in both places.
const char* const kGeneral = QT_TRANSLATE_NOOP("ciphendo-cli", R"(Usage: ciphendo-cli COMMAND [ARGS]
       ciphendo-cli help [COMMAND [SUBCOMMAND]]   ciphendo-cli COMMAND --help
       ciphendo-cli --version

The ciphers, analyses, locks and modular arithmetic of the Ciphendo workbench, for scripts.

  encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]
  decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]
      CIPHER: caesar | substitution | vigenere | columnar | autokey
      -k, --key KEY     the key box (default: empty)
      -p, --preserve    "Preserve case / spaces / punctuation" checked
      --unpadded        columnar: the unpadded form, no padding letters, last row short
      --unlock CODE     an unlock attempt for a locked cipher before encrypting;
                        --unlock - reads the code from standard input (the safe form)
  analyze MODE [--key-length L] [--from-document FIELD] [FILE]
      MODE: frequency | digraphs | autocorrelation | vigenere-frequency
      --key-length L    the answer to the key length question (vigenere-frequency)
  analyze ioc | kasiski | key-lengths | language | identify [--language LANG] [FILE]
  solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL] [--words] [FILE]
      first line: the key as "decrypt CIPHER -k KEY" takes it; then the decrypted text
      --words           the decrypted text with its words separated by single blanks
      --from-document FIELD    (encrypt, decrypt, analyze, solve) the text is this
                        box (plain | cipher | key | analysis) of the .crypt document in FILE
  unlock CIPHER         reads one line (the code) from standard input
  locks                 prints each cipher and "locked" or "unlocked"
  reset-locks           locks all five ciphers again
  set-code CIPHER [--remove]   (as root) sets this machine's code, read from standard
                        input, or takes it out again
  set-code --list       prints each cipher and whether it has a school code
  exercise make CIPHER (-k KEY | --random-key SIZE) [-p] [--title TEXT]
                [--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]
                        writes an exercise document that checks its own answer
  exercise check EXERCISE [ANSWER-FILE|-]   "Right." (exit 0) or "Not yet." (exit 1)
  exercise hint EXERCISE N                  prints hint N
  mod add A B [-n N]    A + B, or (A + B) mod N
  mod sub A B [-n N]    A - B, or (A - B) mod N
  mod mul A B [-n N]    A * B, or (A * B) mod N
  mod pow A B [-n N]    A^B, or A^B mod N
  mod inv A -n N        A^(-1) mod N (0 when there is none)
  mod gcd A B           the greatest common divisor
  mod egcd A B          g x y with g = gcd(A, B) = A*x + B*y
  mod order X -n N      the smallest k >= 1 with X^k = 1 (mod N)
  mod factor N          the prime factors of N, ascending, repeated as often as they divide
  mod next-prime N      the smallest prime above N
  mod make-safe-prime BITS   a random prime p = 2q + 1 (q prime) of exactly BITS bits
  mod is-prime -n N
  mod make-prime BITS   a random prime of exactly BITS bits
  mod is-generator [X] -n N
  mod find-exponent X Y -n N     smallest e in 1 .. N-2 with X^e = Y (mod N)
  mod text-to-number TEXT [-n N]
  mod number-to-text Q [-n N]
      A number argument @FILE (or -) is read from that file (or standard input).

Input comes from FILE, or from standard input when FILE is missing or "-", as UTF-8, or
from one box of a workbench document (--from-document); the result goes to standard output.
Long texts are read, enciphered and written a block at a time (columnar and autocorrelation
need the whole text).
The profile (which ciphers are unlocked) is the workbench's:
$XDG_CONFIG_HOME/ciphendo/ciphendo.conf
Exit status: 0 done, 1 refused (message on standard error), 2 usage error, 3 cipher locked,
130 interrupted (Ctrl+C).
)");

// A fragment, never shown alone: commandHelp() puts it in place of the %1 in the encrypt and
// decrypt texts. It begins and ends with a line break, which the two texts around it count on for
// their spacing. An option described here appears in the help of both commands, so one that only
// encrypt takes belongs in kEncryptHelp.
const char* const kCipherHelp = QT_TRANSLATE_NOOP("ciphendo-cli", R"(
Reads the text from FILE, or from standard input when FILE is missing or "-", and writes
the result to standard output exactly, with no newline added.

  CIPHER              caesar | substitution | vigenere | columnar | autokey
  -k, --key KEY       the key box (default: empty). caesar: the shift, a number;
                      substitution: the 26 cipher letters for A to Z; vigenere, columnar,
                      autokey: a key word (its letters are used)
  -p, --preserve      "Preserve case / spaces / punctuation" checked: case, spaces and
                      punctuation stay where they are. Without it the result is the
                      letters alone, in upper case, in groups of four. Decryption
                      ignores it for caesar (the layout always stays) and substitution
                      (always the letters alone, in upper case, in one run); autokey
                      refuses it.
  --unpadded          columnar only: the unpadded form of other tools and textbooks, with
                      no padding letters: the last row is short, and the columns under
                      its letters are one longer
  --from-document FIELD
                      FILE (or standard input) is a workbench document (.crypt); the
                      text is its box FIELD: plain | cipher | key | analysis
)");

// The %1 stands directly before the indented --unlock line. The inserted fragment ends with a line
// break, so --unlock starts a line of its own and reads as the next entry of the same option list.
// A translation must keep the %1, or the cipher options vanish from the help.
const char* const kEncryptHelp = QT_TRANSLATE_NOOP(
    "ciphendo-cli",
    R"(Usage: ciphendo-cli encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]

Encrypts a text as the workbench's "Encrypt" button does: the plain text box is the input,
the cipher text box the output.
%1  --unlock CODE       an unlock attempt before encrypting with a locked cipher; a right
                      code unlocks the cipher in the profile for good
  --unlock -          the same with the code read from the first line of standard input
                      (the text then follows it there, unless FILE is given). This is the
                      safe form: a code on the command line can be seen by other users.

Encryption with each cipher is locked until its unlock code has been given once (here or in
the workbench); decryption never is.
Exit status: 0 done, 1 refused (the message, such as a bad key, or a right code that the
profile could not save, on standard error), 2 usage error, 3 the cipher is locked or the
code was wrong.
)");

// Here the %1 has a line to itself. The line break that ends the fragment and the one after the %1
// together make the blank line before "Exit status". There is no --unlock entry, since decryption
// has no lock to open.
const char* const kDecryptHelp = QT_TRANSLATE_NOOP(
    "ciphendo-cli",
    R"(Usage: ciphendo-cli decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]

Decrypts a text as the workbench's "Decrypt" button does: the cipher text box is the input,
the plain text box the output. Decryption is never locked.
%1
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
)");

// Covers only the four modes listed under MODE. commandHelp() adds breakingAnalysisHelp() after
// it, so the last line here is not the end of what the user sees. The text is joined with + and
// not through arg(), so it needs no place marker.
const char* const kAnalyzeHelp = QT_TRANSLATE_NOOP(
    "ciphendo-cli",
    R"(Usage: ciphendo-cli analyze MODE [--key-length L] [--from-document FIELD] [FILE]

Analyses a cipher text as the workbench's "Analyze" button does and writes the report as the
analysis box shows it (lines end with LF). The text comes from FILE, or from standard input
when FILE is missing.

  MODE                  frequency           letter counts and shares, A to Z
                        digraphs            counts of letter pairs, most frequent first
                        autocorrelation     coincidences for every shift of the text
                        vigenere-frequency  letter counts for each position of the key
  -l, --key-length L    vigenere-frequency only: the key length, the answer to the
                        workbench's question; without it the question counts as cancelled
  --from-document FIELD FILE (or standard input) is a workbench document (.crypt); the
                        text is its box FIELD: plain | cipher | key | analysis, so
                        "analyze frequency --from-document cipher homework.crypt" checks
                        a handed-in document

A long autocorrelation shows its progress on standard error when that is a terminal;
Ctrl+C stops it (exit status 130).
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
)");

// The usage line offers no argument for the code, only standard input. The encrypt text gives the
// reason: a code on the command line can be seen by other users.
const char* const kUnlockHelp =
    QT_TRANSLATE_NOOP("ciphendo-cli", R"(Usage: ciphendo-cli unlock CIPHER

Reads one line, the unlock code, from standard input and tries it on the cipher's lock, as
the workbench's "Unlock cipher" question does. Case does not matter. A right code unlocks the
cipher's encryption in the profile for good (also for the workbench) and prints the success
message; a wrong one prints "Incorrect code" on standard error.

  CIPHER    caesar | substitution | vigenere | columnar | autokey

Exit status: 0 unlocked, 1 incorrect code or the profile could not be saved (the reason on
standard error; the success message is then not printed), 2 usage error.
)");

// The output described here is one line per cipher, and the exit status does not tell whether a
// cipher is locked. A script has to read the word on the line.
const char* const kLocksHelp = QT_TRANSLATE_NOOP("ciphendo-cli", R"(Usage: ciphendo-cli locks

Prints one line for each cipher: its name and "locked" or "unlocked", as the profile holds it.
Exit status: 0, or 2 for a usage error.
)");

// As nothing is printed on success, the exit status is the only sign a script gets that the locks
// were saved.
const char* const kResetLocksHelp =
    QT_TRANSLATE_NOOP("ciphendo-cli", R"(Usage: ciphendo-cli reset-locks

Locks the encryption of all five ciphers again, as the workbench's "Reset all locks" does.
Prints nothing. Exit status: 0, 1 when the profile could not be saved (the reason on
standard error; the profile is then unchanged), or 2 for a usage error.
)");

// One text serves all three forms. "set-code --list --help" shows it whole, because commandHelp()
// ignores the second word for this command.
const char* const kSetCodeHelp =
    QT_TRANSLATE_NOOP("ciphendo-cli", R"(Usage: ciphendo-cli set-code CIPHER
       ciphendo-cli set-code CIPHER --remove
       ciphendo-cli set-code --list

Run as root. Reads one line, the new unlock code of the cipher, from standard input and
stores its Argon2id digest (never the code) in the system file that every user's workbench
and command line read, by default /etc/ciphendo/unlock-codes.conf. From then on that code
unlocks the cipher instead of the one the program was built with. The code is six or more
letters A-Z (case does not matter). The file and its folder must belong to root and be
writable by nobody else; otherwise the program ignores them and says so.

  CIPHER    caesar | substitution | vigenere | columnar | autokey
  --remove  (as root) takes the cipher's school code out: its built-in code counts again
  --list    (any user) prints each cipher and whether it has a school code

Exit status: 0 done, 1 refused (the reason on standard error), 2 usage error.
)");

// Shown when no known subcommand is named. Its list and the table in modHelps() have the same
// subcommands, so a new one needs an entry in both, and in kGeneral as well.
const char* const kModHelp =
    QT_TRANSLATE_NOOP("ciphendo-cli", R"(Usage: ciphendo-cli mod SUBCOMMAND ARGS [-n N]

The Modular Arithmetic Helper of the workbench. Every argument is what would be typed into
the box of that name: a decimal number of any size, or "" for an empty box; -n N (or
--modulus N, --modulus=N) is the modulus box. A number given as @FILE is read from FILE,
and - from standard input (once), blanks and line breaks around it left out: the way for
numbers longer than an argument may be. A negative number is an operand, not an option;
"--" ends the options. Each answer is one line.

  add A B [-n N]           A + B, or (A + B) mod N
  sub A B [-n N]           A - B, or (A - B) mod N
  mul A B [-n N]           A * B, or (A * B) mod N
  pow A B [-n N]           A^B, or A^B mod N
  inv A -n N               A^(-1) mod N (0 when there is none)
  gcd A B                  the greatest common divisor, never negative
  egcd A B                 "g x y": g = gcd(A, B) = A*x + B*y (Bezout coefficients)
  order X -n N             the order of X mod N: the smallest k >= 1 with X^k = 1 (mod N)
  factor N                 the prime factors of N >= 1, ascending, each as often as it
                           divides N, separated by blanks (an empty line for 1)
  next-prime N             the smallest prime above N
  make-safe-prime BITS     a random safe prime p = 2q + 1, q prime, of exactly BITS bits
                           (3 to 4096), for Diffie-Hellman
  is-prime -n N            "Is Prime?": whether N is prime
  make-prime BITS          "Make Big Prime": a random prime of exactly BITS bits
  is-generator [X] -n N    "Is Generator?": whether X generates the group mod the prime N
                           (without X: x = 2, with a note on standard error)
  find-exponent X Y -n N   "Find Exponent": the smallest e in 1 .. N-2 with X^e = Y (mod N)
  text-to-number TEXT [-n N]   "T->#": the letters of TEXT as one number in base 26
  number-to-text Q [-n N]      "T<-#": the number Q back to letters

The answers "... is prime", "... is NOT prime" and the like go to standard output; warnings
that do not stop the work (such as the modulus warnings of text-to-number) go to standard
error. Long work (powers, factoring, prime searches, is-generator, find-exponent) shows its
progress on standard error when that is a terminal, with what it is doing: the primality
test under way, the candidates tried, the factoring method and the size of the largest part
not yet factored, rho's steps. Ctrl+C stops it (exit status 130).
"Prime" means passing the Baillie-PSW test: exact below 2^64, and no composite that passes
it is known (the answer of PARI/GP's ispseudoprime).
Exit status: 0 done (also for a "NOT prime" or "NOT a generator" answer), 1 refused (the
message on standard error), 2 usage error (a modular operation without -n N among them).
)");

// One entry of the table below. Both pointers refer to string literals, which live as long as the
// program, so nothing here is owned or freed and copies are cheap.
struct ModHelp {
    // Begins with "mod" and leaves out the program's name, which modSubcommandHelp() puts in
    // front. It is shown untranslated, because it is what the user has to type, and is read as
    // Latin-1, so it should stay plain ASCII.
    const char* usage;
    const char* text; // English, shown translated
};

// Maps the word after "mod" to its help. The table is built at the first call and kept, so a run
// that shows no mod help never builds it. The reference returned is to the same map each time,
// which commandHelp() needs when it compares an iterator from one call with the end() of another.
const std::map<QString, ModHelp>& modHelps() {
    // The keys must be spelled exactly as the user types them, as the search is exact and case
    // counts. Of two entries with the same key, std::map keeps the first and drops the other
    // without a word. Each text carries its own QT_TRANSLATE_NOOP mark, because a string that
    // reaches translate() only through a pointer would not be found by Qt's tools.
    static const std::map<QString, ModHelp> table{
        {QStringLiteral("add"),
         {"mod add A B [-n N]",
          QT_TRANSLATE_NOOP("ciphendo-cli",
                            "Prints (A + B) mod N, the a+b box; without -n, A + B.")}},
        {QStringLiteral("sub"),
         {"mod sub A B [-n N]",
          QT_TRANSLATE_NOOP("ciphendo-cli", "Prints (A - B) mod N; without -n, A - B.")}},
        {QStringLiteral("mul"),
         {"mod mul A B [-n N]",
          QT_TRANSLATE_NOOP("ciphendo-cli",
                            "Prints (A * B) mod N, the a*b box; without -n, A * B.")}},
        {QStringLiteral("pow"),
         {"mod pow A B [-n N]",
          QT_TRANSLATE_NOOP("ciphendo-cli",
                            "Prints A^B mod N, the a^b box; without -n, A^B (B >= 0).")}},
        {QStringLiteral("inv"),
         {"mod inv A -n N",
          QT_TRANSLATE_NOOP("ciphendo-cli",
                            "Prints A^(-1) mod N, the a^(-1) box: 0 when A has no inverse.")}},
        {QStringLiteral("gcd"),
         {"mod gcd A B",
          QT_TRANSLATE_NOOP("ciphendo-cli",
                            "Prints the greatest common divisor of A and B (0 for 0 and 0).")}},
        {QStringLiteral("egcd"),
         {"mod egcd A B",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "Prints \"g x y\" with g = gcd(A, B) = A*x + B*y: the extended Euclidean\n"
              "algorithm, whose x is the inverse of A modulo B when g = 1.")}},
        {QStringLiteral("order"),
         {"mod order X -n N",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "Prints the order of X modulo N: the smallest k >= 1 with X^k = 1 (mod N).\n"
              "Refused when X and N share a factor.")}},
        {QStringLiteral("factor"),
         {"mod factor N",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "Prints the prime factors of N >= 1 in increasing order, each as often as it\n"
              "divides N, separated by blanks: \"2 2 3\" for 12, an empty line for 1.")}},
        {QStringLiteral("next-prime"),
         {"mod next-prime N",
          QT_TRANSLATE_NOOP("ciphendo-cli",
                            "Prints the smallest prime above N (2 for every N below 2).")}},
        {QStringLiteral("make-safe-prime"),
         {"mod make-safe-prime BITS",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "Prints a random safe prime p = 2q + 1, q prime too, of exactly BITS bits (3 to\n"
              "4096): a Diffie-Hellman modulus whose group has the large prime order q.")}},
        {QStringLiteral("is-prime"),
         {"mod is-prime -n N",
          QT_TRANSLATE_NOOP("ciphendo-cli",
                            "\"Is Prime?\": prints whether the modulus N is prime.")}},
        {QStringLiteral("make-prime"),
         {"mod make-prime BITS",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "\"Make Big Prime\": prints a random prime of exactly BITS bits (the bits box).")}},
        {QStringLiteral("is-generator"),
         {"mod is-generator [X] -n N",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "\"Is Generator?\": prints whether X is a generator (primitive root) of the group\n"
              "of the prime N. Without X, x = 2 is used and a note says so on standard error.")}},
        {QStringLiteral("find-exponent"),
         {"mod find-exponent X Y -n N",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "\"Find Exponent\": prints the smallest e in 1 .. N-2 with X^e = Y (mod N), by\n"
              "trying each e in turn.")}},
        {QStringLiteral("text-to-number"),
         {"mod text-to-number TEXT [-n N]",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "\"T->#\": prints the letters of TEXT (A = 0 ... Z = 25, case ignored, other\n"
              "characters left out) as one number in base 26, the first letter being the units\n"
              "digit. With -n N, warns on standard error when the number is not below N.")}},
        {QStringLiteral("number-to-text"),
         {"mod number-to-text Q [-n N]",
          QT_TRANSLATE_NOOP(
              "ciphendo-cli",
              "\"T<-#\": prints the number Q as letters in base 26, the way back of\n"
              "text-to-number. With -n N, warns on standard error when Q is not below N.")}},
    };
    return table;
}

// Frames one table entry with the lines that the subcommands share. For gcd the first line becomes
// "Usage: ciphendo-cli mod gcd A B", followed by a blank line, the entry's sentence and the
// closing paragraph.
QString modSubcommandHelp(const ModHelp& help) {
    // The adjacent pieces are joined by the compiler into one string, so this is a single message
    // to translate. Both values go into one arg() call, which fills %1 and %2 in a single pass.
    // With two chained calls, a %2 inside the first value would be replaced as well.
    return QCoreApplication::translate("ciphendo-cli",
                                       "Usage: ciphendo-cli %1\n\n%2\n\nThe numbers are decimal, "
                                       "of any size; \"\" is an empty box. -n N (or --modulus N) "
                                       "is the modulus box.\nExit status: 0 done, 1 refused (the "
                                       "message on standard error), 2 usage error.\n")
        .arg(QString::fromLatin1(help.usage), helpText(help.text));
}

// Finds the text for a command and always returns one: a name it does not know, or an empty one,
// falls through to the general help. Only mod looks at `sub`; for the other commands it is
// ignored, so "help encrypt caesar" gives the same text as "help encrypt".
QString commandHelp(const QString& command, const QString& sub) {
    // The frame and the fragment are translated separately and joined afterwards. If a language
    // has only one of the two, the other part appears in English.
    if (command == QLatin1String("encrypt"))
        return helpText(kEncryptHelp).arg(helpText(kCipherHelp));
    if (command == QLatin1String("decrypt"))
        return helpText(kDecryptHelp).arg(helpText(kCipherHelp));
    // The second part comes from a function of its own, so the help for those analyses can change
    // without touching the text here.
    if (command == QLatin1String("analyze"))
        return helpText(kAnalyzeHelp) + breakingAnalysisHelp();
    if (command == QLatin1String("solve"))
        return solveHelp();
    if (command == QLatin1String("unlock"))
        return helpText(kUnlockHelp);
    if (command == QLatin1String("locks"))
        return helpText(kLocksHelp);
    if (command == QLatin1String("reset-locks"))
        return helpText(kResetLocksHelp);
    if (command == QLatin1String("set-code"))
        return helpText(kSetCodeHelp);
    // This text is kept beside the code of the command it describes. One text covers make, check
    // and hint, so `sub` is not passed on.
    if (command == QLatin1String("exercise"))
        return exerciseHelp();
    if (command == QLatin1String("mod")) {
        // `sub` need not be a subcommand. For "mod --help" it is "--help", and for "help mod" it
        // is empty. Neither is in the table, so both get the full list, while "help mod gcd" finds
        // its entry.
        const auto it = modHelps().find(sub);
        return it != modHelps().end() ? modSubcommandHelp(it->second) : helpText(kModHelp);
    }
    return generalHelp();
}

// Tells requestedHelp() whether the next argument belongs to this option. The scan runs over the
// raw arguments without knowing which command's parser will read them, so options of several
// commands stand together in one list. An option that is not listed has its next argument examined
// like any other.
bool takesValue(const QString& option) {
    // Short and long spellings are separate entries, because the comparison is with the whole
    // argument. The joined form "--key=VALUE" matches none of them and does not need to: its value
    // sits in the same argument, so there is nothing to skip.
    static const QStringList options{
        QStringLiteral("-k"),           QStringLiteral("--key"),
        QStringLiteral("--unlock"),     QStringLiteral("-l"),
        QStringLiteral("--key-length"), QStringLiteral("-n"),
        QStringLiteral("--language"),   QStringLiteral("--fix"),
        QStringLiteral("--modulus"),    QStringLiteral("--random-key"),
        QStringLiteral("--title"),      QStringLiteral("--instructions"),
        QStringLiteral("--hint")};
    return options.contains(option);
}

} // namespace

// Translated anew at each call, so the language is the one whose translator is installed at that
// moment. commandHelp() also uses it as its fallback.
QString generalHelp() {
    return helpText(kGeneral);
}

// Looks for a request for help in the raw arguments, where args[0] is the command and not the
// program. It only returns the text and prints nothing; nullopt means that no help was asked for.
// Because no parser is involved, help is found even when the rest of the command line is wrong, as
// in "encrypt nosuch --help".
std::optional<QString> requestedHelp(const QStringList& args) {
    // Must come first, since args[0] below would be out of range on an empty list.
    if (args.isEmpty())
        return std::nullopt;
    const QString& command = args[0];
    // value() gives an empty string for a missing word, so "help" alone becomes commandHelp("",
    // "") and shows the general text, and "help mod pow" becomes commandHelp("mod", "pow").
    if (command == QLatin1String("help"))
        return commandHelp(args.value(1), args.value(2));
    // Begins at 1 because args[0] is already known to be the command. The index is also moved
    // inside the loop, to step over option values, so a range-based loop would not do.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // What follows "--" is an operand, even if it looks like an option: in "encrypt caesar --
        // -h" the -h is a file name and not a request for help.
        if (arg == QLatin1String("--"))
            break;
        // The second word is always the one right after the command, wherever the help option
        // stands. "mod gcd 12 18 --help" passes "gcd" and gets the help of that subcommand. With
        // an option in between, as in "mod -n 7 add --help", the word is "-n" and the whole mod
        // help is shown.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return commandHelp(command, args.value(1));
        // Steps over the value, so that text which looks like a help option can still be one: in
        // "exercise make caesar --title -h" the title is "-h", and the command runs. If the option
        // is the last argument, the index only moves past the end and the loop stops.
        if (takesValue(arg))
            ++i;
    }
    return std::nullopt;
}

} // namespace ciphendo::cli

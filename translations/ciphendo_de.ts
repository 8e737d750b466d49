<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ControlDescriptions</name>
    <message>
        <location filename="../src/gui/common/control_descriptions.cpp" line="+22"/>
        <source>Cipher: none</source>
        <translation>Chiffre: keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cipher: Caesar shift; the key is the shift, a number</source>
        <translation>Chiffre: Caesar-Verschiebung; der Schlüssel ist die Verschiebung, eine Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cipher: substitution; the key is the 26 cipher letters for A to Z</source>
        <translation>Chiffre: Substitution; der Schlüssel sind die 26 Geheimtextbuchstaben für A bis Z</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cipher: Vigenère; the key is a word</source>
        <translation>Chiffre: Vigenère; der Schlüssel ist ein Wort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cipher: columnar transposition; the letters of the key word order the columns</source>
        <translation>Chiffre: Spaltentransposition; die Buchstaben des Schlüsselworts bestimmen die Reihenfolge der Spalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cipher: autokey; the key is a word that the text continues</source>
        <translation>Chiffre: Autokey; der Schlüssel ist ein Wort, das der Text fortsetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: letter counts</source>
        <translation>Analyse des Geheimtexts: Buchstabenhäufigkeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analysis of the cipher text: counts of letter pairs</source>
        <translation>Analyse des Geheimtexts: Häufigkeiten der Buchstabenpaare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: coincidences for every shift of the text</source>
        <translation>Analyse des Geheimtexts: Koinzidenzen für jede Verschiebung des Texts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: letter counts for each position of a Vigenère key; asks for the key length</source>
        <translation>Analyse des Geheimtexts: Buchstabenhäufigkeiten für jede Stelle eines Vigenère-Schlüssels; fragt nach der Schlüssellänge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Analysis of the cipher text: which cipher it most likely is, plain text and the five ciphers ranked by the letters&apos; statistics</source>
        <translation>Analyse des Geheimtexts: mit welcher Chiffre er am wahrscheinlichsten verschlüsselt ist; Klartext und die fünf Chiffren nach der Statistik der Buchstaben geordnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Runs the chosen analysis on the cipher text and writes the report into the analysis box</source>
        <translation>Führt die gewählte Analyse auf dem Geheimtext aus und schreibt den Bericht in das Analysefeld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the board for solving a substitution cipher letter by letter</source>
        <translation>Öffnet das Brett, auf dem du eine Substitution Buchstabe für Buchstabe löst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key of the chosen cipher</source>
        <translation>Der Schlüssel der gewählten Chiffre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps case, spaces and punctuation; otherwise the result is the letters alone, in upper case, in groups of four</source>
        <translation>Behält Groß-/Kleinschreibung, Leerzeichen und Satzzeichen bei; sonst besteht das Ergebnis nur aus den Buchstaben, in Großbuchstaben, in Vierergruppen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Columnar transposition only: encrypts and decrypts the unpadded form of other tools and textbooks, with no padding letters and the last row short</source>
        <translation>Nur Spaltentransposition: verschlüsselt und entschlüsselt die Form ohne Auffüllung, wie andere Programme und Lehrbücher sie schreiben, ohne Füllbuchstaben und mit kurzer letzter Zeile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The plain text: what Encrypt reads and Decrypt writes</source>
        <translation>Der Klartext: das, was Verschlüsseln liest und Entschlüsseln schreibt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encrypts the plain text with the chosen cipher and key into the cipher text box</source>
        <translation>Verschlüsselt den Klartext mit der gewählten Chiffre und dem Schlüssel in das Geheimtextfeld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decrypts the cipher text with the chosen cipher and key into the plain text box</source>
        <translation>Entschlüsselt den Geheimtext mit der gewählten Chiffre und dem Schlüssel in das Klartextfeld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cipher text: what Encrypt writes, and what Decrypt and the analyses read</source>
        <translation>Der Geheimtext: das, was Verschlüsseln schreibt und was Entschlüsseln und die Analysen lesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report of the last analysis; read only</source>
        <translation>Der Bericht der letzten Analyse; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runs the selected cipher&apos;s solver on the cipher text and lists the keys it finds</source>
        <translation>Führt den Löser der gewählten Chiffre auf dem Geheimtext aus und listet die gefundenen Schlüssel auf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes the About box</source>
        <translation>Schließt das Fenster „Über Ciphendo“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A walk from an example cipher text to its plain text, step by step</source>
        <translation>Ein Weg von einem Beispiel-Geheimtext zu seinem Klartext, Schritt für Schritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes the Getting Started page</source>
        <translation>Schließt die Seite „Erste Schritte“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The language of the workbench; System default follows the desktop&apos;s</source>
        <translation>Die Sprache der Werkbank; „Systemstandard“ folgt der Sprache des Desktops</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keeps the choice for the next start</source>
        <translation>Übernimmt die Auswahl für den nächsten Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes without a change</source>
        <translation>Schließt ohne Änderung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tries the typed code on the cipher&apos;s lock</source>
        <translation>Probiert den eingegebenen Code an der Sperre der Chiffre aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes without unlocking; nothing is encrypted</source>
        <translation>Schließt ohne Entsperren; es wird nichts verschlüsselt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unlock code of this cipher, as your teacher gave it</source>
        <translation>Der Freischaltcode dieser Chiffre, so wie du ihn von deiner Lehrkraft bekommen hast</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counts the letters for each position of a key of this length</source>
        <translation>Zählt die Buchstaben für jede Stelle eines Schlüssels dieser Länge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes without an analysis</source>
        <translation>Schließt ohne Analyse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The expected length of the Vigenère key, a number</source>
        <translation>Die erwartete Länge des Vigenère-Schlüssels, eine Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Closes the board</source>
        <translation>Schließt das Brett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cipher text the board was opened with; read only</source>
        <translation>Der Geheimtext, mit dem das Brett geöffnet wurde; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cipher text with every letter replaced as the boxes above say; read only</source>
        <translation>Der Geheimtext, in dem jeder Buchstabe so ersetzt ist, wie es die Felder darüber angeben; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Takes the workbench&apos;s current cipher text; the guesses stay</source>
        <translation>Übernimmt den aktuellen Geheimtext der Werkbank; die Vermutungen bleiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lets the substitution solver find the letters not guessed yet, keeping yours</source>
        <translation>Lässt den Substitutionslöser die noch nicht vermuteten Buchstaben finden; deine bleiben erhalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts the board&apos;s alphabet into the workbench&apos;s key box, with Substitution chosen</source>
        <translation>Setzt das Alphabet des Bretts in das Schlüsselfeld der Werkbank und wählt Substitution</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language whose letter shares the board shows and Solve the rest reads the text as; Guessed language takes the one the cipher text most likely hides</source>
        <translation>Die Sprache, deren Buchstabenanteile das Brett zeigt und in der „Rest lösen“ den Text liest; Vermutete Sprache nimmt die, die der Geheimtext am wahrscheinlichsten verbirgt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The modulus n of every section, a whole number</source>
        <translation>Der Modul n aller Abschnitte, eine ganze Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests whether the modulus n is prime</source>
        <translation>Prüft, ob der Modul n eine Primzahl ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puts a random prime of the given number of bits into the modulus box</source>
        <translation>Setzt eine zufällige Primzahl mit der angegebenen Bitzahl in das Modulfeld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number of bits of the prime that Make Big Prime makes</source>
        <translation>Die Bitzahl der Primzahl, die „Primzahl erzeugen“ erzeugt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first number to add</source>
        <translation>Die erste Zahl der Addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second number to add</source>
        <translation>Die zweite Zahl der Addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a + b) mod n, computed as you type; read only</source>
        <translation>(a + b) mod n, schon beim Tippen berechnet; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first number to multiply</source>
        <translation>Die erste Zahl der Multiplikation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second number to multiply</source>
        <translation>Die zweite Zahl der Multiplikation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a * b) mod n, computed as you type; read only</source>
        <translation>(a * b) mod n, schon beim Tippen berechnet; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number to invert modulo n</source>
        <translation>Die Zahl, die modulo n invertiert wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The inverse of a modulo n, computed as you type, 0 when there is none; read only</source>
        <translation>Das Inverse von a modulo n, schon beim Tippen berechnet, 0, wenn es keines gibt; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base</source>
        <translation>Die Basis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The exponent</source>
        <translation>Der Exponent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a to the power b, mod n, computed as you type; read only</source>
        <translation>a hoch b, mod n, schon beim Tippen berechnet; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number x: tested as a generator, and the base of the discrete logarithm</source>
        <translation>Die Zahl x: wird als Erzeuger geprüft und ist die Basis des diskreten Logarithmus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tests whether x is a generator (primitive root) modulo the prime n</source>
        <translation>Prüft, ob x ein Erzeuger (Primitivwurzel) modulo der Primzahl n ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value y of x to the power e = y (mod n)</source>
        <translation>Der Wert y in x hoch e = y (mod n)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Searches the smallest exponent e with x to the power e = y (mod n)</source>
        <translation>Sucht den kleinsten Exponenten e mit x hoch e = y (mod n)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The exponent found; read only</source>
        <translation>Der gefundene Exponent; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text to turn into a number; takes as many letters as the modulus can encrypt</source>
        <translation>Der Text, der in eine Zahl umgewandelt wird; es werden so viele Buchstaben genommen, wie der Modul verschlüsseln kann</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number to turn into text, or the number made of the text</source>
        <translation>Die Zahl, die in Text umgewandelt wird, oder die aus dem Text gebildete Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the letters of the text into one number in base 26</source>
        <translation>Wandelt die Buchstaben des Texts in eine einzige Zahl zur Basis 26 um</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the number back into letters</source>
        <translation>Wandelt die Zahl zurück in Buchstaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the Modular Arithmetic Helper</source>
        <translation>Schließt den Helfer für modulare Arithmetik</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The plain letter that the cipher letter %1 stands for</source>
        <translation>Der Klarbuchstabe, für den der Geheimtextbuchstabe %1 steht</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <location filename="../src/gui/common/job_runner.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stopping...</source>
        <translation>Wird angehalten…</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <location filename="../src/gui/analysis/language_name.cpp" line="+20"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../src/gui/common/message_box.cpp" line="+52"/>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/gui/analysis/chart_export.cpp" line="+52"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as &amp;PNG...</source>
        <translation>Als &amp;PNG speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as &amp;SVG...</source>
        <translation>Als &amp;SVG speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG images (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save figures as &amp;CSV...</source>
        <translation>Werte als &amp;CSV speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
</context>
<context>
    <name>ciphendo</name>
    <message>
        <location filename="../src/core/analysis/messages.h" line="+11"/>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solver_support.cpp" line="+20"/>
        <source>The key length is longer than the cipher text.</source>
        <translation>Die Schlüssellänge ist größer als der Geheimtext.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solve_result.h" line="+91"/>
        <source>The cipher text holds no letters.</source>
        <translation>Der Geheimtext enthält keine Buchstaben.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solver.cpp" line="+25"/>
        <source>Unknown cipher.</source>
        <translation>Unbekannte Chiffre.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/substitution_solver.cpp" line="+144"/>
        <source>The fixed letters must be 26 characters: a cipher letter or &quot;.&quot; for each letter A to Z.</source>
        <translation>Die festen Buchstaben müssen 26 Zeichen sein: ein Geheimtextbuchstabe oder „.“ für jeden Buchstaben von A bis Z.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The fixed letters may hold only letters and &quot;.&quot;.</source>
        <translation>Die festen Buchstaben dürfen nur Buchstaben und „.“ enthalten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fixed letters give one cipher letter to two plain letters.</source>
        <translation>Die festen Buchstaben ordnen einen Geheimtextbuchstaben zwei Klarbuchstaben zu.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/autokey.cpp" line="+18"/>
        <source>Autokey currently does not support preservation of punctuation.</source>
        <translation>Autokey kann Satzzeichen derzeit nicht beibehalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error, expected a key with at least one letter for an autokey cipher.</source>
        <translation>Fehler, eine Autokey-Chiffre braucht einen Schlüssel mit mindestens einem Buchstaben.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/columnar.cpp" line="+18"/>
        <source>Error, expected a key with at least one letter for a columnar transposition cipher.</source>
        <translation>Fehler, eine Spaltentransposition braucht einen Schlüssel mit mindestens einem Buchstaben.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/substitution.cpp" line="+49"/>
        <source>Error, expected a key with 26 letters for a substitution cipher.</source>
        <translation>Fehler, eine Substitution braucht einen Schlüssel mit 26 Buchstaben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning, the key repeats a letter: two plain letters now share a cipher letter, so the cipher text cannot be decrypted exactly.</source>
        <translation>Warnung, der Schlüssel wiederholt einen Buchstaben: Zwei Klartextbuchstaben teilen sich jetzt einen Geheimtextbuchstaben, daher lässt sich der Geheimtext nicht genau entschlüsseln.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Key length too short</source>
        <translation>Schlüssel zu kurz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Some letters did not have inverses</source>
        <translation>Einige Buchstaben hatten kein Inverses</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/vigenere.cpp" line="+83"/>
        <source>Error, expected a key with at least one letter for a Vigenere cipher.</source>
        <translation>Fehler, eine Vigenère-Chiffre braucht einen Schlüssel mit mindestens einem Buchstaben.</translation>
    </message>
    <message>
        <location filename="../src/core/locks/lock_table.cpp" line="+14"/>
        <source>Type the code to unlock the Caesar Shift cipher.</source>
        <translation>Gib den Code ein, um die Caesar-Verschiebung zu entsperren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caesar Shift unlocked!</source>
        <translation>Caesar-Verschiebung entsperrt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Substitution cipher.</source>
        <translation>Gib den Code ein, um die Substitution zu entsperren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substitution unlocked!</source>
        <translation>Substitution entsperrt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Vigenère cipher.</source>
        <translation>Gib den Code ein, um Vigenère zu entsperren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vigenere unlocked!</source>
        <translation>Vigenère entsperrt!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the code to unlock the Columnar Transposition cipher.</source>
        <translation>Gib den Code ein, um die Spaltentransposition zu entsperren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columnar Transposition unlocked!</source>
        <translation>Spaltentransposition entsperrt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Autokey cipher.</source>
        <translation>Gib den Code ein, um Autokey zu entsperren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autokey unlocked!</source>
        <translation>Autokey entsperrt!</translation>
    </message>
    <message>
        <location filename="../src/core/locks/lock_table.h" line="+32"/>
        <source>Incorrect code</source>
        <translation>Falscher Code</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/panels_controller.cpp" line="+105"/>
        <source>Error, %1 is empty.</source>
        <translation>Fehler, %1 ist leer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error, %1 is not a decimal number.</source>
        <translation>Fehler, %1 ist keine Dezimalzahl.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The number of bits of a safe prime (in a) must be from 3 to 4096.</source>
        <translation>Die Bitzahl einer sicheren Primzahl (in a) muss zwischen 3 und 4096 liegen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+307"/>
        <source>Looking for a safe prime...</source>
        <translation>Sichere Primzahl wird gesucht…</translation>
    </message>
    <message>
        <location line="-290"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+34"/>
        <source>Error, you didn&apos;t select a modulus</source>
        <translation>Fehler, du hast keinen Modul angegeben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sizing up the factoring...</source>
        <translation>Der Aufwand der Faktorisierung wird abgeschätzt...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Computing...</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <location line="+9"/>
        <location line="+30"/>
        <source>the modulus</source>
        <translation>der Modul</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>a of a^b</source>
        <translation>a von a^b</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b of a^b</source>
        <translation>b von a^b</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a of a^(-1)</source>
        <translation>a von a^(-1)</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+36"/>
        <source>Factoring n - 1...</source>
        <translation>n - 1 wird faktorisiert…</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/core/modarith/prime_messages.h" line="-45"/>
        <source>Error, the modulus is not prime</source>
        <translation>Fehler, der Modul ist keine Primzahl</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the value to solve for</source>
        <translation>der Wert y</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+47"/>
        <source>Looking for the exponent...</source>
        <translation>Exponent wird gesucht…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The number of bits of p and q must be from 8 to 16384.</source>
        <translation>Die Bitzahl von p und q muss zwischen 8 und 16384 liegen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Looking for p and q...</source>
        <translation>p und q werden gesucht…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>p and q: two different random primes of %1 bits. Next: n, phi and d.</source>
        <translation>p und q: zwei verschiedene zufällige Primzahlen mit je %1 Bit.
Als Nächstes: n, phi und d.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Testing p and q...</source>
        <translation>p und q werden geprüft…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error, p and q must be two different primes.</source>
        <translation>Fehler, p und q müssen zwei verschiedene Primzahlen sein.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: e must be above 1 and share no factor with phi; choose another e.</source>
        <translation>%1: e muss größer als 1 und teilerfremd zu phi sein.
Wähle ein anderes e.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (good)
d = e^(-1) mod phi = %2
check: e * d mod phi = %3 (must be 1)
The public key is (n, e), the private key d. Next: type a message and encrypt it.</source>
        <translation>%1 (gut)
d = e^(-1) mod phi = %2
Probe: e * d mod phi = %3 (muss 1 sein)
Der öffentliche Schlüssel ist (n, e), der private Schlüssel d.
Als Nächstes: Tippe eine Nachricht ein und verschlüssele sie.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error, n must be at least 26 to hold one letter.</source>
        <translation>Fehler, n muss mindestens 26 sein, um einen Buchstaben aufzunehmen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/core/modarith/prime_messages.h" line="-28"/>
        <source>No text to convert.</source>
        <translation>Kein Text zum Umwandeln.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This lesson encodes only the letters A to Z, as capitals; blanks, digits, punctuation and accented letters are left out. The message is sent as %1. Encrypt it?</source>
        <translation>Diese Lektion verschlüsselt nur die Buchstaben A bis Z, als Großbuchstaben; Leerzeichen, Ziffern, Satzzeichen und Buchstaben mit Akzent fallen weg. Die Nachricht wird als %1 gesendet. Verschlüsseln?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The message as letters: %1
Blocks of %2 letters, each a number m below n, sent as c = m^e mod n:
%3Next: decrypt with d.</source>
        <translation>Die Nachricht als Buchstaben: %1
Blöcke aus %2 Buchstaben als Zahlen m unter n, gesendet als c = m^e mod n:
%3Als Nächstes: Entschlüssele mit d.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Error, the cipher text is not numbers separated by blanks.</source>
        <translation>Fehler, der Geheimtext besteht nicht aus Zahlen, die durch Leerraum getrennt sind.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+4"/>
        <source>No number to convert.</source>
        <translation>Keine Zahl zum Umwandeln.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each block m = c^d mod n, back to letters:
%1The message: %2</source>
        <translation>Jeder Block m = c^d mod n, zurück in Buchstaben:
%1Die Nachricht: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The number of bits of p must be from 8 to 4096.</source>
        <translation>Die Bitzahl von p muss zwischen 8 und 4096 liegen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>p = 2q + 1 = %1, a safe prime: q = %2 is prime too.
g = %3 generates every non-zero residue: g^2 mod p = %4 and g^q mod p = %5, neither is 1.
Next: Alice and Bob pick their secrets a and b.</source>
        <translation>p = 2q + 1 = %1, eine sichere Primzahl: Auch q = %2 ist eine Primzahl.
g = %3 erzeugt jeden von null verschiedenen Rest: g^2 mod p = %4 und g^q mod p = %5, keiner davon ist 1.
Als Nächstes: Alice und Bob wählen ihre Geheimnisse a und b.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error, p must be at least 5.</source>
        <translation>Fehler, p muss mindestens 5 sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a and b: random secrets from 2 to p - 2, each kept by its owner. Next: the exchange.</source>
        <translation>a und b: zufällige Geheimnisse von 2 bis p - 2, die jeder für sich behält.
Als Nächstes: der Austausch.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Checking p and g...</source>
        <translation>p und g werden geprüft...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error, p must be a prime of at least 5: the exchange works with the non-zero residues modulo a prime.</source>
        <translation>Fehler, p muss eine Primzahl ab 5 sein: Der Austausch rechnet mit den von null verschiedenen Resten modulo einer Primzahl.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error, g must lie from 2 to p - 2.</source>
        <translation>Fehler, g muss zwischen 2 und p - 2 liegen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error, g generates only %1 residues, and the largest prime factor of that number has %2 bits: Pohlig-Hellman finds the secrets at once. Choose another g.</source>
        <translation>Fehler, g erzeugt nur %1 Reste, und der größte Primfaktor dieser Zahl hat %2 Bit: Pohlig-Hellman findet die Geheimnisse sofort. Wähle ein anderes g.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error, the secrets a and b must lie from 2 to p - 2.</source>
        <translation>Fehler, die Geheimnisse a und b müssen zwischen 2 und p - 2 liegen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>g generates every non-zero residue modulo p: its order is p - 1 = %1.
</source>
        <translation>g erzeugt jeden von null verschiedenen Rest modulo p: Seine Ordnung ist p - 1 = %1.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>g is not a generator: it generates a subgroup of %1 of the p - 1 non-zero residues, and the largest prime factor of %1 has %2 bits, so the logarithm stays hard.
</source>
        <translation>g ist kein Erzeuger: Es erzeugt eine Untergruppe aus %1 der p - 1 von null verschiedenen Reste, und der größte Primfaktor von %1 hat %2 Bit, also bleibt der Logarithmus schwer.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The same key: (g^b)^a = (g^a)^b = g^(ab).</source>
        <translation>Derselbe Schlüssel: (g^b)^a = (g^a)^b = g^(ab).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys differ: is g below p?</source>
        <translation>Die Schlüssel unterscheiden sich: Ist g kleiner als p?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alice sends A = g^a mod p = %1
Bob sends B = g^b mod p = %2
Alice computes B^a mod p = %3
Bob computes A^b mod p = %4
%5
An eavesdropper sees p, g, A and B; finding a from A is the discrete logarithm.</source>
        <translation>Alice sendet A = g^a mod p = %1
Bob sendet B = g^b mod p = %2
Alice berechnet B^a mod p = %3
Bob berechnet A^b mod p = %4
%5
Ein Lauscher sieht p, g, A und B; a aus A zu finden ist der diskrete Logarithmus.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/prime_messages.h" line="-34"/>
        <source>This is not a positive integer &gt; 1.</source>
        <translation>Das ist keine positive ganze Zahl &gt; 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is prime.</source>
        <translation>Diese Zahl ist eine Primzahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is NOT prime.</source>
        <translation>Diese Zahl ist KEINE Primzahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must specify the number of bits.</source>
        <translation>Du musst die Bitzahl angeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error, you didn&apos;t select a number</source>
        <translation>Fehler, du hast keine Zahl angegeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No integer selected, using x = 2.</source>
        <translation>Keine ganze Zahl angegeben, es wird x = 2 verwendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is a generator.</source>
        <translation>Diese Zahl ist ein Erzeuger.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is NOT a generator.</source>
        <translation>Diese Zahl ist KEIN Erzeuger.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No generator selected.</source>
        <translation>Kein Erzeuger angegeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No value to solve for.</source>
        <translation>Kein Wert angegeben, nach dem aufgelöst werden soll.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t find a solution!  Are you sure the modulus is prime and x is a generator?</source>
        <translation>Keine Lösung gefunden!  Bist du sicher, dass der Modul eine Primzahl und x ein Erzeuger ist?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning, the output number is larger than your modulus can encrypt.</source>
        <translation>Warnung, die ausgegebene Zahl ist größer, als dein Modul verschlüsseln kann.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warning, the input number is larger than your modulus can encrypt.</source>
        <translation>Warnung, die eingegebene Zahl ist größer, als dein Modul verschlüsseln kann.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number of bits must be from 2 to 16384.</source>
        <translation>Die Bitzahl muss zwischen 2 und 16384 liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, the modulus is not a decimal number.</source>
        <translation>Fehler, der Modul ist keine Dezimalzahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, x is not a decimal number.</source>
        <translation>Fehler, x ist keine Dezimalzahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, the value to solve for is not a decimal number.</source>
        <translation>Fehler, der Wert, nach dem aufgelöst werden soll, ist keine Dezimalzahl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error, the number to convert is not a decimal number of digits only.</source>
        <translation>Fehler, die umzuwandelnde Zahl ist keine Dezimalzahl aus reinen Ziffern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Testing whether n is prime...</source>
        <translation>Es wird geprüft, ob n eine Primzahl ist…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Looking for a prime...</source>
        <translation>Primzahl wird gesucht…</translation>
    </message>
    <message>
        <location filename="../src/core/workbench/workbench_controller.cpp" line="+100"/>
        <source>Computing the autocorrelation...</source>
        <translation>Autokorrelation wird berechnet…</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Identifying the cipher...</source>
        <translation>Chiffre wird bestimmt…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The cipher text is too short to tell which cipher it is: at least %1 letters are needed.</source>
        <translation>Der Geheimtext ist zu kurz, um die Chiffre zu bestimmen: Es werden mindestens %1 Buchstaben gebraucht.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The text ranks as plain text first (score %1), so there is nothing to break. The analysis box shows the evidence.</source>
        <translation>Der Text steht als Klartext an erster Stelle (Bewertung %1), es gibt also nichts zu knacken. Das Analysefeld zeigt die Belege.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No cipher is chosen. &quot;Which cipher?&quot; ranks %1 first (score %2). Break the text as %1?</source>
        <translation>Keine Chiffre ist gewählt. „Welche Chiffre?“ setzt %1 an die erste Stelle (Bewertung %2). Den Text als %1 knacken?</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Breaking the cipher...</source>
        <translation>Chiffre wird geknackt…</translation>
    </message>
    <message>
        <location filename="../src/platform/crypt_document.cpp" line="+88"/>
        <source>It has a field &quot;%1&quot;%2 that documents of version %3 do not have.</source>
        <translation>Das Dokument hat ein Feld „%1“%2, das Dokumente der Version %3 nicht haben.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Its &quot;cipher&quot; is not one of %1.</source>
        <translation>Das Feld „cipher“ hat keinen der Werte %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Its &quot;preserve&quot; is not true or false.</source>
        <translation>Das Feld „preserve“ ist weder true noch false.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its &quot;unpadded&quot; is not true or false.</source>
        <translation>Das Feld „unpadded“ ist weder true noch false.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its &quot;analysis&quot; is not one of %1.</source>
        <translation>Das Feld „analysis“ hat keinen der Werte %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Its &quot;boxes&quot; is not an object of texts.</source>
        <translation>Das Feld „boxes“ ist kein Objekt aus Texten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its box &quot;%1&quot; is not a text.</source>
        <translation>Das Feld „%1“ in „boxes“ ist kein Text.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> in &quot;boxes&quot;</source>
        <translation> in „boxes“</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its &quot;answer&quot; in &quot;exercise&quot; is not an object of an Argon2id &quot;digest&quot; and the number of &quot;letters&quot;.</source>
        <translation>Das Feld „answer“ in „exercise“ ist kein Objekt aus einem Argon2id-„digest“ und der Zahl der „letters“.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> in the exercise&apos;s &quot;answer&quot;</source>
        <translation> im Feld „answer“ der Übung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its &quot;exercise&quot; is not an object.</source>
        <translation>Das Feld „exercise“ ist kein Objekt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its &quot;%1&quot; in &quot;exercise&quot; is not a text.</source>
        <translation>Das Feld „%1“ in „exercise“ ist kein Text.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;hints&quot; in &quot;exercise&quot; is not a list of texts.</source>
        <translation>Das Feld „hints“ in „exercise“ ist keine Liste von Texten.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its &quot;cipher&quot; in &quot;exercise&quot; is not one of %1.</source>
        <translation>Das Feld „cipher“ in „exercise“ hat keinen der Werte %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;level&quot; in &quot;exercise&quot; is not a number from 1 to %1.</source>
        <translation>Das Feld „level“ in „exercise“ ist keine Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;exercise&quot; has no &quot;answer&quot; to check against.</source>
        <translation>Das Feld „exercise“ hat kein „answer“, an dem sich prüfen ließe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> in &quot;exercise&quot;</source>
        <translation> in „exercise“</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>It is not a Ciphendo document (it has no &quot;format&quot;: &quot;%1&quot;).</source>
        <translation>Das ist kein Ciphendo-Dokument (es hat kein &quot;format&quot;: &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;version&quot; is not a version number.</source>
        <translation>Das Feld „version“ ist keine Versionsnummer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It was written by a newer version of Ciphendo (document version %1; this version reads version %2).</source>
        <translation>Das Dokument wurde von einer neueren Version von Ciphendo geschrieben (Dokumentversion %1; diese Version liest Version %2).</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+12"/>
        <source>It is not a Ciphendo document, or it is damaged (%1 at byte %2).</source>
        <translation>Das ist kein Ciphendo-Dokument, oder es ist beschädigt (%1 bei Byte %2).</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the field &quot;%1&quot; given twice</source>
        <translation>das Feld „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a control character in a text</source>
        <translation>ein Steuerzeichen in einem Text</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It is not a Ciphendo document (it is JSON, but not an object).</source>
        <translation>Das ist kein Ciphendo-Dokument (es ist JSON, aber kein Objekt).</translation>
    </message>
    <message>
        <location filename="../src/platform/profile.cpp" line="+140"/>
        <source>The profile %1 is not a regular file and was not read; every cipher counts as locked.</source>
        <translation>Das Profil %1 ist keine reguläre Datei und wurde nicht gelesen; jede Chiffre gilt als gesperrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 is a link to a missing file; every cipher counts as locked.</source>
        <translation>Das Profil %1 ist ein Link auf eine fehlende Datei; jede Chiffre gilt als gesperrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 is larger than 1 MB and was not read; every cipher counts as locked.</source>
        <translation>Das Profil %1 ist größer als 1 MB und wurde nicht gelesen; jede Chiffre gilt als gesperrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 belongs to another user and was not read; every cipher counts as locked.</source>
        <translation>Das Profil %1 gehört einem anderen Benutzer und wurde nicht gelesen; jede Chiffre gilt als gesperrt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The change was not saved: %1</source>
        <translation>Die Änderung wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the disk that holds the profile %1 is full.</source>
        <translation>der Datenträger mit dem Profil %1 ist voll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the profile %1 cannot be written (check the permissions of the file and its folder).</source>
        <translation>das Profil %1 kann nicht geschrieben werden (prüfe die Berechtigungen der Datei und ihres Ordners).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the profile %1 is not a regular file.</source>
        <translation>das Profil %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is a link to a missing file.</source>
        <translation>das Profil %1 ist ein Link auf eine fehlende Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is larger than 1 MB.</source>
        <translation>das Profil %1 ist größer als 1 MB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 belongs to another user.</source>
        <translation>das Profil %1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The profile %1 cannot be read; every cipher counts as locked.</source>
        <translation>Das Profil %1 kann nicht gelesen werden; jede Chiffre gilt als gesperrt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the profile %1 could not be created (%2).</source>
        <translation>das Profil %1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the folder %1 of the profile cannot be created.</source>
        <translation>der Ordner %1 des Profils kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the profile %1 is busy: its lock file %2 stayed taken.</source>
        <translation>das Profil %1 ist belegt: seine Sperrdatei %2 blieb besetzt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+5"/>
        <source>the profile %1 cannot be read.</source>
        <translation>das Profil %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is not a valid settings file; it was left as it is.</source>
        <translation>das Profil %1 ist keine gültige Einstellungsdatei; es wurde unverändert gelassen.</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>the profile %1 holds an entry that cannot be saved back as it was read; it was left as it is.</source>
        <translation>das Profil %1 enthält einen Eintrag, der sich nicht so zurückschreiben lässt, wie er gelesen wurde; es wurde unverändert gelassen.</translation>
    </message>
    <message>
        <location filename="../src/platform/regular_file.cpp" line="+30"/>
        <source>It is too large (%1; the limit is %2).</source>
        <translation>Die Datei ist zu groß (%1; die Grenze liegt bei %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is too large (over the limit of %1).</source>
        <translation>Die Datei ist zu groß (über der Grenze von %1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+94"/>
        <location line="+57"/>
        <location line="+35"/>
        <source>It is a folder.</source>
        <translation>Das ist ein Ordner.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>It is a named pipe (FIFO), not a regular file.</source>
        <translation>Das ist eine benannte Pipe (FIFO), keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is a device, not a regular file.</source>
        <translation>Das ist ein Gerät, keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a socket, not a regular file.</source>
        <translation>Das ist ein Socket, keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <location line="+60"/>
        <location line="+37"/>
        <source>It is not a regular file.</source>
        <translation>Das ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="-102"/>
        <location line="+57"/>
        <source>No such file or directory.</source>
        <translation>Datei oder Ordner nicht gefunden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Its name is not valid UTF-8, so it cannot be written; choose another name.</source>
        <translation>Der Name ist kein gültiges UTF-8, daher kann die Datei nicht geschrieben werden; wähle einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>It is a symbolic link to nothing.</source>
        <translation>Das ist ein symbolischer Link ins Leere.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <location filename="../src/platform/system_unlock_codes.cpp" line="+38"/>
        <source>%1 %2 is not owned by %3.</source>
        <translation>%1 %2 gehört nicht %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 may be written by other users.</source>
        <translation>%1 %2 ist auch für andere Benutzer beschreibbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The unlock codes in %1 are not used: %2</source>
        <translation>Die Freischaltcodes in %1 werden nicht verwendet: %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+28"/>
        <source>it is not a regular file.</source>
        <translation>sie ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>it is not on a file system that holds files.</source>
        <translation>sie liegt nicht auf einem Dateisystem, das Dateien speichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the folder</source>
        <translation>der Ordner</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder</source>
        <translation>ihr Ordner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is larger than 64 KB.</source>
        <translation>sie ist größer als 64 KB.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be read (%1).</source>
        <translation>sie kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 is not a cipher name and an Argon2id digest.</source>
        <translation>Zeile %1 besteht nicht aus einem Chiffrennamen und einem Argon2id-Hashwert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> Fix or remove it first.</source>
        <translation> Korrigiere oder entferne sie zuerst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder</source>
        <translation>Der Ordner</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot set the permissions of %1.</source>
        <translation>Die Berechtigungen von %1 können nicht gesetzt werden.</translation>
    </message>
    <message>
        <location filename="../src/platform/utf8_text.cpp" line="+199"/>
        <source>It is not a text file (it holds NUL bytes).</source>
        <translation>Das ist keine Textdatei (sie enthält NUL-Bytes).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not a UTF-8 text file.</source>
        <translation>Das ist keine UTF-8-Textdatei.</translation>
    </message>
    <message>
        <location filename="../src/core/numtheory/progress_texts.h" line="+15"/>
        <source>Test %1 of %2: trial division by the primes below %3</source>
        <translation>Test %1 von %2: Probedivision durch die Primzahlen unter %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test %1 of %2: strong probable-prime test to base 2</source>
        <translation>Test %1 von %2: starker Pseudoprimzahltest zur Basis 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test %1 of %2: extra strong Lucas probable-prime test</source>
        <translation>Test %1 von %2: extra starker Lucas-Pseudoprimzahltest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests %1 and %2 of %3 at once: strong to base 2, extra strong Lucas</source>
        <translation>Tests %1 und %2 von %3 zugleich: stark zur Basis 2, extra stark nach Lucas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Candidate %1 under test (about %2 are needed on average)</source>
        <translation>Kandidat %1 wird geprüft (im Mittel sind etwa %2 nötig)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trial division by the primes below %1; the largest unfactored part has %2 bits</source>
        <translation>Probedivision durch die Primzahlen unter %1; der größte unzerlegte Teil hat %2 Bit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Primality test of a part of %1 bits; the largest unfactored part has %2 bits</source>
        <translation>Primzahltest eines Teils mit %1 Bit; der größte unzerlegte Teil hat %2 Bit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pollard rho on a part of %1 bits; the largest unfactored part has %2 bits</source>
        <translation>Pollard-Rho auf einem Teil mit %1 Bit; der größte unzerlegte Teil hat %2 Bit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quadratic sieve: %1 of %2 relations found on a part of %3 bits; the largest unfactored part has %4 bits</source>
        <translation>Quadratisches Sieb: %1 von %2 Relationen gefunden für einen Teil mit %3 Bit; der größte unzerlegte Teil hat %4 Bit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ECM curve %1 of %2 (factors of up to %3 digits) on a part of %4 bits; the largest unfactored part has %5 bits</source>
        <translation>ECM-Kurve %1 von %2 (Faktoren mit bis zu %3 Ziffern) auf einem Teil mit %4 Bit; der größte unzerlegte Teil hat %5 Bit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Order of x: checking prime %1 of the %2 of lambda(n)</source>
        <translation>Ordnung von x: Primzahl %1 der %2 von lambda(n) wird geprüft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Baby-step giant-step for a prime factor of %1 bits of the order of x</source>
        <translation>Baby-Step-Giant-Step für einen Primfaktor mit %1 Bit der Ordnung von x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pollard rho for a prime factor of %1 bits of the order of x: %2 steps done, about 2^%3 expected</source>
        <translation>Pollard-Rho für einen Primfaktor mit %1 Bit der Ordnung von x: %2 Schritte erledigt, etwa 2^%3 erwartet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Index calculus for a prime factor of %1 bits: %2 of %3 relations found</source>
        <translation>Indexkalkül für einen Primfaktor mit %1 Bit: %2 von %3 Relationen gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index calculus for a prime factor of %1 bits: %2 rows and %3 columns left after elimination</source>
        <translation>Indexkalkül für einen Primfaktor mit %1 Bit: nach der Elimination bleiben %2 Zeilen und %3 Spalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Index calculus for a prime factor of %1 bits: solver iteration %2 of about %3</source>
        <translation>Indexkalkül für einen Primfaktor mit %1 Bit: Iteration %2 von etwa %3 des Lösers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index calculus for a prime factor of %1 bits: descent, attempt %2</source>
        <translation>Indexkalkül für einen Primfaktor mit %1 Bit: Abstieg, Versuch %2</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solve_result.cpp" line="+10"/>
        <source>The cipher text is too short to solve: at least %1 letters are needed.</source>
        <translation>Der Geheimtext ist zu kurz zum Lösen: Es werden mindestens %1 Buchstaben gebraucht.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/cipher_table.cpp" line="+16"/>
        <source>caesar</source>
        <translation>Caesar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>substitution</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>vigenere</source>
        <translation>Vigenère</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>columnar</source>
        <translation>Spaltentransposition</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>autokey</source>
        <translation>Autokey</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/integer_operations.h" line="+38"/>
        <source>Error: the power has too many digits to write out</source>
        <translation>Fehler: Die Potenz hat zu viele Ziffern, um sie auszuschreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: a negative exponent gives no integer power</source>
        <translation>Fehler: Ein negativer Exponent ergibt keine ganzzahlige Potenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: x and n have a common factor, so x has no order</source>
        <translation>Fehler: x und n haben einen gemeinsamen Faktor, daher hat x keine Ordnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: only numbers from 1 up are products of primes</source>
        <translation>Fehler: Nur Zahlen ab 1 sind Produkte von Primzahlen</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/live_sections.h" line="+20"/>
        <source>Error: not a decimal number</source>
        <translation>Fehler: keine Dezimalzahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: n must be positive</source>
        <translation>Fehler: n muss positiv sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: a has no inverse, so b cannot be negative</source>
        <translation>Fehler: a hat kein Inverses, daher darf b nicht negativ sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: numbers too large</source>
        <translation>Fehler: Zahlen zu groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>computing…</source>
        <translation>wird berechnet…</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/mod_arith_controller.cpp" line="+457"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps. This search cannot finish in a lifetime. Start it anyway?</source>
        <translation>Der größte Primfaktor von n - 1 hat %1 Bit: etwa 2^%2 Schritte. Diese Suche wird in einem Menschenleben nicht fertig. Trotzdem starten?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps, some %3 years. Start it anyway?</source>
        <translation>Der größte Primfaktor von n - 1 hat %1 Bit: etwa 2^%2 Schritte, rund %3 Jahre. Trotzdem starten?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps, some %3 days. Start it anyway?</source>
        <translation>Der größte Primfaktor von n - 1 hat %1 Bit: etwa 2^%2 Schritte, rund %3 Tage. Trotzdem starten?</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/working.cpp" line="+65"/>
        <source>The working is shown for b &gt;= 0 and n &gt;= 1.</source>
        <translation>Der Rechenweg wird für b &gt;= 0 und n &gt;= 1 gezeigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The working is shown for exponents of up to 64 bits and moduli of up to 60 digits.</source>
        <translation>Der Rechenweg wird für Exponenten bis 64 Bit und Moduln bis 60 Ziffern gezeigt.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a^b mod n by square and multiply, a = %1 (mod n)
b = %2 = %3 in binary
r starts at 1; for each bit of b from the top, r becomes r^2 mod n, then r^2 * a mod n where the bit is 1.
%4a^b mod n = %5</source>
        <translation>a^b mod n durch Quadrieren und Multiplizieren, a = %1 (mod n)
b = %2 = %3 binär
r beginnt bei 1; für jedes Bit von b von oben wird r zu r^2 mod n, dann zu r^2 * a mod n, wo das Bit 1 ist.
%4a^b mod n = %5</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The working is shown for n &gt;= 1.</source>
        <translation>Der Rechenweg wird für n &gt;= 1 gezeigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The working is shown for moduli of up to 60 digits.</source>
        <translation>Der Rechenweg wird für Moduln bis 60 Ziffern gezeigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extended Euclid on n = %1 and a = %2 (mod n); each remainder r = t * a (mod n)
</source>
        <translation>Erweiterter euklidischer Algorithmus für n = %1 und a = %2 (mod n);
jeder Rest r = t * a (mod n)
</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>gcd(a, n) = %1, so a^(-1) mod n = %2</source>
        <translation>gcd(a, n) = %1, also a^(-1) mod n = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>gcd(a, n) = %1, not 1: a has no inverse modulo n</source>
        <translation>gcd(a, n) = %1, nicht 1: a hat kein Inverses modulo n</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>n - 1 = %1 = %2
x is a generator when x^((n-1)/q) mod n is not 1 for each q
</source>
        <translation>n - 1 = %1 = %2
x ist ein Erzeuger, wenn x^((n-1)/q) mod n für kein q gleich 1 ist
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 (no prime factor)</source>
        <translation>1 (kein Primfaktor)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>x is a multiple of n, so no power of x is 1: not a generator</source>
        <translation>x ist ein Vielfaches von n, daher ist keine Potenz von x gleich 1: kein Erzeuger</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None is 1: x is a generator; the order of x is %1</source>
        <translation>Kein Wert ist 1: x ist ein Erzeuger; die Ordnung von x ist %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x is NOT a generator; the order of x is %1</source>
        <translation>x ist KEIN Erzeuger; die Ordnung von x ist %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>n is not prime or x has order 1: the powers of x were tried one by one
</source>
        <translation>n ist keine Primzahl oder x hat die Ordnung 1:
Die Potenzen von x wurden eine nach der anderen probiert
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pohlig-Hellman: the logarithm modulo each prime power q^e of the order of x
</source>
        <translation>Pohlig-Hellman: Logarithmus modulo jeder Primpotenz q^e der Ordnung von x
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>baby-step giant-step</source>
        <translation>Baby-Step-Giant-Step</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pollard&apos;s rho</source>
        <translation>Pollard-Rho</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index calculus</source>
        <translation>Indexkalkül</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>q is small enough for a table of sqrt(q) entries</source>
        <translation>q ist klein genug für eine Tabelle mit sqrt(q) Einträgen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>expected quicker than index calculus here</source>
        <translation>hier voraussichtlich schneller als der Indexkalkül</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>expected quicker than rho here</source>
        <translation>hier voraussichtlich schneller als Rho</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>n or q is of a size index calculus does not take</source>
        <translation>n oder q hat eine Größe, die der Indexkalkül nicht abdeckt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index calculus did not pin the logarithm down; rho took over</source>
        <translation>der Indexkalkül ließ den Logarithmus offen; Rho übernahm</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Chinese remainder theorem: %1 give e = %2 (mod %3), %3 being the order of x.
</source>
        <translation>Chinesischer Restsatz: %1 ergeben e = %2 (mod %3); %3 ist die Ordnung von x.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The smallest exponent: %1</source>
        <translation>Der kleinste Exponent: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No exponent from 1 to n - 2 gives y.</source>
        <translation>Kein Exponent von 1 bis n - 2 ergibt y.</translation>
    </message>
    <message>
        <location filename="../src/platform/exercise_course.cpp" line="+65"/>
        <source>It holds no exercise.</source>
        <translation>Es enthält keine Übung.</translation>
    </message>
    <message>
        <location filename="../src/core/exercises/exercise_session.cpp" line="+32"/>
        <source>No hints</source>
        <translation>Keine Hinweise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No more hints</source>
        <translation>Keine weiteren Hinweise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint (%1 of %2)</source>
        <translation>Hinweis (%1 von %2)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Right! Solved.</source>
        <translation>Richtig! Gelöst.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not yet: decrypt the cipher text, or type what you have found into the Plain Text box, first.</source>
        <translation>Noch nicht: entschlüssle zuerst den Geheimtext oder schreib, was du gefunden hast, in das Feld Klartext.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not yet.</source>
        <translation>Noch nicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solved!</source>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/caesar.cpp" line="+35"/>
        <source>Error, expected a key with a number for a Caesar shift cipher: the shift of each letter, such as 3.</source>
        <translation>Fehler, eine Caesar-Verschiebung braucht einen Schlüssel mit einer Zahl: die Verschiebung jedes Buchstabens, zum Beispiel 3.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/text_numbers.cpp" line="+67"/>
        <source>Type a modulus n: it decides how many letters fit.</source>
        <translation>Gib einen Modul n ein: Er bestimmt, wie viele Buchstaben passen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n is not a decimal number: no letter fits.</source>
        <translation>n ist keine Dezimalzahl: Kein Buchstabe passt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n is below 26: a single letter (Z = 25) may already reach n.</source>
        <translation>n ist kleiner als 26: Schon ein einzelner Buchstabe (Z = 25) kann n erreichen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to %1 letters: every text of %1 letters is a number below n.</source>
        <translation>Bis zu %1 Buchstaben: Jeder Text aus %1 Buchstaben ist eine Zahl unter n.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The box is full: n holds %1 letters, and one more could make a number of n or more.</source>
        <translation>Das Feld ist voll: n fasst %1 Buchstaben, ein weiterer könnte eine Zahl ab n ergeben.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/columnar_solver.cpp" line="+445"/>
        <source>The number of columns must be at most 100 and at most the cipher text&apos;s length.</source>
        <translation>Die Zahl der Spalten darf höchstens 100 und höchstens die Länge des Geheimtexts sein.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>No column order that a key of the letters A to Z can give fits.</source>
        <translation>Keine Spaltenfolge, die ein Schlüssel aus den Buchstaben A bis Z ergeben kann, passt.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/integer_operations.cpp" line="+222"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method cannot finish in a lifetime. Start it anyway?</source>
        <translation>Ein zusammengesetzter Teil von %1 Bit bleibt zu zerlegen. Besteht er aus zwei Primzahlen von je etwa %2 Stellen, wie ein RSA-Modul, wird die Methode der elliptischen Kurven in einem Menschenleben nicht fertig. Trotzdem starten?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method needs some %3 years. Start it anyway?</source>
        <translation>Ein zusammengesetzter Teil von %1 Bit bleibt zu zerlegen. Besteht er aus zwei Primzahlen von je etwa %2 Stellen, wie ein RSA-Modul, braucht die Methode der elliptischen Kurven etwa %3 Jahre. Trotzdem starten?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method needs some %3 days. Start it anyway?</source>
        <translation>Ein zusammengesetzter Teil von %1 Bit bleibt zu zerlegen. Besteht er aus zwei Primzahlen von je etwa %2 Stellen, wie ein RSA-Modul, braucht die Methode der elliptischen Kurven etwa %3 Tage. Trotzdem starten?</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/confidence.cpp" line="+93"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>No key makes the text read as %1: the best key found, %2, makes it read as %3 (it scores %4 as %3 and %5 as %1).</source>
        <translation>Kein Schlüssel macht den Text zu lesbarem %1: Der beste gefundene Schlüssel, %2, macht ihn zu lesbarem %3 (er erreicht %4 als %3 und %5 als %1).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No key makes the text read as %1: the best key found, %2, gives letters that score %3 (%4 is needed), but only %5% of them make up %1 words, where %1 text has %6% or more.</source>
        <translation>Kein Schlüssel macht den Text zu lesbarem %1: Der beste gefundene Schlüssel, %2, ergibt Buchstaben, die %3 erreichen (nötig ist %4), doch nur %5 % von ihnen bilden Wörter auf %1, wo ein Text auf %1 %6 % oder mehr hat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No key makes the text read as any language: the best key found, %2, gives letters that score %3 as %1 (%4 is needed), but only %5% of them make up %1 words, where %1 text has %6% or more.</source>
        <translation>Kein Schlüssel macht den Text in irgendeiner Sprache lesbar: Der beste gefundene Schlüssel, %2, ergibt Buchstaben, die %3 als %1 erreichen (nötig ist %4), doch nur %5 % von ihnen bilden Wörter auf %1, wo ein Text auf %1 %6 % oder mehr hat.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No key makes the text read as %1: the best key found, %2, scores %3, where typical %1 text scores 0 and random letters about %5; %4 is needed.</source>
        <translation>Kein Schlüssel macht den Text zu lesbarem %1: Der beste gefundene Schlüssel, %2, erreicht %3, wo ein typischer Text auf %1 0 und zufällige Buchstaben etwa %5 erreichen; nötig ist %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No key makes the text read as any language: the best key found, %2, scores %3 as %1, where typical %1 text scores 0 and random letters about %5; %4 is needed.</source>
        <translation>Kein Schlüssel macht den Text in irgendeiner Sprache lesbar: Der beste gefundene Schlüssel, %2, erreicht %3 als %1, wo ein typischer Text auf %1 0 und zufällige Buchstaben etwa %5 erreichen; nötig ist %4.</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/cipher_identification.cpp" line="+141"/>
        <source>plain text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/manual_board.cpp" line="+60"/>
        <source>The boxes of %1 and %2 both hold the guess %3, but only one cipher letter can stand for %3. Change one of them first.</source>
        <translation>Die Felder von %1 und %2 enthalten beide die Vermutung %3, aber nur ein Geheimtextbuchstabe kann für %3 stehen. Ändern Sie zuerst eines davon.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every box holds a guess already: there is nothing left to solve.</source>
        <translation>Jedes Feld enthält schon eine Vermutung: Es bleibt nichts zu lösen.</translation>
    </message>
</context>
<context>
    <name>ciphendo-cli</name>
    <message>
        <location filename="../src/cli/cli_analyze_command.cpp" line="+69"/>
        <source>The answer to the key length question of vigenere-frequency.</source>
        <translation>Die Antwort auf die Frage nach der Schlüssellänge bei vigenere-frequency.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Missing MODE (%1).</source>
        <translation>MODE fehlt (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/cli/cli_cipher_argument.cpp" line="+29"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="+185"/>
        <location line="+47"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+63"/>
        <location line="+18"/>
        <location line="+14"/>
        <location filename="../src/cli/cli_mod_commands.cpp" line="+104"/>
        <location filename="../src/cli/cli_set_code_command.cpp" line="+80"/>
        <location filename="../src/cli/cli_solve_command.cpp" line="+215"/>
        <source>Too many arguments.</source>
        <translation>Zu viele Argumente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown mode &quot;%1&quot; (%2).</source>
        <translation>Unbekannter Modus „%1“ (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--key-length applies to vigenere-frequency only.</source>
        <translation>--key-length gilt nur für vigenere-frequency.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Computing the autocorrelation...</source>
        <translation>Autokorrelation wird berechnet…</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_commands.cpp" line="+163"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="-132"/>
        <source>The key box.</source>
        <translation>Das Schlüsselfeld.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="+8"/>
        <source>Preserve case / spaces / punctuation.</source>
        <translation>Groß-/Kleinschreibung, Leerzeichen und Satzzeichen beibehalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="+13"/>
        <source>An unlock attempt before encrypting.</source>
        <translation>Ein Entsperrversuch vor dem Verschlüsseln.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Columnar: the unpadded form, whose last row is short.</source>
        <translation>Spaltentransposition: die Form ohne Auffüllung, deren letzte Zeile kurz ist.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_argument.cpp" line="-5"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="-34"/>
        <source>Missing CIPHER (%1).</source>
        <translation>CIPHER fehlt (%1).</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+6"/>
        <source>Unknown cipher &quot;%1&quot; (%2).</source>
        <translation>Unbekannte Chiffre „%1“ (%2).</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_commands.cpp" line="+22"/>
        <source>--unpadded applies to columnar only.</source>
        <translation>--unpadded gilt nur für columnar.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_code_input.cpp" line="+79"/>
        <location line="+17"/>
        <source>Cannot read standard input: %1</source>
        <translation>Die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The code on standard input is longer than %1 bytes: a code is one line.</source>
        <translation>Der Code auf der Standardeingabe ist länger als %1 Bytes: Ein Code ist eine Zeile.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/cli/cli_input.cpp" line="+24"/>
        <source>The input is not valid UTF-8 text.</source>
        <translation>Die Eingabe ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_document_input.cpp" line="+41"/>
        <location line="+6"/>
        <location filename="../src/cli/cli_input.cpp" line="+22"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot read the document %1: it is larger than %2 bytes.</source>
        <translation>Das Dokument %1 kann nicht gelesen werden: Es ist größer als %2 Bytes.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Read the text from this box (%1) of the .crypt document FILE holds.</source>
        <translation>Liest den Text aus diesem Feld (%1) des .crypt-Dokuments in FILE.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unknown document field &quot;%1&quot; (%2).</source>
        <translation>Unbekanntes Dokumentfeld „%1“ (%2).</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Cannot read the document %1: %2</source>
        <translation>Das Dokument %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+88"/>
        <source>on standard input</source>
        <translation>auf der Standardeingabe</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_help.cpp" line="+20"/>
        <source>Usage: ciphendo-cli COMMAND [ARGS]
       ciphendo-cli help [COMMAND [SUBCOMMAND]]   ciphendo-cli COMMAND --help
       ciphendo-cli --version

The ciphers, analyses, locks and modular arithmetic of the Ciphendo workbench, for scripts.

  encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]
  decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]
      CIPHER: caesar | substitution | vigenere | columnar | autokey
      -k, --key KEY     the key box (default: empty)
      -p, --preserve    &quot;Preserve case / spaces / punctuation&quot; checked
      --unpadded        columnar: the unpadded form, no padding letters, last row short
      --unlock CODE     an unlock attempt for a locked cipher before encrypting;
                        --unlock - reads the code from standard input (the safe form)
  analyze MODE [--key-length L] [--from-document FIELD] [FILE]
      MODE: frequency | digraphs | autocorrelation | vigenere-frequency
      --key-length L    the answer to the key length question (vigenere-frequency)
  analyze ioc | kasiski | key-lengths | language | identify [--language LANG] [FILE]
  solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL] [--words] [FILE]
      first line: the key as &quot;decrypt CIPHER -k KEY&quot; takes it; then the decrypted text
      --words           the decrypted text with its words separated by single blanks
      --from-document FIELD    (encrypt, decrypt, analyze, solve) the text is this
                        box (plain | cipher | key | analysis) of the .crypt document in FILE
  unlock CIPHER         reads one line (the code) from standard input
  locks                 prints each cipher and &quot;locked&quot; or &quot;unlocked&quot;
  reset-locks           locks all five ciphers again
  set-code CIPHER [--remove]   (as root) sets this machine&apos;s code, read from standard
                        input, or takes it out again
  set-code --list       prints each cipher and whether it has a school code
  exercise make CIPHER (-k KEY | --random-key SIZE) [-p] [--title TEXT]
                [--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]
                        writes an exercise document that checks its own answer
  exercise check EXERCISE [ANSWER-FILE|-]   &quot;Right.&quot; (exit 0) or &quot;Not yet.&quot; (exit 1)
  exercise hint EXERCISE N                  prints hint N
  mod add A B [-n N]    A + B, or (A + B) mod N
  mod sub A B [-n N]    A - B, or (A - B) mod N
  mod mul A B [-n N]    A * B, or (A * B) mod N
  mod pow A B [-n N]    A^B, or A^B mod N
  mod inv A -n N        A^(-1) mod N (0 when there is none)
  mod gcd A B           the greatest common divisor
  mod egcd A B          g x y with g = gcd(A, B) = A*x + B*y
  mod order X -n N      the smallest k &gt;= 1 with X^k = 1 (mod N)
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

Input comes from FILE, or from standard input when FILE is missing or &quot;-&quot;, as UTF-8, or
from one box of a workbench document (--from-document); the result goes to standard output.
Long texts are read, enciphered and written a block at a time (columnar and autocorrelation
need the whole text).
The profile (which ciphers are unlocked) is the workbench&apos;s:
$XDG_CONFIG_HOME/ciphendo/ciphendo.conf
Exit status: 0 done, 1 refused (message on standard error), 2 usage error, 3 cipher locked,
130 interrupted (Ctrl+C).
</source>
        <translation>Aufruf: ciphendo-cli COMMAND [ARGS]
        ciphendo-cli help [COMMAND [SUBCOMMAND]]   ciphendo-cli COMMAND --help
        ciphendo-cli --version

Die Chiffren, Analysen, Sperren und die modulare Arithmetik der Ciphendo-Werkbank, für Skripte.

  encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]
  decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]
      CIPHER: caesar | substitution | vigenere | columnar | autokey
      -k, --key KEY     das Schlüsselfeld (Vorgabe: leer)
      -p, --preserve    „Groß-/Kleinschreibung, Leerzeichen und Satzzeichen beibehalten“
                        angekreuzt
      --unpadded        columnar: die Form ohne Füllbuchstaben, letzte Zeile kurz
      --unlock CODE     ein Entsperrversuch für eine gesperrte Chiffre vor dem Verschlüsseln;
                        --unlock - liest den Code von der Standardeingabe (die sichere Form)
  analyze MODE [--key-length L] [--from-document FIELD] [FILE]
      MODE: frequency | digraphs | autocorrelation | vigenere-frequency
      --key-length L    die Antwort auf die Frage nach der Schlüssellänge (vigenere-frequency)
  analyze ioc | kasiski | key-lengths | language | identify [--language LANG] [FILE]
  solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL] [--words] [FILE]
      erste Zeile: der Schlüssel so, wie &quot;decrypt CIPHER -k KEY&quot; ihn nimmt; danach der
      entschlüsselte Text
      --words           der entschlüsselte Text mit einzelnen Leerzeichen zwischen den Wörtern
      --from-document FIELD    (encrypt, decrypt, analyze, solve) der Text ist dieses Feld
                        (plain | cipher | key | analysis) des .crypt-Dokuments in FILE
  unlock CIPHER         liest eine Zeile (den Code) von der Standardeingabe
  locks                 gibt jede Chiffre mit &quot;locked&quot; oder &quot;unlocked&quot; aus
  reset-locks           sperrt alle fünf Chiffren wieder
  set-code CIPHER [--remove]   (als root) setzt den Code dieses Rechners, gelesen von der
                        Standardeingabe, oder nimmt ihn wieder heraus
  set-code --list       zeigt jede Chiffre und ob sie einen Schulcode hat
  exercise make CIPHER (-k KEY | --random-key SIZE) [-p] [--title TEXT]
                [--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]
                        schreibt ein Übungsdokument, das seine Antwort selbst prüft
  exercise check EXERCISE [ANSWER-FILE|-]   &quot;Right.&quot; (Status 0) oder &quot;Not yet.&quot; (Status 1)
  exercise hint EXERCISE N                  gibt Hinweis N aus
  mod add A B [-n N]    A + B oder (A + B) mod N
  mod sub A B [-n N]    A - B oder (A - B) mod N
  mod mul A B [-n N]    A * B oder (A * B) mod N
  mod pow A B [-n N]    A^B oder A^B mod N
  mod inv A -n N        A^(-1) mod N (0, wenn es keines gibt)
  mod gcd A B           der größte gemeinsame Teiler
  mod egcd A B          g x y mit g = gcd(A, B) = A*x + B*y
  mod order X -n N      das kleinste k &gt;= 1 mit X^k = 1 (mod N)
  mod factor N          die Primfaktoren von N, aufsteigend, jeder so oft, wie er N teilt
  mod next-prime N      die kleinste Primzahl über N
  mod make-safe-prime BITS   eine zufällige Primzahl p = 2q + 1 (q prim) mit genau BITS Bit
  mod is-prime -n N
  mod make-prime BITS   eine zufällige Primzahl mit genau BITS Bit
  mod is-generator [X] -n N
  mod find-exponent X Y -n N     das kleinste e in 1 .. N-2 mit X^e = Y (mod N)
  mod text-to-number TEXT [-n N]
  mod number-to-text Q [-n N]
      Ein Zahlargument @FILE (oder -) wird aus dieser Datei (oder der Standardeingabe) gelesen.

Die Eingabe kommt als UTF-8 aus FILE oder, wenn FILE fehlt oder &quot;-&quot; ist, von der
Standardeingabe, oder aus einem Feld eines Werkbank-Dokuments (--from-document); das Ergebnis
geht auf die Standardausgabe.
Lange Texte werden blockweise gelesen, ver- oder entschlüsselt und geschrieben (columnar und
autocorrelation brauchen den ganzen Text).
Das Profil (welche Chiffren entsperrt sind) ist das der Werkbank:
$XDG_CONFIG_HOME/ciphendo/ciphendo.conf
Exit-Status: 0 erledigt, 1 abgelehnt (Meldung auf der Standardfehlerausgabe), 2 Aufruffehler,
3 Chiffre gesperrt, 130 abgebrochen (Ctrl+C).
</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>
Reads the text from FILE, or from standard input when FILE is missing or &quot;-&quot;, and writes
the result to standard output exactly, with no newline added.

  CIPHER              caesar | substitution | vigenere | columnar | autokey
  -k, --key KEY       the key box (default: empty). caesar: the shift, a number;
                      substitution: the 26 cipher letters for A to Z; vigenere, columnar,
                      autokey: a key word (its letters are used)
  -p, --preserve      &quot;Preserve case / spaces / punctuation&quot; checked: case, spaces and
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
</source>
        <translation>
Liest den Text aus FILE oder, wenn FILE fehlt oder &quot;-&quot; ist, von der Standardeingabe und
schreibt das Ergebnis unverändert auf die Standardausgabe, ohne angehängten Zeilenumbruch.

  CIPHER              caesar | substitution | vigenere | columnar | autokey
  -k, --key KEY       das Schlüsselfeld (Vorgabe: leer). caesar: die Verschiebung, eine Zahl;
                      substitution: die 26 Geheimtextbuchstaben für A bis Z; vigenere,
                      columnar, autokey: ein Schlüsselwort (seine Buchstaben zählen)
  -p, --preserve      „Groß-/Kleinschreibung, Leerzeichen und Satzzeichen beibehalten“
                      angekreuzt: Groß-/Kleinschreibung, Leerzeichen und Satzzeichen
                      bleiben, wo sie sind. Ohne die Option besteht das Ergebnis nur aus
                      den Buchstaben, in Großbuchstaben, in Vierergruppen.
                      Beim Entschlüsseln gilt sie nicht für caesar (das Layout bleibt
                      immer) und substitution (immer nur die Buchstaben, in Großbuchstaben,
                      ohne Gruppen); autokey lehnt sie ab.
  --unpadded          nur columnar: die Form ohne Auffüllung, wie andere Programme und
                      Lehrbücher sie schreiben, ohne Füllbuchstaben: die letzte Zeile ist
                      kurz, und die Spalten unter ihren Buchstaben sind um eins länger
  --from-document FIELD
                      FILE (oder die Standardeingabe) ist ein Werkbank-Dokument (.crypt);
                      der Text ist sein Feld FIELD: plain | cipher | key | analysis
</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Usage: ciphendo-cli encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]

Encrypts a text as the workbench&apos;s &quot;Encrypt&quot; button does: the plain text box is the input,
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
</source>
        <translation>Aufruf: ciphendo-cli encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]

Verschlüsselt einen Text wie die Schaltfläche „Verschlüsseln“ der Werkbank: Das Klartextfeld
ist die Eingabe, das Geheimtextfeld die Ausgabe.
%1  --unlock CODE       ein Entsperrversuch vor dem Verschlüsseln mit einer gesperrten
                      Chiffre; ein richtiger Code entsperrt die Chiffre im Profil dauerhaft
  --unlock -          dasselbe mit dem Code aus der ersten Zeile der Standardeingabe (der
                      Text folgt dann dort, außer FILE ist angegeben). Das ist die sichere
                      Form: Einen Code auf der Befehlszeile können andere Benutzer sehen.

Das Verschlüsseln mit jeder Chiffre ist gesperrt, bis ihr Freischaltcode einmal eingegeben
wurde (hier oder in der Werkbank); das Entschlüsseln ist nie gesperrt.
Exit-Status: 0 erledigt, 1 abgelehnt (die Meldung, etwa zu einem ungültigen Schlüssel oder
zu einem richtigen Code, den das Profil nicht speichern konnte, auf der
Standardfehlerausgabe), 2 Aufruffehler, 3 die Chiffre ist gesperrt oder der Code war falsch.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Usage: ciphendo-cli decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]

Decrypts a text as the workbench&apos;s &quot;Decrypt&quot; button does: the cipher text box is the input,
the plain text box the output. Decryption is never locked.
%1
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
</source>
        <translation>Aufruf: ciphendo-cli decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]

Entschlüsselt einen Text wie die Schaltfläche „Entschlüsseln“ der Werkbank: Das
Geheimtextfeld ist die Eingabe, das Klartextfeld die Ausgabe. Das Entschlüsseln ist nie
gesperrt.
%1
Exit-Status: 0 erledigt, 1 abgelehnt (die Meldung auf der Standardfehlerausgabe),
2 Aufruffehler.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: ciphendo-cli analyze MODE [--key-length L] [--from-document FIELD] [FILE]

Analyses a cipher text as the workbench&apos;s &quot;Analyze&quot; button does and writes the report as the
analysis box shows it (lines end with LF). The text comes from FILE, or from standard input
when FILE is missing.

  MODE                  frequency           letter counts and shares, A to Z
                        digraphs            counts of letter pairs, most frequent first
                        autocorrelation     coincidences for every shift of the text
                        vigenere-frequency  letter counts for each position of the key
  -l, --key-length L    vigenere-frequency only: the key length, the answer to the
                        workbench&apos;s question; without it the question counts as cancelled
  --from-document FIELD FILE (or standard input) is a workbench document (.crypt); the
                        text is its box FIELD: plain | cipher | key | analysis, so
                        &quot;analyze frequency --from-document cipher homework.crypt&quot; checks
                        a handed-in document

A long autocorrelation shows its progress on standard error when that is a terminal;
Ctrl+C stops it (exit status 130).
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
</source>
        <translation>Aufruf: ciphendo-cli analyze MODE [--key-length L] [--from-document FIELD] [FILE]

Analysiert einen Geheimtext wie die Schaltfläche „Analysieren“ der Werkbank und schreibt den
Bericht so, wie ihn das Analysefeld zeigt (Zeilen enden mit LF). Der Text kommt aus FILE
oder, wenn FILE fehlt, von der Standardeingabe.

  MODE                  frequency           Buchstabenhäufigkeiten und -anteile, A bis Z
                        digraphs            Buchstabenpaare gezählt, häufigste zuerst
                        autocorrelation     Koinzidenzen für jede Verschiebung des Texts
                        vigenere-frequency  Buchstabenhäufigkeiten je Schlüsselstelle
  -l, --key-length L    nur vigenere-frequency: die Schlüssellänge, die Antwort auf die
                        Frage der Werkbank; ohne sie gilt die Frage als abgebrochen
  --from-document FIELD FILE (oder die Standardeingabe) ist ein Werkbank-Dokument (.crypt);
                        der Text ist sein Feld FIELD: plain | cipher | key | analysis; so
                        prüft &quot;analyze frequency --from-document cipher homework.crypt&quot;
                        ein abgegebenes Dokument

Eine lange Autokorrelation zeigt ihren Fortschritt auf der Standardfehlerausgabe, wenn diese
ein Terminal ist; Ctrl+C hält sie an (Exit-Status 130).
Exit-Status: 0 erledigt, 1 abgelehnt (die Meldung auf der Standardfehlerausgabe),
2 Aufruffehler.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Usage: ciphendo-cli unlock CIPHER

Reads one line, the unlock code, from standard input and tries it on the cipher&apos;s lock, as
the workbench&apos;s &quot;Unlock cipher&quot; question does. Case does not matter. A right code unlocks the
cipher&apos;s encryption in the profile for good (also for the workbench) and prints the success
message; a wrong one prints &quot;Incorrect code&quot; on standard error.

  CIPHER    caesar | substitution | vigenere | columnar | autokey

Exit status: 0 unlocked, 1 incorrect code or the profile could not be saved (the reason on
standard error; the success message is then not printed), 2 usage error.
</source>
        <translation>Aufruf: ciphendo-cli unlock CIPHER

Liest eine Zeile, den Freischaltcode, von der Standardeingabe und probiert ihn an der Sperre
der Chiffre aus, wie es die Frage „Chiffre entsperren“ der Werkbank tut. Groß- und
Kleinschreibung spielen keine Rolle. Ein richtiger Code entsperrt das Verschlüsseln mit der
Chiffre im Profil dauerhaft (auch für die Werkbank) und gibt die Erfolgsmeldung aus; ein
falscher gibt „Falscher Code“ auf der Standardfehlerausgabe aus.

  CIPHER    caesar | substitution | vigenere | columnar | autokey

Exit-Status: 0 entsperrt, 1 falscher Code oder das Profil konnte nicht gespeichert werden
(der Grund auf der Standardfehlerausgabe; die Erfolgsmeldung wird dann nicht ausgegeben),
2 Aufruffehler.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Usage: ciphendo-cli locks

Prints one line for each cipher: its name and &quot;locked&quot; or &quot;unlocked&quot;, as the profile holds it.
Exit status: 0, or 2 for a usage error.
</source>
        <translation>Aufruf: ciphendo-cli locks

Gibt für jede Chiffre eine Zeile aus: ihren Namen und &quot;locked&quot; oder &quot;unlocked&quot;, so wie es
das Profil festhält.
Exit-Status: 0, oder 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Usage: ciphendo-cli reset-locks

Locks the encryption of all five ciphers again, as the workbench&apos;s &quot;Reset all locks&quot; does.
Prints nothing. Exit status: 0, 1 when the profile could not be saved (the reason on
standard error; the profile is then unchanged), or 2 for a usage error.
</source>
        <translation>Aufruf: ciphendo-cli reset-locks

Sperrt das Verschlüsseln mit allen fünf Chiffren wieder, wie es „Alle Sperren zurücksetzen“
in der Werkbank tut. Gibt nichts aus. Exit-Status: 0; 1, wenn das Profil nicht gespeichert
werden konnte (der Grund auf der Standardfehlerausgabe; das Profil bleibt dann unverändert);
oder 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usage: ciphendo-cli set-code CIPHER
       ciphendo-cli set-code CIPHER --remove
       ciphendo-cli set-code --list

Run as root. Reads one line, the new unlock code of the cipher, from standard input and
stores its Argon2id digest (never the code) in the system file that every user&apos;s workbench
and command line read, by default /etc/ciphendo/unlock-codes.conf. From then on that code
unlocks the cipher instead of the one the program was built with. The code is six or more
letters A-Z (case does not matter). The file and its folder must belong to root and be
writable by nobody else; otherwise the program ignores them and says so.

  CIPHER    caesar | substitution | vigenere | columnar | autokey
  --remove  (as root) takes the cipher&apos;s school code out: its built-in code counts again
  --list    (any user) prints each cipher and whether it has a school code

Exit status: 0 done, 1 refused (the reason on standard error), 2 usage error.
</source>
        <translation>Aufruf: ciphendo-cli set-code CIPHER
       ciphendo-cli set-code CIPHER --remove
       ciphendo-cli set-code --list

Als root auszuführen. Liest eine Zeile, den neuen Freischaltcode der Chiffre, von der
Standardeingabe und speichert seinen Argon2id-Hashwert (nie den Code selbst) in der
Systemdatei, die die Werkbank und die Befehlszeile jedes Benutzers lesen, standardmäßig
/etc/ciphendo/unlock-codes.conf. Von da an entsperrt dieser Code die Chiffre statt des
Codes, mit dem das Programm gebaut wurde. Der Code besteht aus sechs oder mehr Buchstaben
A-Z (Groß- und Kleinschreibung spielen keine Rolle). Die Datei und ihr Ordner müssen root
gehören und dürfen für niemanden sonst beschreibbar sein; sonst übergeht das Programm sie
und meldet das.

  CIPHER    caesar | substitution | vigenere | columnar | autokey
  --remove  (als root) nimmt den Schulcode der Chiffre heraus: ihr eingebauter Code gilt wieder
  --list    (jeder Benutzer) zeigt jede Chiffre und ob sie einen Schulcode hat

Exit-Status: 0 erledigt, 1 abgelehnt (der Grund auf der Standardfehlerausgabe),
2 Aufruffehler.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Usage: ciphendo-cli mod SUBCOMMAND ARGS [-n N]

The Modular Arithmetic Helper of the workbench. Every argument is what would be typed into
the box of that name: a decimal number of any size, or &quot;&quot; for an empty box; -n N (or
--modulus N, --modulus=N) is the modulus box. A number given as @FILE is read from FILE,
and - from standard input (once), blanks and line breaks around it left out: the way for
numbers longer than an argument may be. A negative number is an operand, not an option;
&quot;--&quot; ends the options. Each answer is one line.

  add A B [-n N]           A + B, or (A + B) mod N
  sub A B [-n N]           A - B, or (A - B) mod N
  mul A B [-n N]           A * B, or (A * B) mod N
  pow A B [-n N]           A^B, or A^B mod N
  inv A -n N               A^(-1) mod N (0 when there is none)
  gcd A B                  the greatest common divisor, never negative
  egcd A B                 &quot;g x y&quot;: g = gcd(A, B) = A*x + B*y (Bezout coefficients)
  order X -n N             the order of X mod N: the smallest k &gt;= 1 with X^k = 1 (mod N)
  factor N                 the prime factors of N &gt;= 1, ascending, each as often as it
                           divides N, separated by blanks (an empty line for 1)
  next-prime N             the smallest prime above N
  make-safe-prime BITS     a random safe prime p = 2q + 1, q prime, of exactly BITS bits
                           (3 to 4096), for Diffie-Hellman
  is-prime -n N            &quot;Is Prime?&quot;: whether N is prime
  make-prime BITS          &quot;Make Big Prime&quot;: a random prime of exactly BITS bits
  is-generator [X] -n N    &quot;Is Generator?&quot;: whether X generates the group mod the prime N
                           (without X: x = 2, with a note on standard error)
  find-exponent X Y -n N   &quot;Find Exponent&quot;: the smallest e in 1 .. N-2 with X^e = Y (mod N)
  text-to-number TEXT [-n N]   &quot;T-&gt;#&quot;: the letters of TEXT as one number in base 26
  number-to-text Q [-n N]      &quot;T&lt;-#&quot;: the number Q back to letters

The answers &quot;... is prime&quot;, &quot;... is NOT prime&quot; and the like go to standard output; warnings
that do not stop the work (such as the modulus warnings of text-to-number) go to standard
error. Long work (powers, factoring, prime searches, is-generator, find-exponent) shows its
progress on standard error when that is a terminal, with what it is doing: the primality
test under way, the candidates tried, the factoring method and the size of the largest part
not yet factored, rho&apos;s steps. Ctrl+C stops it (exit status 130).
&quot;Prime&quot; means passing the Baillie-PSW test: exact below 2^64, and no composite that passes
it is known (the answer of PARI/GP&apos;s ispseudoprime).
Exit status: 0 done (also for a &quot;NOT prime&quot; or &quot;NOT a generator&quot; answer), 1 refused (the
message on standard error), 2 usage error (a modular operation without -n N among them).
</source>
        <translation>Aufruf: ciphendo-cli mod SUBCOMMAND ARGS [-n N]

Der Helfer für modulare Arithmetik der Werkbank. Jedes Argument ist das, was du in das Feld
dieses Namens tippen würdest: eine Dezimalzahl beliebiger Größe oder &quot;&quot; für ein leeres Feld;
-n N (oder --modulus N, --modulus=N) ist das Modulfeld. Eine als @FILE angegebene Zahl wird
aus FILE gelesen und - von der Standardeingabe (einmal), ohne Leerraum und Zeilenumbrüche
davor und danach: der Weg für Zahlen, die länger sind, als ein Argument sein darf. Eine
negative Zahl ist ein Operand, keine Option; &quot;--&quot; beendet die Optionen. Jede Antwort ist
eine Zeile.

  add A B [-n N]           A + B oder (A + B) mod N
  sub A B [-n N]           A - B oder (A - B) mod N
  mul A B [-n N]           A * B oder (A * B) mod N
  pow A B [-n N]           A^B oder A^B mod N
  inv A -n N               A^(-1) mod N (0, wenn es keines gibt)
  gcd A B                  der größte gemeinsame Teiler, nie negativ
  egcd A B                 &quot;g x y&quot;: g = gcd(A, B) = A*x + B*y (Bézout-Koeffizienten)
  order X -n N             die Ordnung von X mod N: das kleinste k &gt;= 1 mit X^k = 1 (mod N)
  factor N                 die Primfaktoren von N &gt;= 1, aufsteigend, jeder so oft, wie er
                           N teilt, durch Leerzeichen getrennt (eine leere Zeile für 1)
  next-prime N             die kleinste Primzahl über N
  make-safe-prime BITS     eine zufällige sichere Primzahl p = 2q + 1, q prim, mit genau
                           BITS Bit (3 bis 4096), für Diffie-Hellman
  is-prime -n N            „Primzahl?“: ob N eine Primzahl ist
  make-prime BITS          „Primzahl erzeugen“: eine zufällige Primzahl mit genau BITS Bit
  is-generator [X] -n N    „Erzeuger?“: ob X die Gruppe modulo der Primzahl N erzeugt
                           (ohne X: x = 2, mit einem Hinweis auf der Standardfehlerausgabe)
  find-exponent X Y -n N   „Exponent finden“: das kleinste e in 1 .. N-2 mit X^e = Y (mod N)
  text-to-number TEXT [-n N]   „T-&gt;#“: die Buchstaben von TEXT als eine Zahl zur Basis 26
  number-to-text Q [-n N]      „T&lt;-#“: die Zahl Q zurück in Buchstaben

Die Antworten &quot;... is prime&quot;, &quot;... is NOT prime&quot; und ähnliche gehen auf die Standardausgabe;
Warnungen, die die Arbeit nicht anhalten (etwa die Modul-Warnungen von text-to-number),
gehen auf die Standardfehlerausgabe. Lange Arbeiten (Potenzen, Faktorisieren,
Primzahlsuche, is-generator, find-exponent) zeigen ihren Fortschritt auf der
Standardfehlerausgabe, wenn diese ein Terminal ist, mit dem, was sie gerade tun: dem
laufenden Primzahltest, den geprüften Kandidaten, dem Faktorisierungsverfahren und der
Größe des größten noch nicht zerlegten Teils, den Schritten von Rho. Ctrl+C hält sie an
(Exit-Status 130).
Als Primzahl gilt, was den Baillie-PSW-Test besteht: exakt unter 2^64, und keine
zusammengesetzte Zahl, die ihn besteht, ist bekannt (die Antwort von ispseudoprime in
PARI/GP).
Exit-Status: 0 erledigt (auch bei der Antwort &quot;NOT prime&quot; oder &quot;NOT a generator&quot;),
1 abgelehnt (die Meldung auf der Standardfehlerausgabe), 2 Aufruffehler (darunter eine
modulare Operation ohne -n N).
</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Prints (A + B) mod N, the a+b box; without -n, A + B.</source>
        <translation>Gibt (A + B) mod N aus, das Feld a+b; ohne -n: A + B.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints (A - B) mod N; without -n, A - B.</source>
        <translation>Gibt (A - B) mod N aus; ohne -n: A - B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prints (A * B) mod N, the a*b box; without -n, A * B.</source>
        <translation>Gibt (A * B) mod N aus, das Feld a*b; ohne -n: A * B.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints A^B mod N, the a^b box; without -n, A^B (B &gt;= 0).</source>
        <translation>Gibt A^B mod N aus, das Feld a^b; ohne -n: A^B (B &gt;= 0).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints A^(-1) mod N, the a^(-1) box: 0 when A has no inverse.</source>
        <translation>Gibt A^(-1) mod N aus, das Feld a^(-1): 0, wenn A kein Inverses hat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints the greatest common divisor of A and B (0 for 0 and 0).</source>
        <translation>Gibt den größten gemeinsamen Teiler von A und B aus (0 für 0 und 0).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints &quot;g x y&quot; with g = gcd(A, B) = A*x + B*y: the extended Euclidean
algorithm, whose x is the inverse of A modulo B when g = 1.</source>
        <translation>Gibt &quot;g x y&quot; mit g = gcd(A, B) = A*x + B*y aus: der erweiterte euklidische
Algorithmus, dessen x das Inverse von A modulo B ist, wenn g = 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the order of X modulo N: the smallest k &gt;= 1 with X^k = 1 (mod N).
Refused when X and N share a factor.</source>
        <translation>Gibt die Ordnung von X modulo N aus: das kleinste k &gt;= 1 mit X^k = 1 (mod N).
Abgelehnt, wenn X und N einen gemeinsamen Faktor haben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the prime factors of N &gt;= 1 in increasing order, each as often as it
divides N, separated by blanks: &quot;2 2 3&quot; for 12, an empty line for 1.</source>
        <translation>Gibt die Primfaktoren von N &gt;= 1 aufsteigend aus, jeden so oft, wie er N teilt,
durch Leerzeichen getrennt: &quot;2 2 3&quot; für 12, eine leere Zeile für 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the smallest prime above N (2 for every N below 2).</source>
        <translation>Gibt die kleinste Primzahl über N aus (2 für jedes N unter 2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints a random safe prime p = 2q + 1, q prime too, of exactly BITS bits (3 to
4096): a Diffie-Hellman modulus whose group has the large prime order q.</source>
        <translation>Gibt eine zufällige sichere Primzahl p = 2q + 1, auch q prim, mit genau BITS Bit
(3 bis 4096) aus: ein Diffie-Hellman-Modul, dessen Gruppe die große Primzahl q als
Ordnung hat.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Is Prime?&quot;: prints whether the modulus N is prime.</source>
        <translation>„Primzahl?“: gibt aus, ob der Modul N eine Primzahl ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Make Big Prime&quot;: prints a random prime of exactly BITS bits (the bits box).</source>
        <translation>„Primzahl erzeugen“: gibt eine zufällige Primzahl mit genau BITS Bit aus (das Feld Bit).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Is Generator?&quot;: prints whether X is a generator (primitive root) of the group
of the prime N. Without X, x = 2 is used and a note says so on standard error.</source>
        <translation>„Erzeuger?“: gibt aus, ob X ein Erzeuger (Primitivwurzel) der Gruppe der Primzahl N
ist. Ohne X wird x = 2 verwendet, und ein Hinweis auf der Standardfehlerausgabe sagt das.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Find Exponent&quot;: prints the smallest e in 1 .. N-2 with X^e = Y (mod N), by
trying each e in turn.</source>
        <translation>„Exponent finden“: gibt das kleinste e in 1 .. N-2 mit X^e = Y (mod N) aus und
probiert dazu jedes e der Reihe nach.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;T-&gt;#&quot;: prints the letters of TEXT (A = 0 ... Z = 25, case ignored, other
characters left out) as one number in base 26, the first letter being the units
digit. With -n N, warns on standard error when the number is not below N.</source>
        <translation>„T-&gt;#“: gibt die Buchstaben von TEXT (A = 0 ... Z = 25, Groß-/Kleinschreibung egal,
andere Zeichen weggelassen) als eine Zahl zur Basis 26 aus; der erste Buchstabe ist die
Einerstelle. Mit -n N warnt es auf der Standardfehlerausgabe, wenn die Zahl nicht unter N
liegt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;T&lt;-#&quot;: prints the number Q as letters in base 26, the way back of
text-to-number. With -n N, warns on standard error when Q is not below N.</source>
        <translation>„T&lt;-#“: gibt die Zahl Q als Buchstaben zur Basis 26 aus, der Rückweg von
text-to-number. Mit -n N warnt es auf der Standardfehlerausgabe, wenn Q nicht unter N
liegt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Usage: ciphendo-cli %1

%2

The numbers are decimal, of any size; &quot;&quot; is an empty box. -n N (or --modulus N) is the modulus box.
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
</source>
        <translation>Aufruf: ciphendo-cli %1

%2

Die Zahlen sind dezimal und beliebig groß; &quot;&quot; ist ein leeres Feld. -n N (oder --modulus N)
ist das Modulfeld.
Exit-Status: 0 erledigt, 1 abgelehnt (die Meldung auf der Standardfehlerausgabe),
2 Aufruffehler.
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_document_input.cpp" line="-103"/>
        <location filename="../src/cli/cli_input.cpp" line="-10"/>
        <location line="+5"/>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_input.cpp" line="+98"/>
        <source>Cannot read the input: %1</source>
        <translation>Die Eingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+46"/>
        <source>Encryption with %1 is locked: run &quot;ciphendo-cli unlock %1&quot; and type the code, or add --unlock CODE.</source>
        <translation>Das Verschlüsseln mit %1 ist gesperrt: Führe &quot;ciphendo-cli unlock %1&quot; aus und gib den Code ein, oder füge --unlock CODE hinzu.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_exercise_command.cpp" line="-73"/>
        <source>%1 is not an exercise: it has no &quot;exercise&quot;.</source>
        <translation>%1 ist keine Übung: es hat kein &quot;exercise&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Give either -k KEY or --random-key SIZE.</source>
        <translation>Gib entweder -k KEY oder --random-key SIZE an.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--random-key needs a SIZE from %1 to %2, not &quot;%3&quot;.</source>
        <translation>--random-key braucht eine SIZE von %1 bis %2, nicht &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The system&apos;s random source cannot be read, so no key is drawn.</source>
        <translation>Die Zufallsquelle des Systems lässt sich nicht lesen, darum wird kein Schlüssel gezogen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The key: %1</source>
        <translation>Der Schlüssel: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A key of this size, drawn at random.</source>
        <translation>Ein zufällig gezogener Schlüssel dieser Größe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The title.</source>
        <translation>Der Titel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What the student is to do.</source>
        <translation>Was der Schüler tun soll.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A hint.</source>
        <translation>Ein Hinweis.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The text has no letters A to Z, so it has no answer to find.</source>
        <translation>Der Text hat keine Buchstaben A bis Z, also keine Antwort, die zu finden wäre.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Missing EXERCISE.</source>
        <translation>EXERCISE fehlt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/cli/cli_mod_commands.cpp" line="-81"/>
        <source>standard input (-) can be read only once.</source>
        <translation>Die Standardeingabe (-) kann nur einmal gelesen werden.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Missing EXERCISE or N.</source>
        <translation>EXERCISE oder N fehlt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N is the number of a hint, 1 for the first, not &quot;%1&quot;.</source>
        <translation>N ist die Nummer eines Hinweises, 1 für den ersten, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The exercise has no hints.</source>
        <translation>Die Übung hat keine Hinweise.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N is more than the exercise&apos;s hints (%1).</source>
        <translation>N ist größer als die Zahl der Hinweise der Übung (%1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: ciphendo-cli exercise make CIPHER (-k KEY | --random-key SIZE) [-p]
                 [--title TEXT] [--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]
       ciphendo-cli exercise check EXERCISE [ANSWER-FILE|-]
       ciphendo-cli exercise hint EXERCISE N

Exercises that check themselves: a workbench document (.crypt) with a cipher text, a title,
instructions and hints, and the answer kept only as a salted Argon2id digest of its letters,
never in the clear.

  make       encrypts the plain text of FILE (or standard input) with CIPHER and writes the
             exercise document to standard output. Encryption keeps its lock, as with
             encrypt (--unlock). The workbench opens it with its title, instructions and
             hints above the boxes.
    -k, --key KEY          the key, as encrypt takes it
    --random-key SIZE      a key drawn from the system&apos;s random source, new at every run,
                           written to standard error: SIZE letters (vigenere, autokey) or
                           columns (columnar, 2 or more; up to 100); caesar draws a shift
                           and substitution a whole alphabet, whatever SIZE is
    -p, --preserve         keep case, spaces and punctuation in the cipher text
    --title, --instructions TEXT   what the student reads
    --hint TEXT            a hint; give it again for the next one
  check      prints &quot;Right.&quot; (exit status 0) when the answer in ANSWER-FILE (or standard
             input) is the exercise&apos;s plain text, whatever its case, blanks and
             punctuation, or, where the exercise names its cipher, its key; otherwise
             &quot;Not yet.&quot; (exit status 1). Nothing of the answer is shown either way. An
             ANSWER-FILE named *.crypt is the student&apos;s saved work: its Plain Text box, or
             its Key box, is checked as &quot;Check answer&quot; in the workbench checks it.
  hint       prints hint N (1 for the first).

  for student in ana ben cleo; do
      ciphendo-cli exercise make vigenere --random-key 6 text.txt &gt;$student.crypt 2&gt;$student.key
  done
  ciphendo-cli exercise check ana.crypt answer-from-ana.txt

Exit status: 0 done (check: right), 1 refused or (check) not yet, 2 usage error, 3 the
cipher&apos;s encryption is locked.
</source>
        <translation>Usage: ciphendo-cli exercise make CIPHER (-k KEY | --random-key SIZE) [-p]
                 [--title TEXT] [--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]
       ciphendo-cli exercise check EXERCISE [ANSWER-FILE|-]
       ciphendo-cli exercise hint EXERCISE N

Übungen, die sich selbst prüfen: ein Werkbank-Dokument (.crypt) mit einem Geheimtext, einem
Titel, Anweisungen und Hinweisen; die Antwort steht darin nur als gesalzener Argon2id-Hash
ihrer Buchstaben, nie im Klartext.

  make       verschlüsselt den Klartext aus FILE (oder der Standardeingabe) mit CIPHER und
             schreibt das Übungsdokument auf die Standardausgabe. Die Verschlüsselung bleibt
             gesperrt wie bei encrypt (--unlock). Die Werkbank zeigt Titel, Anweisungen
             und Hinweise über den Feldern.
    -k, --key KEY          der Schlüssel, wie encrypt ihn nimmt
    --random-key SIZE      ein Schlüssel aus der Zufallsquelle des Systems, bei jedem Lauf
                           neu, auf die Standardfehlerausgabe geschrieben: SIZE Buchstaben
                           (vigenere, autokey) oder Spalten (columnar, ab 2; bis 100);
                           caesar zieht eine Verschiebung und substitution ein ganzes
                           Alphabet, was immer SIZE ist
    -p, --preserve         Groß-/Kleinschreibung, Leerzeichen und Satzzeichen im Geheimtext
                           beibehalten
    --title, --instructions TEXT   was der Schüler liest
    --hint TEXT            ein Hinweis; noch einmal angegeben, der nächste
  check      gibt &quot;Right.&quot; aus (Status 0), wenn die Antwort in ANSWER-FILE (oder der
             Standardeingabe) der Klartext der Übung ist, gleich in welcher Schreibung, mit
             welchen Leer- und Satzzeichen, oder, wo die Übung ihre Chiffre nennt, ihr
             Schlüssel; sonst &quot;Not yet.&quot; (Status 1). Von der Antwort wird so oder so nichts
             gezeigt. Eine ANSWER-FILE namens *.crypt ist die gespeicherte Arbeit des
             Schülers: ihr Feld Klartext oder ihr Feld Schlüssel wird geprüft, wie es
             &quot;Antwort prüfen&quot; in der Werkbank prüft.
  hint       gibt Hinweis N aus (1 für den ersten).

  for student in ana ben cleo; do
      ciphendo-cli exercise make vigenere --random-key 6 text.txt &gt;$student.crypt 2&gt;$student.key
  done
  ciphendo-cli exercise check ana.crypt answer-from-ana.txt

Exit-Status: 0 erledigt (check: richtig), 1 abgelehnt oder (check) noch nicht, 2 Aufruf-
fehler, 3 die Verschlüsselung der Chiffre ist gesperrt.
</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Missing make, check or hint.</source>
        <translation>make, check oder hint fehlt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown exercise command &quot;%1&quot;.</source>
        <translation>Unbekannter Übungsbefehl &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_commands.cpp" line="+61"/>
        <source>Option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing arguments.</source>
        <translation>Argumente fehlen.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Missing the mod subcommand.</source>
        <translation>Der mod-Unterbefehl fehlt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown mod subcommand &quot;%1&quot;.</source>
        <translation>Unbekannter mod-Unterbefehl „%1“.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_integer_commands.cpp" line="+71"/>
        <source>Missing -n N: this operation works modulo N.</source>
        <translation>-n N fehlt: Diese Operation rechnet modulo N.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>This operation takes no modulus.</source>
        <translation>Diese Operation nimmt keinen Modul.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Missing -n N: the inverse is taken modulo N.</source>
        <translation>-n N fehlt: Das Inverse wird modulo N gebildet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverting...</source>
        <translation>Wird invertiert…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The number of bits of a safe prime must be from %1 to %2.</source>
        <translation>Die Bitzahl einer sicheren Primzahl muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a safe prime...</source>
        <translation>Sichere Primzahl wird gesucht…</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_prime_commands.cpp" line="+123"/>
        <source>Missing -n N: this operation works on the modulus N.</source>
        <translation>-n N fehlt: Diese Operation arbeitet mit dem Modul N.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_dispatch.cpp" line="+42"/>
        <source>Try &apos;ciphendo-cli --help&apos;.</source>
        <translation>„ciphendo-cli --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>Unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing COMMAND.</source>
        <translation>COMMAND fehlt.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location filename="../src/cli/cli_output.cpp" line="+129"/>
        <source>Cannot write to standard output: %1.</source>
        <translation>Auf die Standardausgabe kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_set_code_command.cpp" line="-1"/>
        <source>Missing CIPHER.</source>
        <translation>CIPHER fehlt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown cipher &quot;%1&quot;.</source>
        <translation>Unbekannte Chiffre „%1“.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>set-code must be run as root: only root may write %1.</source>
        <translation>set-code muss als root ausgeführt werden: nur root darf %1 schreiben.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The school code of %1 is removed from %2; its built-in code unlocks it again.</source>
        <translation>Der Schulcode von %1 ist aus %2 entfernt; ihr eingebauter Code entsperrt sie wieder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no school code in %2.</source>
        <translation>%1 hat keinen Schulcode in %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The code must be six or more letters A-Z.</source>
        <translation>Der Code muss aus sechs oder mehr Buchstaben A-Z bestehen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The code of %1 is set in %2.</source>
        <translation>Der Code für %1 ist in %2 gesetzt.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_solve_command.cpp" line="-123"/>
        <location line="+113"/>
        <source>The plain text&apos;s language.</source>
        <translation>Die Sprache des Klartexts.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>The key length.</source>
        <translation>Die Schlüssellänge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fixed letters.</source>
        <translation>Feste Buchstaben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The plain text with its words separated by blanks.</source>
        <translation>Der Klartext mit Leerzeichen zwischen seinen Wörtern.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+102"/>
        <source>Unknown language &quot;%1&quot; (%2).</source>
        <translation>Unbekannte Sprache „%1“ (%2).</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>--key-length applies to vigenere, autokey and columnar only.</source>
        <translation>--key-length gilt nur für vigenere, autokey und columnar.</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>Usage: ciphendo-cli solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL]
                         [--from-document FIELD] [FILE]

Breaks a cipher text read from FILE, or from standard input when FILE is missing. Prints the
key on the first line, in the form that &quot;ciphendo-cli decrypt CIPHER -k KEY&quot; takes, then the
plain text exactly as that decryption gives it: in preserve mode, unless the cipher text is
in the letters-only form (upper-case letters, in groups of four or in one run), which gives
the letters-only result. Autokey always gives the letters-only result, and the substitution
decryption always writes one run of upper-case letters.

  CIPHER              caesar         every shift ranked by n-gram fitness
                      vigenere       key length by index of coincidence, Kasiski and
                                     autocorrelation, key letters by chi-squared, polished
                      autokey        the primer&apos;s length and letters
                      substitution   simulated annealing on quadgrams, with restarts
                      columnar       the number of columns and their order (every order
                                     up to 7 columns, hill climbing beyond); the padding
                                     of the last row is left out of the scores
  -l, --language LANG %1 (default: every language is tried, or the text&apos;s letters choose)
  --key-length L      vigenere, autokey: the key length; columnar: the number of columns
  --fix PARTIAL       substitution: 26 characters, the cipher letter of each of A to Z as
                      far as known, &quot;.&quot; where not (from the manual substitution board)
  --from-document FIELD
                      FILE (or standard input) is a workbench document (.crypt); the
                      text is its box FIELD: plain | cipher | key | analysis

The search is deterministic: the same text and options give the same answer. A long solve
shows its progress on standard error when that is a terminal; Ctrl+C stops it (exit status
130).
The answer counts only when its plain text reads as the language: its score (0 for the
language&apos;s typical text, far below for random letters) must clear what the solver makes of
texts that no key explains (random letters, another cipher&apos;s text) of the same length.
Exit status: 0 solved (the best key found, whose plain text reads as the language), 1
refused (no letters, too short, or no key makes the text read as the language: the message,
with the best key found and its score, on standard error), 2 usage error, 130 interrupted.
</source>
        <translation>Aufruf: ciphendo-cli solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL]
                          [--from-document FIELD] [FILE]

Knackt einen Geheimtext aus FILE oder, wenn FILE fehlt, von der Standardeingabe. Gibt in der
ersten Zeile den Schlüssel aus, in der Form, die &quot;ciphendo-cli decrypt CIPHER -k KEY&quot; nimmt,
dann den Klartext genau so, wie ihn diese Entschlüsselung liefert: mit -p (beibehalten),
außer der Geheimtext liegt in der Nur-Buchstaben-Form vor (Großbuchstaben, in Vierergruppen
oder in einem Stück); dann kommt das Ergebnis ebenfalls nur aus Buchstaben. Autokey liefert
immer das Ergebnis nur aus Buchstaben, und die Substitution schreibt beim Entschlüsseln
immer einen einzigen Block aus Großbuchstaben.

  CIPHER              caesar         jede Verschiebung, bewertet nach N-Gramm-Fitness
                      vigenere       Schlüssellänge nach Koinzidenzindex, Kasiski und
                                     Autokorrelation, Schlüsselbuchstaben nach
                                     Chi-Quadrat, nachgebessert
                      autokey        Länge und Buchstaben des Startschlüssels
                      substitution   Simulated Annealing auf Quadgrammen, mit Neustarts
                      columnar       die Zahl der Spalten und ihre Reihenfolge (jede
                                     Reihenfolge bis 7 Spalten, darüber Hill Climbing);
                                     die Füllbuchstaben der letzten Zeile zählen bei der
                                     Bewertung nicht mit
  -l, --language LANG %1 (Vorgabe: jede Sprache wird probiert, oder die Buchstaben des
                      Texts entscheiden)
  --key-length L      vigenere, autokey: die Schlüssellänge; columnar: die Zahl der Spalten
  --fix PARTIAL       substitution: 26 Zeichen, der Geheimtextbuchstabe von jedem Buchstaben
                      A bis Z, soweit bekannt, sonst &quot;.&quot; (vom Brett der manuellen
                      Substitution)
  --from-document FIELD
                      FILE (oder die Standardeingabe) ist ein Werkbank-Dokument (.crypt);
                      der Text ist sein Feld FIELD: plain | cipher | key | analysis

Die Suche ist deterministisch: Derselbe Text und dieselben Optionen ergeben dieselbe
Antwort. Ein langes Lösen zeigt seinen Fortschritt auf der Standardfehlerausgabe, wenn
diese ein Terminal ist; Ctrl+C hält es an (Exit-Status 130).
Die Antwort zählt nur, wenn ihr Klartext sich als die Sprache liest: Ihre Bewertung (0 für
einen typischen Text der Sprache, weit darunter für zufällige Buchstaben) muss übertreffen, was der Löser
aus Texten gleicher Länge macht, die kein Schlüssel erklärt (zufällige Buchstaben, der Text
einer anderen Chiffre).
Exit-Status: 0 gelöst (der beste gefundene Schlüssel, dessen Klartext sich als die Sprache
liest), 1 abgelehnt (keine Buchstaben, zu kurz, oder kein Schlüssel macht den Text lesbar:
die Meldung mit dem besten gefundenen Schlüssel und seiner Bewertung auf der
Standardfehlerausgabe), 2 Aufruffehler, 130 abgebrochen.
</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>
  identify            &quot;NAME SCORE: EVIDENCE&quot; for each cipher the text may be, most likely
                      first: NAME one of plain, caesar, substitution, vigenere, autokey,
                      columnar; SCORE from 0 to 1, how fully the evidence for it holds; the
                      evidence in words (the index of coincidence against the language&apos;s
                      and random letters&apos;, the letter shares as they stand, shifted and
                      sorted, the period whose columns coincide most, the autokey primer
                      whose chains decrypt best). --language fixes the language compared
                      with.
</source>
        <translation>
  identify            &quot;NAME SCORE: EVIDENCE&quot; für jede Chiffre, die der Text sein kann, die
                      wahrscheinlichste zuerst: NAME ist plain, caesar, substitution,
                      vigenere, autokey oder columnar; SCORE von 0 bis 1, wie vollständig die
                      Belege für sie zutreffen; die Belege in Worten (der Koinzidenzindex
                      gegenüber dem der Sprache und dem zufälliger Buchstaben, die
                      Buchstabenanteile, wie sie stehen, verschoben und sortiert, die
                      Periode, deren Spalten am meisten übereinstimmen, der
                      Autokey-Startschlüssel, dessen Ketten am besten entschlüsseln).
                      --language legt die verglichene Sprache fest.
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_analyze_command.cpp" line="-44"/>
        <location filename="../src/cli/cli_solve_command.cpp" line="-259"/>
        <source>--key-length needs a positive whole number.</source>
        <translation>--key-length braucht eine positive ganze Zahl.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_solve_command.cpp" line="+8"/>
        <source>--fix applies to substitution only.</source>
        <translation>--fix gilt nur für substitution.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Solving...</source>
        <translation>Wird gelöst…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key reads the unpadded form: decrypt columnar --unpadded.</source>
        <translation>Der Schlüssel liest die Form ohne Auffüllung: decrypt columnar --unpadded.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>--language does not apply to the language mode.</source>
        <translation>--language gilt nicht für den Modus language.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The text is too short: at least %1 letters are needed.</source>
        <translation>Der Text ist zu kurz: Es werden mindestens %1 Buchstaben gebraucht.</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>
  --words             print the plain text with its words separated by single blanks, found
                      from the language&apos;s words: for a letters-only decryption (one run, or
                      groups of four); a decryption that keeps the text&apos;s spaces and
                      punctuation is printed as it is. The key line stays the same.
</source>
        <translation>
  --words             den Klartext mit je einem Leerzeichen zwischen seinen Wörtern ausgeben,
                      gefunden aus den Wörtern der Sprache: für eine Entschlüsselung nur aus
                      Buchstaben (ein Block oder Vierergruppen); eine Entschlüsselung, die
                      Leerzeichen und Satzzeichen des Texts behält, erscheint, wie sie ist.
                      Die Schlüsselzeile bleibt dieselbe.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>
The analyses that find a key&apos;s length and a text&apos;s language print one item a line:

  ioc                 &quot;letters: N&quot;, &quot;index of coincidence: X&quot;, the language&apos;s and random
                      letters&apos; index (&quot;English: X&quot;, &quot;random: 0.03846&quot;), &quot;friedman key
                      length: X&quot;, then &quot;key length L: MEAN (C1 C2 ...)&quot; for each key length
                      L: the mean index of coincidence of its columns, and each column&apos;s
  kasiski             &quot;repeat SEQUENCE: positions P1 P2 ...; distances D1 D2 ...&quot; for each
                      repeated sequence of three letters or more, longest first, then
                      &quot;factor L: N of M distances&quot; for each key length L that divides N of
                      the M distances, most first
  key-lengths         &quot;autocorrelation peaks: S1 S2 ...&quot; (the shifts whose coincidences stand
                      out), then &quot;L: SCORE (column ioc X, kasiski X, autocorrelation X)&quot; for
                      each key length, most likely first
  language            &quot;CODE NAME: SCORE&quot; for each language, best first: how far the text as
                      it stands lies from the language&apos;s typical text of its length, in
                      standard deviations of such texts (0 typical, about -2 prose of
                      another kind; random letters and other languages fall far below)
  --language LANG     ioc, kasiski, key-lengths: the language to compare with (default: the
                      one whose letter frequencies the text matches best); %1
</source>
        <translation>
Die Analysen, die die Länge eines Schlüssels und die Sprache eines Texts finden, geben je
Zeile eine Angabe aus:

  ioc                 &quot;letters: N&quot;, &quot;index of coincidence: X&quot;, den Index der Sprache und
                      den zufälliger Buchstaben (&quot;English: X&quot;, &quot;random: 0.03846&quot;),
                      &quot;friedman key length: X&quot;, dann &quot;key length L: MEAN (C1 C2 ...)&quot; für
                      jede Schlüssellänge L: der mittlere Koinzidenzindex ihrer Spalten und
                      der jeder einzelnen Spalte
  kasiski             &quot;repeat SEQUENCE: positions P1 P2 ...; distances D1 D2 ...&quot; für jede
                      wiederholte Folge aus drei oder mehr Buchstaben, längste zuerst, dann
                      &quot;factor L: N of M distances&quot; für jede Schlüssellänge L, die N der M
                      Abstände teilt, die meisten zuerst
  key-lengths         &quot;autocorrelation peaks: S1 S2 ...&quot; (die Verschiebungen, deren
                      Koinzidenzen herausragen), dann
                      &quot;L: SCORE (column ioc X, kasiski X, autocorrelation X)&quot; für jede
                      Schlüssellänge, die wahrscheinlichste zuerst
  language            &quot;CODE NAME: SCORE&quot; für jede Sprache, die beste zuerst: wie weit der
                      Text, so wie er ist, vom typischen Text der Sprache gleicher Länge
                      abliegt, in Standardabweichungen solcher Texte (0 typisch, etwa -2
                      Prosa anderer Art; zufällige Buchstaben und andere Sprachen liegen
                      weit darunter)
  --language LANG     ioc, kasiski, key-lengths: die Vergleichssprache (Vorgabe: die, deren
                      Buchstabenhäufigkeiten der Text am besten trifft); %1
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_output.cpp" line="-31"/>
        <source>The text holds half of a character beyond U+FFFF on its own, which UTF-8 cannot carry; remove such characters (emoji and the like) from the text, or leave out -p for the columnar transposition.</source>
        <translation>Der Text enthält die einzelne Hälfte eines Zeichens jenseits von U+FFFF, die UTF-8 nicht darstellen kann; entferne solche Zeichen (Emoji und Ähnliches) aus dem Text oder lass bei der Spaltentransposition -p weg.</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+31"/>
        <source>argument %1 is not valid UTF-8.</source>
        <translation>Das Argument %1 ist kein gültiges UTF-8.</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::AboutDialog</name>
    <message>
        <location filename="../src/gui/app/about_dialog.cpp" line="+22"/>
        <source>Ciphendo</source>
        <translation>Ciphendo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ciphendo, Version 1.0</source>
        <translation>Ciphendo, Version 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licensed GPL-3.0-or-later</source>
        <translation>Lizenz: GPL-3.0-or-later</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About Ciphendo</source>
        <translation>Über Ciphendo</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::AnalysisCharts</name>
    <message>
        <location filename="../src/gui/analysis/analysis_charts.cpp" line="+58"/>
        <source>Compare with:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The language whose letter shares the chart shows beside the text&apos;s; Guessed language takes the one the text reads as</source>
        <translation>Die Sprache, deren Buchstabenanteile das Diagramm neben denen des Textes zeigt; Vermutete Sprache nimmt die, in der der Text geschrieben scheint</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Choose an analysis and press Analyze to see its chart.</source>
        <translation>Wähle eine Analyse und drücke Analysieren, um ihr Diagramm zu sehen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letter frequency chart</source>
        <translation>Diagramm der Buchstabenhäufigkeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digraph chart</source>
        <translation>Bigrammdiagramm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Which cipher? chart</source>
        <translation>Diagramm zu „Welche Chiffre?“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Autocorrelation chart</source>
        <translation>Autokorrelationsdiagramm</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Frequency for Vigenère charts</source>
        <translation>Diagramme zu Häufigkeit für Vigenère</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Apply key</source>
        <translation>Schlüssel übernehmen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Letter shares in percent</source>
        <translation>Buchstabenanteile in Prozent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cipher text</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 letters. Index of coincidence %2; %3 %4, random letters %5.</source>
        <translation>%1 Buchstaben. Koinzidenzindex %2; %3 %4, zufällige Buchstaben %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2 % (%3 %)</source>
        <translation>%1 %2 % (%3 %)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The most frequent digraphs</source>
        <translation>Die häufigsten Bigramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occurrences</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 letter pairs.</source>
        <translation>%1 Buchstabenpaare.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coincidences per shift</source>
        <translation>Koinzidenzen je Verschiebung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coincidences</source>
        <translation>Koinzidenzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peaks</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Too few letters to rank key lengths.</source>
        <translation>Zu wenige Buchstaben, um Schlüssellängen zu bewerten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key lengths:</source>
        <translation>Schlüssellängen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frequency for Vigenère with key length %1</source>
        <translation>Häufigkeit für Vigenère mit Schlüssellänge %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 characters compared. Peaks at the shifts %2. Best key lengths: %3.</source>
        <translation>%1 Zeichen verglichen. Spitzen bei den Verschiebungen %2. Beste Schlüssellängen: %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No key length was given.</source>
        <translation>Es wurde keine Schlüssellänge angegeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A key of %1 letters is too long to chart.</source>
        <translation>Ein Schlüssel mit %1 Buchstaben ist zu lang für ein Diagramm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested key: %1 (against %2)</source>
        <translation>Vorgeschlagener Schlüssel: %1 (verglichen mit %2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Which cipher is it? Score from 0 to 1</source>
        <translation>Welche Chiffre ist es? Bewertung von 0 bis 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Most likely %1 (score %2). %3 letters; index of coincidence %4, %5 %6, random letters %7.</source>
        <translation>Am wahrscheinlichsten %1 (Bewertung %2). %3 Buchstaben; Koinzidenzindex %4, %5 %6, zufällige Buchstaben %7.</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::BoardLetterShares</name>
    <message>
        <location filename="../src/gui/analysis/board_letter_shares.cpp" line="+35"/>
        <source>%1: %2 times, %3 percent</source>
        <translation>%1: %2-mal, %3 Prozent</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CandidatesDialog</name>
    <message>
        <location filename="../src/gui/analysis/candidates_dialog.cpp" line="+52"/>
        <source>Break %1</source>
        <translation>%1 knacken</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose a key to decrypt with:</source>
        <translation>Wähle einen Schlüssel zum Entschlüsseln:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Show &amp;word breaks</source>
        <translation>&amp;Wortgrenzen zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show word breaks</source>
        <translation>Wortgrenzen zeigen</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Candidates</source>
        <translation>Kandidaten</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>W&amp;hich cipher?</source>
        <translation>Welche &amp;Chiffre?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Which cipher?</source>
        <translation>Welche Chiffre?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the list and ranks which cipher the text most likely is</source>
        <translation>Schließt die Liste und ordnet, mit welcher Chiffre der Text am wahrscheinlichsten verschlüsselt ist</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plain text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CiphendoApplication</name>
    <message>
        <location filename="../src/gui/app/ciphendo_application.cpp" line="+49"/>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+139"/>
        <source>Cannot open %1:
%2</source>
        <translation>%1 kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>A workbench for teaching classical cryptography.</source>
        <translation>Eine Werkbank für den Unterricht in klassischer Kryptographie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Documents (*.crypt) to open; any other file opens as a text.</source>
        <translation>Dokumente (*.crypt), die geöffnet werden; jede andere Datei wird als Text geöffnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot open %1:
It is no longer there, so it has been taken off the list of recent files.</source>
        <translation>%1 kann nicht geöffnet werden:
Die Datei ist nicht mehr vorhanden und wurde deshalb aus der Liste der zuletzt verwendeten Dateien entfernt.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Import Cipher Text</source>
        <translation>Geheimtext importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Plain Text</source>
        <translation>Klartext importieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot import %1:
%2</source>
        <translation>%1 kann nicht importiert werden:
%2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The analysis splits a character beyond U+FFFF into halves that a UTF-8 text file cannot carry. Save the window as a document (*.crypt), which keeps them, or remove such characters (emoji and the like).</source>
        <translation>Die Analyse teilt ein Zeichen jenseits von U+FFFF in zwei Hälften, die eine UTF-8-Textdatei nicht aufnehmen kann. Speichere das Fenster als Dokument (*.crypt), das sie erhält, oder entferne solche Zeichen (Emojis und Ähnliches).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cipher text splits a character beyond U+FFFF into halves that a UTF-8 text file cannot carry. Save the window as a document (*.crypt), which keeps them, or remove such characters (emoji and the like).</source>
        <translation>Der Geheimtext teilt ein Zeichen jenseits von U+FFFF in zwei Hälften, die eine UTF-8-Textdatei nicht aufnehmen kann. Speichere das Fenster als Dokument (*.crypt), das sie erhält, oder entferne solche Zeichen (Emojis und Ähnliches).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Analysis</source>
        <translation>Analyse exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Cipher Text</source>
        <translation>Geheimtext exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot export to %1:
%2</source>
        <translation>Export nach %1 nicht möglich:
%2</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ColumnProfileChart</name>
    <message>
        <location filename="../src/gui/analysis/column_profile_chart.cpp" line="+25"/>
        <source>Key position %1</source>
        <translation>Schlüsselstelle %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best shift %1, key letter %2, chi-squared %3</source>
        <translation>Beste Verschiebung %1, Schlüsselbuchstabe %2, Chi-Quadrat %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Position %1: key letter %2 (shift %3)</source>
        <translation>Stelle %1: Schlüsselbuchstabe %2 (Verschiebung %3)</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::Document</name>
    <message>
        <location filename="../src/gui/app/document.cpp" line="+23"/>
        <source>Ciphendo Files</source>
        <translation>Ciphendo-Dateien</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot save %1:
%2</source>
        <translation>%1 kann nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document is too large (%1; the limit is %2).</source>
        <translation>Das Dokument ist zu groß (%1; die Grenze liegt bei %2).</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ExerciseBar</name>
    <message>
        <location filename="../src/gui/workbench/exercise_bar.cpp" line="+44"/>
        <location line="+53"/>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Check answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the Plain Text box (or the key) with the answer, without showing any of it</source>
        <translation>Das Feld Klartext (oder den Schlüssel) mit der Antwort vergleichen, ohne etwas von ihr zu zeigen</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Hint %1: %2</source>
        <translation>Hinweis %1: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ExercisesDialog</name>
    <message>
        <location filename="../src/gui/app/exercises_dialog.cpp" line="+29"/>
        <source>School</source>
        <translation>Schule</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Course:</source>
        <translation>&amp;Kurs:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+70"/>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No exercises were found. They are installed with Ciphendo, under share/ciphendo/exercises.</source>
        <translation>Es wurden keine Übungen gefunden. Sie werden mit Ciphendo unter share/ciphendo/exercises installiert.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 of %2 solved.</source>
        <translation>%1 von %2 gelöst.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not listed: %1</source>
        <translation>Nicht aufgeführt: %1</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::GettingStartedDialog</name>
    <message>
        <location filename="../src/gui/app/getting_started_dialog.cpp" line="+25"/>
        <source>Getting started: your first broken cipher</source>
        <translation>Erste Schritte: deine erste geknackte Chiffre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This walk takes you from a cipher text to its plain text in a few minutes. Keep this page open beside the workbench and follow it step by step.</source>
        <translation>Dieser Rundgang führt dich in wenigen Minuten von einem Geheimtext zu seinem Klartext. Lass diese Seite neben der Werkbank offen und folge ihr Schritt für Schritt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Open the exercise</source>
        <translation>1. Die Übung öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose &lt;b&gt;Help &amp;gt; Examples &amp;gt; Caesar shift (Dickens)&lt;/b&gt;. A new window opens. Its &lt;b&gt;Cipher Text&lt;/b&gt; box holds a text that was encrypted with a Caesar shift: every letter was moved the same number of places along the alphabet. &lt;b&gt;Caesar&lt;/b&gt; and &lt;b&gt;Frequency&lt;/b&gt; are already chosen.</source>
        <translation>Wähle &lt;b&gt;Hilfe &amp;gt; Beispiele &amp;gt; Caesar shift (Dickens)&lt;/b&gt;. Ein neues Fenster öffnet sich. Sein Feld &lt;b&gt;Geheimtext&lt;/b&gt; enthält einen Text, der mit einer Caesar-Verschiebung verschlüsselt wurde: Jeder Buchstabe wurde um dieselbe Zahl von Stellen im Alphabet verschoben. &lt;b&gt;Caesar&lt;/b&gt; und &lt;b&gt;Häufigkeit&lt;/b&gt; sind schon ausgewählt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Count the letters</source>
        <translation>2. Die Buchstaben zählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press &lt;b&gt;Analyze&lt;/b&gt;. The &lt;b&gt;Analysis&lt;/b&gt; box lists how often each letter occurs in the cipher text. In English the most common letter by far is &lt;b&gt;E&lt;/b&gt;, followed by T, A, O, I and N. A Caesar shift moves every E to the same cipher letter, so the most common cipher letter probably stands for E.</source>
        <translation>Drücke &lt;b&gt;Analysieren&lt;/b&gt;. Das Feld &lt;b&gt;Analyse&lt;/b&gt; zeigt, wie oft jeder Buchstabe im Geheimtext vorkommt. Im Englischen ist der mit Abstand häufigste Buchstabe &lt;b&gt;E&lt;/b&gt;, gefolgt von T, A, O, I und N. Eine Caesar-Verschiebung macht aus jedem E denselben Geheimtextbuchstaben, also steht der häufigste Geheimtextbuchstabe wahrscheinlich für E.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Work out the shift</source>
        <translation>3. Die Verschiebung bestimmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Here the most common cipher letter is &lt;b&gt;L&lt;/b&gt;. Count from E to L: F, G, H, I, J, K, L is &lt;b&gt;7&lt;/b&gt; places. So the key is probably 7.</source>
        <translation>Hier ist der häufigste Geheimtextbuchstabe &lt;b&gt;L&lt;/b&gt;. Zähle von E bis L: F, G, H, I, J, K, L sind &lt;b&gt;7&lt;/b&gt; Stellen. Der Schlüssel ist also wahrscheinlich 7.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. Decrypt</source>
        <translation>4. Entschlüsseln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type &lt;b&gt;7&lt;/b&gt; in the &lt;b&gt;Key&lt;/b&gt; box and press &lt;b&gt;Decrypt&lt;/b&gt;. The plain text appears in the &lt;b&gt;Plain Text&lt;/b&gt; box in groups of four letters, &lt;i&gt;ITWA STHE BEST OFTI MES...&lt;/i&gt;: read without the gaps, it is &lt;i&gt;It was the best of times&lt;/i&gt;, the opening of Charles Dickens&apos;s &lt;i&gt;A Tale of Two Cities&lt;/i&gt; (1859). If the result is still gibberish, your guess for E was wrong: try the second most common letter as E, or as T. Decrypting is never locked; encrypting with a cipher needs the unlock code your teacher gives you.</source>
        <translation>Gib &lt;b&gt;7&lt;/b&gt; in das Feld &lt;b&gt;Schlüssel&lt;/b&gt; ein und drücke &lt;b&gt;Entschlüsseln&lt;/b&gt;. Der Klartext erscheint im Feld &lt;b&gt;Klartext&lt;/b&gt; in Vierergruppen, &lt;i&gt;ITWA STHE BEST OFTI MES...&lt;/i&gt;: Ohne die Lücken gelesen heißt er &lt;i&gt;It was the best of times&lt;/i&gt;, der Anfang von Charles Dickens’ &lt;i&gt;A Tale of Two Cities&lt;/i&gt; (1859). Ist das Ergebnis noch Kauderwelsch, war deine Vermutung für E falsch: Probiere den zweithäufigsten Buchstaben als E oder als T. Entschlüsseln ist nie gesperrt; zum Verschlüsseln mit einer Chiffre brauchst du den Freischaltcode, den dir deine Lehrkraft gibt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>5. Keep your work</source>
        <translation>5. Deine Arbeit sichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;File &amp;gt; Save&lt;/b&gt; (Ctrl+S) keeps everything in the window (the texts, the key, the chosen cipher and analysis) in a &lt;b&gt;.crypt&lt;/b&gt; document. &lt;b&gt;File &amp;gt; Open&lt;/b&gt; (Ctrl+O) or the list of recent files at the bottom of the File menu brings it back. A window with unsaved changes shows an asterisk in its title and asks before it closes. &lt;b&gt;File &amp;gt; Import Text&lt;/b&gt; reads a text file into the plain text box (or into the cipher text box when that has the focus); &lt;b&gt;File &amp;gt; Export&lt;/b&gt; writes the cipher text, or the analysis, to a text file.</source>
        <translation>&lt;b&gt;Datei &amp;gt; Speichern&lt;/b&gt; (Strg+S) sichert alles im Fenster (die Texte, den Schlüssel, die gewählte Chiffre und Analyse) in einem &lt;b&gt;.crypt&lt;/b&gt;-Dokument. &lt;b&gt;Datei &amp;gt; Öffnen&lt;/b&gt; (Strg+O) oder die Liste der zuletzt verwendeten Dateien unten im Menü Datei holt es zurück. Ein Fenster mit ungespeicherten Änderungen zeigt einen Stern im Titel und fragt nach, bevor es sich schließt. &lt;b&gt;Datei &amp;gt; Text importieren&lt;/b&gt; liest eine Textdatei in das Klartextfeld ein (oder in das Geheimtextfeld, wenn dieses den Fokus hat); &lt;b&gt;Datei &amp;gt; Exportieren&lt;/b&gt; schreibt den Geheimtext oder die Analyse in eine Textdatei.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6. Next steps</source>
        <translation>6. Wie es weitergeht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Substitution (Austen)&lt;/b&gt;: every letter stands for another one. Compare the letter counts with English, then try your guesses on the &lt;b&gt;Manual Substitution&lt;/b&gt; board, which shows the text with your replacements as you type them.</source>
        <translation>&lt;b&gt;Substitution (Austen)&lt;/b&gt;: Jeder Buchstabe steht für einen anderen. Vergleiche die Buchstabenhäufigkeiten mit dem Englischen und probiere deine Vermutungen dann auf dem Brett &lt;b&gt;Manuelle Substitution&lt;/b&gt; aus, das den Text schon beim Tippen mit deinen Ersetzungen zeigt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;b&gt;Vigenere (Poe)&lt;/b&gt;: the shift changes from letter to letter with a key word. &lt;b&gt;Autocorrelation&lt;/b&gt; shows high counts at shifts that are multiples of the key length; &lt;b&gt;Frequency for Vigenère&lt;/b&gt; then counts the letters for each position of the key, and each position is a Caesar shift of its own.</source>
        <translation>&lt;b&gt;Vigenere (Poe)&lt;/b&gt;: Die Verschiebung wechselt mit einem Schlüsselwort von Buchstabe zu Buchstabe. &lt;b&gt;Autokorrelation&lt;/b&gt; zeigt hohe Werte bei Verschiebungen, die Vielfache der Schlüssellänge sind; &lt;b&gt;Häufigkeit für Vigenère&lt;/b&gt; zählt dann die Buchstaben für jede Stelle des Schlüssels, und jede Stelle ist eine eigene Caesar-Verschiebung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7. The course</source>
        <translation>7. Der Kurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Help &amp;gt; Exercises&lt;/b&gt; (or the &lt;b&gt;Exercises&lt;/b&gt; button below) opens the course: exercises level by level, from a first Caesar shift to texts whose cipher you must find out yourself. Each one says which tool helps and gives hints one at a time with &lt;b&gt;Hint&lt;/b&gt;. Press &lt;b&gt;Check answer&lt;/b&gt; to know whether your plain text is right, or simply decrypt with the right key: the exercise says &lt;b&gt;Solved!&lt;/b&gt; and Help &amp;gt; Exercises marks it.</source>
        <translation>&lt;b&gt;Hilfe &amp;gt; Übungen&lt;/b&gt; (oder die Schaltfläche &lt;b&gt;Übungen&lt;/b&gt; unten) öffnet den Kurs: Übungen Stufe für Stufe, von einer ersten Caesar-Verschiebung bis zu Texten, deren Chiffre du selbst herausfinden musst. Jede sagt, welches Werkzeug hilft, und gibt mit &lt;b&gt;Hinweis&lt;/b&gt; einen Hinweis nach dem anderen. Drücke &lt;b&gt;Antwort prüfen&lt;/b&gt;, um zu erfahren, ob dein Klartext stimmt, oder entschlüssle einfach mit dem richtigen Schlüssel: die Übung sagt &lt;b&gt;Gelöst!&lt;/b&gt;, und Hilfe &amp;gt; Übungen hakt sie ab.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+7"/>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xercises...</source>
        <translation>Übu&amp;ngen…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::HelperPanels</name>
    <message>
        <location filename="../src/gui/modarith/helper_panels.cpp" line="+37"/>
        <source>Side panels</source>
        <translation>Seitenleisten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More operations, the working, and the RSA and Diffie-Hellman lessons</source>
        <translation>Weitere Operationen, der Rechenweg und die Lektionen zu RSA und Diffie-Hellman</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1; read only</source>
        <translation>%1; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; a decimal number</source>
        <translation>%1; eine Dezimalzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; text</source>
        <translation>%1; Text</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Computes %1; the result goes into its box, the steps below the tabs</source>
        <translation>Berechnet %1; das Ergebnis kommt in sein Feld, die Schritte unter die Registerkarten</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+92"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>a of more operations</source>
        <translation>a der weiteren Operationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>b of more operations</source>
        <translation>b der weiteren Operationen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mod n (the helper&apos;s modulus)</source>
        <translation>mod n (der Modul des Helfers)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When checked, the operations work modulo the helper&apos;s n</source>
        <translation>Wenn angekreuzt, rechnen die Operationen modulo dem n des Helfers</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a + b</source>
        <translation>a + b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a - b</source>
        <translation>a - b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a * b</source>
        <translation>a * b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a ^ b</source>
        <translation>a ^ b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gcd(a, b)</source>
        <translation>gcd(a, b)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended gcd</source>
        <translation>Erweiterter ggT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order of a mod n</source>
        <translation>Ordnung von a mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factor a</source>
        <translation>a faktorisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next prime after a</source>
        <translation>Nächste Primzahl nach a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe prime of a bits</source>
        <translation>Sichere Primzahl mit a Bit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Result (gcd with Bezout coefficients: g x y)</source>
        <translation>Ergebnis (ggT mit Bézout-Koeffizienten: g x y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a^b</source>
        <translation>a^b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a^(-1)</source>
        <translation>a^(-1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Is Generator?</source>
        <translation>Erzeuger?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Exponent</source>
        <translation>Exponent finden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the working of the helper&apos;s section:</source>
        <translation>Rechenweg des Helferabschnitts zeigen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>bits of p, q</source>
        <translation>Bit von p, q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits of p and q</source>
        <translation>Bit von p und q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Make p and q</source>
        <translation>1. p und q erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. n, phi and d</source>
        <translation>2. n, phi und d</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>phi</source>
        <translation>phi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Encrypt with (n, e)</source>
        <translation>3. Mit (n, e) verschlüsseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cipher</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cipher text</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. Decrypt with d</source>
        <translation>4. Mit d entschlüsseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>decrypted</source>
        <translation>entschlüsselt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RSA</source>
        <translation>RSA</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>bits of p</source>
        <translation>Bit von p</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Safe prime p and generator g</source>
        <translation>1. Sichere Primzahl p und Erzeuger g</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Secrets a and b</source>
        <translation>2. Geheimnisse a und b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a (Alice)</source>
        <translation>a (Alice)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b (Bob)</source>
        <translation>b (Bob)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3. Exchange A and B</source>
        <translation>3. A und B austauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A = g^a</source>
        <translation>A = g^a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B = g^b</source>
        <translation>B = g^b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>shared key</source>
        <translation>gemeinsamer Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diffie-Hellman</source>
        <translation>Diffie-Hellman</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The steps and checks of the last panel button; read only</source>
        <translation>Die Schritte und Prüfungen der letzten Schaltfläche dieser Leiste; schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::KeyLengthDialog</name>
    <message>
        <location filename="../src/gui/analysis/key_length_dialog.cpp" line="+22"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Enter the length of the expected Vigenère key.</source>
        <translation>Gib die Länge des erwarteten Vigenère-Schlüssels ein.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vigenère Analysis</source>
        <translation>Vigenère-Analyse</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::KeyboardLockIndicators</name>
    <message>
        <location filename="../src/gui/app/keyboard_lock_indicators.cpp" line="+37"/>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::MainWindow</name>
    <message>
        <location filename="../src/gui/app/main_window.cpp" line="+123"/>
        <source>Modular Arithmetic	Ctrl+M</source>
        <translation>Modulare Arithmetik	Strg+M</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Modular Arithmetic</source>
        <translation>Modulare Arithmetik</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open another window for the active document
New Window</source>
        <translation>Öffnet ein weiteres Fenster für das aktive Dokument
Neues Fenster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Ordnet die Fenster überlappend an
Überlappend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tile</source>
        <translation>Ne&amp;beneinander</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Ordnet die Fenster als nicht überlappende Kacheln an
Nebeneinander</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Ordnet die Symbole am unteren Rand des Fensters an
Symbole anordnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset all locks</source>
        <translation>Alle Sperren zurücksetzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Break…</source>
        <translation>Knacken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the selected cipher&apos;s solver on the cipher text
Break</source>
        <translation>Führt den Löser der gewählten Chiffre auf dem Geheimtext aus
Knacken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;About Ciphendo...</source>
        <translation>&amp;Über Ciphendo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Über</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Getting Started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk from a cipher text to its plain text, step by step
Getting Started</source>
        <translation>Führt Schritt für Schritt von einem Geheimtext zu seinem Klartext
Erste Schritte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xercises...</source>
        <translation>Übu&amp;ngen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The course, level by level, with the exercises you solved
Exercises</source>
        <translation>Der Kurs, Stufe für Stufe, mit den Übungen, die du gelöst hast
Übungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Schneidet die Auswahl aus und legt sie in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die Auswahl in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+294"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterbereich
Nächster Bereich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zurück zum vorherigen Fensterbereich
Vorheriger Bereich</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the active document
Close</source>
        <translation>Schließt das aktive Dokument
Schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Import Text...</source>
        <translation>Text &amp;importieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a text file into the plain text box, or into the cipher text box when it has the focus
Import Text</source>
        <translation>Lädt eine Textdatei in das Klartextfeld oder, wenn das Geheimtextfeld den Fokus hat, in dieses
Text importieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the cipher text, or the analysis when its box has the focus, to a text file
Export</source>
        <translation>Schreibt den Geheimtext oder, wenn das Analysefeld den Fokus hat, die Analyse in eine Textdatei
Exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pre&amp;ferences...</source>
        <translation>Einste&amp;llungen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language of the workbench
Preferences</source>
        <translation>Wählt die Sprache der Werkbank
Einstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet die Anwendung; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Examples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an example exercise</source>
        <translation>Öffnet eine Beispielübung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open this example exercise</source>
        <translation>Öffnet diese Beispielübung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Locks</source>
        <translation>Sperren zurücksetzen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the toolbar</source>
        <translation>Blendet die Werkzeugleiste ein oder aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show &amp;Working</source>
        <translation>&amp;Rechenweg zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Watch the selected cipher work, letter by letter</source>
        <translation>Zeigt, wie die gewählte Chiffre arbeitet, Buchstabe für Buchstabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Working (F9)</source>
        <translation>Rechenweg zeigen (F9)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the focused box, or the analysis report</source>
        <translation>Druckt das Feld mit dem Fokus oder den Analysebericht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Next Window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previous Window</source>
        <translation>Vorheriges Fenster</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ManualSubstitutionDialog</name>
    <message>
        <location filename="../src/gui/analysis/manual_substitution_dialog.cpp" line="+70"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Compare &amp;with:</source>
        <translation>&amp;Vergleichen mit:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare with</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>Ciphertext</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+8"/>
        <source>Plaintext</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solve the rest</source>
        <translation>Rest lösen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use as key</source>
        <translation>Als Schlüssel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Manual Substitution</source>
        <translation>Manuelle Substitution</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Another cipher letter has the same guess</source>
        <translation>Ein anderer Geheimtextbuchstabe hat dieselbe Vermutung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Solving the substitution...</source>
        <translation>Substitution wird gelöst…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ModularArithmeticDialog</name>
    <message>
        <location filename="../src/gui/modarith/modular_arithmetic_dialog.cpp" line="+46"/>
        <source>Generators / primitive roots</source>
        <translation>Erzeuger / Primitivwurzeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrete Logarithm</source>
        <translation>Diskreter Logarithmus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to numbers</source>
        <translation>Text in Zahlen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Modulus=n</source>
        <translation>Modul=n</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Is Prime?</source>
        <translation>Primzahl?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Big Prime</source>
        <translation>Primzahl erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>a of a+b mod n</source>
        <translation>a von a+b mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a+b mod n</source>
        <translation>b von a+b mod n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a*b mod n</source>
        <translation>a von a*b mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a*b mod n</source>
        <translation>b von a*b mod n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a^(-1) mod n</source>
        <translation>a von a^(-1) mod n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a^b mod n</source>
        <translation>a von a^b mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a^b mod n</source>
        <translation>b von a^b mod n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is Generator?</source>
        <translation>Erzeuger?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Exponent</source>
        <translation>Exponent finden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Letters the text box takes</source>
        <translation>Buchstaben, die das Textfeld aufnimmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Modular Arithmetic Helper</source>
        <translation>Helfer für modulare Arithmetik</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::PreferencesDialog</name>
    <message>
        <location filename="../src/gui/app/preferences_dialog.cpp" line="+24"/>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language is used from the next start of Ciphendo.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Ciphendo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ReferenceLanguageBox</name>
    <message>
        <location filename="../src/gui/analysis/reference_language_box.cpp" line="+15"/>
        <source>Guessed language</source>
        <translation>Vermutete Sprache</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Guessed: %1</source>
        <translation>Vermutet: %1</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ReportView</name>
    <message>
        <location filename="../src/gui/analysis/report_view.cpp" line="+64"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ResultBoxActions</name>
    <message>
        <location filename="../src/gui/modarith/result_box_actions.cpp" line="+44"/>
        <source>%1 digits</source>
        <translation>%1 Ziffern</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number is longer than the box; Copy puts all of it on the clipboard.</source>
        <translation>Die Zahl ist länger als das Feld; Kopieren legt sie vollständig in die Zwischenablage.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send to</source>
        <translation>&amp;Senden an</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>n (modulus)</source>
        <translation>n (Modul)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a+b</source>
        <translation>a von a+b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a+b</source>
        <translation>b von a+b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a*b</source>
        <translation>a von a*b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a*b</source>
        <translation>b von a*b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a^(-1)</source>
        <translation>a von a^(-1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a^b</source>
        <translation>a von a^b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a^b</source>
        <translation>b von a^b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x (generator)</source>
        <translation>x (Erzeuger)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x^? mod n =</source>
        <translation>x^? mod n =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number (text to numbers)</source>
        <translation>Zahl (Text in Zahlen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of more operations</source>
        <translation>a der weiteren Operationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of more operations</source>
        <translation>b der weiteren Operationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e of RSA</source>
        <translation>e von RSA</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::UnlockCodeDialog</name>
    <message>
        <location filename="../src/gui/locks/unlock_code_dialog.cpp" line="+19"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Type the code to unlock the cipher.</source>
        <translation>Gib den Code ein, um die Chiffre zu entsperren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock cipher</source>
        <translation>Chiffre entsperren</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkbenchView</name>
    <message>
        <location filename="../src/gui/workbench/workbench_view.cpp" line="+59"/>
        <source>Cipher</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+26"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caesar</source>
        <translation>Caesar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substitution</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vigenère</source>
        <translation>Vigenère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columnar Transposition</source>
        <translation>Spaltentransposition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autokey</source>
        <translation>Autokey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digraphs</source>
        <translation>Bigramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autocorrelation</source>
        <translation>Autokorrelation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency for Vigenère</source>
        <translation>Häufigkeit für Vigenère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which cipher?</source>
        <translation>Welche Chiffre?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual
Substitution</source>
        <translation>Manuelle
Substitution</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preserve case / spaces / punctuation</source>
        <translation>Groß-/Kleinschreibung, Leerzeichen und Satzzeichen beibehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpadded columnar</source>
        <translation>Spalten ohne Auffüllung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Plain Text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Cipher Text</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Break</source>
        <translation>Knacken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Break…</source>
        <translation>&amp;Knacken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis chart</source>
        <translation>Analysediagramm</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1. Shortcut: %2</source>
        <translation>%1. Tastenkürzel: %2</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingBoard</name>
    <message>
        <location filename="../src/gui/workbench/working_board.cpp" line="+34"/>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingDialog</name>
    <message>
        <location filename="../src/gui/workbench/working_dialog.cpp" line="+67"/>
        <source>Show Working — %1</source>
        <translation>Rechenweg — %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encryption</source>
        <translation>&amp;Verschlüsselung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Decryption</source>
        <translation>&amp;Entschlüsselung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Choose a cipher in the workbench to see its working.</source>
        <translation>Wähle in der Werkbank eine Chiffre, um ihren Rechenweg zu sehen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cipher&apos;s encryption is locked: its decryption is shown.</source>
        <translation>Die Verschlüsselung dieser Chiffre ist gesperrt: Gezeigt wird ihre Entschlüsselung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Cipher Text box has nothing to decrypt.</source>
        <translation>Das Feld „Geheimtext“ enthält nichts zum Entschlüsseln.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Plain Text box has nothing to encrypt.</source>
        <translation>Das Feld „Klartext“ enthält nichts zum Verschlüsseln.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Showing the first %1 of %2 steps.</source>
        <translation>Die ersten %1 von %2 Schritten werden gezeigt.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingModel</name>
    <message>
        <location filename="../src/gui/workbench/working_model.cpp" line="+12"/>
        <source>blank</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Letter %1: %2 − %3 (%4) = %5</source>
        <translation>Buchstabe %1: %2 − %3 (%4) = %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Letter %1: %2 + %3 (%4) = %5</source>
        <translation>Buchstabe %1: %2 + %3 (%4) = %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letter %1: %2 → %3</source>
        <translation>Buchstabe %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>row %1, column %2 (%3)</source>
        <translation>Zeile %1, Spalte %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, padding</source>
        <translation>, Füllbuchstabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plain %1: %2 from %3%4</source>
        <translation>Klartext %1: %2 aus %3%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cipher %1: %2 from %3%4</source>
        <translation>Geheimtext %1: %2 aus %3%4</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingStrip</name>
    <message>
        <location filename="../src/gui/workbench/working_strip.cpp" line="+31"/>
        <source>Text, key and result</source>
        <translation>Text, Schlüssel und Ergebnis</translation>
    </message>
</context>
</TS>

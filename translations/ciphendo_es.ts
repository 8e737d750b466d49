<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ControlDescriptions</name>
    <message>
        <location filename="../src/gui/common/control_descriptions.cpp" line="+22"/>
        <source>Cipher: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cipher: Caesar shift; the key is the shift, a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cipher: substitution; the key is the 26 cipher letters for A to Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cipher: Vigenère; the key is a word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cipher: columnar transposition; the letters of the key word order the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cipher: autokey; the key is a word that the text continues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: letter counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analysis of the cipher text: counts of letter pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: coincidences for every shift of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: letter counts for each position of a Vigenère key; asks for the key length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Runs the chosen analysis on the cipher text and writes the report into the analysis box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the board for solving a substitution cipher letter by letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key of the chosen cipher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps case, spaces and punctuation; otherwise the result is the letters alone, in upper case, in groups of four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The plain text: what Encrypt reads and Decrypt writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encrypts the plain text with the chosen cipher and key into the cipher text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decrypts the cipher text with the chosen cipher and key into the plain text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cipher text: what Encrypt writes, and what Decrypt and the analyses read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report of the last analysis; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runs the selected cipher&apos;s solver on the cipher text and lists the keys it finds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes the About box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A walk from an example cipher text to its plain text, step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes the Getting Started page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The language of the workbench; System default follows the desktop&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keeps the choice for the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes without a change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tries the typed code on the cipher&apos;s lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes without unlocking; nothing is encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unlock code of this cipher, as your teacher gave it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counts the letters for each position of a key of this length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes without an analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The expected length of the Vigenère key, a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Closes the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cipher text the board was opened with; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cipher text with every letter replaced as the boxes above say; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Takes the workbench&apos;s current cipher text; the guesses stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lets the substitution solver find the letters not guessed yet, keeping yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts the board&apos;s alphabet into the workbench&apos;s key box, with Substitution chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The modulus n of every section, a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests whether the modulus n is prime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puts a random prime of the given number of bits into the modulus box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number of bits of the prime that Make Big Prime makes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first number to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second number to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a + b) mod n, computed as you type; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first number to multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second number to multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a * b) mod n, computed as you type; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number to invert modulo n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The inverse of a modulo n, computed as you type, 0 when there is none; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a to the power b, mod n, computed as you type; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number x: tested as a generator, and the base of the discrete logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tests whether x is a generator (primitive root) modulo the prime n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value y of x to the power e = y (mod n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Searches the smallest exponent e with x to the power e = y (mod n)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The exponent found; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text to turn into a number; takes as many letters as the modulus can encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number to turn into text, or the number made of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the letters of the text into one number in base 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the number back into letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the Modular Arithmetic Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The plain letter that the cipher letter %1 stands for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <location filename="../src/gui/common/job_runner.cpp" line="+36"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../src/gui/common/message_box.cpp" line="+52"/>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/gui/analysis/chart_export.cpp" line="+52"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as &amp;PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as &amp;SVG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG images (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save figures as &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo</name>
    <message>
        <location filename="../src/core/analysis/messages.h" line="+11"/>
        <location filename="../src/platform/crypt_document.cpp" line="+203"/>
        <location filename="../src/platform/regular_file.cpp" line="+132"/>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/breaking/autokey_solver.cpp" line="+54"/>
        <location filename="../src/core/breaking/vigenere_solver.cpp" line="+96"/>
        <source>The key length is longer than the cipher text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/breaking/columnar_solver.cpp" line="+228"/>
        <source>The number of columns must be at most 26 and at most the cipher text&apos;s length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solve_result.h" line="+76"/>
        <source>The cipher text holds no letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solver.cpp" line="+22"/>
        <source>Unknown cipher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/breaking/substitution_solver.cpp" line="+240"/>
        <source>The fixed letters must be 26 characters: a cipher letter or &quot;.&quot; for each letter A to Z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The fixed letters may hold only letters and &quot;.&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fixed letters give one cipher letter to two plain letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/autokey.cpp" line="+18"/>
        <source>Autokey currently does not support preservation of punctuation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Error, expected a key with at least one letter for an autokey cypher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/columnar.cpp" line="+18"/>
        <source>Error, expected a key with at least one letter for a columnar transposition cypher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/substitution.cpp" line="+38"/>
        <source>Error, expected a key with 26 letters for a substitution cypher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Key length too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Some letters did not have inverses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/vigenere.cpp" line="+83"/>
        <source>Error, expected a key with at least one letter for a Vigenere cypher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/locks/lock_table.cpp" line="+15"/>
        <source>Type the code the unlock the Caesar Shift cipher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caesar Shift unlocked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code the unlock the Substitution cipher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substitution unlocked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code the unlock the Vigenere cipher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vigenere unlocked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the code the unlock the Columnar Transposition cipher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columnar Transposition unlocked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code the unlock the Autokey cipher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autokey unlocked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/locks/lock_table.h" line="+29"/>
        <source>Incorrect code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/modarith/panels_controller.cpp" line="+123"/>
        <source>The number of bits of a safe prime (in a) must be from 3 to 4096.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+258"/>
        <source>Looking for a safe prime...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-243"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+34"/>
        <source>Error, you didn&apos;t select a modulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Computing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+36"/>
        <source>Factoring n - 1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/core/modarith/prime_messages.h" line="-45"/>
        <source>Error, the modulus is not prime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+47"/>
        <source>Looking for the exponent...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The number of bits of p and q must be from 8 to 16384.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Looking for p and q...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Testing p and q...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error, p and q must be two different primes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Error, n must be at least 26 to hold one letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/core/modarith/prime_messages.h" line="-28"/>
        <source>No text to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Error, the cipher text is not numbers separated by blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+4"/>
        <source>No number to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The number of bits of p must be from 8 to 4096.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error, p must be at least 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error, p must be positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/modarith/prime_messages.h" line="-34"/>
        <source>This is not a positive integer &gt; 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is prime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is NOT prime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must specify the number of bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error, you didn&apos;t select a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No integer selected, using x = 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is a generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is NOT a generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No generator selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No value to solve for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t find a solution!  Are you sure the modulus is prime and x is a generator?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning, the output number is larger than your modulus can encrypt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warning, the input number is larger than your modulus can encrypt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number of bits must be from 2 to 16384.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, the modulus is not a decimal number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, x is not a decimal number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, the value to solve for is not a decimal number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error, the number to convert is not a decimal number of digits only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Testing whether n is prime...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Looking for a prime...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/workbench/workbench_controller.cpp" line="+112"/>
        <source>Computing the autocorrelation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Breaking the cipher...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/crypt_document.cpp" line="-137"/>
        <source>It has a field &quot;%1&quot;%2 that documents of version %3 do not have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its &quot;cipher&quot; is not one of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its &quot;preserve&quot; is not true or false.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its &quot;analysis&quot; is not one of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its &quot;boxes&quot; is not an object of texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its box &quot;%1&quot; is not a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> in &quot;boxes&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a Ciphendo document (it has no &quot;format&quot;: &quot;%1&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;version&quot; is not a version number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was written by a newer version of Ciphendo (document version %1; this version reads version %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>It is not a Ciphendo document, or it is damaged (%1 at byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is not a Ciphendo document (it is JSON, but not an object).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/profile.cpp" line="+115"/>
        <source>The profile %1 is not a regular file and was not read; every cipher counts as locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 is a link to a missing file; every cipher counts as locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 is larger than 1 MB and was not read; every cipher counts as locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The change was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 cannot be written (check the permissions of the file and its folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the profile %1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is a link to a missing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is larger than 1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The profile %1 cannot be read; every cipher counts as locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the profile %1 could not be created (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the folder %1 of the profile cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the profile %1 is busy: its lock file %2 stayed taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+5"/>
        <source>the profile %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is not a valid settings file; it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/regular_file.cpp" line="-105"/>
        <source>It is too large (%1; the limit is %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is too large (over the limit of %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+103"/>
        <location line="+35"/>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-136"/>
        <source>It is a named pipe (FIFO), not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is a device, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a socket, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+99"/>
        <location line="+37"/>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No such file or directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Its name is not valid UTF-8, so it cannot be written; choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>It is a symbolic link to nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/system_unlock_codes.cpp" line="+27"/>
        <source>%1 %2 is not owned by %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>user %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 may be written by other users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The unlock codes in %1 are not used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is larger than 64 KB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 is not a cipher name and an Argon2id digest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Fix or remove it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot set the permissions of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/utf8_text.cpp" line="+14"/>
        <source>It is not a text file (it holds NUL bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not a UTF-8 text file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo-cli</name>
    <message>
        <location filename="../src/cli/main.cpp" line="+27"/>
        <source>ciphendo-cli: argument %1 is not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_analyze_command.cpp" line="+64"/>
        <source>The answer to the key length question of vigenere-frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Missing MODE (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/cli/cli_cipher_commands.cpp" line="+135"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+65"/>
        <location line="+18"/>
        <location line="+14"/>
        <location filename="../src/cli/cli_mod_commands.cpp" line="+104"/>
        <location filename="../src/cli/cli_set_code_command.cpp" line="+48"/>
        <location filename="../src/cli/cli_solve_command.cpp" line="+105"/>
        <location line="+91"/>
        <source>Too many arguments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown mode &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--key-length applies to vigenere-frequency only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Computing the autocorrelation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_commands.cpp" line="-98"/>
        <source>The result splits a character beyond U+FFFF into halves that UTF-8 cannot carry; leave out -p, or remove such characters (emoji and the like) from the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The key box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preserve case / spaces / punctuation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An unlock attempt before encrypting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="-34"/>
        <source>Missing CIPHER (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+6"/>
        <source>Unknown cipher &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_code_input.cpp" line="+78"/>
        <location line="+14"/>
        <source>Cannot read standard input: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/cli/cli_input.cpp" line="+18"/>
        <source>The input is not valid UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_dispatch.cpp" line="+37"/>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_document_input.cpp" line="+38"/>
        <location filename="../src/cli/cli_input.cpp" line="+42"/>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot read the document %1: it is larger than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Read the text from this box (%1) of the .crypt document FILE holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unknown document field &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cannot read the document %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/cli/cli_set_code_command.cpp" line="+30"/>
        <location filename="../src/cli/cli_solve_command.cpp" line="-27"/>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_help.cpp" line="+20"/>
        <source>Usage: ciphendo-cli COMMAND [ARGS]
       ciphendo-cli help [COMMAND [SUBCOMMAND]]   ciphendo-cli COMMAND --help
       ciphendo-cli --version

The ciphers, analyses, locks and modular arithmetic of the Ciphendo workbench, for scripts.

  encrypt CIPHER [-k KEY] [-p] [--unlock CODE] [--from-document FIELD] [FILE]
  decrypt CIPHER [-k KEY] [-p] [--from-document FIELD] [FILE]
      CIPHER: caesar | substitution | vigenere | columnar | autokey
      -k, --key KEY     the key box (default: empty)
      -p, --preserve    &quot;Preserve case / spaces / punctuation&quot; checked
      --unlock CODE     an unlock attempt for a locked cipher before encrypting;
                        --unlock - reads the code from standard input (the safe form)
  analyze MODE [--key-length L] [--from-document FIELD] [FILE]
      MODE: frequency | digraphs | autocorrelation | vigenere-frequency
      --key-length L    the answer to the key length question (vigenere-frequency)
  analyze ioc | kasiski | key-lengths | language [--language LANG] [FILE]
  solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL] [FILE]
      first line: the key as &quot;decrypt CIPHER -k KEY&quot; takes it; then the decrypted text
      --from-document FIELD    (encrypt, decrypt, analyze, solve) the text is this
                        box (plain | cipher | key | analysis) of the .crypt document in FILE
  unlock CIPHER         reads one line (the code) from standard input
  locks                 prints each cipher and &quot;locked&quot; or &quot;unlocked&quot;
  reset-locks           locks all five ciphers again
  set-code CIPHER       (as root) sets this machine&apos;s code; reads it from standard input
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>
Reads the text from FILE, or from standard input when FILE is missing or &quot;-&quot;, and writes
the result to standard output exactly, with no newline added.

  CIPHER              caesar | substitution | vigenere | columnar | autokey
  -k, --key KEY       the key box (default: empty). caesar: the shift, a number;
                      substitution: the 26 cipher letters for A to Z; vigenere, columnar,
                      autokey: a key word (its letters are used)
  -p, --preserve      &quot;Preserve case / spaces / punctuation&quot; checked: case, spaces and
                      punctuation stay where they are. Without it the result is the
                      letters alone, in upper case, in groups of four.
  --from-document FIELD
                      FILE (or standard input) is a workbench document (.crypt); the
                      text is its box FIELD: plain | cipher | key | analysis
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Usage: ciphendo-cli encrypt CIPHER [-k KEY] [-p] [--unlock CODE] [--from-document FIELD] [FILE]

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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Usage: ciphendo-cli decrypt CIPHER [-k KEY] [-p] [--from-document FIELD] [FILE]

Decrypts a text as the workbench&apos;s &quot;Decrypt&quot; button does: the cipher text box is the input,
the plain text box the output. Decryption is never locked.
%1
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Usage: ciphendo-cli locks

Prints one line for each cipher: its name and &quot;locked&quot; or &quot;unlocked&quot;, as the profile holds it.
Exit status: 0, or 2 for a usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Usage: ciphendo-cli reset-locks

Locks the encryption of all five ciphers again, as the workbench&apos;s &quot;Reset all locks&quot; does.
Prints nothing. Exit status: 0, 1 when the profile could not be saved (the reason on
standard error; the profile is then unchanged), or 2 for a usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usage: ciphendo-cli set-code CIPHER

Run as root. Reads one line, the new unlock code of the cipher, from standard input and
stores its Argon2id digest (never the code) in the system file that every user&apos;s workbench
and command line read, by default /etc/ciphendo/unlock-codes.conf. From then on that code
unlocks the cipher instead of the one the program was built with. The code is six or more
letters A-Z (case does not matter). The file and its folder must belong to root and be
writable by nobody else; otherwise the program ignores them and says so.

  CIPHER    caesar | substitution | vigenere | columnar | autokey

Exit status: 0 set, 1 refused (the reason on standard error), 2 usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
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
progress on standard error when that is a terminal, and Ctrl+C stops it (exit status 130).
&quot;Prime&quot; means passing the Baillie-PSW test: exact below 2^64, and no composite that passes
it is known (the answer of PARI/GP&apos;s ispseudoprime).
Exit status: 0 done (also for a &quot;NOT prime&quot; or &quot;NOT a generator&quot; answer), 1 refused (the
message on standard error), 2 usage error (a modular operation without -n N among them).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Prints (A + B) mod N, the a+b box; without -n, A + B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints (A - B) mod N; without -n, A - B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prints (A * B) mod N, the a*b box; without -n, A * B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints A^B mod N, the a^b box; without -n, A^B (B &gt;= 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints A^(-1) mod N, the a^(-1) box: 0 when A has no inverse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints the greatest common divisor of A and B (0 for 0 and 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints &quot;g x y&quot; with g = gcd(A, B) = A*x + B*y: the extended Euclidean
algorithm, whose x is the inverse of A modulo B when g = 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the order of X modulo N: the smallest k &gt;= 1 with X^k = 1 (mod N).
Refused when X and N share a factor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the prime factors of N &gt;= 1 in increasing order, each as often as it
divides N, separated by blanks: &quot;2 2 3&quot; for 12, an empty line for 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the smallest prime above N (2 for every N below 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints a random safe prime p = 2q + 1, q prime too, of exactly BITS bits (3 to
4096): a Diffie-Hellman modulus whose group has the large prime order q.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Is Prime?&quot;: prints whether the modulus N is prime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Make Big Prime&quot;: prints a random prime of exactly BITS bits (the bits box).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Is Generator?&quot;: prints whether X is a generator (primitive root) of the group
of the prime N. Without X, x = 2 is used and a note says so on standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Find Exponent&quot;: prints the smallest e in 1 .. N-2 with X^e = Y (mod N), by
trying each e in turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;T-&gt;#&quot;: prints the letters of TEXT (A = 0 ... Z = 25, case ignored, other
characters left out) as one number in base 26, the first letter being the units
digit. With -n N, warns on standard error when the number is not below N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;T&lt;-#&quot;: prints the number Q as letters in base 26, the way back of
text-to-number. With -n N, warns on standard error when Q is not below N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Usage: ciphendo-cli %1

%2

The numbers are decimal, of any size; &quot;&quot; is an empty box. -n N (or --modulus N) is the modulus box.
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_input.cpp" line="+2"/>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot read the input: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+46"/>
        <source>Encryption with %1 is locked: run &quot;ciphendo-cli unlock %1&quot; and type the code, or add --unlock CODE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_commands.cpp" line="-20"/>
        <source>Option %1 needs a value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing arguments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Missing the mod subcommand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown mod subcommand &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_integer_commands.cpp" line="+71"/>
        <source>Missing -n N: this operation works modulo N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>This operation takes no modulus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Missing -n N: the inverse is taken modulo N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The number of bits of a safe prime must be from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a safe prime...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_prime_commands.cpp" line="+104"/>
        <source>Missing -n N: this operation works on the modulus N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_output.cpp" line="+121"/>
        <source>Cannot write to standard output: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_set_code_command.cpp" line="-31"/>
        <source>Missing CIPHER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/cli/cli_solve_command.cpp" line="-58"/>
        <source>Unknown cipher &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>set-code must be run as root: %1 belongs to root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The code must be six or more letters A-Z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The code of %1 is set in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/cli_solve_command.cpp" line="-26"/>
        <location line="+101"/>
        <source>The plain text&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-97"/>
        <source>The key length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fixed letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missing CIPHER (caesar | substitution | vigenere | columnar | autokey).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+84"/>
        <source>Unknown language &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-76"/>
        <source>--key-length applies to vigenere, autokey and columnar only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--key-length needs a positive whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--fix applies to substitution only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Solving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--language does not apply to the language mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The text is too short: at least %1 letters are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+70"/>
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
Exit status: 0 solved (the best result found), 1 refused (no letters, too short, the
message on standard error), 2 usage error, 130 interrupted.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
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
  language            &quot;CODE NAME: SCORE&quot; for each language, best first: how well the text
                      as it stands fits the language (1 its typical text, 0 random letters)
  --language LANG     ioc, kasiski, key-lengths: the language to compare with (default: the
                      one whose letter frequencies the text matches best); %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::AnalysisCharts</name>
    <message>
        <location filename="../src/gui/analysis/analysis_charts.cpp" line="+57"/>
        <source>Compare with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guessed language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Choose an analysis and press Analyze to see its chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letter frequency chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digraph chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Autocorrelation chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Frequency for Vigenère charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Apply key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Guessed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Letter shares in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cipher text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 letters. Index of coincidence %2; %3 %4, random letters %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2 % (%3 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The most frequent digraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occurrences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 letter pairs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coincidences per shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coincidences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Too few letters to rank key lengths.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key lengths:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frequency for Vigenère with key length %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 characters compared. Peaks at the shifts %2. Best key lengths: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No key length was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A key of %1 letters is too long to chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested key: %1 (against %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::BoardLetterShares</name>
    <message>
        <location filename="../src/gui/analysis/board_letter_shares.cpp" line="+33"/>
        <source>%1: %2 times, %3 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CAboutDlg</name>
    <message>
        <location filename="../src/gui/app/about_dlg.cpp" line="+22"/>
        <source>Ciphendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ciphendo, Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licensed GPL-3.0-or-later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About Ciphendo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CCiphendoApp</name>
    <message>
        <location filename="../src/gui/app/ciphendo_app.cpp" line="+44"/>
        <source>Text Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+133"/>
        <source>Cannot open %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-96"/>
        <source>A workbench for teaching classical cryptography.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Documents (*.crypt) to open; any other file opens as a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[FILE...]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot open %1:
It is no longer there, so it has been taken off the list of recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Import Cipher Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot import %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The analysis splits a character beyond U+FFFF into halves that a UTF-8 text file cannot carry. Save the window as a document (*.crypt), which keeps them, or remove such characters (emoji and the like).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cipher text splits a character beyond U+FFFF into halves that a UTF-8 text file cannot carry. Save the window as a document (*.crypt), which keeps them, or remove such characters (emoji and the like).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Cipher Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot export to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CCiphendoDoc</name>
    <message>
        <location filename="../src/gui/app/ciphendo_doc.cpp" line="+23"/>
        <source>Ciphendo Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot save %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document is too large (%1; the limit is %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CCiphendoView</name>
    <message>
        <location filename="../src/gui/workbench/ciphendo_view.cpp" line="+57"/>
        <source>Cypher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+24"/>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caesar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vigenère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columnar Tranposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autokey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autocorrolation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency for Vigenère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual
Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preserve case / spaces / punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Cypher Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Break…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1. Shortcut: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CDlgCandidates</name>
    <message>
        <location filename="../src/gui/analysis/dlg_candidates.cpp" line="+30"/>
        <source>Break %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a key to decrypt with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Candidates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Decrypt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CDlgManual</name>
    <message>
        <location filename="../src/gui/analysis/dlg_manual.cpp" line="+68"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+9"/>
        <source>Ciphertext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+8"/>
        <source>Plaintext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solve the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use as key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Manual Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Another cipher letter has the same guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Solving the substitution...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CDlgModArith</name>
    <message>
        <location filename="../src/gui/modarith/dlg_mod_arith.cpp" line="+46"/>
        <source>Generators / primitive roots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrete Logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+23"/>
        <source>Modulus=n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Is Prime?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Big Prime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <source>a of a+b mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a+b mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a*b mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a*b mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a^(-1) mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a^b mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a^b mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is Generator?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Modular Arithmetic Helper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CDlgPreferences</name>
    <message>
        <location filename="../src/gui/app/dlg_preferences.cpp" line="+24"/>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language is used from the next start of Ciphendo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CDlgUnlockCode</name>
    <message>
        <location filename="../src/gui/locks/dlg_unlock_code.cpp" line="+24"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Type the code to unlock the cipher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock cipher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CDlgWorking</name>
    <message>
        <location filename="../src/gui/workbench/dlg_working.cpp" line="+59"/>
        <source>Show Working — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Decryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Choose a cipher in the workbench to see its working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cipher&apos;s encryption is locked: its decryption is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Cypher Text box has nothing to decrypt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Plain Text box has nothing to encrypt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Showing the first %1 of %2 steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Step %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CGettingStartedDlg</name>
    <message>
        <location filename="../src/gui/app/getting_started_dlg.cpp" line="+25"/>
        <source>Getting started: your first broken cipher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This walk takes you from a cipher text to its plain text in a few minutes. Keep this page open beside the workbench and follow it step by step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Open the exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose &lt;b&gt;Help &amp;gt; Examples &amp;gt; Caesar shift (Dickens)&lt;/b&gt;. A new window opens. Its &lt;b&gt;Cypher Text&lt;/b&gt; box holds a text that was encrypted with a Caesar shift: every letter was moved the same number of places along the alphabet. &lt;b&gt;Caesar&lt;/b&gt; and &lt;b&gt;Frequency&lt;/b&gt; are already chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Count the letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press &lt;b&gt;Analyze&lt;/b&gt;. The &lt;b&gt;Analysis&lt;/b&gt; box lists how often each letter occurs in the cipher text. In English the most common letter by far is &lt;b&gt;E&lt;/b&gt;, followed by T, A, O, I and N. A Caesar shift moves every E to the same cipher letter, so the most common cipher letter probably stands for E.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Work out the shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Here the most common cipher letter is &lt;b&gt;L&lt;/b&gt;. Count from E to L: F, G, H, I, J, K, L is &lt;b&gt;7&lt;/b&gt; places. So the key is probably 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. Decrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type &lt;b&gt;7&lt;/b&gt; in the &lt;b&gt;Key&lt;/b&gt; box and press &lt;b&gt;Decrypt&lt;/b&gt;. The plain text appears in the &lt;b&gt;Plain Text&lt;/b&gt; box in groups of four letters, &lt;i&gt;ITWA STHE BEST OFTI MES...&lt;/i&gt;: read without the gaps, it is &lt;i&gt;It was the best of times&lt;/i&gt;, the opening of Charles Dickens&apos;s &lt;i&gt;A Tale of Two Cities&lt;/i&gt; (1859). If the result is still gibberish, your guess for E was wrong: try the second most common letter as E, or as T. Decrypting is never locked; encrypting with a cipher needs the unlock code your teacher gives you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>5. Keep your work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;File &amp;gt; Save&lt;/b&gt; (Ctrl+S) keeps everything in the window (the texts, the key, the chosen cipher and analysis) in a &lt;b&gt;.crypt&lt;/b&gt; document. &lt;b&gt;File &amp;gt; Open&lt;/b&gt; (Ctrl+O) or the list of recent files at the bottom of the File menu brings it back. A window with unsaved changes shows an asterisk in its title and asks before it closes. &lt;b&gt;File &amp;gt; Import Text&lt;/b&gt; reads a text file into the plain text box (or into the cipher text box when that has the focus); &lt;b&gt;File &amp;gt; Export&lt;/b&gt; writes the cipher text, or the analysis, to a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6. Next steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Substitution (Austen)&lt;/b&gt;: every letter stands for another one. Compare the letter counts with English, then try your guesses on the &lt;b&gt;Manual Substitution&lt;/b&gt; board, which shows the text with your replacements as you type them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;b&gt;Vigenere (Poe)&lt;/b&gt;: the shift changes from letter to letter with a key word. &lt;b&gt;Autocorrolation&lt;/b&gt; shows high counts at shifts that are multiples of the key length; &lt;b&gt;Frequency for Vigenère&lt;/b&gt; then counts the letters for each position of the key, and each position is a Caesar shift of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+7"/>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CMainFrame</name>
    <message>
        <location filename="../src/gui/app/main_frame.cpp" line="+128"/>
        <source>Modular Arithmetic	Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Modular Arithmetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open another window for the active document
New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset all locks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Break…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the selected cipher&apos;s solver on the cipher text
Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;About Ciphendo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk from a cipher text to its plain text, step by step
Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+296"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the active document
Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Import Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a text file into the plain text box, or into the cipher text box when it has the focus
Import Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the cipher text, or the analysis when its box has the focus, to a text file
Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pre&amp;ferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language of the workbench
Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open an example exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open this example exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Locks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show &amp;Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Watch the selected cipher work, letter by letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Working (F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the focused box, or the analysis report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Next Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previous Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CVigenereQuestionDlg</name>
    <message>
        <location filename="../src/gui/analysis/vigenere_question_dlg.cpp" line="+24"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Enter the length of the expected Vigenère key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vigenère Analysis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ColumnProfileChart</name>
    <message>
        <location filename="../src/gui/analysis/column_profile_chart.cpp" line="+25"/>
        <source>Key position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best shift %1, key letter %2, chi-squared %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Position %1: key letter %2 (shift %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::HelperPanels</name>
    <message>
        <location filename="../src/gui/modarith/helper_panels.cpp" line="+35"/>
        <source>Side panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More operations, the working, and the RSA and Diffie-Hellman lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1; read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; a decimal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Computes %1; the result goes into its box, the steps below the tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+83"/>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-83"/>
        <source>a of more operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+83"/>
        <source>b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-83"/>
        <source>b of more operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mod n (the helper&apos;s modulus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When checked, the operations work modulo the helper&apos;s n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a + b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a - b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a * b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a ^ b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gcd(a, b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended gcd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order of a mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factor a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next prime after a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe prime of a bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Result (gcd with Bezout coefficients: g x y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a^b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a^(-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Generator?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the working of the helper&apos;s section:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+48"/>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-43"/>
        <source>bits of p, q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits of p and q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Make p and q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. n, phi and d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>phi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Encrypt with (n, e)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cipher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cipher text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Decrypt with d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>decrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>bits of p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Safe prime p and generator g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Secrets a and b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a (Alice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b (Bob)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Exchange A and B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A = g^a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B = g^b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>shared key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diffie-Hellman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The steps and checks of the last panel button; read only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::KeyboardLockIndicators</name>
    <message>
        <location filename="../src/gui/app/keyboard_lock_indicators.cpp" line="+37"/>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ReportView</name>
    <message>
        <location filename="../src/gui/analysis/report_view.cpp" line="+64"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ResultBoxActions</name>
    <message>
        <location filename="../src/gui/modarith/result_box_actions.cpp" line="+43"/>
        <source>%1 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number is longer than the box; Copy puts all of it on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>n (modulus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a+b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a+b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a*b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a*b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a^(-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a^b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a^b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x (generator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x^? mod n =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number (text to numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of more operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of more operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e of RSA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingBoard</name>
    <message>
        <location filename="../src/gui/workbench/working_board.cpp" line="+29"/>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingModel</name>
    <message>
        <location filename="../src/gui/workbench/working_model.cpp" line="+12"/>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Letter %1: %2 − %3 (%4) = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Letter %1: %2 + %3 (%4) = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letter %1: %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>row %1, column %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plain %1: %2 from %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cipher %1: %2 from %3%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

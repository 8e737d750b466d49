<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German translator of three texts, for the tests of the loader and of progress texts. -->
<TS version="2.1" language="de">
<context>
    <name>ciphendo</name>
    <message>
        <source>Incorrect code</source>
        <translation>Falscher Code</translation>
    </message>
    <message>
        <source>Vigenere unlocked!</source>
        <translation>Vigenère entsperrt!</translation>
    </message>
    <message>
        <source>Candidate %1 under test (about %2 are needed on average)</source>
        <translation>Im Mittel sind etwa %2 nötig; Kandidat %1 wird getestet</translation>
    </message>
</context>
</TS>

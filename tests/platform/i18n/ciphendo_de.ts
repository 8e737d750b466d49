<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German translator of a few texts, for the tests of the loader, of progress texts and
     of messages made of a template and its values. -->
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
        <source>Error, %1 is empty.</source>
        <translation>Fehler, %1 ist leer.</translation>
    </message>
    <message>
        <source>a of a^b</source>
        <translation>a von a^b</translation>
    </message>
    <message>
        <source>the modulus</source>
        <translation>der Modul</translation>
    </message>
    <message>
        <source>Candidate %1 under test (about %2 are needed on average)</source>
        <translation>Im Mittel sind etwa %2 nötig; Kandidat %1 wird getestet</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German translator of two texts, for the tests of the loader. -->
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
</context>
</TS>

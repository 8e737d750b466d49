<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ControlDescriptions</name>
    <message>
        <location filename="../src/gui/common/control_descriptions.cpp" line="+22"/>
        <source>Cipher: none</source>
        <translation>Cifrado: ninguno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cipher: Caesar shift; the key is the shift, a number</source>
        <translation>Cifrado: desplazamiento César; la clave es el desplazamiento, un número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cipher: substitution; the key is the 26 cipher letters for A to Z</source>
        <translation>Cifrado: sustitución; la clave son las 26 letras cifradas de la A a la Z</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cipher: Vigenère; the key is a word</source>
        <translation>Cifrado: Vigenère; la clave es una palabra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cipher: columnar transposition; the letters of the key word order the columns</source>
        <translation>Cifrado: transposición columnar; las letras de la palabra clave ordenan las columnas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cipher: autokey; the key is a word that the text continues</source>
        <translation>Cifrado: autoclave; la clave es una palabra que el propio texto continúa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: letter counts</source>
        <translation>Análisis del texto cifrado: recuento de letras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analysis of the cipher text: counts of letter pairs</source>
        <translation>Análisis del texto cifrado: recuento de pares de letras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: coincidences for every shift of the text</source>
        <translation>Análisis del texto cifrado: coincidencias para cada desplazamiento del texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: letter counts for each position of a Vigenère key; asks for the key length</source>
        <translation>Análisis del texto cifrado: recuento de letras para cada posición de una clave Vigenère; pregunta la longitud de la clave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Analysis of the cipher text: which cipher it most likely is, plain text and the five ciphers ranked by the letters&apos; statistics</source>
        <translation>Análisis del texto cifrado: el cifrado más probable; el texto claro y los cinco cifrados ordenados según la estadística de las letras</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Runs the chosen analysis on the cipher text and writes the report into the analysis box</source>
        <translation>Ejecuta el análisis elegido sobre el texto cifrado y escribe el informe en el cuadro de análisis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the board for solving a substitution cipher letter by letter</source>
        <translation>Abre el tablero para resolver un cifrado por sustitución letra a letra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key of the chosen cipher</source>
        <translation>La clave del cifrado elegido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps case, spaces and punctuation; otherwise the result is the letters alone, in upper case, in groups of four</source>
        <translation>Conserva mayúsculas, espacios y puntuación; si no, el resultado son solo las letras, en mayúsculas, en grupos de cuatro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Columnar transposition only: encrypts and decrypts the unpadded form of other tools and textbooks, with no padding letters and the last row short</source>
        <translation>Solo transposición columnar: cifra y descifra la forma sin relleno de otras herramientas y de los libros de texto, sin letras de relleno y con la última fila corta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The plain text: what Encrypt reads and Decrypt writes</source>
        <translation>El texto claro: lo que lee Cifrar y escribe Descifrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encrypts the plain text with the chosen cipher and key into the cipher text box</source>
        <translation>Cifra el texto claro con el cifrado y la clave elegidos y lo pone en el cuadro del texto cifrado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decrypts the cipher text with the chosen cipher and key into the plain text box</source>
        <translation>Descifra el texto cifrado con el cifrado y la clave elegidos y lo pone en el cuadro del texto claro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cipher text: what Encrypt writes, and what Decrypt and the analyses read</source>
        <translation>El texto cifrado: lo que escribe Cifrar y lo que leen Descifrar y los análisis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report of the last analysis; read only</source>
        <translation>El informe del último análisis; solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runs the selected cipher&apos;s solver on the cipher text and lists the keys it finds</source>
        <translation>Ejecuta el resolvedor del cifrado seleccionado sobre el texto cifrado y enumera las claves que encuentra</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes the About box</source>
        <translation>Cierra la ventana Acerca de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A walk from an example cipher text to its plain text, step by step</source>
        <translation>Un recorrido paso a paso desde un texto cifrado de ejemplo hasta su texto claro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes the Getting Started page</source>
        <translation>Cierra la página Primeros pasos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The language of the workbench; System default follows the desktop&apos;s</source>
        <translation>El idioma del banco de trabajo; Predeterminado del sistema sigue el del escritorio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keeps the choice for the next start</source>
        <translation>Guarda la elección para el próximo inicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes without a change</source>
        <translation>Cierra sin cambiar nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tries the typed code on the cipher&apos;s lock</source>
        <translation>Prueba el código escrito en el bloqueo del cifrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes without unlocking; nothing is encrypted</source>
        <translation>Cierra sin desbloquear; no se cifra nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unlock code of this cipher, as your teacher gave it</source>
        <translation>El código de desbloqueo de este cifrado, tal como te lo dio tu profesor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counts the letters for each position of a key of this length</source>
        <translation>Cuenta las letras para cada posición de una clave de esta longitud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes without an analysis</source>
        <translation>Cierra sin hacer el análisis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The expected length of the Vigenère key, a number</source>
        <translation>La longitud esperada de la clave Vigenère, un número</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Closes the board</source>
        <translation>Cierra el tablero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cipher text the board was opened with; read only</source>
        <translation>El texto cifrado con el que se abrió el tablero; solo lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cipher text with every letter replaced as the boxes above say; read only</source>
        <translation>El texto cifrado con cada letra sustituida según indican los cuadros de arriba; solo lectura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Takes the workbench&apos;s current cipher text; the guesses stay</source>
        <translation>Toma el texto cifrado actual del banco de trabajo; las suposiciones se mantienen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lets the substitution solver find the letters not guessed yet, keeping yours</source>
        <translation>Deja que el resolvedor de sustitución encuentre las letras aún no adivinadas, manteniendo las tuyas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts the board&apos;s alphabet into the workbench&apos;s key box, with Substitution chosen</source>
        <translation>Pone el alfabeto del tablero en el cuadro de la clave del banco de trabajo, con Sustitución elegida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language whose letter shares the board shows and Solve the rest reads the text as; Guessed language takes the one the cipher text most likely hides</source>
        <translation>El idioma cuyas proporciones de letras muestra el tablero y en el que «Resolver el resto» lee el texto; Idioma deducido toma el que el texto cifrado más probablemente oculta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The modulus n of every section, a whole number</source>
        <translation>El módulo n de todas las secciones, un número entero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests whether the modulus n is prime</source>
        <translation>Comprueba si el módulo n es primo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puts a random prime of the given number of bits into the modulus box</source>
        <translation>Pone en el cuadro del módulo un número primo aleatorio con el número de bits indicado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number of bits of the prime that Make Big Prime makes</source>
        <translation>El número de bits del primo que crea el botón Generar primo grande</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first number to add</source>
        <translation>El primer sumando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second number to add</source>
        <translation>El segundo sumando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a + b) mod n, computed as you type; read only</source>
        <translation>(a + b) mod n, calculado mientras escribes; solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first number to multiply</source>
        <translation>El primer factor de la multiplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second number to multiply</source>
        <translation>El segundo factor de la multiplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a * b) mod n, computed as you type; read only</source>
        <translation>(a * b) mod n, calculado mientras escribes; solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number to invert modulo n</source>
        <translation>El número que se invierte módulo n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The inverse of a modulo n, computed as you type, 0 when there is none; read only</source>
        <translation>El inverso de a módulo n, calculado mientras escribes, 0 si no existe; solo lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base</source>
        <translation>La base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The exponent</source>
        <translation>El exponente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a to the power b, mod n, computed as you type; read only</source>
        <translation>a elevado a b, mod n, calculado mientras escribes; solo lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number x: tested as a generator, and the base of the discrete logarithm</source>
        <translation>El número x: el que se comprueba como generador y la base del logaritmo discreto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tests whether x is a generator (primitive root) modulo the prime n</source>
        <translation>Comprueba si x es un generador (raíz primitiva) módulo el primo n</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value y of x to the power e = y (mod n)</source>
        <translation>El valor y de x elevado a e = y (mod n)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Searches the smallest exponent e with x to the power e = y (mod n)</source>
        <translation>Busca el menor exponente e con x elevado a e = y (mod n)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The exponent found; read only</source>
        <translation>El exponente encontrado; solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text to turn into a number; takes as many letters as the modulus can encrypt</source>
        <translation>El texto que se convierte en número; toma tantas letras como el módulo puede cifrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number to turn into text, or the number made of the text</source>
        <translation>El número que se convierte en texto, o el número obtenido del texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the letters of the text into one number in base 26</source>
        <translation>Convierte las letras del texto en un solo número en base 26</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the number back into letters</source>
        <translation>Vuelve a convertir el número en letras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the Modular Arithmetic Helper</source>
        <translation>Cierra el Asistente de aritmética modular</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The plain letter that the cipher letter %1 stands for</source>
        <translation>La letra clara a la que corresponde la letra cifrada %1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <location filename="../src/gui/common/job_runner.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stopping...</source>
        <translation>Deteniendo…</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <location filename="../src/gui/analysis/language_name.cpp" line="+20"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../src/gui/common/message_box.cpp" line="+52"/>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/gui/analysis/chart_export.cpp" line="+52"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as &amp;PNG...</source>
        <translation>Guardar como &amp;PNG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as &amp;SVG...</source>
        <translation>Guardar como &amp;SVG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG images (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save figures as &amp;CSV...</source>
        <translation>Guardar los valores como &amp;CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
</context>
<context>
    <name>ciphendo</name>
    <message>
        <location filename="../src/core/analysis/messages.h" line="+11"/>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solver_support.cpp" line="+20"/>
        <source>The key length is longer than the cipher text.</source>
        <translation>La longitud de la clave es mayor que el texto cifrado.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solve_result.h" line="+91"/>
        <source>The cipher text holds no letters.</source>
        <translation>El texto cifrado no contiene letras.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solver.cpp" line="+25"/>
        <source>Unknown cipher.</source>
        <translation>Cifrado desconocido.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/substitution_solver.cpp" line="+144"/>
        <source>The fixed letters must be 26 characters: a cipher letter or &quot;.&quot; for each letter A to Z.</source>
        <translation>Las letras fijadas deben ser 26 caracteres: una letra cifrada o &quot;.&quot; para cada letra de la A a la Z.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The fixed letters may hold only letters and &quot;.&quot;.</source>
        <translation>Las letras fijadas solo pueden contener letras y &quot;.&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fixed letters give one cipher letter to two plain letters.</source>
        <translation>Las letras fijadas asignan la misma letra cifrada a dos letras claras.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/autokey.cpp" line="+18"/>
        <source>Autokey currently does not support preservation of punctuation.</source>
        <translation>Por ahora, el cifrado autoclave no permite conservar la puntuación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error, expected a key with at least one letter for an autokey cipher.</source>
        <translation>Error: el cifrado autoclave necesita una clave con al menos una letra.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/columnar.cpp" line="+18"/>
        <source>Error, expected a key with at least one letter for a columnar transposition cipher.</source>
        <translation>Error: la transposición columnar necesita una clave con al menos una letra.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/substitution.cpp" line="+49"/>
        <source>Error, expected a key with 26 letters for a substitution cipher.</source>
        <translation>Error: el cifrado por sustitución necesita una clave de 26 letras.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning, the key repeats a letter: two plain letters now share a cipher letter, so the cipher text cannot be decrypted exactly.</source>
        <translation>Aviso: la clave repite una letra; dos letras del texto claro comparten ahora una letra cifrada, así que el texto cifrado no se puede descifrar con exactitud.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Key length too short</source>
        <translation>Longitud de clave demasiado corta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Some letters did not have inverses</source>
        <translation>Algunas letras no tenían inverso</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/vigenere.cpp" line="+83"/>
        <source>Error, expected a key with at least one letter for a Vigenere cipher.</source>
        <translation>Error: el cifrado Vigenère necesita una clave con al menos una letra.</translation>
    </message>
    <message>
        <location filename="../src/core/locks/lock_table.cpp" line="+14"/>
        <source>Type the code to unlock the Caesar Shift cipher.</source>
        <translation>Escribe el código para desbloquear el desplazamiento César.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caesar Shift unlocked!</source>
        <translation>¡Desplazamiento César desbloqueado!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Substitution cipher.</source>
        <translation>Escribe el código para desbloquear el cifrado por sustitución.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substitution unlocked!</source>
        <translation>¡Sustitución desbloqueada!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Vigenère cipher.</source>
        <translation>Escribe el código para desbloquear el cifrado Vigenère.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vigenere unlocked!</source>
        <translation>¡Vigenère desbloqueado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the code to unlock the Columnar Transposition cipher.</source>
        <translation>Escribe el código para desbloquear la transposición columnar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columnar Transposition unlocked!</source>
        <translation>¡Transposición columnar desbloqueada!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Autokey cipher.</source>
        <translation>Escribe el código para desbloquear el cifrado autoclave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autokey unlocked!</source>
        <translation>¡Autoclave desbloqueado!</translation>
    </message>
    <message>
        <location filename="../src/core/locks/lock_table.h" line="+32"/>
        <source>Incorrect code</source>
        <translation>Código incorrecto</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/panels_controller.cpp" line="+105"/>
        <source>Error, %1 is empty.</source>
        <translation>Error: %1 está vacío.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error, %1 is not a decimal number.</source>
        <translation>Error: %1 no es un número decimal.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The number of bits of a safe prime (in a) must be from 3 to 4096.</source>
        <translation>El número de bits de un primo seguro (en a) debe estar entre 3 y 4096.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+307"/>
        <source>Looking for a safe prime...</source>
        <translation>Buscando un primo seguro…</translation>
    </message>
    <message>
        <location line="-290"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+34"/>
        <source>Error, you didn&apos;t select a modulus</source>
        <translation>Error: no has indicado un módulo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sizing up the factoring...</source>
        <translation>Estimando el trabajo de factorización...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Computing...</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <location line="+9"/>
        <location line="+30"/>
        <source>the modulus</source>
        <translation>el módulo</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>a of a^b</source>
        <translation>a de a^b</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b of a^b</source>
        <translation>b de a^b</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a of a^(-1)</source>
        <translation>a de a^(-1)</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+36"/>
        <source>Factoring n - 1...</source>
        <translation>Factorizando n - 1…</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/core/modarith/prime_messages.h" line="-45"/>
        <source>Error, the modulus is not prime</source>
        <translation>Error: el módulo no es primo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the value to solve for</source>
        <translation>el valor para resolver</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+47"/>
        <source>Looking for the exponent...</source>
        <translation>Buscando el exponente…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The number of bits of p and q must be from 8 to 16384.</source>
        <translation>El número de bits de p y q debe estar entre 8 y 16384.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Looking for p and q...</source>
        <translation>Buscando p y q…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>p and q: two different random primes of %1 bits. Next: n, phi and d.</source>
        <translation>p y q: dos primos aleatorios distintos de %1 bits. Después: n, phi y d.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Testing p and q...</source>
        <translation>Comprobando p y q…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error, p and q must be two different primes.</source>
        <translation>Error: p y q deben ser dos primos distintos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: e must be above 1 and share no factor with phi; choose another e.</source>
        <translation>%1: e debe ser mayor que 1 y no tener ningún factor común con phi; elige otro e.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (good)
d = e^(-1) mod phi = %2
check: e * d mod phi = %3 (must be 1)
The public key is (n, e), the private key d. Next: type a message and encrypt it.</source>
        <translation>%1 (correcto)
d = e^(-1) mod phi = %2
comprobación: e * d mod phi = %3 (debe ser 1)
Clave pública: (n, e); clave privada: d. Después: escribe un mensaje y cífralo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error, n must be at least 26 to hold one letter.</source>
        <translation>Error: n debe ser al menos 26 para que quepa una letra.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/core/modarith/prime_messages.h" line="-28"/>
        <source>No text to convert.</source>
        <translation>No hay texto que convertir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This lesson encodes only the letters A to Z, as capitals; blanks, digits, punctuation and accented letters are left out. The message is sent as %1. Encrypt it?</source>
        <translation>Esta lección solo codifica las letras de la A a la Z, en mayúsculas; se omiten los espacios, las cifras, la puntuación y las letras con tilde. El mensaje se envía como %1. ¿Lo cifras?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The message as letters: %1
Blocks of %2 letters, each a number m below n, sent as c = m^e mod n:
%3Next: decrypt with d.</source>
        <translation>El mensaje en letras: %1
Bloques de %2 letras, cada uno un número m menor que n, enviado como c = m^e mod n:
%3Después: descifra con d.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Error, the cipher text is not numbers separated by blanks.</source>
        <translation>Error: el texto cifrado no son números separados por espacios.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+4"/>
        <source>No number to convert.</source>
        <translation>No hay número que convertir.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each block m = c^d mod n, back to letters:
%1The message: %2</source>
        <translation>Cada bloque m = c^d mod n, de vuelta a letras:
%1El mensaje: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The number of bits of p must be from 8 to 4096.</source>
        <translation>El número de bits de p debe estar entre 8 y 4096.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>p = 2q + 1 = %1, a safe prime: q = %2 is prime too.
g = %3 generates every non-zero residue: g^2 mod p = %4 and g^q mod p = %5, neither is 1.
Next: Alice and Bob pick their secrets a and b.</source>
        <translation>p = 2q + 1 = %1, un primo seguro: q = %2 también es primo.
g = %3 genera todos los restos no nulos: g^2 mod p = %4 y g^q mod p = %5, ninguno es 1.
Después: Alice y Bob eligen sus secretos a y b.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error, p must be at least 5.</source>
        <translation>Error: p debe ser al menos 5.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a and b: random secrets from 2 to p - 2, each kept by its owner. Next: the exchange.</source>
        <translation>a y b: secretos aleatorios entre 2 y p - 2, que cada uno guarda para sí. Después: el intercambio.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Checking p and g...</source>
        <translation>Comprobando p y g...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error, p must be a prime of at least 5: the exchange works with the non-zero residues modulo a prime.</source>
        <translation>Error, p debe ser un primo de al menos 5: el intercambio usa los restos no nulos módulo un primo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error, g must lie from 2 to p - 2.</source>
        <translation>Error, g debe estar entre 2 y p - 2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error, g generates only %1 residues, and the largest prime factor of that number has %2 bits: Pohlig-Hellman finds the secrets at once. Choose another g.</source>
        <translation>Error, g solo genera %1 restos, y el mayor factor primo de ese número tiene %2 bits: Pohlig-Hellman encuentra los secretos enseguida. Elige otro g.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error, the secrets a and b must lie from 2 to p - 2.</source>
        <translation>Error, los secretos a y b deben estar entre 2 y p - 2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>g generates every non-zero residue modulo p: its order is p - 1 = %1.
</source>
        <translation>g genera todos los restos no nulos módulo p: su orden es p - 1 = %1.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>g is not a generator: it generates a subgroup of %1 of the p - 1 non-zero residues, and the largest prime factor of %1 has %2 bits, so the logarithm stays hard.
</source>
        <translation>g no es un generador: genera un subgrupo de %1 de los p - 1 restos no nulos, y el mayor factor primo de %1 tiene %2 bits, así que el logaritmo sigue siendo difícil.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The same key: (g^b)^a = (g^a)^b = g^(ab).</source>
        <translation>La misma clave: (g^b)^a = (g^a)^b = g^(ab).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys differ: is g below p?</source>
        <translation>Las claves no coinciden: ¿es g menor que p?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alice sends A = g^a mod p = %1
Bob sends B = g^b mod p = %2
Alice computes B^a mod p = %3
Bob computes A^b mod p = %4
%5
An eavesdropper sees p, g, A and B; finding a from A is the discrete logarithm.</source>
        <translation>Alice envía A = g^a mod p = %1
Bob envía B = g^b mod p = %2
Alice calcula B^a mod p = %3
Bob calcula A^b mod p = %4
%5
Un espía ve p, g, A y B; hallar a a partir de A es el logaritmo discreto.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/prime_messages.h" line="-34"/>
        <source>This is not a positive integer &gt; 1.</source>
        <translation>No es un entero positivo &gt; 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is prime.</source>
        <translation>Este número es primo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is NOT prime.</source>
        <translation>Este número NO es primo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must specify the number of bits.</source>
        <translation>Tienes que indicar el número de bits.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error, you didn&apos;t select a number</source>
        <translation>Error: no has indicado un número</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No integer selected, using x = 2.</source>
        <translation>No has indicado ningún entero; se usa x = 2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is a generator.</source>
        <translation>Este número es un generador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is NOT a generator.</source>
        <translation>Este número NO es un generador.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No generator selected.</source>
        <translation>No has indicado ningún generador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No value to solve for.</source>
        <translation>No hay ningún valor para resolver.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t find a solution!  Are you sure the modulus is prime and x is a generator?</source>
        <translation>¡No se encontró ninguna solución!  ¿Seguro que el módulo es primo y x es un generador?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning, the output number is larger than your modulus can encrypt.</source>
        <translation>Atención: el número obtenido es mayor de lo que tu módulo puede cifrar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warning, the input number is larger than your modulus can encrypt.</source>
        <translation>Atención: el número de entrada es mayor de lo que tu módulo puede cifrar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number of bits must be from 2 to 16384.</source>
        <translation>El número de bits debe estar entre 2 y 16384.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, the modulus is not a decimal number.</source>
        <translation>Error: el módulo no es un número decimal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, x is not a decimal number.</source>
        <translation>Error: x no es un número decimal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, the value to solve for is not a decimal number.</source>
        <translation>Error: el valor para resolver no es un número decimal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error, the number to convert is not a decimal number of digits only.</source>
        <translation>Error: el número que convertir no es un número decimal formado solo por dígitos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Testing whether n is prime...</source>
        <translation>Comprobando si n es primo…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Looking for a prime...</source>
        <translation>Buscando un primo…</translation>
    </message>
    <message>
        <location filename="../src/core/workbench/workbench_controller.cpp" line="+100"/>
        <source>Computing the autocorrelation...</source>
        <translation>Calculando la autocorrelación…</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Identifying the cipher...</source>
        <translation>Identificando el cifrado…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The cipher text is too short to tell which cipher it is: at least %1 letters are needed.</source>
        <translation>El texto cifrado es demasiado corto para saber qué cifrado es: hacen falta al menos %1 letras.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The text ranks as plain text first (score %1), so there is nothing to break. The analysis box shows the evidence.</source>
        <translation>El texto queda primero como texto claro (puntuación %1): no hay nada que romper. El cuadro de análisis muestra los indicios.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No cipher is chosen. &quot;Which cipher?&quot; ranks %1 first (score %2). Break the text as %1?</source>
        <translation>No hay ningún cifrado elegido. «¿Qué cifrado?» pone %1 en primer lugar (puntuación %2). ¿Romper el texto como %1?</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Breaking the cipher...</source>
        <translation>Rompiendo el cifrado…</translation>
    </message>
    <message>
        <location filename="../src/platform/crypt_document.cpp" line="+88"/>
        <source>It has a field &quot;%1&quot;%2 that documents of version %3 do not have.</source>
        <translation>Tiene un campo &quot;%1&quot;%2 que los documentos de la versión %3 no tienen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Its &quot;cipher&quot; is not one of %1.</source>
        <translation>Su campo &quot;cipher&quot; no es ninguno de %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Its &quot;preserve&quot; is not true or false.</source>
        <translation>Su campo &quot;preserve&quot; no es true ni false.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its &quot;unpadded&quot; is not true or false.</source>
        <translation>Su campo &quot;unpadded&quot; no es true ni false.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its &quot;analysis&quot; is not one of %1.</source>
        <translation>Su campo &quot;analysis&quot; no es ninguno de %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Its &quot;boxes&quot; is not an object of texts.</source>
        <translation>Su campo &quot;boxes&quot; no es un objeto de textos.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its box &quot;%1&quot; is not a text.</source>
        <translation>Su cuadro &quot;%1&quot; no es un texto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> in &quot;boxes&quot;</source>
        <translation> en &quot;boxes&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its &quot;answer&quot; in &quot;exercise&quot; is not an object of an Argon2id &quot;digest&quot; and the number of &quot;letters&quot;.</source>
        <translation>Su campo &quot;answer&quot; en &quot;exercise&quot; no es un objeto con un &quot;digest&quot; Argon2id y el número de &quot;letters&quot;.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> in the exercise&apos;s &quot;answer&quot;</source>
        <translation> en el &quot;answer&quot; del ejercicio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its &quot;exercise&quot; is not an object.</source>
        <translation>Su campo &quot;exercise&quot; no es un objeto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its &quot;%1&quot; in &quot;exercise&quot; is not a text.</source>
        <translation>Su campo &quot;%1&quot; en &quot;exercise&quot; no es un texto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;hints&quot; in &quot;exercise&quot; is not a list of texts.</source>
        <translation>Su campo &quot;hints&quot; en &quot;exercise&quot; no es una lista de textos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its &quot;cipher&quot; in &quot;exercise&quot; is not one of %1.</source>
        <translation>Su campo &quot;cipher&quot; en &quot;exercise&quot; no es ninguno de %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;level&quot; in &quot;exercise&quot; is not a number from 1 to %1.</source>
        <translation>Su campo &quot;level&quot; en &quot;exercise&quot; no es un número de 1 a %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;exercise&quot; has no &quot;answer&quot; to check against.</source>
        <translation>Su campo &quot;exercise&quot; no tiene &quot;answer&quot; con el que comprobar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> in &quot;exercise&quot;</source>
        <translation> en &quot;exercise&quot;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>It is not a Ciphendo document (it has no &quot;format&quot;: &quot;%1&quot;).</source>
        <translation>No es un documento de Ciphendo (no tiene &quot;format&quot;: &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;version&quot; is not a version number.</source>
        <translation>Su campo &quot;version&quot; no es un número de versión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It was written by a newer version of Ciphendo (document version %1; this version reads version %2).</source>
        <translation>Lo escribió una versión más reciente de Ciphendo (documento de la versión %1; esta versión lee la versión %2).</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+12"/>
        <source>It is not a Ciphendo document, or it is damaged (%1 at byte %2).</source>
        <translation>No es un documento de Ciphendo o está dañado (%1 en el byte %2).</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the field &quot;%1&quot; given twice</source>
        <translation>el campo &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a control character in a text</source>
        <translation>un carácter de control en un texto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It is not a Ciphendo document (it is JSON, but not an object).</source>
        <translation>No es un documento de Ciphendo (es JSON, pero no un objeto).</translation>
    </message>
    <message>
        <location filename="../src/platform/profile.cpp" line="+140"/>
        <source>The profile %1 is not a regular file and was not read; every cipher counts as locked.</source>
        <translation>El perfil %1 no es un archivo normal y no se ha leído; todos los cifrados cuentan como bloqueados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 is a link to a missing file; every cipher counts as locked.</source>
        <translation>El perfil %1 es un enlace a un archivo que no existe; todos los cifrados cuentan como bloqueados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 is larger than 1 MB and was not read; every cipher counts as locked.</source>
        <translation>El perfil %1 ocupa más de 1 MB y no se ha leído; todos los cifrados cuentan como bloqueados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 belongs to another user and was not read; every cipher counts as locked.</source>
        <translation>El perfil %1 pertenece a otro usuario y no se ha leído; todos los cifrados cuentan como bloqueados.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The change was not saved: %1</source>
        <translation>El cambio no se ha guardado: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the disk that holds the profile %1 is full.</source>
        <translation>el disco que contiene el perfil %1 está lleno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the profile %1 cannot be written (check the permissions of the file and its folder).</source>
        <translation>no se puede escribir el perfil %1 (revisa los permisos del archivo y de su carpeta).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the profile %1 is not a regular file.</source>
        <translation>el perfil %1 no es un archivo normal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is a link to a missing file.</source>
        <translation>el perfil %1 es un enlace a un archivo que no existe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is larger than 1 MB.</source>
        <translation>el perfil %1 ocupa más de 1 MB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 belongs to another user.</source>
        <translation>el perfil %1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The profile %1 cannot be read; every cipher counts as locked.</source>
        <translation>No se puede leer el perfil %1; todos los cifrados cuentan como bloqueados.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the profile %1 could not be created (%2).</source>
        <translation>no se pudo crear el perfil %1 (%2).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the folder %1 of the profile cannot be created.</source>
        <translation>no se puede crear la carpeta %1 del perfil.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the profile %1 is busy: its lock file %2 stayed taken.</source>
        <translation>el perfil %1 está ocupado: su archivo de bloqueo %2 no se liberó.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+5"/>
        <source>the profile %1 cannot be read.</source>
        <translation>no se puede leer el perfil %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is not a valid settings file; it was left as it is.</source>
        <translation>el perfil %1 no es un archivo de configuración válido; se ha dejado como estaba.</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>the profile %1 holds an entry that cannot be saved back as it was read; it was left as it is.</source>
        <translation>el perfil %1 contiene una entrada que no se puede volver a guardar tal como se leyó; se ha dejado como estaba.</translation>
    </message>
    <message>
        <location filename="../src/platform/regular_file.cpp" line="+30"/>
        <source>It is too large (%1; the limit is %2).</source>
        <translation>Es demasiado grande (%1; el límite es %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is too large (over the limit of %1).</source>
        <translation>Es demasiado grande (supera el límite de %1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+94"/>
        <location line="+57"/>
        <location line="+35"/>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>It is a named pipe (FIFO), not a regular file.</source>
        <translation>Es una tubería con nombre (FIFO), no un archivo normal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is a device, not a regular file.</source>
        <translation>Es un dispositivo, no un archivo normal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a socket, not a regular file.</source>
        <translation>Es un socket, no un archivo normal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <location line="+60"/>
        <location line="+37"/>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <location line="-102"/>
        <location line="+57"/>
        <source>No such file or directory.</source>
        <translation>No existe el archivo o la carpeta.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Its name is not valid UTF-8, so it cannot be written; choose another name.</source>
        <translation>Su nombre no es UTF-8 válido, así que no se puede escribir; elige otro nombre.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>It is a symbolic link to nothing.</source>
        <translation>Es un enlace simbólico que no apunta a nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is read-only.</source>
        <translation>Es de solo lectura.</translation>
    </message>
    <message>
        <location filename="../src/platform/system_unlock_codes.cpp" line="+38"/>
        <source>%1 %2 is not owned by %3.</source>
        <translation>%1 %2 no pertenece a %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>user %1</source>
        <translation>el usuario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 may be written by other users.</source>
        <translation>%1 %2 permite la escritura a otros usuarios.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The unlock codes in %1 are not used: %2</source>
        <translation>Los códigos de desbloqueo de %1 no se usan: %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+28"/>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>it is not on a file system that holds files.</source>
        <translation>no está en un sistema de archivos que guarde archivos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the folder</source>
        <translation>la carpeta</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the file</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder</source>
        <translation>su carpeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is larger than 64 KB.</source>
        <translation>ocupa más de 64 KB.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be read (%1).</source>
        <translation>no se puede leer (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 is not a cipher name and an Argon2id digest.</source>
        <translation>la línea %1 no es un nombre de cifrado seguido de un resumen Argon2id.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> Fix or remove it first.</source>
        <translation> Corrígelo o elimínalo primero.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder</source>
        <translation>La carpeta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot set the permissions of %1.</source>
        <translation>No se pueden establecer los permisos de %1.</translation>
    </message>
    <message>
        <location filename="../src/platform/utf8_text.cpp" line="+199"/>
        <source>It is not a text file (it holds NUL bytes).</source>
        <translation>No es un archivo de texto (contiene bytes NUL).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not a UTF-8 text file.</source>
        <translation>No es un archivo de texto UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/core/numtheory/progress_texts.h" line="+15"/>
        <source>Test %1 of %2: trial division by the primes below %3</source>
        <translation>Prueba %1 de %2: división por tanteo entre los primos menores que %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test %1 of %2: strong probable-prime test to base 2</source>
        <translation>Prueba %1 de %2: prueba fuerte de primo probable en base 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test %1 of %2: extra strong Lucas probable-prime test</source>
        <translation>Prueba %1 de %2: prueba extrafuerte de Lucas de primo probable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests %1 and %2 of %3 at once: strong to base 2, extra strong Lucas</source>
        <translation>Pruebas %1 y %2 de %3 a la vez: fuerte en base 2, Lucas extrafuerte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Candidate %1 under test (about %2 are needed on average)</source>
        <translation>Probando el candidato %1 (de media hacen falta unos %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trial division by the primes below %1; the largest unfactored part has %2 bits</source>
        <translation>División por tanteo entre los primos menores que %1; la mayor parte sin factorizar tiene %2 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Primality test of a part of %1 bits; the largest unfactored part has %2 bits</source>
        <translation>Prueba de primalidad de una parte de %1 bits; la mayor parte sin factorizar tiene %2 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pollard rho on a part of %1 bits; the largest unfactored part has %2 bits</source>
        <translation>Rho de Pollard sobre una parte de %1 bits; la mayor parte sin factorizar tiene %2 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quadratic sieve: %1 of %2 relations found on a part of %3 bits; the largest unfactored part has %4 bits</source>
        <translation>Criba cuadrática: %1 de %2 relaciones halladas en una parte de %3 bits; la mayor parte sin factorizar tiene %4 bits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ECM curve %1 of %2 (factors of up to %3 digits) on a part of %4 bits; the largest unfactored part has %5 bits</source>
        <translation>Curva ECM %1 de %2 (factores de hasta %3 cifras) sobre una parte de %4 bits; la mayor parte sin factorizar tiene %5 bits</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Order of x: checking prime %1 of the %2 of lambda(n)</source>
        <translation>Orden de x: comprobando el primo %1 de los %2 de lambda(n)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Baby-step giant-step for a prime factor of %1 bits of the order of x</source>
        <translation>Paso de bebé, paso de gigante para un factor primo de %1 bits del orden de x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pollard rho for a prime factor of %1 bits of the order of x: %2 steps done, about 2^%3 expected</source>
        <translation>Rho de Pollard para un factor primo de %1 bits del orden de x: %2 pasos hechos, se esperan unos 2^%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Index calculus for a prime factor of %1 bits: %2 of %3 relations found</source>
        <translation>Cálculo del índice para un factor primo de %1 bits: %2 de %3 relaciones encontradas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index calculus for a prime factor of %1 bits: %2 rows and %3 columns left after elimination</source>
        <translation>Cálculo del índice para un factor primo de %1 bits: quedan %2 filas y %3 columnas tras la eliminación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Index calculus for a prime factor of %1 bits: solver iteration %2 of about %3</source>
        <translation>Cálculo del índice para un factor primo de %1 bits: iteración %2 de unas %3 del resolvedor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index calculus for a prime factor of %1 bits: descent, attempt %2</source>
        <translation>Cálculo del índice para un factor primo de %1 bits: descenso, intento %2</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solve_result.cpp" line="+10"/>
        <source>The cipher text is too short to solve: at least %1 letters are needed.</source>
        <translation>El texto cifrado es demasiado corto para resolverlo: hacen falta al menos %1 letras.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/cipher_table.cpp" line="+16"/>
        <source>caesar</source>
        <translation>César</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>substitution</source>
        <translation>Sustitución</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>vigenere</source>
        <translation>Vigenère</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>columnar</source>
        <translation>Transposición columnar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>autokey</source>
        <translation>Autoclave</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/integer_operations.h" line="+38"/>
        <source>Error: the power has too many digits to write out</source>
        <translation>Error: la potencia tiene demasiadas cifras para escribirla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: a negative exponent gives no integer power</source>
        <translation>Error: un exponente negativo no da una potencia entera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: x and n have a common factor, so x has no order</source>
        <translation>Error: x y n tienen un factor común, así que x no tiene orden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: only numbers from 1 up are products of primes</source>
        <translation>Error: solo los números a partir de 1 son productos de primos</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/live_sections.h" line="+20"/>
        <source>Error: not a decimal number</source>
        <translation>Error: no es un número decimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: n must be positive</source>
        <translation>Error: n debe ser positivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: a has no inverse, so b cannot be negative</source>
        <translation>Error: a no tiene inverso, así que b no puede ser negativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: numbers too large</source>
        <translation>Error: números demasiado grandes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>computing…</source>
        <translation>calculando…</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/mod_arith_controller.cpp" line="+457"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps. This search cannot finish in a lifetime. Start it anyway?</source>
        <translation>El mayor factor primo de n - 1 tiene %1 bits: unos 2^%2 pasos. Esta búsqueda no puede terminar en toda una vida. ¿La empiezas de todos modos?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps, some %3 years. Start it anyway?</source>
        <translation>El mayor factor primo de n - 1 tiene %1 bits: unos 2^%2 pasos, cerca de %3 años. ¿La empiezas de todos modos?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps, some %3 days. Start it anyway?</source>
        <translation>El mayor factor primo de n - 1 tiene %1 bits: unos 2^%2 pasos, cerca de %3 días. ¿La empiezas de todos modos?</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/working.cpp" line="+65"/>
        <source>The working is shown for b &gt;= 0 and n &gt;= 1.</source>
        <translation>El desarrollo se muestra para b &gt;= 0 y n &gt;= 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The working is shown for exponents of up to 64 bits and moduli of up to 60 digits.</source>
        <translation>El desarrollo se muestra para exponentes de hasta 64 bits y módulos de hasta 60 cifras.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a^b mod n by square and multiply, a = %1 (mod n)
b = %2 = %3 in binary
r starts at 1; for each bit of b from the top, r becomes r^2 mod n, then r^2 * a mod n where the bit is 1.
%4a^b mod n = %5</source>
        <translation>a^b mod n elevando al cuadrado y multiplicando, a = %1 (mod n)
b = %2 = %3 en binario
r empieza en 1; para cada bit de b desde arriba, r pasa a ser r^2 mod n, y luego r^2 * a mod n donde el bit es 1.
%4a^b mod n = %5</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The working is shown for n &gt;= 1.</source>
        <translation>El desarrollo se muestra para n &gt;= 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The working is shown for moduli of up to 60 digits.</source>
        <translation>El desarrollo se muestra para módulos de hasta 60 cifras.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extended Euclid on n = %1 and a = %2 (mod n); each remainder r = t * a (mod n)
</source>
        <translation>Euclides extendido con n = %1 y a = %2 (mod n); cada resto r = t * a (mod n)
</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>gcd(a, n) = %1, so a^(-1) mod n = %2</source>
        <translation>gcd(a, n) = %1, así que a^(-1) mod n = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>gcd(a, n) = %1, not 1: a has no inverse modulo n</source>
        <translation>gcd(a, n) = %1, distinto de 1: a no tiene inverso módulo n</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>n - 1 = %1 = %2
x is a generator when x^((n-1)/q) mod n is not 1 for each q
</source>
        <translation>n - 1 = %1 = %2
x es un generador si x^((n-1)/q) mod n no es 1 para ningún q
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 (no prime factor)</source>
        <translation>1 (sin factores primos)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>x is a multiple of n, so no power of x is 1: not a generator</source>
        <translation>x es múltiplo de n, así que ninguna potencia de x es 1: no es un generador</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None is 1: x is a generator; the order of x is %1</source>
        <translation>Ninguno es 1: x es un generador; el orden de x es %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x is NOT a generator; the order of x is %1</source>
        <translation>x NO es un generador; el orden de x es %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>n is not prime or x has order 1: the powers of x were tried one by one
</source>
        <translation>n no es primo o x tiene orden 1: se han probado las potencias de x una a una
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pohlig-Hellman: the logarithm modulo each prime power q^e of the order of x
</source>
        <translation>Pohlig-Hellman: el logaritmo módulo cada potencia prima q^e del orden de x
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>baby-step giant-step</source>
        <translation>paso de bebé, paso de gigante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pollard&apos;s rho</source>
        <translation>rho de Pollard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index calculus</source>
        <translation>cálculo del índice</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>q is small enough for a table of sqrt(q) entries</source>
        <translation>q es pequeño: cabe una tabla de sqrt(q) entradas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>expected quicker than index calculus here</source>
        <translation>aquí se espera más rápido que el cálculo del índice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>expected quicker than rho here</source>
        <translation>aquí se espera más rápido que rho</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>n or q is of a size index calculus does not take</source>
        <translation>n o q tienen un tamaño que el cálculo del índice no admite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index calculus did not pin the logarithm down; rho took over</source>
        <translation>el cálculo del índice no determinó el logaritmo; rho tomó el relevo</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Chinese remainder theorem: %1 give e = %2 (mod %3), %3 being the order of x.
</source>
        <translation>Teorema chino del resto: %1 dan e = %2 (mod %3), siendo %3 el orden de x.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The smallest exponent: %1</source>
        <translation>El menor exponente: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No exponent from 1 to n - 2 gives y.</source>
        <translation>Ningún exponente de 1 a n - 2 da y.</translation>
    </message>
    <message>
        <location filename="../src/platform/exercise_course.cpp" line="+65"/>
        <source>It holds no exercise.</source>
        <translation>No contiene ningún ejercicio.</translation>
    </message>
    <message>
        <location filename="../src/core/exercises/exercise_session.cpp" line="+32"/>
        <source>No hints</source>
        <translation>Sin pistas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No more hints</source>
        <translation>No hay más pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint (%1 of %2)</source>
        <translation>Pista (%1 de %2)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Right! Solved.</source>
        <translation>¡Correcto! Resuelto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not yet: decrypt the cipher text, or type what you have found into the Plain Text box, first.</source>
        <translation>Todavía no: primero descifra el texto cifrado o escribe lo que hayas encontrado en la casilla Texto claro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not yet.</source>
        <translation>Todavía no.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solved!</source>
        <translation>¡Resuelto!</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/caesar.cpp" line="+35"/>
        <source>Error, expected a key with a number for a Caesar shift cipher: the shift of each letter, such as 3.</source>
        <translation>Error: el desplazamiento César necesita una clave con un número: el desplazamiento de cada letra, por ejemplo 3.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/text_numbers.cpp" line="+67"/>
        <source>Type a modulus n: it decides how many letters fit.</source>
        <translation>Escribe un módulo n: decide cuántas letras caben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n is not a decimal number: no letter fits.</source>
        <translation>n no es un número decimal: no cabe ninguna letra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n is below 26: a single letter (Z = 25) may already reach n.</source>
        <translation>n es menor que 26: una sola letra (Z = 25) ya puede llegar a n.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to %1 letters: every text of %1 letters is a number below n.</source>
        <translation>Hasta %1 letras: todo texto de %1 letras es un número menor que n.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The box is full: n holds %1 letters, and one more could make a number of n or more.</source>
        <translation>El cuadro está lleno: n admite %1 letras, y una más podría dar un número igual o mayor que n.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/columnar_solver.cpp" line="+445"/>
        <source>The number of columns must be at most 100 and at most the cipher text&apos;s length.</source>
        <translation>El número de columnas debe ser como mucho 100 y como mucho la longitud del texto cifrado.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>No column order that a key of the letters A to Z can give fits.</source>
        <translation>Ningún orden de columnas que pueda dar una clave de las letras A a Z encaja.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/integer_operations.cpp" line="+222"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method cannot finish in a lifetime. Start it anyway?</source>
        <translation>Queda por descomponer una parte compuesta de %1 bits. Si son dos primos de unas %2 cifras cada uno, como un módulo RSA, el método de curvas elípticas no puede terminar en toda una vida. ¿Lo empiezas de todos modos?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method needs some %3 years. Start it anyway?</source>
        <translation>Queda por descomponer una parte compuesta de %1 bits. Si son dos primos de unas %2 cifras cada uno, como un módulo RSA, el método de curvas elípticas necesita cerca de %3 años. ¿Lo empiezas de todos modos?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method needs some %3 days. Start it anyway?</source>
        <translation>Queda por descomponer una parte compuesta de %1 bits. Si son dos primos de unas %2 cifras cada uno, como un módulo RSA, el método de curvas elípticas necesita cerca de %3 días. ¿Lo empiezas de todos modos?</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/confidence.cpp" line="+93"/>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>No key makes the text read as %1: the best key found, %2, makes it read as %3 (it scores %4 as %3 and %5 as %1).</source>
        <translation>Ninguna clave hace que el texto se lea como %1: la mejor clave encontrada, %2, hace que se lea como %3 (obtiene %4 como %3 y %5 como %1).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No key makes the text read as %1: the best key found, %2, gives letters that score %3 (%4 is needed), but only %5% of them make up %1 words, where %1 text has %6% or more.</source>
        <translation>Ninguna clave hace que el texto se lea como %1: la mejor clave encontrada, %2, da letras que obtienen %3 (se necesita %4), pero solo el %5 % de ellas forma palabras en %1, donde un texto en %1 tiene el %6 % o más.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No key makes the text read as any language: the best key found, %2, gives letters that score %3 as %1 (%4 is needed), but only %5% of them make up %1 words, where %1 text has %6% or more.</source>
        <translation>Ninguna clave hace que el texto se lea en algún idioma: la mejor clave encontrada, %2, da letras que obtienen %3 como %1 (se necesita %4), pero solo el %5 % de ellas forma palabras en %1, donde un texto en %1 tiene el %6 % o más.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No key makes the text read as %1: the best key found, %2, scores %3, where typical %1 text scores 0 and random letters about %5; %4 is needed.</source>
        <translation>Ninguna clave hace que el texto se lea como %1: la mejor clave encontrada, %2, obtiene %3, donde un texto típico en %1 obtiene 0 y letras al azar cerca de %5; se necesita %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No key makes the text read as any language: the best key found, %2, scores %3 as %1, where typical %1 text scores 0 and random letters about %5; %4 is needed.</source>
        <translation>Ninguna clave hace que el texto se lea en algún idioma: la mejor clave encontrada, %2, obtiene %3 como %1, donde un texto típico en %1 obtiene 0 y letras al azar cerca de %5; se necesita %4.</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/cipher_identification.cpp" line="+141"/>
        <source>plain text</source>
        <translation>texto claro</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/manual_board.cpp" line="+60"/>
        <source>The boxes of %1 and %2 both hold the guess %3, but only one cipher letter can stand for %3. Change one of them first.</source>
        <translation>Las casillas de %1 y %2 contienen ambas la suposición %3, pero solo una letra cifrada puede representar %3. Cambie primero una de ellas.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every box holds a guess already: there is nothing left to solve.</source>
        <translation>Cada casilla ya contiene una suposición: no queda nada por resolver.</translation>
    </message>
</context>
<context>
    <name>ciphendo-cli</name>
    <message>
        <location filename="../src/cli/cli_analyze_command.cpp" line="+69"/>
        <source>The answer to the key length question of vigenere-frequency.</source>
        <translation>La respuesta a la pregunta de la longitud de la clave de vigenere-frequency.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Missing MODE (%1).</source>
        <translation>Falta MODE (%1).</translation>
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
        <translation>Demasiados argumentos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown mode &quot;%1&quot; (%2).</source>
        <translation>Modo desconocido &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--key-length applies to vigenere-frequency only.</source>
        <translation>--key-length solo se aplica a vigenere-frequency.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Computing the autocorrelation...</source>
        <translation>Calculando la autocorrelación…</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_commands.cpp" line="+163"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="-132"/>
        <source>The key box.</source>
        <translation>El cuadro de la clave.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="+8"/>
        <source>Preserve case / spaces / punctuation.</source>
        <translation>Conservar mayúsculas / espacios / puntuación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="+13"/>
        <source>An unlock attempt before encrypting.</source>
        <translation>Un intento de desbloqueo antes de cifrar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Columnar: the unpadded form, whose last row is short.</source>
        <translation>Transposición columnar: la forma sin relleno, cuya última fila es corta.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_argument.cpp" line="-5"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="-34"/>
        <source>Missing CIPHER (%1).</source>
        <translation>Falta CIPHER (%1).</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+6"/>
        <source>Unknown cipher &quot;%1&quot; (%2).</source>
        <translation>Cifrado desconocido &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_commands.cpp" line="+22"/>
        <source>--unpadded applies to columnar only.</source>
        <translation>--unpadded solo se aplica a columnar.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_code_input.cpp" line="+79"/>
        <location line="+17"/>
        <source>Cannot read standard input: %1</source>
        <translation>No se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The code on standard input is longer than %1 bytes: a code is one line.</source>
        <translation>El código de la entrada estándar tiene más de %1 bytes: un código es una línea.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/cli/cli_input.cpp" line="+24"/>
        <source>The input is not valid UTF-8 text.</source>
        <translation>La entrada no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_document_input.cpp" line="+41"/>
        <location line="+6"/>
        <location filename="../src/cli/cli_input.cpp" line="+22"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot read the document %1: it is larger than %2 bytes.</source>
        <translation>No se puede leer el documento %1: ocupa más de %2 bytes.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Read the text from this box (%1) of the .crypt document FILE holds.</source>
        <translation>Lee el texto de este cuadro (%1) del documento .crypt que contiene FILE.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unknown document field &quot;%1&quot; (%2).</source>
        <translation>Campo de documento desconocido &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Cannot read the document %1: %2</source>
        <translation>No se puede leer el documento %1: %2</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+88"/>
        <source>on standard input</source>
        <translation>de la entrada estándar</translation>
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
        <translation>Uso: ciphendo-cli COMMAND [ARGS]
     ciphendo-cli help [COMMAND [SUBCOMMAND]]   ciphendo-cli COMMAND --help
     ciphendo-cli --version

Los cifrados, los análisis, los bloqueos y la aritmética modular del banco de trabajo
Ciphendo, para usarlos en scripts.

  encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]
  decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]
      CIPHER: caesar | substitution | vigenere | columnar | autokey
      -k, --key KEY     el cuadro de la clave (por omisión: vacío)
      -p, --preserve    &quot;Conservar mayúsculas / espacios / puntuación&quot; marcada
      --unpadded        columnar: la forma sin letras de relleno, última fila corta
      --unlock CODE     un intento de desbloqueo de un cifrado bloqueado antes de cifrar;
                        --unlock - lee el código de la entrada estándar (la forma segura)
  analyze MODE [--key-length L] [--from-document FIELD] [FILE]
      MODE: frequency | digraphs | autocorrelation | vigenere-frequency
      --key-length L    la respuesta a la pregunta de la longitud de la clave
                        (vigenere-frequency)
  analyze ioc | kasiski | key-lengths | language | identify [--language LANG] [FILE]
  solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL] [--words] [FILE]
      primera línea: la clave tal como la toma &quot;decrypt CIPHER -k KEY&quot;; luego, el texto
                        descifrado
      --words           el texto descifrado con sus palabras separadas por un solo espacio
      --from-document FIELD    (encrypt, decrypt, analyze, solve) el texto es este
                        cuadro (plain | cipher | key | analysis) del documento .crypt de FILE
  unlock CIPHER         lee una línea (el código) de la entrada estándar
  locks                 muestra cada cifrado y &quot;locked&quot; o &quot;unlocked&quot;
  reset-locks           vuelve a bloquear los cinco cifrados
  set-code CIPHER [--remove]   (como root) fija el código de esta máquina, leído de la
                        entrada estándar, o lo quita
  set-code --list       muestra cada cifrado y si tiene un código de la escuela
  exercise make CIPHER (-k KEY | --random-key SIZE) [-p] [--title TEXT]
                [--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]
                        escribe un documento de ejercicio que comprueba su propia respuesta
  exercise check EXERCISE [ANSWER-FILE|-]   &quot;Right.&quot; (estado 0) o &quot;Not yet.&quot; (estado 1)
  exercise hint EXERCISE N                  muestra la pista N
  mod add A B [-n N]    A + B, o (A + B) mod N
  mod sub A B [-n N]    A - B, o (A - B) mod N
  mod mul A B [-n N]    A * B, o (A * B) mod N
  mod pow A B [-n N]    A^B, o A^B mod N
  mod inv A -n N        A^(-1) mod N (0 si no existe)
  mod gcd A B           el máximo común divisor
  mod egcd A B          g x y con g = gcd(A, B) = A*x + B*y
  mod order X -n N      el menor k &gt;= 1 con X^k = 1 (mod N)
  mod factor N          los factores primos de N, en orden creciente y con su multiplicidad
  mod next-prime N      el menor primo mayor que N
  mod make-safe-prime BITS   un primo aleatorio p = 2q + 1 (q primo) de exactamente BITS bits
  mod is-prime -n N
  mod make-prime BITS   un primo aleatorio de exactamente BITS bits
  mod is-generator [X] -n N
  mod find-exponent X Y -n N     el menor e en 1 .. N-2 con X^e = Y (mod N)
  mod text-to-number TEXT [-n N]
  mod number-to-text Q [-n N]
      Un argumento numérico @FILE (o -) se lee de ese archivo (o de la entrada estándar).

La entrada viene de FILE, o de la entrada estándar si falta FILE o es &quot;-&quot;, en UTF-8, o de
un cuadro de un documento del banco de trabajo (--from-document); el resultado va a la
salida estándar. Los textos largos se leen, se procesan y se escriben por bloques (columnar
y autocorrelation necesitan el texto entero).
El perfil (qué cifrados están desbloqueados) es el del banco de trabajo:
$XDG_CONFIG_HOME/ciphendo/ciphendo.conf
Estado de salida: 0 hecho, 1 rechazado (mensaje en la salida de error estándar), 2 error de
uso, 3 cifrado bloqueado, 130 interrumpido (Ctrl+C).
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
Lee el texto de FILE, o de la entrada estándar si falta FILE o es &quot;-&quot;, y escribe el
resultado en la salida estándar tal cual, sin añadir ningún salto de línea.

  CIPHER              caesar | substitution | vigenere | columnar | autokey
  -k, --key KEY       el cuadro de la clave (por omisión: vacío). caesar: el desplazamiento,
                      un número; substitution: las 26 letras cifradas de la A a la Z;
                      vigenere, columnar, autokey: una palabra clave (se usan sus letras)
  -p, --preserve      &quot;Conservar mayúsculas / espacios / puntuación&quot; marcada: mayúsculas,
                      espacios y puntuación se quedan donde están. Sin ella, el resultado
                      son solo las letras, en mayúsculas, en grupos de cuatro.
                      Al descifrar no cuenta para caesar (la disposición se mantiene
                      siempre) ni para substitution (siempre solo las letras, en mayúsculas,
                      seguidas); autokey la rechaza.
  --unpadded          solo columnar: la forma sin relleno de otras herramientas y de los
                      libros de texto, sin letras de relleno: la última fila es corta, y las
                      columnas bajo sus letras tienen una letra más
  --from-document FIELD
                      FILE (o la entrada estándar) es un documento del banco de trabajo
                      (.crypt); el texto es su cuadro FIELD: plain | cipher | key | analysis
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
        <translation>Uso: ciphendo-cli encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]

Cifra un texto como lo hace el botón &quot;Cifrar&quot; del banco de trabajo: el cuadro del texto
claro es la entrada; el del texto cifrado, la salida.
%1  --unlock CODE       un intento de desbloqueo antes de cifrar con un cifrado bloqueado;
                      un código correcto desbloquea el cifrado en el perfil para siempre
  --unlock -          lo mismo, con el código leído de la primera línea de la entrada
                      estándar (el texto va detrás, salvo que se indique FILE). Es la forma
                      segura: otros usuarios pueden ver un código escrito en la línea de
                      comandos.

Cifrar con cada cifrado está bloqueado hasta que se da su código de desbloqueo una vez
(aquí o en el banco de trabajo); descifrar no lo está nunca.
Estado de salida: 0 hecho, 1 rechazado (el mensaje, como una clave incorrecta o un código
correcto que no se pudo guardar en el perfil, en la salida de error estándar), 2 error de
uso, 3 el cifrado está bloqueado o el código era incorrecto.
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
        <translation>Uso: ciphendo-cli decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]

Descifra un texto como lo hace el botón &quot;Descifrar&quot; del banco de trabajo: el cuadro del
texto cifrado es la entrada; el del texto claro, la salida. Descifrar nunca está bloqueado.
%1
Estado de salida: 0 hecho, 1 rechazado (el mensaje en la salida de error estándar),
2 error de uso.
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
        <translation>Uso: ciphendo-cli analyze MODE [--key-length L] [--from-document FIELD] [FILE]

Analiza un texto cifrado como lo hace el botón &quot;Analizar&quot; del banco de trabajo y escribe el
informe tal como lo muestra el cuadro de análisis (las líneas terminan en LF). El texto
viene de FILE, o de la entrada estándar si falta FILE.

  MODE                  frequency           recuento y proporción de letras, de la A a la Z
                        digraphs            pares de letras, de más a menos frecuentes
                        autocorrelation     coincidencias para cada desplazamiento del texto
                        vigenere-frequency  recuento de letras para cada posición de la clave
  -l, --key-length L    solo vigenere-frequency: la longitud de la clave, la respuesta a
                        la pregunta del banco de trabajo; sin ella, la pregunta se da por
                        cancelada
  --from-document FIELD FILE (o la entrada estándar) es un documento del banco de trabajo
                        (.crypt); el texto es su cuadro FIELD: plain | cipher | key |
                        analysis; así,
                        &quot;analyze frequency --from-document cipher homework.crypt&quot;
                        revisa un documento entregado

Una autocorrelación larga muestra su progreso en la salida de error estándar si esta es un
terminal; Ctrl+C la detiene (estado de salida 130).
Estado de salida: 0 hecho, 1 rechazado (el mensaje en la salida de error estándar),
2 error de uso.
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
        <translation>Uso: ciphendo-cli unlock CIPHER

Lee una línea, el código de desbloqueo, de la entrada estándar y lo prueba en el bloqueo
del cifrado, como hace la pregunta &quot;Desbloquear cifrado&quot; del banco de trabajo. Da igual
usar mayúsculas o minúsculas. Un código correcto desbloquea para siempre el cifrado en el
perfil (también para el banco de trabajo) y muestra el mensaje de éxito; uno incorrecto
muestra &quot;Código incorrecto&quot; en la salida de error estándar.

  CIPHER    caesar | substitution | vigenere | columnar | autokey

Estado de salida: 0 desbloqueado, 1 código incorrecto o no se pudo guardar el perfil (el
motivo en la salida de error estándar; entonces no se muestra el mensaje de éxito), 2 error
de uso.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Usage: ciphendo-cli locks

Prints one line for each cipher: its name and &quot;locked&quot; or &quot;unlocked&quot;, as the profile holds it.
Exit status: 0, or 2 for a usage error.
</source>
        <translation>Uso: ciphendo-cli locks

Muestra una línea por cifrado: su nombre y &quot;locked&quot; o &quot;unlocked&quot;, según lo guarda el perfil.
Estado de salida: 0, o 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Usage: ciphendo-cli reset-locks

Locks the encryption of all five ciphers again, as the workbench&apos;s &quot;Reset all locks&quot; does.
Prints nothing. Exit status: 0, 1 when the profile could not be saved (the reason on
standard error; the profile is then unchanged), or 2 for a usage error.
</source>
        <translation>Uso: ciphendo-cli reset-locks

Vuelve a bloquear los cinco cifrados para cifrar, como hace &quot;Restablecer todos los
bloqueos&quot; del banco de trabajo. No muestra nada. Estado de salida: 0, 1 si no se pudo
guardar el perfil (el motivo en la salida de error estándar; el perfil queda entonces sin
cambios), o 2 si hay un error de uso.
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
        <translation>Uso: ciphendo-cli set-code CIPHER
     ciphendo-cli set-code CIPHER --remove
     ciphendo-cli set-code --list

Ejecútalo como root. Lee una línea, el nuevo código de desbloqueo del cifrado, de la entrada
estándar y guarda su resumen Argon2id (nunca el código) en el archivo del sistema que leen
el banco de trabajo y la línea de comandos de todos los usuarios, por omisión
/etc/ciphendo/unlock-codes.conf. A partir de entonces, ese código desbloquea el cifrado en
lugar del que se incorporó al compilar el programa. El código tiene seis o más letras A-Z
(da igual usar mayúsculas o minúsculas). El archivo y su carpeta deben pertenecer a root y
nadie más debe poder escribir en ellos; si no, el programa los ignora y lo avisa.

  CIPHER    caesar | substitution | vigenere | columnar | autokey
  --remove  (como root) quita el código de la escuela del cifrado: vuelve a valer su código incorporado
  --list    (cualquier usuario) muestra cada cifrado y si tiene un código de la escuela

Estado de salida: 0 hecho, 1 rechazado (el motivo en la salida de error estándar), 2 error
de uso.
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
        <translation>Uso: ciphendo-cli mod SUBCOMMAND ARGS [-n N]

El Asistente de aritmética modular del banco de trabajo. Cada argumento es lo que se
escribiría en el cuadro de ese nombre: un número decimal de cualquier tamaño, o &quot;&quot; para un
cuadro vacío; -n N (o --modulus N, --modulus=N) es el cuadro del módulo. Un número dado
como @FILE se lee de FILE, y - de la entrada estándar (una sola vez), sin los espacios y
saltos de línea que lo rodeen: así se pasan números más largos de lo que admite un
argumento. Un número negativo es un operando, no una opción; &quot;--&quot; termina las opciones.
Cada respuesta ocupa una línea.

  add A B [-n N]           A + B, o (A + B) mod N
  sub A B [-n N]           A - B, o (A - B) mod N
  mul A B [-n N]           A * B, o (A * B) mod N
  pow A B [-n N]           A^B, o A^B mod N
  inv A -n N               A^(-1) mod N (0 si no existe)
  gcd A B                  el máximo común divisor, nunca negativo
  egcd A B                 &quot;g x y&quot;: g = gcd(A, B) = A*x + B*y (coeficientes de Bézout)
  order X -n N             el orden de X mod N: el menor k &gt;= 1 con X^k = 1 (mod N)
  factor N                 los factores primos de N &gt;= 1, en orden creciente, cada uno
                           tantas veces como divide a N, separados por espacios (una línea
                           vacía para 1)
  next-prime N             el menor primo mayor que N
  make-safe-prime BITS     un primo seguro aleatorio p = 2q + 1, q primo, de exactamente
                           BITS bits (de 3 a 4096), para Diffie-Hellman
  is-prime -n N            &quot;¿Es primo?&quot;: si N es primo
  make-prime BITS          &quot;Generar primo grande&quot;: un primo aleatorio de exactamente BITS bits
  is-generator [X] -n N    &quot;¿Es generador?&quot;: si X genera el grupo módulo el primo N
                           (sin X: x = 2, con un aviso en la salida de error estándar)
  find-exponent X Y -n N   &quot;Buscar exponente&quot;: el menor e en 1 .. N-2 con X^e = Y (mod N)
  text-to-number TEXT [-n N]   &quot;T-&gt;#&quot;: las letras de TEXT como un solo número en base 26
  number-to-text Q [-n N]      &quot;T&lt;-#&quot;: el número Q de vuelta a letras

Las respuestas &quot;... is prime&quot;, &quot;... is NOT prime&quot; y similares van a la salida estándar; los
avisos que no detienen el trabajo (como los avisos sobre el módulo de text-to-number) van a
la salida de error estándar. Los trabajos largos (potencias, factorizaciones, búsquedas de
primos, is-generator, find-exponent) muestran su progreso en la salida de error estándar si
esta es un terminal, junto con lo que están haciendo: la prueba de primalidad en curso, los
candidatos probados, el método de factorización y el tamaño de la mayor parte aún sin
factorizar, los pasos de rho. Ctrl+C los detiene (estado de salida 130).
&quot;Primo&quot; significa que pasa la prueba de Baillie-PSW: exacta por debajo de 2^64, y no se
conoce ningún compuesto que la pase (la respuesta de ispseudoprime de PARI/GP).
Estado de salida: 0 hecho (también con una respuesta &quot;NOT prime&quot; o &quot;NOT a generator&quot;),
1 rechazado (el mensaje en la salida de error estándar), 2 error de uso (entre ellos, una
operación modular sin -n N).
</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Prints (A + B) mod N, the a+b box; without -n, A + B.</source>
        <translation>Muestra (A + B) mod N, el cuadro a+b; sin -n, A + B.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints (A - B) mod N; without -n, A - B.</source>
        <translation>Muestra (A - B) mod N; sin -n, A - B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prints (A * B) mod N, the a*b box; without -n, A * B.</source>
        <translation>Muestra (A * B) mod N, el cuadro a*b; sin -n, A * B.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints A^B mod N, the a^b box; without -n, A^B (B &gt;= 0).</source>
        <translation>Muestra A^B mod N, el cuadro a^b; sin -n, A^B (B &gt;= 0).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints A^(-1) mod N, the a^(-1) box: 0 when A has no inverse.</source>
        <translation>Muestra A^(-1) mod N, el cuadro a^(-1): 0 si A no tiene inverso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints the greatest common divisor of A and B (0 for 0 and 0).</source>
        <translation>Muestra el máximo común divisor de A y B (0 para 0 y 0).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints &quot;g x y&quot; with g = gcd(A, B) = A*x + B*y: the extended Euclidean
algorithm, whose x is the inverse of A modulo B when g = 1.</source>
        <translation>Muestra &quot;g x y&quot; con g = gcd(A, B) = A*x + B*y: el algoritmo de Euclides
extendido, cuya x es el inverso de A módulo B cuando g = 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the order of X modulo N: the smallest k &gt;= 1 with X^k = 1 (mod N).
Refused when X and N share a factor.</source>
        <translation>Muestra el orden de X módulo N: el menor k &gt;= 1 con X^k = 1 (mod N).
Se rechaza si X y N tienen algún factor común.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the prime factors of N &gt;= 1 in increasing order, each as often as it
divides N, separated by blanks: &quot;2 2 3&quot; for 12, an empty line for 1.</source>
        <translation>Muestra los factores primos de N &gt;= 1 en orden creciente, cada uno tantas veces
como divide a N, separados por espacios: &quot;2 2 3&quot; para 12, una línea vacía para 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the smallest prime above N (2 for every N below 2).</source>
        <translation>Muestra el menor primo mayor que N (2 para todo N menor que 2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints a random safe prime p = 2q + 1, q prime too, of exactly BITS bits (3 to
4096): a Diffie-Hellman modulus whose group has the large prime order q.</source>
        <translation>Muestra un primo seguro aleatorio p = 2q + 1, con q también primo, de exactamente
BITS bits (de 3 a 4096): un módulo de Diffie-Hellman cuyo grupo tiene el gran orden
primo q.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Is Prime?&quot;: prints whether the modulus N is prime.</source>
        <translation>&quot;¿Es primo?&quot;: muestra si el módulo N es primo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Make Big Prime&quot;: prints a random prime of exactly BITS bits (the bits box).</source>
        <translation>&quot;Generar primo grande&quot;: muestra un primo aleatorio de exactamente BITS bits (el
cuadro bits).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Is Generator?&quot;: prints whether X is a generator (primitive root) of the group
of the prime N. Without X, x = 2 is used and a note says so on standard error.</source>
        <translation>&quot;¿Es generador?&quot;: muestra si X es un generador (raíz primitiva) del grupo del
primo N. Sin X, se usa x = 2 y un aviso lo indica en la salida de error estándar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Find Exponent&quot;: prints the smallest e in 1 .. N-2 with X^e = Y (mod N), by
trying each e in turn.</source>
        <translation>&quot;Buscar exponente&quot;: muestra el menor e en 1 .. N-2 con X^e = Y (mod N),
probando cada e por orden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;T-&gt;#&quot;: prints the letters of TEXT (A = 0 ... Z = 25, case ignored, other
characters left out) as one number in base 26, the first letter being the units
digit. With -n N, warns on standard error when the number is not below N.</source>
        <translation>&quot;T-&gt;#&quot;: muestra las letras de TEXT (A = 0 ... Z = 25, sin distinguir mayúsculas y
minúsculas, sin los demás caracteres) como un solo número en base 26, con la primera
letra como cifra de las unidades. Con -n N, avisa en la salida de error estándar si el
número no es menor que N.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;T&lt;-#&quot;: prints the number Q as letters in base 26, the way back of
text-to-number. With -n N, warns on standard error when Q is not below N.</source>
        <translation>&quot;T&lt;-#&quot;: muestra el número Q como letras en base 26, el camino inverso de
text-to-number. Con -n N, avisa en la salida de error estándar si Q no es menor que N.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Usage: ciphendo-cli %1

%2

The numbers are decimal, of any size; &quot;&quot; is an empty box. -n N (or --modulus N) is the modulus box.
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
</source>
        <translation>Uso: ciphendo-cli %1

%2

Los números son decimales, de cualquier tamaño; &quot;&quot; es un cuadro vacío. -n N (o
--modulus N) es el cuadro del módulo.
Estado de salida: 0 hecho, 1 rechazado (el mensaje en la salida de error estándar),
2 error de uso.
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_document_input.cpp" line="-103"/>
        <location filename="../src/cli/cli_input.cpp" line="-10"/>
        <location line="+5"/>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_input.cpp" line="+98"/>
        <source>Cannot read the input: %1</source>
        <translation>No se puede leer la entrada: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+46"/>
        <source>Encryption with %1 is locked: run &quot;ciphendo-cli unlock %1&quot; and type the code, or add --unlock CODE.</source>
        <translation>Cifrar con %1 está bloqueado: ejecuta &quot;ciphendo-cli unlock %1&quot; y escribe el código, o añade --unlock CODE.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_exercise_command.cpp" line="-73"/>
        <source>%1 is not an exercise: it has no &quot;exercise&quot;.</source>
        <translation>%1 no es un ejercicio: no tiene &quot;exercise&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Give either -k KEY or --random-key SIZE.</source>
        <translation>Da -k KEY o bien --random-key SIZE.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--random-key needs a SIZE from %1 to %2, not &quot;%3&quot;.</source>
        <translation>--random-key necesita un SIZE de %1 a %2, no &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The system&apos;s random source cannot be read, so no key is drawn.</source>
        <translation>No se puede leer la fuente aleatoria del sistema, así que no se sortea ninguna clave.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The key: %1</source>
        <translation>La clave: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A key of this size, drawn at random.</source>
        <translation>Una clave de este tamaño, sorteada al azar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The title.</source>
        <translation>El título.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What the student is to do.</source>
        <translation>Lo que el alumno debe hacer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A hint.</source>
        <translation>Una pista.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The text has no letters A to Z, so it has no answer to find.</source>
        <translation>El texto no tiene letras de la A a la Z, así que no hay respuesta que encontrar.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Missing EXERCISE.</source>
        <translation>Falta EXERCISE.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/cli/cli_mod_commands.cpp" line="-81"/>
        <source>standard input (-) can be read only once.</source>
        <translation>la entrada estándar (-) solo se puede leer una vez.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Missing EXERCISE or N.</source>
        <translation>Falta EXERCISE o N.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N is the number of a hint, 1 for the first, not &quot;%1&quot;.</source>
        <translation>N es el número de una pista, 1 para la primera, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The exercise has no hints.</source>
        <translation>El ejercicio no tiene pistas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N is more than the exercise&apos;s hints (%1).</source>
        <translation>N es mayor que el número de pistas del ejercicio (%1).</translation>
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

Ejercicios que se comprueban solos: un documento del banco de trabajo (.crypt) con un texto
cifrado, un título, instrucciones y pistas; la respuesta solo se guarda como resumen
Argon2id con sal de sus letras, nunca en claro.

  make       cifra el texto claro de FILE (o de la entrada estándar) con CIPHER y escribe el
             documento del ejercicio en la salida estándar. El cifrado sigue bloqueado como
             con encrypt (--unlock). El banco de trabajo muestra el título, las
             instrucciones y las pistas sobre las casillas.
    -k, --key KEY          la clave, como la toma encrypt
    --random-key SIZE      una clave sacada de la fuente aleatoria del sistema, nueva en
                           cada ejecución, escrita en la salida de errores: SIZE letras
                           (vigenere, autokey) o columnas (columnar, 2 o más; hasta 100);
                           caesar sortea un desplazamiento y substitution un alfabeto
                           entero, sea cual sea SIZE
    -p, --preserve         conservar mayúsculas, espacios y puntuación en el texto cifrado
    --title, --instructions TEXT   lo que lee el alumno
    --hint TEXT            una pista; repítela para la siguiente
  check      muestra &quot;Right.&quot; (estado 0) cuando la respuesta de ANSWER-FILE (o de la entrada
             estándar) es el texto claro del ejercicio, con cualquier uso de mayúsculas,
             espacios y puntuación, o, si el ejercicio nombra su cifrado, su clave; si no,
             &quot;Not yet.&quot; (estado 1). No se muestra nada de la respuesta en ningún caso. Un
             ANSWER-FILE llamado *.crypt es el trabajo guardado del alumno: se comprueba su
             casilla Texto claro, o su casilla Clave, como lo hace «Comprobar respuesta» en
             el banco de trabajo.
  hint       muestra la pista N (1 para la primera).

  for student in ana ben cleo; do
      ciphendo-cli exercise make vigenere --random-key 6 text.txt &gt;$student.crypt 2&gt;$student.key
  done
  ciphendo-cli exercise check ana.crypt answer-from-ana.txt

Estado de salida: 0 hecho (check: correcto), 1 rechazado o (check) todavía no, 2 error de
uso, 3 el cifrado de ese cifrado está bloqueado.
</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Missing make, check or hint.</source>
        <translation>Falta make, check o hint.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown exercise command &quot;%1&quot;.</source>
        <translation>Orden de ejercicio desconocida &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_commands.cpp" line="+61"/>
        <source>Option %1 needs a value.</source>
        <translation>La opción %1 necesita un valor.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Opción desconocida &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing arguments.</source>
        <translation>Faltan argumentos.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Missing the mod subcommand.</source>
        <translation>Falta el subcomando de mod.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown mod subcommand &quot;%1&quot;.</source>
        <translation>Subcomando de mod desconocido &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_integer_commands.cpp" line="+71"/>
        <source>Missing -n N: this operation works modulo N.</source>
        <translation>Falta -n N: esta operación trabaja módulo N.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>This operation takes no modulus.</source>
        <translation>Esta operación no admite módulo.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Missing -n N: the inverse is taken modulo N.</source>
        <translation>Falta -n N: el inverso se calcula módulo N.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverting...</source>
        <translation>Invirtiendo…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The number of bits of a safe prime must be from %1 to %2.</source>
        <translation>El número de bits de un primo seguro debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a safe prime...</source>
        <translation>Buscando un primo seguro…</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_prime_commands.cpp" line="+123"/>
        <source>Missing -n N: this operation works on the modulus N.</source>
        <translation>Falta -n N: esta operación trabaja sobre el módulo N.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_dispatch.cpp" line="+42"/>
        <source>Try &apos;ciphendo-cli --help&apos;.</source>
        <translation>Prueba &apos;ciphendo-cli --help&apos; para más información.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing COMMAND.</source>
        <translation>Falta COMMAND.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location filename="../src/cli/cli_output.cpp" line="+129"/>
        <source>Cannot write to standard output: %1.</source>
        <translation>No se puede escribir en la salida estándar: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_set_code_command.cpp" line="-1"/>
        <source>Missing CIPHER.</source>
        <translation>Falta CIPHER.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown cipher &quot;%1&quot;.</source>
        <translation>Cifrado desconocido &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>set-code must be run as root: only root may write %1.</source>
        <translation>set-code debe ejecutarse como root: solo root puede escribir %1.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The school code of %1 is removed from %2; its built-in code unlocks it again.</source>
        <translation>El código de la escuela de %1 se ha quitado de %2; su código incorporado vuelve a desbloquearlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no school code in %2.</source>
        <translation>%1 no tiene código de la escuela en %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The code must be six or more letters A-Z.</source>
        <translation>El código debe tener seis o más letras A-Z.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The code of %1 is set in %2.</source>
        <translation>El código de %1 queda fijado en %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_solve_command.cpp" line="-123"/>
        <location line="+113"/>
        <source>The plain text&apos;s language.</source>
        <translation>El idioma del texto claro.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>The key length.</source>
        <translation>La longitud de la clave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fixed letters.</source>
        <translation>Letras fijadas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The plain text with its words separated by blanks.</source>
        <translation>El texto claro con sus palabras separadas por espacios.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+102"/>
        <source>Unknown language &quot;%1&quot; (%2).</source>
        <translation>Idioma desconocido &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>--key-length applies to vigenere, autokey and columnar only.</source>
        <translation>--key-length solo se aplica a vigenere, autokey y columnar.</translation>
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
        <translation>Uso: ciphendo-cli solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL]
                       [--from-document FIELD] [FILE]

Rompe un texto cifrado leído de FILE, o de la entrada estándar si falta FILE. Muestra la
clave en la primera línea, en la forma que acepta &quot;ciphendo-cli decrypt CIPHER -k KEY&quot;, y
después el texto claro tal como lo da ese descifrado: en modo de conservación, salvo que el
texto cifrado esté en la forma de solo letras (letras mayúsculas, en grupos de cuatro o
seguidas), que da el resultado de solo letras. Autokey da siempre el resultado de solo
letras, y el descifrado de substitution escribe siempre una única tira de mayúsculas.

  CIPHER              caesar         cada desplazamiento, ordenado por ajuste de n-gramas
                      vigenere       longitud de la clave por índice de coincidencia, Kasiski
                                     y autocorrelación; letras de la clave por chi cuadrado;
                                     refinado al final
                      autokey        la longitud y las letras de la clave inicial
                      substitution   recocido simulado sobre cuadrigramas, con reinicios
                      columnar       el número de columnas y su orden (todos los órdenes
                                     hasta 7 columnas, ascenso de colinas a partir de ahí);
                                     el relleno de la última fila no cuenta en la puntuación
  -l, --language LANG %1 (por omisión: se prueban todos los idiomas, o lo deciden
                      las letras del texto)
  --key-length L      vigenere, autokey: la longitud de la clave; columnar: el número
                      de columnas
  --fix PARTIAL       substitution: 26 caracteres, la letra cifrada de cada letra de la A
                      a la Z en la medida en que se conozca, &quot;.&quot; donde no (del tablero de
                      sustitución manual)
  --from-document FIELD
                      FILE (o la entrada estándar) es un documento del banco de trabajo
                      (.crypt); el texto es su cuadro FIELD: plain | cipher | key | analysis

La búsqueda es determinista: el mismo texto y las mismas opciones dan la misma respuesta.
Una resolución larga muestra su progreso en la salida de error estándar si esta es un
terminal; Ctrl+C la detiene (estado de salida 130).
La respuesta solo cuenta si su texto claro se lee como el idioma: su puntuación (0 para un
texto típico del idioma, muy por debajo para letras al azar) debe superar lo que el resolvedor obtiene de
textos de la misma longitud que ninguna clave explica (letras al azar, el texto de otro
cifrado).
Estado de salida: 0 resuelto (la mejor clave encontrada, cuyo texto claro se lee como el
idioma), 1 rechazado (sin letras, demasiado corto, o ninguna clave hace legible el texto: el
mensaje, con la mejor clave encontrada y su puntuación, en la salida de error estándar),
2 error de uso, 130 interrumpido.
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
  identify            &quot;NAME SCORE: EVIDENCE&quot; para cada cifrado que el texto puede ser, el
                      más probable primero: NAME es plain, caesar, substitution, vigenere,
                      autokey o columnar; SCORE de 0 a 1, cuán plenamente se cumplen los
                      indicios a su favor; los indicios en palabras (el índice de
                      coincidencia frente al del idioma y al de letras al azar, las
                      proporciones de las letras tal como están, desplazadas y ordenadas, el
                      período cuyas columnas más coinciden, la clave inicial autokey cuyas
                      cadenas mejor se descifran). --language fija el idioma comparado.
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_analyze_command.cpp" line="-44"/>
        <location filename="../src/cli/cli_solve_command.cpp" line="-259"/>
        <source>--key-length needs a positive whole number.</source>
        <translation>--key-length necesita un número entero positivo.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_solve_command.cpp" line="+8"/>
        <source>--fix applies to substitution only.</source>
        <translation>--fix solo se aplica a substitution.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Solving...</source>
        <translation>Resolviendo…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key reads the unpadded form: decrypt columnar --unpadded.</source>
        <translation>La clave lee la forma sin relleno: decrypt columnar --unpadded.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>--language does not apply to the language mode.</source>
        <translation>--language no se aplica al modo language.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The text is too short: at least %1 letters are needed.</source>
        <translation>El texto es demasiado corto: se necesitan al menos %1 letras.</translation>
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
  --words             escribir el texto claro con sus palabras separadas por un solo espacio,
                      halladas a partir de las palabras del idioma: para un descifrado solo
                      de letras (de un bloque o en grupos de cuatro); un descifrado que
                      conserva los espacios y la puntuación del texto se escribe tal cual.
                      La línea de la clave no cambia.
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
Los análisis que buscan la longitud de la clave y el idioma de un texto muestran un dato
por línea:

  ioc                 &quot;letters: N&quot;, &quot;index of coincidence: X&quot;, el índice del idioma y
                      el de letras aleatorias (&quot;English: X&quot;, &quot;random: 0.03846&quot;),
                      &quot;friedman key length: X&quot;, y luego &quot;key length L: MEAN (C1 C2 ...)&quot;
                      para cada longitud de clave L: el índice de coincidencia medio de
                      sus columnas, y el de cada columna
  kasiski             &quot;repeat SEQUENCE: positions P1 P2 ...; distances D1 D2 ...&quot; para cada
                      secuencia repetida de tres letras o más, las más largas primero, y
                      luego &quot;factor L: N of M distances&quot; para cada longitud de clave L que
                      divide N de las M distancias, las más frecuentes primero
  key-lengths         &quot;autocorrelation peaks: S1 S2 ...&quot; (los desplazamientos cuyas
                      coincidencias destacan), y luego
                      &quot;L: SCORE (column ioc X, kasiski X, autocorrelation X)&quot; para cada
                      longitud de clave, la más probable primero
  language            &quot;CODE NAME: SCORE&quot; para cada idioma, el mejor primero: cuánto se
                      aleja el texto tal cual del texto típico del idioma de su longitud,
                      en desviaciones típicas de tales textos (0 típico, cerca de -2 prosa
                      de otro tipo; las letras aleatorias y los otros idiomas quedan muy
                      por debajo)
  --language LANG     ioc, kasiski, key-lengths: el idioma con el que comparar (por
                      omisión: aquel cuyas frecuencias de letras se ajustan mejor al
                      texto); %1
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_output.cpp" line="-31"/>
        <source>The text holds half of a character beyond U+FFFF on its own, which UTF-8 cannot carry; remove such characters (emoji and the like) from the text, or leave out -p for the columnar transposition.</source>
        <translation>El texto contiene la mitad suelta de un carácter más allá de U+FFFF, que UTF-8 no puede representar; quita esos caracteres (emojis y similares) del texto u omite -p en la transposición por columnas.</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+31"/>
        <source>argument %1 is not valid UTF-8.</source>
        <translation>el argumento %1 no es UTF-8 válido.</translation>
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
        <translation>Ciphendo, versión 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licensed GPL-3.0-or-later</source>
        <translation>Licencia GPL-3.0-or-later</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About Ciphendo</source>
        <translation>Acerca de Ciphendo</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::AnalysisCharts</name>
    <message>
        <location filename="../src/gui/analysis/analysis_charts.cpp" line="+58"/>
        <source>Compare with:</source>
        <translation>Comparar con:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The language whose letter shares the chart shows beside the text&apos;s; Guessed language takes the one the text reads as</source>
        <translation>El idioma cuyas proporciones de letras muestra el gráfico junto a las del texto; Idioma deducido toma aquel en el que parece escrito el texto</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Choose an analysis and press Analyze to see its chart.</source>
        <translation>Elige un análisis y pulsa Analizar para ver su gráfico.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letter frequency chart</source>
        <translation>Gráfico de frecuencia de letras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digraph chart</source>
        <translation>Gráfico de bigramas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Which cipher? chart</source>
        <translation>Gráfico de «¿Qué cifrado?»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Autocorrelation chart</source>
        <translation>Gráfico de autocorrelación</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Frequency for Vigenère charts</source>
        <translation>Gráficos de frecuencia para Vigenère</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Apply key</source>
        <translation>Aplicar clave</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Letter shares in percent</source>
        <translation>Porcentaje de cada letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cipher text</source>
        <translation>Texto cifrado</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 letters. Index of coincidence %2; %3 %4, random letters %5.</source>
        <translation>%1 letras. Índice de coincidencia %2; %3 %4, letras aleatorias %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2 % (%3 %)</source>
        <translation>%1 %2 % (%3 %)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The most frequent digraphs</source>
        <translation>Los bigramas más frecuentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occurrences</source>
        <translation>Apariciones</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 letter pairs.</source>
        <translation>%1 pares de letras.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coincidences per shift</source>
        <translation>Coincidencias por desplazamiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coincidences</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peaks</source>
        <translation>Picos</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Too few letters to rank key lengths.</source>
        <translation>Hay muy pocas letras para ordenar las longitudes de clave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key lengths:</source>
        <translation>Longitudes de clave:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frequency for Vigenère with key length %1</source>
        <translation>Frecuencia para Vigenère con longitud de clave %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 characters compared. Peaks at the shifts %2. Best key lengths: %3.</source>
        <translation>%1 caracteres comparados. Picos en los desplazamientos: %2. Mejores longitudes de clave: %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No key length was given.</source>
        <translation>No se indicó ninguna longitud de clave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A key of %1 letters is too long to chart.</source>
        <translation>Una clave de %1 letras es demasiado larga para el gráfico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested key: %1 (against %2)</source>
        <translation>Clave sugerida: %1 (frente a %2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Which cipher is it? Score from 0 to 1</source>
        <translation>¿Qué cifrado es? Puntuación de 0 a 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Most likely %1 (score %2). %3 letters; index of coincidence %4, %5 %6, random letters %7.</source>
        <translation>Lo más probable: %1 (puntuación %2). %3 letras; índice de coincidencia %4, %5 %6, letras aleatorias %7.</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::BoardLetterShares</name>
    <message>
        <location filename="../src/gui/analysis/board_letter_shares.cpp" line="+35"/>
        <source>%1: %2 times, %3 percent</source>
        <translation>%1: %2 veces, %3 por ciento</translation>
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
        <translation>Romper %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose a key to decrypt with:</source>
        <translation>Elige una clave para descifrar:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Show &amp;word breaks</source>
        <translation>Mostrar las &amp;palabras separadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show word breaks</source>
        <translation>Mostrar las palabras separadas</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Candidates</source>
        <translation>Candidatas</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>W&amp;hich cipher?</source>
        <translation>¿Qué &amp;cifrado?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Which cipher?</source>
        <translation>¿Qué cifrado?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the list and ranks which cipher the text most likely is</source>
        <translation>Cierra la lista y ordena los cifrados según lo probables que son para este texto</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plain text</source>
        <translation>Texto claro</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CiphendoApplication</name>
    <message>
        <location filename="../src/gui/app/ciphendo_application.cpp" line="+49"/>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+139"/>
        <source>Cannot open %1:
%2</source>
        <translation>No se puede abrir %1:
%2</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>A workbench for teaching classical cryptography.</source>
        <translation>Un banco de trabajo para enseñar criptografía clásica.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Documents (*.crypt) to open; any other file opens as a text.</source>
        <translation>Documentos (*.crypt) que abrir; cualquier otro archivo se abre como texto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[FILE...]</source>
        <translation>[ARCHIVO...]</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot open %1:
It is no longer there, so it has been taken off the list of recent files.</source>
        <translation>No se puede abrir %1:
Ya no existe, así que se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Import Cipher Text</source>
        <translation>Importar texto cifrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Plain Text</source>
        <translation>Importar texto claro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot import %1:
%2</source>
        <translation>No se puede importar %1:
%2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The analysis splits a character beyond U+FFFF into halves that a UTF-8 text file cannot carry. Save the window as a document (*.crypt), which keeps them, or remove such characters (emoji and the like).</source>
        <translation>El análisis parte un carácter más allá de U+FFFF en dos mitades que un archivo de texto UTF-8 no puede contener. Guarda la ventana como documento (*.crypt), que las conserva, o quita esos caracteres (emojis y similares).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cipher text splits a character beyond U+FFFF into halves that a UTF-8 text file cannot carry. Save the window as a document (*.crypt), which keeps them, or remove such characters (emoji and the like).</source>
        <translation>El texto cifrado parte un carácter más allá de U+FFFF en dos mitades que un archivo de texto UTF-8 no puede contener. Guarda la ventana como documento (*.crypt), que las conserva, o quita esos caracteres (emojis y similares).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Analysis</source>
        <translation>Exportar análisis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Cipher Text</source>
        <translation>Exportar texto cifrado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot export to %1:
%2</source>
        <translation>No se puede exportar a %1:
%2</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ColumnProfileChart</name>
    <message>
        <location filename="../src/gui/analysis/column_profile_chart.cpp" line="+25"/>
        <source>Key position %1</source>
        <translation>Posición %1 de la clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best shift %1, key letter %2, chi-squared %3</source>
        <translation>Mejor desplazamiento %1, letra de la clave %2, chi cuadrado %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Position %1: key letter %2 (shift %3)</source>
        <translation>Posición %1: letra de la clave %2 (desplazamiento %3)</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::Document</name>
    <message>
        <location filename="../src/gui/app/document.cpp" line="+23"/>
        <source>Ciphendo Files</source>
        <translation>Archivos de Ciphendo</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot save %1:
%2</source>
        <translation>No se puede guardar %1:
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document is too large (%1; the limit is %2).</source>
        <translation>El documento es demasiado grande (%1; el límite es %2).</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ExerciseBar</name>
    <message>
        <location filename="../src/gui/workbench/exercise_bar.cpp" line="+44"/>
        <location line="+53"/>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Check answer</source>
        <translation>Comprobar respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the Plain Text box (or the key) with the answer, without showing any of it</source>
        <translation>Comparar la casilla Texto claro (o la clave) con la respuesta, sin mostrar nada de ella</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Hint %1: %2</source>
        <translation>Pista %1: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ExercisesDialog</name>
    <message>
        <location filename="../src/gui/app/exercises_dialog.cpp" line="+29"/>
        <source>School</source>
        <translation>Escuela</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Course:</source>
        <translation>&amp;Curso:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+70"/>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No exercises were found. They are installed with Ciphendo, under share/ciphendo/exercises.</source>
        <translation>No se encontró ningún ejercicio. Se instalan con Ciphendo, en share/ciphendo/exercises.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 of %2 solved.</source>
        <translation>%1 de %2 resueltos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not listed: %1</source>
        <translation>No listados: %1</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::GettingStartedDialog</name>
    <message>
        <location filename="../src/gui/app/getting_started_dialog.cpp" line="+25"/>
        <source>Getting started: your first broken cipher</source>
        <translation>Primeros pasos: tu primer cifrado roto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This walk takes you from a cipher text to its plain text in a few minutes. Keep this page open beside the workbench and follow it step by step.</source>
        <translation>Este recorrido te lleva de un texto cifrado a su texto claro en pocos minutos. Deja esta página abierta junto al banco de trabajo y síguela paso a paso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Open the exercise</source>
        <translation>1. Abre el ejercicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose &lt;b&gt;Help &amp;gt; Examples &amp;gt; Caesar shift (Dickens)&lt;/b&gt;. A new window opens. Its &lt;b&gt;Cipher Text&lt;/b&gt; box holds a text that was encrypted with a Caesar shift: every letter was moved the same number of places along the alphabet. &lt;b&gt;Caesar&lt;/b&gt; and &lt;b&gt;Frequency&lt;/b&gt; are already chosen.</source>
        <translation>Elige &lt;b&gt;Ayuda &amp;gt; Ejemplos &amp;gt; Caesar shift (Dickens)&lt;/b&gt;. Se abre una ventana nueva. Su cuadro &lt;b&gt;Texto cifrado&lt;/b&gt; contiene un texto cifrado con un desplazamiento César: cada letra se ha movido el mismo número de posiciones a lo largo del alfabeto. &lt;b&gt;César&lt;/b&gt; y &lt;b&gt;Frecuencia&lt;/b&gt; ya están elegidos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Count the letters</source>
        <translation>2. Cuenta las letras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press &lt;b&gt;Analyze&lt;/b&gt;. The &lt;b&gt;Analysis&lt;/b&gt; box lists how often each letter occurs in the cipher text. In English the most common letter by far is &lt;b&gt;E&lt;/b&gt;, followed by T, A, O, I and N. A Caesar shift moves every E to the same cipher letter, so the most common cipher letter probably stands for E.</source>
        <translation>Pulsa &lt;b&gt;Analizar&lt;/b&gt;. El cuadro &lt;b&gt;Análisis&lt;/b&gt; indica cuántas veces aparece cada letra en el texto cifrado. En inglés, la letra más frecuente con diferencia es la &lt;b&gt;E&lt;/b&gt;, seguida de la T, la A, la O, la I y la N. Un desplazamiento César convierte todas las E en la misma letra cifrada, así que la letra cifrada más frecuente probablemente representa la E.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Work out the shift</source>
        <translation>3. Deduce el desplazamiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Here the most common cipher letter is &lt;b&gt;L&lt;/b&gt;. Count from E to L: F, G, H, I, J, K, L is &lt;b&gt;7&lt;/b&gt; places. So the key is probably 7.</source>
        <translation>Aquí la letra cifrada más frecuente es la &lt;b&gt;L&lt;/b&gt;. Cuenta de la E a la L: F, G, H, I, J, K, L son &lt;b&gt;7&lt;/b&gt; posiciones. Así que la clave probablemente es 7.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. Decrypt</source>
        <translation>4. Descifra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type &lt;b&gt;7&lt;/b&gt; in the &lt;b&gt;Key&lt;/b&gt; box and press &lt;b&gt;Decrypt&lt;/b&gt;. The plain text appears in the &lt;b&gt;Plain Text&lt;/b&gt; box in groups of four letters, &lt;i&gt;ITWA STHE BEST OFTI MES...&lt;/i&gt;: read without the gaps, it is &lt;i&gt;It was the best of times&lt;/i&gt;, the opening of Charles Dickens&apos;s &lt;i&gt;A Tale of Two Cities&lt;/i&gt; (1859). If the result is still gibberish, your guess for E was wrong: try the second most common letter as E, or as T. Decrypting is never locked; encrypting with a cipher needs the unlock code your teacher gives you.</source>
        <translation>Escribe &lt;b&gt;7&lt;/b&gt; en el cuadro &lt;b&gt;Clave&lt;/b&gt; y pulsa &lt;b&gt;Descifrar&lt;/b&gt;. El texto claro aparece en el cuadro &lt;b&gt;Texto claro&lt;/b&gt; en grupos de cuatro letras, &lt;i&gt;ITWA STHE BEST OFTI MES…&lt;/i&gt;: leído sin los espacios, dice &lt;i&gt;It was the best of times&lt;/i&gt; («Era el mejor de los tiempos»), el comienzo de &lt;i&gt;Historia de dos ciudades&lt;/i&gt; (1859), de Charles Dickens. Si el resultado sigue sin tener sentido, tu suposición para la E era errónea: prueba con la segunda letra más frecuente como E, o como T. Descifrar nunca está bloqueado; para cifrar, cada cifrado necesita el código de desbloqueo que te da tu profesor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>5. Keep your work</source>
        <translation>5. Guarda tu trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;File &amp;gt; Save&lt;/b&gt; (Ctrl+S) keeps everything in the window (the texts, the key, the chosen cipher and analysis) in a &lt;b&gt;.crypt&lt;/b&gt; document. &lt;b&gt;File &amp;gt; Open&lt;/b&gt; (Ctrl+O) or the list of recent files at the bottom of the File menu brings it back. A window with unsaved changes shows an asterisk in its title and asks before it closes. &lt;b&gt;File &amp;gt; Import Text&lt;/b&gt; reads a text file into the plain text box (or into the cipher text box when that has the focus); &lt;b&gt;File &amp;gt; Export&lt;/b&gt; writes the cipher text, or the analysis, to a text file.</source>
        <translation>&lt;b&gt;Archivo &amp;gt; Guardar&lt;/b&gt; (Control+S) guarda todo lo que hay en la ventana (los textos, la clave, el cifrado y el análisis elegidos) en un documento &lt;b&gt;.crypt&lt;/b&gt;. &lt;b&gt;Archivo &amp;gt; Abrir&lt;/b&gt; (Control+O) o la lista de archivos recientes al final del menú Archivo lo recuperan. Una ventana con cambios sin guardar muestra un asterisco en su título y pregunta antes de cerrarse. &lt;b&gt;Archivo &amp;gt; Importar texto&lt;/b&gt; lee un archivo de texto en el cuadro del texto claro (o en el del texto cifrado si es el que tiene el foco); &lt;b&gt;Archivo &amp;gt; Exportar&lt;/b&gt; escribe el texto cifrado, o el análisis, en un archivo de texto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6. Next steps</source>
        <translation>6. Siguientes pasos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Substitution (Austen)&lt;/b&gt;: every letter stands for another one. Compare the letter counts with English, then try your guesses on the &lt;b&gt;Manual Substitution&lt;/b&gt; board, which shows the text with your replacements as you type them.</source>
        <translation>&lt;b&gt;Substitution (Austen)&lt;/b&gt;: cada letra representa otra. Compara el recuento de letras con el del inglés y luego prueba tus suposiciones en el tablero &lt;b&gt;Sustitución manual&lt;/b&gt;, que muestra el texto con tus sustituciones a medida que las escribes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;b&gt;Vigenere (Poe)&lt;/b&gt;: the shift changes from letter to letter with a key word. &lt;b&gt;Autocorrelation&lt;/b&gt; shows high counts at shifts that are multiples of the key length; &lt;b&gt;Frequency for Vigenère&lt;/b&gt; then counts the letters for each position of the key, and each position is a Caesar shift of its own.</source>
        <translation>&lt;b&gt;Vigenere (Poe)&lt;/b&gt;: el desplazamiento cambia de una letra a otra según una palabra clave. &lt;b&gt;Autocorrelación&lt;/b&gt; muestra recuentos altos en los desplazamientos que son múltiplos de la longitud de la clave; después, &lt;b&gt;Frecuencia para Vigenère&lt;/b&gt; cuenta las letras para cada posición de la clave, y cada posición es un desplazamiento César por sí misma.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7. The course</source>
        <translation>7. El curso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Help &amp;gt; Exercises&lt;/b&gt; (or the &lt;b&gt;Exercises&lt;/b&gt; button below) opens the course: exercises level by level, from a first Caesar shift to texts whose cipher you must find out yourself. Each one says which tool helps and gives hints one at a time with &lt;b&gt;Hint&lt;/b&gt;. Press &lt;b&gt;Check answer&lt;/b&gt; to know whether your plain text is right, or simply decrypt with the right key: the exercise says &lt;b&gt;Solved!&lt;/b&gt; and Help &amp;gt; Exercises marks it.</source>
        <translation>&lt;b&gt;Ayuda &amp;gt; Ejercicios&lt;/b&gt; (o el botón &lt;b&gt;Ejercicios&lt;/b&gt; de abajo) abre el curso: ejercicios nivel a nivel, desde un primer desplazamiento César hasta textos cuyo cifrado tienes que descubrir tú. Cada uno dice qué herramienta ayuda y da pistas de una en una con &lt;b&gt;Pista&lt;/b&gt;. Pulsa &lt;b&gt;Comprobar respuesta&lt;/b&gt; para saber si tu texto claro es correcto, o descifra sin más con la clave correcta: el ejercicio dice &lt;b&gt;¡Resuelto!&lt;/b&gt; y Ayuda &amp;gt; Ejercicios lo marca.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+7"/>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xercises...</source>
        <translation>E&amp;jercicios…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::HelperPanels</name>
    <message>
        <location filename="../src/gui/modarith/helper_panels.cpp" line="+37"/>
        <source>Side panels</source>
        <translation>Paneles laterales</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More operations, the working, and the RSA and Diffie-Hellman lessons</source>
        <translation>Más operaciones, el desarrollo y las lecciones de RSA y Diffie-Hellman</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1; read only</source>
        <translation>%1; solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; a decimal number</source>
        <translation>%1; un número decimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; text</source>
        <translation>%1; texto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Computes %1; the result goes into its box, the steps below the tabs</source>
        <translation>Calcula %1; el resultado va a su cuadro y los pasos, debajo de las pestañas</translation>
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
        <translation>a de más operaciones</translation>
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
        <translation>b de más operaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mod n (the helper&apos;s modulus)</source>
        <translation>mod n (el módulo del asistente)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When checked, the operations work modulo the helper&apos;s n</source>
        <translation>Si está marcada, las operaciones se hacen módulo el n del asistente</translation>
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
        <translation>mcd extendido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order of a mod n</source>
        <translation>Orden de a mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factor a</source>
        <translation>Factorizar a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next prime after a</source>
        <translation>Siguiente primo tras a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe prime of a bits</source>
        <translation>Primo seguro de a bits</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Result (gcd with Bezout coefficients: g x y)</source>
        <translation>Resultado (mcd con coeficientes de Bézout: g x y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operations</source>
        <translation>Operaciones</translation>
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
        <translation>¿Es generador?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Exponent</source>
        <translation>Buscar exponente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the working of the helper&apos;s section:</source>
        <translation>Mostrar el desarrollo de la sección del asistente:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Working</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>bits of p, q</source>
        <translation>bits de p, q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits of p and q</source>
        <translation>bits de p y q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Make p and q</source>
        <translation>1. Generar p y q</translation>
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
        <translation>2. n, phi y d</translation>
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
        <translation>mensaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Encrypt with (n, e)</source>
        <translation>3. Cifrar con (n, e)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cipher</source>
        <translation>cifrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cipher text</source>
        <translation>texto cifrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. Decrypt with d</source>
        <translation>4. Descifrar con d</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>decrypted</source>
        <translation>descifrado</translation>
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
        <translation>bits de p</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Safe prime p and generator g</source>
        <translation>1. Primo seguro p y generador g</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Secrets a and b</source>
        <translation>2. Secretos a y b</translation>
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
        <translation>3. Intercambiar A y B</translation>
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
        <translation>clave compartida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diffie-Hellman</source>
        <translation>Diffie-Hellman</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The steps and checks of the last panel button; read only</source>
        <translation>Los pasos y comprobaciones del último botón del panel pulsado; solo lectura</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::KeyLengthDialog</name>
    <message>
        <location filename="../src/gui/analysis/key_length_dialog.cpp" line="+22"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Enter the length of the expected Vigenère key.</source>
        <translation>Escribe la longitud esperada de la clave Vigenère.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vigenère Analysis</source>
        <translation>Análisis Vigenère</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::KeyboardLockIndicators</name>
    <message>
        <location filename="../src/gui/app/keyboard_lock_indicators.cpp" line="+37"/>
        <source>CAP</source>
        <translation>MAY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCRL</source>
        <translation>DESP</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::MainWindow</name>
    <message>
        <location filename="../src/gui/app/main_window.cpp" line="+123"/>
        <source>Modular Arithmetic	Ctrl+M</source>
        <translation>Aritmética modular	Control+M</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Modular Arithmetic</source>
        <translation>Aritmética modular</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Muestra u oculta la barra de estado
Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open another window for the active document
New Window</source>
        <translation>Abre otra ventana para el documento activo
Nueva ventana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Organiza las ventanas superpuestas
Ventanas en cascada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Organiza las ventanas en mosaico, sin superponerse
Ventanas en mosaico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Organiza los iconos en la parte inferior de la ventana
Organizar iconos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset all locks</source>
        <translation>Restablecer todos los bloqueos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Break…</source>
        <translation>Romper…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the selected cipher&apos;s solver on the cipher text
Break</source>
        <translation>Ejecuta el resolvedor del cifrado seleccionado sobre el texto cifrado
Romper</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;About Ciphendo...</source>
        <translation>&amp;Acerca de Ciphendo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright
About</source>
        <translation>Muestra la información del programa, el número de versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Getting Started</source>
        <translation>&amp;Primeros pasos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk from a cipher text to its plain text, step by step
Getting Started</source>
        <translation>Recorre paso a paso el camino de un texto cifrado a su texto claro
Primeros pasos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xercises...</source>
        <translation>E&amp;jercicios…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The course, level by level, with the exercises you solved
Exercises</source>
        <translation>El curso, nivel a nivel, con los ejercicios que has resuelto
Ejercicios</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Corta la selección y la pone en el portapapeles
Cortar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selección y la pone en el portapapeles
Copiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserta el contenido del portapapeles
Pegar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+294"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Pasa al siguiente panel de la ventana
Panel siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Vuelve al panel anterior de la ventana
Panel anterior</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Control+N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new document
New</source>
        <translation>Crea un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing document
Open</source>
        <translation>Abre un documento existente
Abrir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the active document
Close</source>
        <translation>Cierra el documento activo
Cerrar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active document
Save</source>
        <translation>Guarda el documento activo
Guardar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guarda el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Import Text...</source>
        <translation>&amp;Importar texto…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a text file into the plain text box, or into the cipher text box when it has the focus
Import Text</source>
        <translation>Pone un archivo de texto en el cuadro del texto claro, o en el del texto cifrado si tiene el foco
Importar texto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the cipher text, or the analysis when its box has the focus, to a text file
Export</source>
        <translation>Escribe el texto cifrado, o el análisis si su cuadro tiene el foco, en un archivo de texto
Exportar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pre&amp;ferences...</source>
        <translation>Pre&amp;ferencias…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language of the workbench
Preferences</source>
        <translation>Elige el idioma del banco de trabajo
Preferencias</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open this document</source>
        <translation>Abre este documento</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Cierra la aplicación; pregunta si quieres guardar los documentos
Salir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Examples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an example exercise</source>
        <translation>Abre un ejercicio de ejemplo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open this example exercise</source>
        <translation>Abre este ejercicio de ejemplo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Locks</source>
        <translation>Restablecer bloqueos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the toolbar</source>
        <translation>Muestra u oculta la barra de herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle ToolBar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show &amp;Working</source>
        <translation>Mostrar el &amp;desarrollo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Watch the selected cipher work, letter by letter</source>
        <translation>Observa cómo trabaja el cifrado seleccionado, letra a letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Working (F9)</source>
        <translation>Mostrar el desarrollo (F9)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the focused box, or the analysis report</source>
        <translation>Imprime el cuadro que tiene el foco, o el informe del análisis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Next Window</source>
        <translation>Ventana siguiente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previous Window</source>
        <translation>Ventana anterior</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ManualSubstitutionDialog</name>
    <message>
        <location filename="../src/gui/analysis/manual_substitution_dialog.cpp" line="+70"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Compare &amp;with:</source>
        <translation>Co&amp;mparar con:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare with</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>Ciphertext</source>
        <translation>Texto cifrado</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+8"/>
        <source>Plaintext</source>
        <translation>Texto claro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solve the rest</source>
        <translation>Resolver el resto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use as key</source>
        <translation>Usar como clave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Manual Substitution</source>
        <translation>Sustitución manual</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Another cipher letter has the same guess</source>
        <translation>Otra letra cifrada tiene la misma suposición</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Solving the substitution...</source>
        <translation>Resolviendo la sustitución…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ModularArithmeticDialog</name>
    <message>
        <location filename="../src/gui/modarith/modular_arithmetic_dialog.cpp" line="+46"/>
        <source>Generators / primitive roots</source>
        <translation>Generadores / raíces primitivas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrete Logarithm</source>
        <translation>Logaritmo discreto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to numbers</source>
        <translation>Texto a números</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Modulus=n</source>
        <translation>Módulo=n</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Is Prime?</source>
        <translation>¿Es primo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Big Prime</source>
        <translation>Generar primo grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>a of a+b mod n</source>
        <translation>a de a+b mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a+b mod n</source>
        <translation>b de a+b mod n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a*b mod n</source>
        <translation>a de a*b mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a*b mod n</source>
        <translation>b de a*b mod n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a^(-1) mod n</source>
        <translation>a de a^(-1) mod n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of a^b mod n</source>
        <translation>a de a^b mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a^b mod n</source>
        <translation>b de a^b mod n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is Generator?</source>
        <translation>¿Es generador?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Exponent</source>
        <translation>Buscar exponente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Letters the text box takes</source>
        <translation>Letras que admite el cuadro de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Modular Arithmetic Helper</source>
        <translation>Asistente de aritmética modular</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::PreferencesDialog</name>
    <message>
        <location filename="../src/gui/app/preferences_dialog.cpp" line="+24"/>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language is used from the next start of Ciphendo.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio de Ciphendo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ReferenceLanguageBox</name>
    <message>
        <location filename="../src/gui/analysis/reference_language_box.cpp" line="+15"/>
        <source>Guessed language</source>
        <translation>Idioma deducido</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Guessed: %1</source>
        <translation>Deducido: %1</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ReportView</name>
    <message>
        <location filename="../src/gui/analysis/report_view.cpp" line="+64"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ResultBoxActions</name>
    <message>
        <location filename="../src/gui/modarith/result_box_actions.cpp" line="+44"/>
        <source>%1 digits</source>
        <translation>%1 dígitos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number is longer than the box; Copy puts all of it on the clipboard.</source>
        <translation>El número no cabe en el cuadro; Copiar lo pone entero en el portapapeles.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send to</source>
        <translation>&amp;Enviar a</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>n (modulus)</source>
        <translation>n (módulo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a+b</source>
        <translation>a de a+b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a+b</source>
        <translation>b de a+b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a*b</source>
        <translation>a de a*b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a*b</source>
        <translation>b de a*b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a^(-1)</source>
        <translation>a de a^(-1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a of a^b</source>
        <translation>a de a^b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of a^b</source>
        <translation>b de a^b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x (generator)</source>
        <translation>x (generador)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x^? mod n =</source>
        <translation>x^? mod n =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number (text to numbers)</source>
        <translation>número (texto a números)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of more operations</source>
        <translation>a de más operaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of more operations</source>
        <translation>b de más operaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e of RSA</source>
        <translation>e de RSA</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::UnlockCodeDialog</name>
    <message>
        <location filename="../src/gui/locks/unlock_code_dialog.cpp" line="+19"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Type the code to unlock the cipher.</source>
        <translation>Escribe el código para desbloquear el cifrado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock cipher</source>
        <translation>Desbloquear cifrado</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkbenchView</name>
    <message>
        <location filename="../src/gui/workbench/workbench_view.cpp" line="+59"/>
        <source>Cipher</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+26"/>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caesar</source>
        <translation>César</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substitution</source>
        <translation>Sustitución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vigenère</source>
        <translation>Vigenère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columnar Transposition</source>
        <translation>Transposición columnar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autokey</source>
        <translation>Autoclave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digraphs</source>
        <translation>Bigramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autocorrelation</source>
        <translation>Autocorrelación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency for Vigenère</source>
        <translation>Frecuencia para Vigenère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which cipher?</source>
        <translation>¿Qué cifrado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual
Substitution</source>
        <translation>Sustitución
manual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preserve case / spaces / punctuation</source>
        <translation>Conservar mayúsculas / espacios / puntuación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpadded columnar</source>
        <translation>Columnar sin relleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Plain Text</source>
        <translation>Texto claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Cipher Text</source>
        <translation>Texto cifrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Break</source>
        <translation>Romper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Break…</source>
        <translation>&amp;Romper…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis chart</source>
        <translation>Gráfico del análisis</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1. Shortcut: %2</source>
        <translation>%1. Atajo: %2</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingBoard</name>
    <message>
        <location filename="../src/gui/workbench/working_board.cpp" line="+34"/>
        <source>Working</source>
        <translation>Desarrollo</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingDialog</name>
    <message>
        <location filename="../src/gui/workbench/working_dialog.cpp" line="+67"/>
        <source>Show Working — %1</source>
        <translation>Mostrar el desarrollo — %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encryption</source>
        <translation>&amp;Cifrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Decryption</source>
        <translation>&amp;Descifrado</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Choose a cipher in the workbench to see its working.</source>
        <translation>Elige un cifrado en el banco de trabajo para ver su desarrollo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cipher&apos;s encryption is locked: its decryption is shown.</source>
        <translation>Este cifrado está bloqueado para cifrar: se muestra el descifrado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Cipher Text box has nothing to decrypt.</source>
        <translation>El cuadro Texto cifrado no tiene nada que descifrar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Plain Text box has nothing to encrypt.</source>
        <translation>El cuadro Texto claro no tiene nada que cifrar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Showing the first %1 of %2 steps.</source>
        <translation>Se muestran los primeros %1 de %2 pasos.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Step %1 of %2: %3</source>
        <translation>Paso %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingModel</name>
    <message>
        <location filename="../src/gui/workbench/working_model.cpp" line="+12"/>
        <source>blank</source>
        <translation>espacio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line break</source>
        <translation>salto de línea</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Letter %1: %2 − %3 (%4) = %5</source>
        <translation>Letra %1: %2 − %3 (%4) = %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Letter %1: %2 + %3 (%4) = %5</source>
        <translation>Letra %1: %2 + %3 (%4) = %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letter %1: %2 → %3</source>
        <translation>Letra %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>row %1, column %2 (%3)</source>
        <translation>fila %1, columna %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, padding</source>
        <translation>, relleno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plain %1: %2 from %3%4</source>
        <translation>Letra clara %1: %2 de la %3%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cipher %1: %2 from %3%4</source>
        <translation>Letra cifrada %1: %2 de la %3%4</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingStrip</name>
    <message>
        <location filename="../src/gui/workbench/working_strip.cpp" line="+31"/>
        <source>Text, key and result</source>
        <translation>Texto, clave y resultado</translation>
    </message>
</context>
</TS>

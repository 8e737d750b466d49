<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ControlDescriptions</name>
    <message>
        <location filename="../src/gui/common/control_descriptions.cpp" line="+22"/>
        <source>Cipher: none</source>
        <translation>Chiffre&#xa0;: aucun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cipher: Caesar shift; the key is the shift, a number</source>
        <translation>Chiffre&#xa0;: chiffre de César&#xa0;; la clé est le décalage, un nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cipher: substitution; the key is the 26 cipher letters for A to Z</source>
        <translation>Chiffre&#xa0;: substitution&#xa0;; la clé est formée des 26 lettres chiffrées de A à Z</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cipher: Vigenère; the key is a word</source>
        <translation>Chiffre&#xa0;: Vigenère&#xa0;; la clé est un mot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cipher: columnar transposition; the letters of the key word order the columns</source>
        <translation>Chiffre&#xa0;: transposition par colonnes&#xa0;; les lettres du mot-clé fixent l&apos;ordre des colonnes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cipher: autokey; the key is a word that the text continues</source>
        <translation>Chiffre&#xa0;: autoclave&#xa0;; la clé est un mot que le texte prolonge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: letter counts</source>
        <translation>Analyse du texte chiffré&#xa0;: nombre de chaque lettre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analysis of the cipher text: counts of letter pairs</source>
        <translation>Analyse du texte chiffré&#xa0;: nombre de paires de lettres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: coincidences for every shift of the text</source>
        <translation>Analyse du texte chiffré&#xa0;: coïncidences pour chaque décalage du texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis of the cipher text: letter counts for each position of a Vigenère key; asks for the key length</source>
        <translation>Analyse du texte chiffré&#xa0;: nombre de chaque lettre pour chaque position d&apos;une clé de Vigenère&#xa0;; demande la longueur de la clé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Analysis of the cipher text: which cipher it most likely is, plain text and the five ciphers ranked by the letters&apos; statistics</source>
        <translation>Analyse du texte chiffré&#xa0;: le chiffre le plus probable&#xa0;; le texte clair et les cinq chiffres classés d&apos;après les statistiques des lettres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Runs the chosen analysis on the cipher text and writes the report into the analysis box</source>
        <translation>Lance l&apos;analyse choisie sur le texte chiffré et écrit le rapport dans la case d&apos;analyse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the board for solving a substitution cipher letter by letter</source>
        <translation>Ouvre le tableau pour casser un chiffre par substitution lettre par lettre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The key of the chosen cipher</source>
        <translation>La clé du chiffre choisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps case, spaces and punctuation; otherwise the result is the letters alone, in upper case, in groups of four</source>
        <translation>Conserve la casse, les espaces et la ponctuation&#xa0;; sinon le résultat ne garde que les lettres, en majuscules, par groupes de quatre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Columnar transposition only: encrypts and decrypts the unpadded form of other tools and textbooks, with no padding letters and the last row short</source>
        <translation>Transposition par colonnes seulement&#xa0;: chiffre et déchiffre la forme sans remplissage des autres outils et des manuels, sans lettres de bourrage, la dernière ligne courte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The plain text: what Encrypt reads and Decrypt writes</source>
        <translation>Le texte clair&#xa0;: ce que Chiffrer lit et ce que Déchiffrer écrit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encrypts the plain text with the chosen cipher and key into the cipher text box</source>
        <translation>Chiffre le texte clair avec le chiffre et la clé choisis, dans la case du texte chiffré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decrypts the cipher text with the chosen cipher and key into the plain text box</source>
        <translation>Déchiffre le texte chiffré avec le chiffre et la clé choisis, dans la case du texte clair</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cipher text: what Encrypt writes, and what Decrypt and the analyses read</source>
        <translation>Le texte chiffré&#xa0;: ce que Chiffrer écrit, et ce que Déchiffrer et les analyses lisent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report of the last analysis; read only</source>
        <translation>Le rapport de la dernière analyse&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runs the selected cipher&apos;s solver on the cipher text and lists the keys it finds</source>
        <translation>Lance le solveur du chiffre choisi sur le texte chiffré et liste les clés trouvées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes the About box</source>
        <translation>Ferme la fenêtre À propos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A walk from an example cipher text to its plain text, step by step</source>
        <translation>Un parcours pas à pas d&apos;un texte chiffré d&apos;exemple jusqu&apos;à son texte clair</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes the Getting Started page</source>
        <translation>Ferme la page Premiers pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The language of the workbench; System default follows the desktop&apos;s</source>
        <translation>La langue de l&apos;atelier&#xa0;; «&#xa0;Langue du système&#xa0;» suit celle du bureau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keeps the choice for the next start</source>
        <translation>Garde ce choix pour le prochain démarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes without a change</source>
        <translation>Ferme sans rien changer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tries the typed code on the cipher&apos;s lock</source>
        <translation>Essaie le code saisi sur le verrou du chiffre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes without unlocking; nothing is encrypted</source>
        <translation>Ferme sans déverrouiller&#xa0;; rien n&apos;est chiffré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unlock code of this cipher, as your teacher gave it</source>
        <translation>Le code de déverrouillage de ce chiffre, tel que ton professeur te l&apos;a donné</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counts the letters for each position of a key of this length</source>
        <translation>Compte les lettres pour chaque position d&apos;une clé de cette longueur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes without an analysis</source>
        <translation>Ferme sans analyse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The expected length of the Vigenère key, a number</source>
        <translation>La longueur attendue de la clé de Vigenère, un nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Closes the board</source>
        <translation>Ferme le tableau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cipher text the board was opened with; read only</source>
        <translation>Le texte chiffré avec lequel le tableau a été ouvert&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cipher text with every letter replaced as the boxes above say; read only</source>
        <translation>Le texte chiffré dont chaque lettre est remplacée comme l&apos;indiquent les cases ci-dessus&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Takes the workbench&apos;s current cipher text; the guesses stay</source>
        <translation>Reprend le texte chiffré actuel de l&apos;atelier&#xa0;; les hypothèses restent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lets the substitution solver find the letters not guessed yet, keeping yours</source>
        <translation>Laisse le solveur de substitution trouver les lettres pas encore devinées, en gardant les tiennes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puts the board&apos;s alphabet into the workbench&apos;s key box, with Substitution chosen</source>
        <translation>Place l&apos;alphabet du tableau dans la case de la clé de l&apos;atelier et choisit Substitution</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The language whose letter shares the board shows and Solve the rest reads the text as; Guessed language takes the one the cipher text most likely hides</source>
        <translation>La langue dont le tableau montre les parts de lettres et dans laquelle «&#xa0;Résoudre le reste&#xa0;» lit le texte&#xa0;; Langue devinée prend celle que le texte chiffré cache le plus probablement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The modulus n of every section, a whole number</source>
        <translation>Le module n de toutes les sections, un nombre entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests whether the modulus n is prime</source>
        <translation>Teste si le module n est premier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puts a random prime of the given number of bits into the modulus box</source>
        <translation>Place dans la case du module un nombre premier aléatoire du nombre de bits indiqué</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number of bits of the prime that Make Big Prime makes</source>
        <translation>Le nombre de bits du nombre premier que produit Grand premier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first number to add</source>
        <translation>Le premier nombre à additionner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second number to add</source>
        <translation>Le second nombre à additionner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a + b) mod n, computed as you type; read only</source>
        <translation>(a + b) mod n, calculé pendant la saisie&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first number to multiply</source>
        <translation>Le premier nombre à multiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second number to multiply</source>
        <translation>Le second nombre à multiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a * b) mod n, computed as you type; read only</source>
        <translation>(a * b) mod n, calculé pendant la saisie&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number to invert modulo n</source>
        <translation>Le nombre à inverser modulo n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The inverse of a modulo n, computed as you type, 0 when there is none; read only</source>
        <translation>L&apos;inverse de a modulo n, calculé pendant la saisie, 0 s&apos;il n&apos;y en a pas&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base</source>
        <translation>La base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The exponent</source>
        <translation>L&apos;exposant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a to the power b, mod n, computed as you type; read only</source>
        <translation>a puissance b, mod n, calculé pendant la saisie&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number x: tested as a generator, and the base of the discrete logarithm</source>
        <translation>Le nombre x&#xa0;: testé comme générateur, et base du logarithme discret</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tests whether x is a generator (primitive root) modulo the prime n</source>
        <translation>Teste si x est un générateur (racine primitive) modulo le nombre premier n</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value y of x to the power e = y (mod n)</source>
        <translation>La valeur y de x puissance e = y (mod n)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Searches the smallest exponent e with x to the power e = y (mod n)</source>
        <translation>Cherche le plus petit exposant e tel que x puissance e = y (mod n)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The exponent found; read only</source>
        <translation>L&apos;exposant trouvé&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text to turn into a number; takes as many letters as the modulus can encrypt</source>
        <translation>Le texte à transformer en nombre&#xa0;; prend autant de lettres que le module peut en chiffrer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number to turn into text, or the number made of the text</source>
        <translation>Le nombre à transformer en texte, ou le nombre obtenu à partir du texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the letters of the text into one number in base 26</source>
        <translation>Transforme les lettres du texte en un seul nombre en base 26</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the number back into letters</source>
        <translation>Retransforme le nombre en lettres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the Modular Arithmetic Helper</source>
        <translation>Ferme l&apos;assistant d&apos;arithmétique modulaire</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The plain letter that the cipher letter %1 stands for</source>
        <translation>La lettre claire que représente la lettre chiffrée %1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <location filename="../src/gui/common/job_runner.cpp" line="+36"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stopping...</source>
        <translation>Arrêt en cours…</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <location filename="../src/gui/analysis/language_name.cpp" line="+20"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../src/gui/common/message_box.cpp" line="+52"/>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/gui/analysis/chart_export.cpp" line="+52"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as &amp;PNG...</source>
        <translation>Enregistrer en &amp;PNG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as &amp;SVG...</source>
        <translation>Enregistrer en &amp;SVG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVG images (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save figures as &amp;CSV...</source>
        <translation>Enregistrer les valeurs en &amp;CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
</context>
<context>
    <name>ciphendo</name>
    <message>
        <location filename="../src/core/analysis/messages.h" line="+11"/>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solver_support.cpp" line="+20"/>
        <source>The key length is longer than the cipher text.</source>
        <translation>La longueur de la clé dépasse celle du texte chiffré.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solve_result.h" line="+91"/>
        <source>The cipher text holds no letters.</source>
        <translation>Le texte chiffré ne contient aucune lettre.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solver.cpp" line="+25"/>
        <source>Unknown cipher.</source>
        <translation>Chiffre inconnu.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/substitution_solver.cpp" line="+144"/>
        <source>The fixed letters must be 26 characters: a cipher letter or &quot;.&quot; for each letter A to Z.</source>
        <translation>Les lettres fixées doivent être 26 caractères&#xa0;: une lettre chiffrée ou «&#xa0;.&#xa0;» pour chaque lettre de A à Z.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The fixed letters may hold only letters and &quot;.&quot;.</source>
        <translation>Les lettres fixées ne peuvent contenir que des lettres et «&#xa0;.&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fixed letters give one cipher letter to two plain letters.</source>
        <translation>Les lettres fixées donnent la même lettre chiffrée à deux lettres claires.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/autokey.cpp" line="+18"/>
        <source>Autokey currently does not support preservation of punctuation.</source>
        <translation>Le chiffre autoclave ne permet pas encore de conserver la ponctuation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error, expected a key with at least one letter for an autokey cipher.</source>
        <translation>Erreur, le chiffre autoclave attend une clé d&apos;au moins une lettre.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/columnar.cpp" line="+18"/>
        <source>Error, expected a key with at least one letter for a columnar transposition cipher.</source>
        <translation>Erreur, la transposition par colonnes attend une clé d&apos;au moins une lettre.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/substitution.cpp" line="+49"/>
        <source>Error, expected a key with 26 letters for a substitution cipher.</source>
        <translation>Erreur, le chiffre par substitution attend une clé de 26 lettres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning, the key repeats a letter: two plain letters now share a cipher letter, so the cipher text cannot be decrypted exactly.</source>
        <translation>Attention, la clé répète une lettre&#xa0;: deux lettres du texte clair partagent maintenant une lettre chiffrée, le texte chiffré ne peut donc plus être déchiffré exactement.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Key length too short</source>
        <translation>Clé trop courte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Some letters did not have inverses</source>
        <translation>Certaines lettres n&apos;avaient pas d&apos;inverse</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/vigenere.cpp" line="+83"/>
        <source>Error, expected a key with at least one letter for a Vigenere cipher.</source>
        <translation>Erreur, le chiffre de Vigenère attend une clé d&apos;au moins une lettre.</translation>
    </message>
    <message>
        <location filename="../src/core/locks/lock_table.cpp" line="+14"/>
        <source>Type the code to unlock the Caesar Shift cipher.</source>
        <translation>Saisis le code pour déverrouiller le chiffre de César.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caesar Shift unlocked!</source>
        <translation>Chiffre de César déverrouillé&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Substitution cipher.</source>
        <translation>Saisis le code pour déverrouiller le chiffre par substitution.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substitution unlocked!</source>
        <translation>Substitution déverrouillée&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Vigenère cipher.</source>
        <translation>Saisis le code pour déverrouiller le chiffre de Vigenère.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vigenere unlocked!</source>
        <translation>Vigenère déverrouillé&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the code to unlock the Columnar Transposition cipher.</source>
        <translation>Saisis le code pour déverrouiller la transposition par colonnes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columnar Transposition unlocked!</source>
        <translation>Transposition par colonnes déverrouillée&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type the code to unlock the Autokey cipher.</source>
        <translation>Saisis le code pour déverrouiller le chiffre autoclave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autokey unlocked!</source>
        <translation>Autoclave déverrouillé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/core/locks/lock_table.h" line="+32"/>
        <source>Incorrect code</source>
        <translation>Code incorrect</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/panels_controller.cpp" line="+105"/>
        <source>Error, %1 is empty.</source>
        <translation>Erreur, %1 est vide.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error, %1 is not a decimal number.</source>
        <translation>Erreur, %1 n&apos;est pas un nombre décimal.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The number of bits of a safe prime (in a) must be from 3 to 4096.</source>
        <translation>Le nombre de bits d&apos;un nombre premier sûr (dans a) doit être compris entre 3 et 4096.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+307"/>
        <source>Looking for a safe prime...</source>
        <translation>Recherche d&apos;un nombre premier sûr…</translation>
    </message>
    <message>
        <location line="-290"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+34"/>
        <source>Error, you didn&apos;t select a modulus</source>
        <translation>Erreur, tu n&apos;as pas choisi de module</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sizing up the factoring...</source>
        <translation>Estimation du travail de factorisation...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Computing...</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <location line="+9"/>
        <location line="+30"/>
        <source>the modulus</source>
        <translation>le module</translation>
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
        <translation>Factorisation de n - 1…</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/core/modarith/prime_messages.h" line="-45"/>
        <source>Error, the modulus is not prime</source>
        <translation>Erreur, le module n&apos;est pas premier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the value to solve for</source>
        <translation>la valeur cible</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+47"/>
        <source>Looking for the exponent...</source>
        <translation>Recherche de l&apos;exposant…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The number of bits of p and q must be from 8 to 16384.</source>
        <translation>Le nombre de bits de p et q doit être compris entre 8 et 16384.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Looking for p and q...</source>
        <translation>Recherche de p et q…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>p and q: two different random primes of %1 bits. Next: n, phi and d.</source>
        <translation>p et q&#xa0;: deux nombres premiers aléatoires différents de %1 bits. Ensuite&#xa0;: n, phi et d.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Testing p and q...</source>
        <translation>Test de p et q…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error, p and q must be two different primes.</source>
        <translation>Erreur, p et q doivent être deux nombres premiers différents.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: e must be above 1 and share no factor with phi; choose another e.</source>
        <translation>%1&#xa0;: e doit dépasser 1 et être premier avec phi&#xa0;; choisis un autre e.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (good)
d = e^(-1) mod phi = %2
check: e * d mod phi = %3 (must be 1)
The public key is (n, e), the private key d. Next: type a message and encrypt it.</source>
        <translation>%1 (correct)
d = e^(-1) mod phi = %2
vérification&#xa0;: e * d mod phi = %3 (doit valoir 1)
La clé publique est (n, e), la clé privée est d. Ensuite&#xa0;: tape un message et chiffre-le.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error, n must be at least 26 to hold one letter.</source>
        <translation>Erreur, n doit valoir au moins 26 pour contenir une lettre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/core/modarith/prime_messages.h" line="-28"/>
        <source>No text to convert.</source>
        <translation>Aucun texte à convertir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This lesson encodes only the letters A to Z, as capitals; blanks, digits, punctuation and accented letters are left out. The message is sent as %1. Encrypt it?</source>
        <translation>Cette leçon ne code que les lettres A à Z, en majuscules&#xa0;; les blancs, les chiffres, la ponctuation et les lettres accentuées sont omis. Le message est envoyé sous la forme %1. Le chiffrer&#xa0;?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The message as letters: %1
Blocks of %2 letters, each a number m below n, sent as c = m^e mod n:
%3Next: decrypt with d.</source>
        <translation>Le message en lettres&#xa0;: %1
Blocs de %2 lettres, chacun un nombre m inférieur à n, envoyé en c = m^e mod n&#xa0;:
%3Ensuite&#xa0;: déchiffre avec d.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Error, the cipher text is not numbers separated by blanks.</source>
        <translation>Erreur, le texte chiffré n&apos;est pas une suite de nombres séparés par des blancs.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/core/modarith/prime_messages.h" line="+4"/>
        <source>No number to convert.</source>
        <translation>Aucun nombre à convertir.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Each block m = c^d mod n, back to letters:
%1The message: %2</source>
        <translation>Chaque bloc m = c^d mod n, reconverti en lettres&#xa0;:
%1Le message&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The number of bits of p must be from 8 to 4096.</source>
        <translation>Le nombre de bits de p doit être compris entre 8 et 4096.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>p = 2q + 1 = %1, a safe prime: q = %2 is prime too.
g = %3 generates every non-zero residue: g^2 mod p = %4 and g^q mod p = %5, neither is 1.
Next: Alice and Bob pick their secrets a and b.</source>
        <translation>p = 2q + 1 = %1, un nombre premier sûr&#xa0;: q = %2 est premier lui aussi.
g = %3 engendre tous les résidus non nuls&#xa0;: g^2 mod p = %4 et g^q mod p = %5, aucun ne vaut 1.
Ensuite&#xa0;: Alice et Bob choisissent leurs secrets a et b.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error, p must be at least 5.</source>
        <translation>Erreur, p doit valoir au moins 5.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a and b: random secrets from 2 to p - 2, each kept by its owner. Next: the exchange.</source>
        <translation>a et b&#xa0;: secrets aléatoires de 2 à p - 2, que chacun garde pour soi. Ensuite&#xa0;: l&apos;échange.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Checking p and g...</source>
        <translation>Vérification de p et g...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error, p must be a prime of at least 5: the exchange works with the non-zero residues modulo a prime.</source>
        <translation>Erreur, p doit être un nombre premier d&apos;au moins 5&#xa0;: l&apos;échange se fait avec les résidus non nuls modulo un nombre premier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error, g must lie from 2 to p - 2.</source>
        <translation>Erreur, g doit être compris entre 2 et p - 2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error, g generates only %1 residues, and the largest prime factor of that number has %2 bits: Pohlig-Hellman finds the secrets at once. Choose another g.</source>
        <translation>Erreur, g n&apos;engendre que %1 résidus, et le plus grand facteur premier de ce nombre a %2 bits&#xa0;: Pohlig-Hellman trouve les secrets aussitôt. Choisis un autre g.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error, the secrets a and b must lie from 2 to p - 2.</source>
        <translation>Erreur, les secrets a et b doivent être compris entre 2 et p - 2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>g generates every non-zero residue modulo p: its order is p - 1 = %1.
</source>
        <translation>g engendre tous les résidus non nuls modulo p&#xa0;: son ordre est p - 1 = %1.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>g is not a generator: it generates a subgroup of %1 of the p - 1 non-zero residues, and the largest prime factor of %1 has %2 bits, so the logarithm stays hard.
</source>
        <translation>g n&apos;est pas un générateur&#xa0;: il engendre un sous-groupe de %1 des p - 1 résidus non nuls, et le plus grand facteur premier de %1 a %2 bits, donc le logarithme reste difficile.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The same key: (g^b)^a = (g^a)^b = g^(ab).</source>
        <translation>La même clé&#xa0;: (g^b)^a = (g^a)^b = g^(ab).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The keys differ: is g below p?</source>
        <translation>Les clés diffèrent&#xa0;: g est-il inférieur à p&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alice sends A = g^a mod p = %1
Bob sends B = g^b mod p = %2
Alice computes B^a mod p = %3
Bob computes A^b mod p = %4
%5
An eavesdropper sees p, g, A and B; finding a from A is the discrete logarithm.</source>
        <translation>Alice envoie A = g^a mod p = %1
Bob envoie B = g^b mod p = %2
Alice calcule B^a mod p = %3
Bob calcule A^b mod p = %4
%5
Un espion voit p, g, A et B&#xa0;; retrouver a à partir de A, c&apos;est le logarithme discret.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/prime_messages.h" line="-34"/>
        <source>This is not a positive integer &gt; 1.</source>
        <translation>Ce n&apos;est pas un entier positif &gt; 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is prime.</source>
        <translation>Ce nombre est premier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is NOT prime.</source>
        <translation>Ce nombre n&apos;est PAS premier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must specify the number of bits.</source>
        <translation>Tu dois indiquer le nombre de bits.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error, you didn&apos;t select a number</source>
        <translation>Erreur, tu n&apos;as pas choisi de nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No integer selected, using x = 2.</source>
        <translation>Aucun entier choisi, x = 2 est utilisé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is a generator.</source>
        <translation>Ce nombre est un générateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This number is NOT a generator.</source>
        <translation>Ce nombre n&apos;est PAS un générateur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No generator selected.</source>
        <translation>Aucun générateur choisi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No value to solve for.</source>
        <translation>Aucune valeur cible indiquée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t find a solution!  Are you sure the modulus is prime and x is a generator?</source>
        <translation>Aucune solution trouvée&#xa0;! Le module est-il bien premier, et x est-il un générateur&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning, the output number is larger than your modulus can encrypt.</source>
        <translation>Attention, le nombre obtenu dépasse ce que ton module peut chiffrer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Warning, the input number is larger than your modulus can encrypt.</source>
        <translation>Attention, le nombre donné dépasse ce que ton module peut chiffrer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number of bits must be from 2 to 16384.</source>
        <translation>Le nombre de bits doit être compris entre 2 et 16384.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, the modulus is not a decimal number.</source>
        <translation>Erreur, le module n&apos;est pas un nombre décimal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, x is not a decimal number.</source>
        <translation>Erreur, x n&apos;est pas un nombre décimal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error, the value to solve for is not a decimal number.</source>
        <translation>Erreur, la valeur cible n&apos;est pas un nombre décimal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error, the number to convert is not a decimal number of digits only.</source>
        <translation>Erreur, le nombre à convertir n&apos;est pas un nombre décimal formé uniquement de chiffres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Testing whether n is prime...</source>
        <translation>Test de primalité de n…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Looking for a prime...</source>
        <translation>Recherche d&apos;un nombre premier…</translation>
    </message>
    <message>
        <location filename="../src/core/workbench/workbench_controller.cpp" line="+100"/>
        <source>Computing the autocorrelation...</source>
        <translation>Calcul de l&apos;autocorrélation…</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Identifying the cipher...</source>
        <translation>Identification du chiffre…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The cipher text is too short to tell which cipher it is: at least %1 letters are needed.</source>
        <translation>Le texte chiffré est trop court pour dire de quel chiffre il s&apos;agit&#xa0;: il faut au moins %1 lettres.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The text ranks as plain text first (score %1), so there is nothing to break. The analysis box shows the evidence.</source>
        <translation>Le texte se classe d&apos;abord comme texte clair (score %1)&#xa0;: il n&apos;y a rien à casser. La zone d&apos;analyse en montre les indices.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No cipher is chosen. &quot;Which cipher?&quot; ranks %1 first (score %2). Break the text as %1?</source>
        <translation>Aucun chiffre n&apos;est choisi. «&#xa0;Quel chiffre&#xa0;?&#xa0;» classe %1 en premier (score %2). Casser le texte comme %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Breaking the cipher...</source>
        <translation>Cassage du chiffre…</translation>
    </message>
    <message>
        <location filename="../src/platform/crypt_document.cpp" line="+88"/>
        <source>It has a field &quot;%1&quot;%2 that documents of version %3 do not have.</source>
        <translation>Il contient un champ «&#xa0;%1&#xa0;»%2 que les documents de la version %3 n&apos;ont pas.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Its &quot;cipher&quot; is not one of %1.</source>
        <translation>Le champ «&#xa0;cipher&#xa0;» ne fait pas partie de %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Its &quot;preserve&quot; is not true or false.</source>
        <translation>Le champ «&#xa0;preserve&#xa0;» ne vaut ni true ni false.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its &quot;unpadded&quot; is not true or false.</source>
        <translation>Le champ «&#xa0;unpadded&#xa0;» ne vaut ni true ni false.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its &quot;analysis&quot; is not one of %1.</source>
        <translation>Le champ «&#xa0;analysis&#xa0;» ne fait pas partie de %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Its &quot;boxes&quot; is not an object of texts.</source>
        <translation>Le champ «&#xa0;boxes&#xa0;» n&apos;est pas un objet de textes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its box &quot;%1&quot; is not a text.</source>
        <translation>Sa case «&#xa0;%1&#xa0;» n&apos;est pas un texte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> in &quot;boxes&quot;</source>
        <translation> dans «&#xa0;boxes&#xa0;»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its &quot;answer&quot; in &quot;exercise&quot; is not an object of an Argon2id &quot;digest&quot; and the number of &quot;letters&quot;.</source>
        <translation>Le champ «&#xa0;answer&#xa0;» dans «&#xa0;exercise&#xa0;» n&apos;est pas un objet fait d&apos;un «&#xa0;digest&#xa0;» Argon2id et du nombre de «&#xa0;letters&#xa0;».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> in the exercise&apos;s &quot;answer&quot;</source>
        <translation> dans le «&#xa0;answer&#xa0;» de l&apos;exercice</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Its &quot;exercise&quot; is not an object.</source>
        <translation>Le champ «&#xa0;exercise&#xa0;» n&apos;est pas un objet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its &quot;%1&quot; in &quot;exercise&quot; is not a text.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» dans «&#xa0;exercise&#xa0;» n&apos;est pas un texte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;hints&quot; in &quot;exercise&quot; is not a list of texts.</source>
        <translation>Le champ «&#xa0;hints&#xa0;» dans «&#xa0;exercise&#xa0;» n&apos;est pas une liste de textes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its &quot;cipher&quot; in &quot;exercise&quot; is not one of %1.</source>
        <translation>Le champ «&#xa0;cipher&#xa0;» dans «&#xa0;exercise&#xa0;» ne fait pas partie de %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;level&quot; in &quot;exercise&quot; is not a number from 1 to %1.</source>
        <translation>Le champ «&#xa0;level&#xa0;» dans «&#xa0;exercise&#xa0;» n&apos;est pas un nombre de 1 à %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;exercise&quot; has no &quot;answer&quot; to check against.</source>
        <translation>Le champ «&#xa0;exercise&#xa0;» n&apos;a pas de «&#xa0;answer&#xa0;» à quoi comparer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> in &quot;exercise&quot;</source>
        <translation> dans «&#xa0;exercise&#xa0;»</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>It is not a Ciphendo document (it has no &quot;format&quot;: &quot;%1&quot;).</source>
        <translation>Ce n&apos;est pas un document Ciphendo (il n&apos;a pas de &quot;format&quot;: &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its &quot;version&quot; is not a version number.</source>
        <translation>Le champ «&#xa0;version&#xa0;» n&apos;est pas un numéro de version.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It was written by a newer version of Ciphendo (document version %1; this version reads version %2).</source>
        <translation>Il a été écrit par une version plus récente de Ciphendo (version de document %1&#xa0;; cette version lit la version %2).</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+12"/>
        <source>It is not a Ciphendo document, or it is damaged (%1 at byte %2).</source>
        <translation>Ce n&apos;est pas un document Ciphendo, ou il est endommagé (%1 à l&apos;octet %2).</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the field &quot;%1&quot; given twice</source>
        <translation>le champ «&#xa0;%1&#xa0;» figure deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a control character in a text</source>
        <translation>un caractère de contrôle dans un texte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It is not a Ciphendo document (it is JSON, but not an object).</source>
        <translation>Ce n&apos;est pas un document Ciphendo (c&apos;est du JSON, mais pas un objet).</translation>
    </message>
    <message>
        <location filename="../src/platform/profile.cpp" line="+140"/>
        <source>The profile %1 is not a regular file and was not read; every cipher counts as locked.</source>
        <translation>Le profil %1 n&apos;est pas un fichier ordinaire et n&apos;a pas été lu&#xa0;; tous les chiffres sont considérés comme verrouillés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 is a link to a missing file; every cipher counts as locked.</source>
        <translation>Le profil %1 est un lien vers un fichier absent&#xa0;; tous les chiffres sont considérés comme verrouillés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 is larger than 1 MB and was not read; every cipher counts as locked.</source>
        <translation>Le profil %1 dépasse 1 Mo et n&apos;a pas été lu&#xa0;; tous les chiffres sont considérés comme verrouillés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile %1 belongs to another user and was not read; every cipher counts as locked.</source>
        <translation>Le profil %1 appartient à un autre utilisateur et n&apos;a pas été lu&#xa0;; chaque chiffre compte comme verrouillé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The change was not saved: %1</source>
        <translation>La modification n&apos;a pas été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the disk that holds the profile %1 is full.</source>
        <translation>le disque qui contient le profil %1 est plein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the profile %1 cannot be written (check the permissions of the file and its folder).</source>
        <translation>le profil %1 ne peut pas être écrit (vérifie les droits du fichier et de son dossier).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the profile %1 is not a regular file.</source>
        <translation>le profil %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is a link to a missing file.</source>
        <translation>le profil %1 est un lien vers un fichier absent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is larger than 1 MB.</source>
        <translation>le profil %1 dépasse 1 Mo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 belongs to another user.</source>
        <translation>le profil %1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The profile %1 cannot be read; every cipher counts as locked.</source>
        <translation>Le profil %1 ne peut pas être lu&#xa0;; tous les chiffres sont considérés comme verrouillés.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the profile %1 could not be created (%2).</source>
        <translation>le profil %1 n&apos;a pas pu être créé (%2).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the folder %1 of the profile cannot be created.</source>
        <translation>le dossier %1 du profil ne peut pas être créé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the profile %1 is busy: its lock file %2 stayed taken.</source>
        <translation>le profil %1 est occupé&#xa0;: son fichier de verrouillage %2 est resté occupé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+5"/>
        <source>the profile %1 cannot be read.</source>
        <translation>le profil %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile %1 is not a valid settings file; it was left as it is.</source>
        <translation>le profil %1 n&apos;est pas un fichier de réglages valide&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>the profile %1 holds an entry that cannot be saved back as it was read; it was left as it is.</source>
        <translation>le profil %1 contient une entrée qui ne peut pas être réenregistrée telle qu&apos;elle a été lue&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <location filename="../src/platform/regular_file.cpp" line="+30"/>
        <source>It is too large (%1; the limit is %2).</source>
        <translation>Il est trop grand (%1&#xa0;; la limite est de %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is too large (over the limit of %1).</source>
        <translation>Il est trop grand (au-delà de la limite de %1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+94"/>
        <location line="+57"/>
        <location line="+35"/>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>It is a named pipe (FIFO), not a regular file.</source>
        <translation>C&apos;est un tube nommé (FIFO), pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is a device, not a regular file.</source>
        <translation>C&apos;est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a socket, not a regular file.</source>
        <translation>C&apos;est un socket, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <location line="+60"/>
        <location line="+37"/>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="-102"/>
        <location line="+57"/>
        <source>No such file or directory.</source>
        <translation>Aucun fichier ou dossier de ce nom.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Its name is not valid UTF-8, so it cannot be written; choose another name.</source>
        <translation>Son nom n&apos;est pas en UTF-8 valide, il ne peut donc pas être écrit&#xa0;; choisis un autre nom.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>It is a symbolic link to nothing.</source>
        <translation>C&apos;est un lien symbolique qui ne mène nulle part.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It is read-only.</source>
        <translation>Il est en lecture seule.</translation>
    </message>
    <message>
        <location filename="../src/platform/system_unlock_codes.cpp" line="+38"/>
        <source>%1 %2 is not owned by %3.</source>
        <translation>%1 %2 n&apos;appartient pas à %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>user %1</source>
        <translation>l&apos;utilisateur %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 may be written by other users.</source>
        <translation>%1 %2 peut être modifié par d&apos;autres utilisateurs.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The unlock codes in %1 are not used: %2</source>
        <translation>Les codes de déverrouillage de %1 ne sont pas utilisés&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+28"/>
        <source>it is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>it is not on a file system that holds files.</source>
        <translation>il ne se trouve pas sur un système de fichiers qui stocke des fichiers.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the folder</source>
        <translation>le dossier</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder</source>
        <translation>son dossier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is larger than 64 KB.</source>
        <translation>il dépasse 64 Ko.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it cannot be read (%1).</source>
        <translation>il ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 is not a cipher name and an Argon2id digest.</source>
        <translation>la ligne %1 n&apos;est pas un nom de chiffre suivi d&apos;une empreinte Argon2id.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> Fix or remove it first.</source>
        <translation> Corrige-le ou supprime-le d&apos;abord.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder</source>
        <translation>Le dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot set the permissions of %1.</source>
        <translation>Impossible de régler les droits de %1.</translation>
    </message>
    <message>
        <location filename="../src/platform/utf8_text.cpp" line="+199"/>
        <source>It is not a text file (it holds NUL bytes).</source>
        <translation>Ce n&apos;est pas un fichier texte (il contient des octets NUL).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is not a UTF-8 text file.</source>
        <translation>Ce n&apos;est pas un fichier texte UTF-8.</translation>
    </message>
    <message>
        <location filename="../src/core/numtheory/progress_texts.h" line="+15"/>
        <source>Test %1 of %2: trial division by the primes below %3</source>
        <translation>Test %1 sur %2&#xa0;: divisions successives par les nombres premiers inférieurs à %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test %1 of %2: strong probable-prime test to base 2</source>
        <translation>Test %1 sur %2&#xa0;: test de pseudo-primalité forte en base 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test %1 of %2: extra strong Lucas probable-prime test</source>
        <translation>Test %1 sur %2&#xa0;: test de pseudo-primalité de Lucas extra-fort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests %1 and %2 of %3 at once: strong to base 2, extra strong Lucas</source>
        <translation>Tests %1 et %2 sur %3 à la fois&#xa0;: fort en base 2, Lucas extra-fort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Candidate %1 under test (about %2 are needed on average)</source>
        <translation>Candidat %1 en cours de test (il en faut environ %2 en moyenne)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trial division by the primes below %1; the largest unfactored part has %2 bits</source>
        <translation>Divisions successives par les nombres premiers inférieurs à %1&#xa0;; la plus grande partie non factorisée a %2 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Primality test of a part of %1 bits; the largest unfactored part has %2 bits</source>
        <translation>Test de primalité d&apos;une partie de %1 bits&#xa0;; la plus grande partie non factorisée a %2 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pollard rho on a part of %1 bits; the largest unfactored part has %2 bits</source>
        <translation>Rho de Pollard sur une partie de %1 bits&#xa0;; la plus grande partie non factorisée a %2 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quadratic sieve: %1 of %2 relations found on a part of %3 bits; the largest unfactored part has %4 bits</source>
        <translation>Crible quadratique&#xa0;: %1 relations trouvées sur %2 pour une partie de %3 bits&#xa0;; la plus grande partie non factorisée a %4 bits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ECM curve %1 of %2 (factors of up to %3 digits) on a part of %4 bits; the largest unfactored part has %5 bits</source>
        <translation>Courbe ECM %1 sur %2 (facteurs d&apos;au plus %3 chiffres) sur une partie de %4 bits&#xa0;; la plus grande partie non factorisée a %5 bits</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Order of x: checking prime %1 of the %2 of lambda(n)</source>
        <translation>Ordre de x&#xa0;: vérification du facteur premier %1 sur les %2 de lambda(n)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Baby-step giant-step for a prime factor of %1 bits of the order of x</source>
        <translation>Pas de bébé, pas de géant pour un facteur premier de %1 bits de l&apos;ordre de x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pollard rho for a prime factor of %1 bits of the order of x: %2 steps done, about 2^%3 expected</source>
        <translation>Rho de Pollard pour un facteur premier de %1 bits de l&apos;ordre de x&#xa0;: %2 pas effectués, environ 2^%3 attendus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Index calculus for a prime factor of %1 bits: %2 of %3 relations found</source>
        <translation>Calcul d&apos;indice pour un facteur premier de %1 bits&#xa0;: %2 relations trouvées sur %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index calculus for a prime factor of %1 bits: %2 rows and %3 columns left after elimination</source>
        <translation>Calcul d&apos;indice pour un facteur premier de %1 bits&#xa0;: %2 lignes et %3 colonnes restantes après élimination</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Index calculus for a prime factor of %1 bits: solver iteration %2 of about %3</source>
        <translation>Calcul d&apos;indice pour un facteur premier de %1 bits&#xa0;: itération %2 du solveur sur environ %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index calculus for a prime factor of %1 bits: descent, attempt %2</source>
        <translation>Calcul d&apos;indice pour un facteur premier de %1 bits&#xa0;: descente, tentative %2</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/solve_result.cpp" line="+10"/>
        <source>The cipher text is too short to solve: at least %1 letters are needed.</source>
        <translation>Le texte chiffré est trop court pour être résolu&#xa0;: il faut au moins %1 lettres.</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/cipher_table.cpp" line="+16"/>
        <source>caesar</source>
        <translation>César</translation>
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
        <translation>Transposition par colonnes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>autokey</source>
        <translation>Autoclave</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/integer_operations.h" line="+38"/>
        <source>Error: the power has too many digits to write out</source>
        <translation>Erreur&#xa0;: la puissance a trop de chiffres pour être écrite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: a negative exponent gives no integer power</source>
        <translation>Erreur&#xa0;: un exposant négatif ne donne pas de puissance entière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: x and n have a common factor, so x has no order</source>
        <translation>Erreur&#xa0;: x et n ont un facteur commun, x n&apos;a donc pas d&apos;ordre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: only numbers from 1 up are products of primes</source>
        <translation>Erreur&#xa0;: seuls les nombres à partir de 1 sont des produits de nombres premiers</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/live_sections.h" line="+20"/>
        <source>Error: not a decimal number</source>
        <translation>Erreur&#xa0;: ce n&apos;est pas un nombre décimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: n must be positive</source>
        <translation>Erreur&#xa0;: n doit être positif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: a has no inverse, so b cannot be negative</source>
        <translation>Erreur&#xa0;: a n&apos;a pas d&apos;inverse, b ne peut donc pas être négatif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: numbers too large</source>
        <translation>Erreur&#xa0;: nombres trop grands</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>computing…</source>
        <translation>calcul en cours…</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/mod_arith_controller.cpp" line="+457"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps. This search cannot finish in a lifetime. Start it anyway?</source>
        <translation>Le plus grand facteur premier de n - 1 a %1 bits&#xa0;: environ 2^%2 pas. Cette recherche ne peut pas aboutir en une vie humaine. La lancer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps, some %3 years. Start it anyway?</source>
        <translation>Le plus grand facteur premier de n - 1 a %1 bits&#xa0;: environ 2^%2 pas, de l&apos;ordre de %3 ans. Lancer la recherche quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The largest prime factor of n - 1 has %1 bits: about 2^%2 steps, some %3 days. Start it anyway?</source>
        <translation>Le plus grand facteur premier de n - 1 a %1 bits&#xa0;: environ 2^%2 pas, de l&apos;ordre de %3 jours. Lancer la recherche quand même&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/working.cpp" line="+65"/>
        <source>The working is shown for b &gt;= 0 and n &gt;= 1.</source>
        <translation>Les étapes s&apos;affichent pour b &gt;= 0 et n &gt;= 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The working is shown for exponents of up to 64 bits and moduli of up to 60 digits.</source>
        <translation>Les étapes s&apos;affichent jusqu&apos;à 64 bits d&apos;exposant et 60 chiffres de module.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>a^b mod n by square and multiply, a = %1 (mod n)
b = %2 = %3 in binary
r starts at 1; for each bit of b from the top, r becomes r^2 mod n, then r^2 * a mod n where the bit is 1.
%4a^b mod n = %5</source>
        <translation>a^b mod n par carrés et multiplications, a = %1 (mod n)
b = %2 = %3 en binaire
r part de 1&#xa0;; pour chaque bit de b en partant du haut, r devient r^2 mod n, puis r^2 * a mod n là où le bit vaut 1.
%4a^b mod n = %5</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The working is shown for n &gt;= 1.</source>
        <translation>Les étapes s&apos;affichent pour n &gt;= 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The working is shown for moduli of up to 60 digits.</source>
        <translation>Les étapes s&apos;affichent jusqu&apos;à 60 chiffres de module.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extended Euclid on n = %1 and a = %2 (mod n); each remainder r = t * a (mod n)
</source>
        <translation>Euclide étendu sur n = %1 et a = %2 (mod n)&#xa0;; chaque reste r = t * a (mod n)
</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>gcd(a, n) = %1, so a^(-1) mod n = %2</source>
        <translation>gcd(a, n) = %1, donc a^(-1) mod n = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>gcd(a, n) = %1, not 1: a has no inverse modulo n</source>
        <translation>gcd(a, n) = %1, différent de 1&#xa0;: a n&apos;a pas d&apos;inverse modulo n</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>n - 1 = %1 = %2
x is a generator when x^((n-1)/q) mod n is not 1 for each q
</source>
        <translation>n - 1 = %1 = %2
x est un générateur quand x^((n-1)/q) mod n est différent de 1 pour chaque q
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 (no prime factor)</source>
        <translation>1 (aucun facteur premier)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>x is a multiple of n, so no power of x is 1: not a generator</source>
        <translation>x est un multiple de n, donc aucune puissance de x ne vaut 1&#xa0;: pas un générateur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None is 1: x is a generator; the order of x is %1</source>
        <translation>Aucun résultat ne vaut 1&#xa0;: x est un générateur&#xa0;; l&apos;ordre de x est %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x is NOT a generator; the order of x is %1</source>
        <translation>x n&apos;est PAS un générateur&#xa0;; l&apos;ordre de x est %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>n is not prime or x has order 1: the powers of x were tried one by one
</source>
        <translation>n n&apos;est pas premier ou x est d&apos;ordre 1&#xa0;: les puissances de x ont été essayées une à une
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pohlig-Hellman: the logarithm modulo each prime power q^e of the order of x
</source>
        <translation>Pohlig-Hellman&#xa0;: le logarithme modulo chaque puissance de premier q^e de l&apos;ordre de x
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>baby-step giant-step</source>
        <translation>pas de bébé, pas de géant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pollard&apos;s rho</source>
        <translation>rho de Pollard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index calculus</source>
        <translation>calcul d&apos;indice</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>q is small enough for a table of sqrt(q) entries</source>
        <translation>q est assez petit pour une table de sqrt(q) entrées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>expected quicker than index calculus here</source>
        <translation>a priori plus rapide ici que le calcul d&apos;indice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>expected quicker than rho here</source>
        <translation>a priori plus rapide ici que rho</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>n or q is of a size index calculus does not take</source>
        <translation>n ou q a une taille que le calcul d&apos;indice ne prend pas en charge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index calculus did not pin the logarithm down; rho took over</source>
        <translation>le calcul d&apos;indice n&apos;a pas déterminé le logarithme&#xa0;; rho a pris le relais</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Chinese remainder theorem: %1 give e = %2 (mod %3), %3 being the order of x.
</source>
        <translation>Théorème des restes chinois&#xa0;: %1 donnent e = %2 (mod %3), %3 étant l&apos;ordre de x.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The smallest exponent: %1</source>
        <translation>Le plus petit exposant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No exponent from 1 to n - 2 gives y.</source>
        <translation>Aucun exposant de 1 à n - 2 ne donne y.</translation>
    </message>
    <message>
        <location filename="../src/platform/exercise_course.cpp" line="+65"/>
        <source>It holds no exercise.</source>
        <translation>Il ne contient aucun exercice.</translation>
    </message>
    <message>
        <location filename="../src/core/exercises/exercise_session.cpp" line="+32"/>
        <source>No hints</source>
        <translation>Pas d&apos;indice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No more hints</source>
        <translation>Plus d&apos;indice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint (%1 of %2)</source>
        <translation>Indice (%1 sur %2)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Right! Solved.</source>
        <translation>Juste ! Résolu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not yet: decrypt the cipher text, or type what you have found into the Plain Text box, first.</source>
        <translation>Pas encore : déchiffre d&apos;abord le texte chiffré, ou tape ce que tu as trouvé dans la case Texte clair.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not yet.</source>
        <translation>Pas encore.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solved!</source>
        <translation>Résolu !</translation>
    </message>
    <message>
        <location filename="../src/core/ciphers/caesar.cpp" line="+35"/>
        <source>Error, expected a key with a number for a Caesar shift cipher: the shift of each letter, such as 3.</source>
        <translation>Erreur, le chiffre de César attend une clé avec un nombre&#xa0;: le décalage de chaque lettre, par exemple 3.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/text_numbers.cpp" line="+67"/>
        <source>Type a modulus n: it decides how many letters fit.</source>
        <translation>Tape un module n&#xa0;: il décide combien de lettres tiennent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n is not a decimal number: no letter fits.</source>
        <translation>n n&apos;est pas un nombre décimal&#xa0;: aucune lettre ne tient.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n is below 26: a single letter (Z = 25) may already reach n.</source>
        <translation>n est inférieur à 26&#xa0;: une seule lettre (Z = 25) peut déjà atteindre n.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to %1 letters: every text of %1 letters is a number below n.</source>
        <translation>Jusqu&apos;à %1 lettres&#xa0;: tout texte de %1 lettres est un nombre inférieur à n.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The box is full: n holds %1 letters, and one more could make a number of n or more.</source>
        <translation>La case est pleine&#xa0;: n contient %1 lettres, une de plus pourrait donner un nombre égal ou supérieur à n.</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/columnar_solver.cpp" line="+445"/>
        <source>The number of columns must be at most 100 and at most the cipher text&apos;s length.</source>
        <translation>Le nombre de colonnes doit être au plus 100 et au plus la longueur du texte chiffré.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>No column order that a key of the letters A to Z can give fits.</source>
        <translation>Aucun ordre des colonnes qu&apos;une clé des lettres A à Z peut donner ne convient.</translation>
    </message>
    <message>
        <location filename="../src/core/modarith/integer_operations.cpp" line="+222"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method cannot finish in a lifetime. Start it anyway?</source>
        <translation>Il reste à décomposer une partie composée de %1 bits. Si elle est le produit de deux nombres premiers d&apos;environ %2 chiffres chacun, comme un module RSA, la méthode des courbes elliptiques ne peut pas finir en une vie. La lancer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method needs some %3 years. Start it anyway?</source>
        <translation>Il reste à décomposer une partie composée de %1 bits. Si elle est le produit de deux nombres premiers d&apos;environ %2 chiffres chacun, comme un module RSA, la méthode des courbes elliptiques demande environ %3 ans. La lancer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A composite part of %1 bits is left to split. If it is two primes of about %2 digits each, as an RSA modulus is, the elliptic-curve method needs some %3 days. Start it anyway?</source>
        <translation>Il reste à décomposer une partie composée de %1 bits. Si elle est le produit de deux nombres premiers d&apos;environ %2 chiffres chacun, comme un module RSA, la méthode des courbes elliptiques demande environ %3 jours. La lancer quand même&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/core/breaking/confidence.cpp" line="+93"/>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>No key makes the text read as %1: the best key found, %2, makes it read as %3 (it scores %4 as %3 and %5 as %1).</source>
        <translation>Aucune clé ne rend le texte lisible en %1&#xa0;: la meilleure clé trouvée, %2, le rend lisible en %3 (elle obtient %4 en %3 et %5 en %1).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No key makes the text read as %1: the best key found, %2, gives letters that score %3 (%4 is needed), but only %5% of them make up %1 words, where %1 text has %6% or more.</source>
        <translation>Aucune clé ne rend le texte lisible en %1&#xa0;: la meilleure clé trouvée, %2, donne des lettres qui obtiennent %3 (il faut %4), mais seules %5&#xa0;% d’entre elles forment des mots en %1, là où un texte en %1 en a %6&#xa0;% ou plus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No key makes the text read as any language: the best key found, %2, gives letters that score %3 as %1 (%4 is needed), but only %5% of them make up %1 words, where %1 text has %6% or more.</source>
        <translation>Aucune clé ne rend le texte lisible dans une langue&#xa0;: la meilleure clé trouvée, %2, donne des lettres qui obtiennent %3 en %1 (il faut %4), mais seules %5&#xa0;% d’entre elles forment des mots en %1, là où un texte en %1 en a %6&#xa0;% ou plus.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No key makes the text read as %1: the best key found, %2, scores %3, where typical %1 text scores 0 and random letters about %5; %4 is needed.</source>
        <translation>Aucune clé ne rend le texte lisible en %1&#xa0;: la meilleure clé trouvée, %2, obtient %3, là où un texte typique en %1 obtient 0 et des lettres au hasard environ %5&#xa0;; il faut %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No key makes the text read as any language: the best key found, %2, scores %3 as %1, where typical %1 text scores 0 and random letters about %5; %4 is needed.</source>
        <translation>Aucune clé ne rend le texte lisible dans une langue&#xa0;: la meilleure clé trouvée, %2, obtient %3 en %1, là où un texte typique en %1 obtient 0 et des lettres au hasard environ %5&#xa0;; il faut %4.</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/cipher_identification.cpp" line="+141"/>
        <source>plain text</source>
        <translation>texte clair</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/manual_board.cpp" line="+60"/>
        <source>The boxes of %1 and %2 both hold the guess %3, but only one cipher letter can stand for %3. Change one of them first.</source>
        <translation>Les cases de %1 et de %2 contiennent toutes deux l’hypothèse %3, mais une seule lettre chiffrée peut représenter %3. Modifiez d’abord l’une d’elles.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every box holds a guess already: there is nothing left to solve.</source>
        <translation>Chaque case contient déjà une hypothèse&#xa0;: il ne reste rien à résoudre.</translation>
    </message>
</context>
<context>
    <name>ciphendo-cli</name>
    <message>
        <location filename="../src/cli/cli_analyze_command.cpp" line="+69"/>
        <source>The answer to the key length question of vigenere-frequency.</source>
        <translation>La réponse à la question de la longueur de la clé de vigenere-frequency.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Missing MODE (%1).</source>
        <translation>MODE manquant (%1).</translation>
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
        <translation>Trop d&apos;arguments.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown mode &quot;%1&quot; (%2).</source>
        <translation>Mode «&#xa0;%1&#xa0;» inconnu (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--key-length applies to vigenere-frequency only.</source>
        <translation>--key-length ne s&apos;applique qu&apos;à vigenere-frequency.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Computing the autocorrelation...</source>
        <translation>Calcul de l&apos;autocorrélation...</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_commands.cpp" line="+163"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="-132"/>
        <source>The key box.</source>
        <translation>La case de la clé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="+8"/>
        <source>Preserve case / spaces / punctuation.</source>
        <translation>Conserver la casse, les espaces et la ponctuation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/cli/cli_exercise_command.cpp" line="+13"/>
        <source>An unlock attempt before encrypting.</source>
        <translation>Une tentative de déverrouillage avant de chiffrer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Columnar: the unpadded form, whose last row is short.</source>
        <translation>Transposition par colonnes&#xa0;: la forme sans remplissage, dont la dernière ligne est courte.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_argument.cpp" line="-5"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="-34"/>
        <source>Missing CIPHER (%1).</source>
        <translation>CIPHER manquant (%1).</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+6"/>
        <source>Unknown cipher &quot;%1&quot; (%2).</source>
        <translation>Chiffre «&#xa0;%1&#xa0;» inconnu (%2).</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_cipher_commands.cpp" line="+22"/>
        <source>--unpadded applies to columnar only.</source>
        <translation>--unpadded ne s&apos;applique qu&apos;à columnar.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_code_input.cpp" line="+79"/>
        <location line="+17"/>
        <source>Cannot read standard input: %1</source>
        <translation>Impossible de lire l&apos;entrée standard&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The code on standard input is longer than %1 bytes: a code is one line.</source>
        <translation>Le code sur l&apos;entrée standard dépasse %1 octets&#xa0;: un code tient sur une ligne.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/cli/cli_input.cpp" line="+24"/>
        <source>The input is not valid UTF-8 text.</source>
        <translation>L&apos;entrée n&apos;est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_document_input.cpp" line="+41"/>
        <location line="+6"/>
        <location filename="../src/cli/cli_input.cpp" line="+22"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot read the document %1: it is larger than %2 bytes.</source>
        <translation>Impossible de lire le document %1&#xa0;: il dépasse %2 octets.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Read the text from this box (%1) of the .crypt document FILE holds.</source>
        <translation>Lire le texte dans cette case (%1) du document .crypt contenu dans FILE.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unknown document field &quot;%1&quot; (%2).</source>
        <translation>Champ de document «&#xa0;%1&#xa0;» inconnu (%2).</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Cannot read the document %1: %2</source>
        <translation>Impossible de lire le document %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+88"/>
        <source>on standard input</source>
        <translation>sur l&apos;entrée standard</translation>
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
        <translation>Utilisation&#xa0;: ciphendo-cli COMMAND [ARGS]
              ciphendo-cli help [COMMAND [SUBCOMMAND]]   ciphendo-cli COMMAND --help
              ciphendo-cli --version

Les chiffres, les analyses, les verrous et l&apos;arithmétique modulaire de l&apos;atelier Ciphendo,
pour les scripts.

  encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]
  decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]
      CIPHER&#xa0;: caesar | substitution | vigenere | columnar | autokey
      -k, --key KEY     la case de la clé (par défaut&#xa0;: vide)
      -p, --preserve    «&#xa0;Conserver la casse, les espaces et la ponctuation&#xa0;» coché
      --unpadded        columnar&#xa0;: la forme sans lettres de bourrage, dernière ligne courte
      --unlock CODE     une tentative de déverrouillage d&apos;un chiffre verrouillé avant de
                        chiffrer&#xa0;; --unlock - lit le code sur l&apos;entrée standard (la forme sûre)
  analyze MODE [--key-length L] [--from-document FIELD] [FILE]
      MODE&#xa0;: frequency | digraphs | autocorrelation | vigenere-frequency
      --key-length L    la réponse à la question de la longueur de la clé (vigenere-frequency)
  analyze ioc | kasiski | key-lengths | language | identify [--language LANG] [FILE]
  solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL] [--words] [FILE]
      première ligne&#xa0;: la clé telle que «&#xa0;decrypt CIPHER -k KEY&#xa0;» la prend&#xa0;; puis le texte
      déchiffré
      --words           le texte déchiffré, ses mots séparés par une seule espace
      --from-document FIELD    (encrypt, decrypt, analyze, solve) le texte est cette
                        case (plain | cipher | key | analysis) du document .crypt dans FILE
  unlock CIPHER         lit une ligne (le code) sur l&apos;entrée standard
  locks                 affiche chaque chiffre et «&#xa0;locked&#xa0;» ou «&#xa0;unlocked&#xa0;»
  reset-locks           reverrouille les cinq chiffres
  set-code CIPHER [--remove]   (en tant que root) règle le code de cette machine, lu sur
                        l&apos;entrée standard, ou le retire
  set-code --list       affiche chaque chiffre et s&apos;il a un code d&apos;école
  exercise make CIPHER (-k KEY | --random-key SIZE) [-p] [--title TEXT]
                [--instructions TEXT] [--hint TEXT]... [--unlock CODE|-] [FILE]
                        écrit un document d&apos;exercice qui vérifie lui-même sa réponse
  exercise check EXERCISE [ANSWER-FILE|-]   &quot;Right.&quot; (code 0) ou &quot;Not yet.&quot; (code 1)
  exercise hint EXERCISE N                  affiche l&apos;indice N
  mod add A B [-n N]    A + B, ou (A + B) mod N
  mod sub A B [-n N]    A - B, ou (A - B) mod N
  mod mul A B [-n N]    A * B, ou (A * B) mod N
  mod pow A B [-n N]    A^B, ou A^B mod N
  mod inv A -n N        A^(-1) mod N (0 s&apos;il n&apos;existe pas)
  mod gcd A B           le plus grand commun diviseur
  mod egcd A B          g x y avec g = gcd(A, B) = A*x + B*y
  mod order X -n N      le plus petit k &gt;= 1 tel que X^k = 1 (mod N)
  mod factor N          les facteurs premiers de N, croissants, répétés autant de fois qu&apos;ils
                        divisent N
  mod next-prime N      le plus petit nombre premier supérieur à N
  mod make-safe-prime BITS   un nombre premier aléatoire p = 2q + 1 (q premier) d&apos;exactement
                        BITS bits
  mod is-prime -n N
  mod make-prime BITS   un nombre premier aléatoire d&apos;exactement BITS bits
  mod is-generator [X] -n N
  mod find-exponent X Y -n N     le plus petit e dans 1 .. N-2 tel que X^e = Y (mod N)
  mod text-to-number TEXT [-n N]
  mod number-to-text Q [-n N]
      Un argument numérique @FILE (ou -) est lu dans ce fichier (ou sur l&apos;entrée standard).

L&apos;entrée vient de FILE, ou de l&apos;entrée standard si FILE est absent ou vaut «&#xa0;-&#xa0;», en UTF-8,
ou d&apos;une case d&apos;un document de l&apos;atelier (--from-document)&#xa0;; le résultat va sur la sortie
standard. Les longs textes sont lus, chiffrés et écrits bloc par bloc (columnar et
autocorrelation ont besoin du texte entier).
Le profil (quels chiffres sont déverrouillés) est celui de l&apos;atelier&#xa0;:
$XDG_CONFIG_HOME/ciphendo/ciphendo.conf
Code de sortie&#xa0;: 0 terminé, 1 refusé (message sur la sortie d&apos;erreur), 2 erreur d&apos;utilisation,
3 chiffre verrouillé, 130 interrompu (Ctrl+C).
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
Lit le texte dans FILE, ou sur l&apos;entrée standard si FILE est absent ou vaut «&#xa0;-&#xa0;», et écrit
le résultat tel quel sur la sortie standard, sans ajouter de saut de ligne.

  CIPHER              caesar | substitution | vigenere | columnar | autokey
  -k, --key KEY       la case de la clé (par défaut&#xa0;: vide). caesar&#xa0;: le décalage, un nombre&#xa0;;
                      substitution&#xa0;: les 26 lettres chiffrées de A à Z&#xa0;; vigenere, columnar,
                      autokey&#xa0;: un mot-clé (ses lettres sont utilisées)
  -p, --preserve      «&#xa0;Conserver la casse, les espaces et la ponctuation&#xa0;» coché&#xa0;: la casse,
                      les espaces et la ponctuation restent à leur place. Sans cette option,
                      le résultat ne garde que les lettres, en majuscules, par groupes de quatre.
                      Au déchiffrement, elle est sans effet pour caesar (la mise en page
                      reste toujours) et substitution (toujours les lettres seules, en
                      majuscules, d&apos;un seul bloc)&#xa0;; autokey la refuse.
  --unpadded          columnar seulement&#xa0;: la forme sans remplissage des autres outils
                      et des manuels, sans lettres de bourrage&#xa0;: la dernière ligne est
                      courte, et les colonnes sous ses lettres ont une lettre de plus
  --from-document FIELD
                      FILE (ou l&apos;entrée standard) est un document de l&apos;atelier (.crypt)&#xa0;; le
                      texte est sa case FIELD&#xa0;: plain | cipher | key | analysis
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
        <translation>Utilisation&#xa0;: ciphendo-cli encrypt CIPHER [-k KEY] [-p] [--unpadded] [--unlock CODE] [--from-document FIELD] [FILE]

Chiffre un texte comme le fait le bouton «&#xa0;Chiffrer&#xa0;» de l&apos;atelier&#xa0;: la case du texte clair est
l&apos;entrée, la case du texte chiffré la sortie.
%1  --unlock CODE       une tentative de déverrouillage avant de chiffrer avec un chiffre
                      verrouillé&#xa0;; un code juste déverrouille le chiffre dans le profil
                      pour de bon
  --unlock -          de même, avec le code lu sur la première ligne de l&apos;entrée standard
                      (le texte le suit alors, sauf si FILE est donné). C&apos;est la forme sûre&#xa0;:
                      un code sur la ligne de commande peut être vu par d&apos;autres utilisateurs.

Le chiffrement avec chaque chiffre est verrouillé tant que son code de déverrouillage n&apos;a pas
été donné une fois (ici ou dans l&apos;atelier)&#xa0;; le déchiffrement ne l&apos;est jamais.
Code de sortie&#xa0;: 0 terminé, 1 refusé (le message, par exemple une clé incorrecte, ou un code
juste que le profil n&apos;a pas pu enregistrer, sur la sortie d&apos;erreur), 2 erreur d&apos;utilisation,
3 le chiffre est verrouillé ou le code était faux.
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
        <translation>Utilisation&#xa0;: ciphendo-cli decrypt CIPHER [-k KEY] [-p] [--unpadded] [--from-document FIELD] [FILE]

Déchiffre un texte comme le fait le bouton «&#xa0;Déchiffrer&#xa0;» de l&apos;atelier&#xa0;: la case du texte
chiffré est l&apos;entrée, la case du texte clair la sortie. Le déchiffrement n&apos;est jamais verrouillé.
%1
Code de sortie&#xa0;: 0 terminé, 1 refusé (le message sur la sortie d&apos;erreur), 2 erreur d&apos;utilisation.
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
        <translation>Utilisation&#xa0;: ciphendo-cli analyze MODE [--key-length L] [--from-document FIELD] [FILE]

Analyse un texte chiffré comme le fait le bouton «&#xa0;Analyser&#xa0;» de l&apos;atelier et écrit le rapport
tel que la case d&apos;analyse l&apos;affiche (les lignes finissent par LF). Le texte vient de FILE, ou
de l&apos;entrée standard si FILE est absent.

  MODE                  frequency           nombre et part de chaque lettre, de A à Z
                        digraphs            nombre de paires de lettres, les plus fréquentes
                                            d&apos;abord
                        autocorrelation     coïncidences pour chaque décalage du texte
                        vigenere-frequency  nombre de chaque lettre pour chaque position de
                                            la clé
  -l, --key-length L    vigenere-frequency uniquement&#xa0;: la longueur de la clé, la réponse à la
                        question de l&apos;atelier&#xa0;; sans elle, la question compte comme annulée
  --from-document FIELD FILE (ou l&apos;entrée standard) est un document de l&apos;atelier (.crypt)&#xa0;; le
                        texte est sa case FIELD&#xa0;: plain | cipher | key | analysis, ainsi
                        «&#xa0;analyze frequency --from-document cipher homework.crypt&#xa0;» vérifie
                        un document rendu

Une longue autocorrélation affiche sa progression sur la sortie d&apos;erreur quand c&apos;est un
terminal&#xa0;; Ctrl+C l&apos;arrête (code de sortie 130).
Code de sortie&#xa0;: 0 terminé, 1 refusé (le message sur la sortie d&apos;erreur), 2 erreur d&apos;utilisation.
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
        <translation>Utilisation&#xa0;: ciphendo-cli unlock CIPHER

Lit une ligne, le code de déverrouillage, sur l&apos;entrée standard et l&apos;essaie sur le verrou du
chiffre, comme le fait la question «&#xa0;Déverrouiller le chiffre&#xa0;» de l&apos;atelier. La casse ne compte
pas. Un code juste déverrouille pour de bon le chiffrement du chiffre dans le profil (aussi
pour l&apos;atelier) et affiche le message de réussite&#xa0;; un code faux affiche «&#xa0;Code incorrect&#xa0;»
sur la sortie d&apos;erreur.

  CIPHER    caesar | substitution | vigenere | columnar | autokey

Code de sortie&#xa0;: 0 déverrouillé, 1 code incorrect ou profil impossible à enregistrer (la raison
sur la sortie d&apos;erreur&#xa0;; le message de réussite n&apos;est alors pas affiché), 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Usage: ciphendo-cli locks

Prints one line for each cipher: its name and &quot;locked&quot; or &quot;unlocked&quot;, as the profile holds it.
Exit status: 0, or 2 for a usage error.
</source>
        <translation>Utilisation&#xa0;: ciphendo-cli locks

Affiche une ligne par chiffre&#xa0;: son nom et «&#xa0;locked&#xa0;» ou «&#xa0;unlocked&#xa0;», selon le profil.
Code de sortie&#xa0;: 0, ou 2 pour une erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Usage: ciphendo-cli reset-locks

Locks the encryption of all five ciphers again, as the workbench&apos;s &quot;Reset all locks&quot; does.
Prints nothing. Exit status: 0, 1 when the profile could not be saved (the reason on
standard error; the profile is then unchanged), or 2 for a usage error.
</source>
        <translation>Utilisation&#xa0;: ciphendo-cli reset-locks

Reverrouille le chiffrement des cinq chiffres, comme le fait «&#xa0;Réinitialiser tous les verrous&#xa0;»
dans l&apos;atelier. N&apos;affiche rien. Code de sortie&#xa0;: 0, 1 si le profil n&apos;a pas pu être enregistré
(la raison sur la sortie d&apos;erreur&#xa0;; le profil reste alors inchangé), ou 2 pour une erreur
d&apos;utilisation.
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
        <translation>Utilisation&#xa0;: ciphendo-cli set-code CIPHER
       ciphendo-cli set-code CIPHER --remove
       ciphendo-cli set-code --list

À lancer en tant que root. Lit une ligne, le nouveau code de déverrouillage du chiffre, sur l&apos;entrée
standard et enregistre son empreinte Argon2id (jamais le code) dans le fichier système que
lisent l&apos;atelier et la ligne de commande de chaque utilisateur, par défaut
/etc/ciphendo/unlock-codes.conf. Dès lors, ce code déverrouille le chiffre à la place de celui
avec lequel le programme a été compilé. Le code comporte six lettres A-Z ou plus (la casse ne
compte pas). Le fichier et son dossier doivent appartenir à root et n&apos;être modifiables par
personne d&apos;autre&#xa0;; sinon le programme les ignore et le signale.

  CIPHER    caesar | substitution | vigenere | columnar | autokey
  --remove  (en tant que root) retire le code d&apos;école du chiffre&#xa0;: son code intégré vaut de nouveau
  --list    (tout utilisateur) affiche chaque chiffre et s&apos;il a un code d&apos;école

Code de sortie&#xa0;: 0 fait, 1 refusé (la raison sur la sortie d&apos;erreur), 2 erreur d&apos;utilisation.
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
        <translation>Utilisation&#xa0;: ciphendo-cli mod SUBCOMMAND ARGS [-n N]

L&apos;assistant d&apos;arithmétique modulaire de l&apos;atelier. Chaque argument est ce que l&apos;on taperait
dans la case de ce nom&#xa0;: un nombre décimal de taille quelconque, ou &quot;&quot; pour une case vide&#xa0;;
-n N (ou --modulus N, --modulus=N) est la case du module. Un nombre donné sous la forme @FILE
est lu dans FILE, et - sur l&apos;entrée standard (une seule fois), sans les blancs et sauts de
ligne qui l&apos;entourent&#xa0;: le moyen de passer des nombres plus longs qu&apos;un argument ne peut
l&apos;être. Un nombre négatif est un opérande, pas une option&#xa0;; «&#xa0;--&#xa0;» termine les options.
Chaque réponse tient sur une ligne.

  add A B [-n N]           A + B, ou (A + B) mod N
  sub A B [-n N]           A - B, ou (A - B) mod N
  mul A B [-n N]           A * B, ou (A * B) mod N
  pow A B [-n N]           A^B, ou A^B mod N
  inv A -n N               A^(-1) mod N (0 s&apos;il n&apos;existe pas)
  gcd A B                  le plus grand commun diviseur, jamais négatif
  egcd A B                 &quot;g x y&quot;&#xa0;: g = gcd(A, B) = A*x + B*y (coefficients de Bézout)
  order X -n N             l&apos;ordre de X mod N&#xa0;: le plus petit k &gt;= 1 tel que X^k = 1 (mod N)
  factor N                 les facteurs premiers de N &gt;= 1, croissants, chacun autant de fois
                           qu&apos;il divise N, séparés par des blancs (une ligne vide pour 1)
  next-prime N             le plus petit nombre premier supérieur à N
  make-safe-prime BITS     un nombre premier sûr aléatoire p = 2q + 1, q premier, d&apos;exactement
                           BITS bits (3 à 4096), pour Diffie-Hellman
  is-prime -n N            «&#xa0;Premier&#xa0;?&#xa0;»&#xa0;: si N est premier
  make-prime BITS          «&#xa0;Grand premier&#xa0;»&#xa0;: un nombre premier aléatoire d&apos;exactement
                           BITS bits
  is-generator [X] -n N    «&#xa0;Générateur&#xa0;?&#xa0;»&#xa0;: si X engendre le groupe modulo le nombre
                           premier N (sans X&#xa0;: x = 2, avec une remarque sur la sortie d&apos;erreur)
  find-exponent X Y -n N   «&#xa0;Trouver l&apos;exposant&#xa0;»&#xa0;: le plus petit e dans 1 .. N-2 tel que
                           X^e = Y (mod N)
  text-to-number TEXT [-n N]   «&#xa0;T-&gt;#&#xa0;»&#xa0;: les lettres de TEXT en un seul nombre en base 26
  number-to-text Q [-n N]      «&#xa0;T&lt;-#&#xa0;»&#xa0;: le nombre Q reconverti en lettres

Les réponses «&#xa0;... is prime&#xa0;», «&#xa0;... is NOT prime&#xa0;» et autres vont sur la sortie standard&#xa0;; les
avertissements qui n&apos;arrêtent pas le travail (comme les avertissements sur le module de
text-to-number) vont sur la sortie d&apos;erreur. Les longs calculs (puissances, factorisation,
recherches de nombres premiers, is-generator, find-exponent) affichent leur progression sur la
sortie d&apos;erreur quand c&apos;est un terminal, avec ce qu&apos;ils font&#xa0;: le test de primalité en cours,
les candidats essayés, la méthode de factorisation et la taille de la plus grande partie pas
encore factorisée, les pas de rho. Ctrl+C les arrête (code de sortie 130).
«&#xa0;Premier&#xa0;» signifie&#xa0;: passe le test de Baillie-PSW, exact en dessous de 2^64&#xa0;; aucun nombre
composé qui le passe n&apos;est connu (la réponse de ispseudoprime de PARI/GP).
Code de sortie&#xa0;: 0 terminé (aussi pour une réponse «&#xa0;NOT prime&#xa0;» ou «&#xa0;NOT a generator&#xa0;»),
1 refusé (le message sur la sortie d&apos;erreur), 2 erreur d&apos;utilisation (dont une opération
modulaire sans -n N).
</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Prints (A + B) mod N, the a+b box; without -n, A + B.</source>
        <translation>Affiche (A + B) mod N, la case a+b&#xa0;; sans -n, A + B.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints (A - B) mod N; without -n, A - B.</source>
        <translation>Affiche (A - B) mod N&#xa0;; sans -n, A - B.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prints (A * B) mod N, the a*b box; without -n, A * B.</source>
        <translation>Affiche (A * B) mod N, la case a*b&#xa0;; sans -n, A * B.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints A^B mod N, the a^b box; without -n, A^B (B &gt;= 0).</source>
        <translation>Affiche A^B mod N, la case a^b&#xa0;; sans -n, A^B (B &gt;= 0).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints A^(-1) mod N, the a^(-1) box: 0 when A has no inverse.</source>
        <translation>Affiche A^(-1) mod N, la case a^(-1)&#xa0;: 0 si A n&apos;a pas d&apos;inverse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints the greatest common divisor of A and B (0 for 0 and 0).</source>
        <translation>Affiche le plus grand commun diviseur de A et B (0 pour 0 et 0).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints &quot;g x y&quot; with g = gcd(A, B) = A*x + B*y: the extended Euclidean
algorithm, whose x is the inverse of A modulo B when g = 1.</source>
        <translation>Affiche &quot;g x y&quot; avec g = gcd(A, B) = A*x + B*y&#xa0;: l&apos;algorithme d&apos;Euclide
étendu, dont le x est l&apos;inverse de A modulo B quand g = 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the order of X modulo N: the smallest k &gt;= 1 with X^k = 1 (mod N).
Refused when X and N share a factor.</source>
        <translation>Affiche l&apos;ordre de X modulo N&#xa0;: le plus petit k &gt;= 1 tel que X^k = 1 (mod N).
Refusé quand X et N ont un facteur commun.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the prime factors of N &gt;= 1 in increasing order, each as often as it
divides N, separated by blanks: &quot;2 2 3&quot; for 12, an empty line for 1.</source>
        <translation>Affiche les facteurs premiers de N &gt;= 1 par ordre croissant, chacun autant de
fois qu&apos;il divise N, séparés par des blancs&#xa0;: &quot;2 2 3&quot; pour 12, une ligne vide pour 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prints the smallest prime above N (2 for every N below 2).</source>
        <translation>Affiche le plus petit nombre premier supérieur à N (2 pour tout N inférieur à 2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prints a random safe prime p = 2q + 1, q prime too, of exactly BITS bits (3 to
4096): a Diffie-Hellman modulus whose group has the large prime order q.</source>
        <translation>Affiche un nombre premier sûr aléatoire p = 2q + 1, q premier lui aussi,
d&apos;exactement BITS bits (3 à 4096)&#xa0;: un module de Diffie-Hellman dont le groupe a le
grand ordre premier q.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Is Prime?&quot;: prints whether the modulus N is prime.</source>
        <translation>«&#xa0;Premier&#xa0;?&#xa0;»&#xa0;: indique si le module N est premier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Make Big Prime&quot;: prints a random prime of exactly BITS bits (the bits box).</source>
        <translation>«&#xa0;Grand premier&#xa0;»&#xa0;: affiche un nombre premier aléatoire d&apos;exactement BITS bits (la case des bits).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Is Generator?&quot;: prints whether X is a generator (primitive root) of the group
of the prime N. Without X, x = 2 is used and a note says so on standard error.</source>
        <translation>«&#xa0;Générateur&#xa0;?&#xa0;»&#xa0;: indique si X est un générateur (racine primitive) du groupe
du nombre premier N. Sans X, x = 2 est utilisé et une remarque le signale sur la
sortie d&apos;erreur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Find Exponent&quot;: prints the smallest e in 1 .. N-2 with X^e = Y (mod N), by
trying each e in turn.</source>
        <translation>«&#xa0;Trouver l&apos;exposant&#xa0;»&#xa0;: affiche le plus petit e dans 1 .. N-2 tel que
X^e = Y (mod N), en essayant chaque e tour à tour.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;T-&gt;#&quot;: prints the letters of TEXT (A = 0 ... Z = 25, case ignored, other
characters left out) as one number in base 26, the first letter being the units
digit. With -n N, warns on standard error when the number is not below N.</source>
        <translation>«&#xa0;T-&gt;#&#xa0;»&#xa0;: affiche les lettres de TEXT (A = 0 ... Z = 25, casse ignorée, autres
caractères omis) en un seul nombre en base 26, la première lettre étant le chiffre
des unités. Avec -n N, avertit sur la sortie d&apos;erreur quand le nombre n&apos;est pas
inférieur à N.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;T&lt;-#&quot;: prints the number Q as letters in base 26, the way back of
text-to-number. With -n N, warns on standard error when Q is not below N.</source>
        <translation>«&#xa0;T&lt;-#&#xa0;»&#xa0;: affiche le nombre Q en lettres en base 26, le chemin inverse de
text-to-number. Avec -n N, avertit sur la sortie d&apos;erreur quand Q n&apos;est pas inférieur à N.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Usage: ciphendo-cli %1

%2

The numbers are decimal, of any size; &quot;&quot; is an empty box. -n N (or --modulus N) is the modulus box.
Exit status: 0 done, 1 refused (the message on standard error), 2 usage error.
</source>
        <translation>Utilisation&#xa0;: ciphendo-cli %1

%2

Les nombres sont décimaux, de taille quelconque&#xa0;; &quot;&quot; est une case vide. -n N (ou --modulus N) est la case du module.
Code de sortie&#xa0;: 0 terminé, 1 refusé (le message sur la sortie d&apos;erreur), 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_document_input.cpp" line="-103"/>
        <location filename="../src/cli/cli_input.cpp" line="-10"/>
        <location line="+5"/>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_input.cpp" line="+98"/>
        <source>Cannot read the input: %1</source>
        <translation>Impossible de lire l&apos;entrée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_lock_commands.cpp" line="+46"/>
        <source>Encryption with %1 is locked: run &quot;ciphendo-cli unlock %1&quot; and type the code, or add --unlock CODE.</source>
        <translation>Le chiffrement avec %1 est verrouillé&#xa0;: lance «&#xa0;ciphendo-cli unlock %1&#xa0;» et saisis le code, ou ajoute --unlock CODE.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_exercise_command.cpp" line="-73"/>
        <source>%1 is not an exercise: it has no &quot;exercise&quot;.</source>
        <translation>%1 n&apos;est pas un exercice : il n&apos;a pas de &quot;exercise&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Give either -k KEY or --random-key SIZE.</source>
        <translation>Donne soit -k KEY, soit --random-key SIZE.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--random-key needs a SIZE from %1 to %2, not &quot;%3&quot;.</source>
        <translation>--random-key demande une SIZE de %1 à %2, pas &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The system&apos;s random source cannot be read, so no key is drawn.</source>
        <translation>La source aléatoire du système est illisible : aucune clé n&apos;est tirée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The key: %1</source>
        <translation>La clé : %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A key of this size, drawn at random.</source>
        <translation>Une clé de cette taille, tirée au hasard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The title.</source>
        <translation>Le titre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What the student is to do.</source>
        <translation>Ce que l&apos;élève doit faire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A hint.</source>
        <translation>Un indice.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The text has no letters A to Z, so it has no answer to find.</source>
        <translation>Le texte n&apos;a aucune lettre de A à Z, donc aucune réponse à trouver.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Missing EXERCISE.</source>
        <translation>EXERCISE manquant.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/cli/cli_mod_commands.cpp" line="-81"/>
        <source>standard input (-) can be read only once.</source>
        <translation>l&apos;entrée standard (-) ne peut être lue qu&apos;une seule fois.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Missing EXERCISE or N.</source>
        <translation>EXERCISE ou N manquant.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N is the number of a hint, 1 for the first, not &quot;%1&quot;.</source>
        <translation>N est le numéro d&apos;un indice, 1 pour le premier, pas &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The exercise has no hints.</source>
        <translation>L&apos;exercice n&apos;a pas d&apos;indices.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N is more than the exercise&apos;s hints (%1).</source>
        <translation>N dépasse le nombre d&apos;indices de l&apos;exercice (%1).</translation>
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

Des exercices qui se vérifient eux-mêmes : un document de l&apos;atelier (.crypt) avec un texte
chiffré, un titre, des consignes et des indices ; la réponse n&apos;y est gardée que sous forme
d&apos;empreinte Argon2id salée de ses lettres, jamais en clair.

  make       chiffre le texte clair de FILE (ou de l&apos;entrée standard) avec CIPHER et écrit
             le document d&apos;exercice sur la sortie standard. Le chiffrement reste verrouillé
             comme avec encrypt (--unlock). L&apos;atelier montre le titre, les consignes et les
             indices au-dessus des cases.
    -k, --key KEY          la clé, comme encrypt la prend
    --random-key SIZE      une clé tirée de la source aléatoire du système, nouvelle à
                           chaque fois, écrite sur la sortie d&apos;erreur : SIZE lettres
                           (vigenere, autokey) ou colonnes (columnar, 2 ou plus ; jusqu&apos;à
                           100) ; caesar tire un décalage et substitution un alphabet
                           entier, quelle que soit SIZE
    -p, --preserve         conserver la casse, les espaces et la ponctuation dans le texte
                           chiffré
    --title, --instructions TEXT   ce que l&apos;élève lit
    --hint TEXT            un indice ; redonne l&apos;option pour le suivant
  check      affiche &quot;Right.&quot; (code 0) quand la réponse de ANSWER-FILE (ou de l&apos;entrée
             standard) est le texte clair de l&apos;exercice, quels que soient la casse, les
             espaces et la ponctuation, ou, si l&apos;exercice nomme son chiffre, sa clé ; sinon
             &quot;Not yet.&quot; (code 1). Rien de la réponse n&apos;est montré dans les deux cas. Un
             ANSWER-FILE nommé *.crypt est le travail enregistré de l&apos;élève : sa case Texte
             clair, ou sa case Clé, est vérifiée comme « Vérifier la réponse » le fait dans
             l&apos;atelier.
  hint       affiche l&apos;indice N (1 pour le premier).

  for student in ana ben cleo; do
      ciphendo-cli exercise make vigenere --random-key 6 text.txt &gt;$student.crypt 2&gt;$student.key
  done
  ciphendo-cli exercise check ana.crypt answer-from-ana.txt

Code de sortie : 0 fait (check : juste), 1 refusé ou (check) pas encore, 2 erreur d&apos;usage,
3 le chiffrement de ce chiffre est verrouillé.
</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Missing make, check or hint.</source>
        <translation>make, check ou hint manquant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown exercise command &quot;%1&quot;.</source>
        <translation>Commande d&apos;exercice inconnue &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_commands.cpp" line="+61"/>
        <source>Option %1 needs a value.</source>
        <translation>L&apos;option %1 attend une valeur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Option «&#xa0;%1&#xa0;» inconnue.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing arguments.</source>
        <translation>Arguments manquants.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Missing the mod subcommand.</source>
        <translation>Sous-commande de mod manquante.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown mod subcommand &quot;%1&quot;.</source>
        <translation>Sous-commande de mod «&#xa0;%1&#xa0;» inconnue.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_integer_commands.cpp" line="+71"/>
        <source>Missing -n N: this operation works modulo N.</source>
        <translation>-n N manquant&#xa0;: cette opération travaille modulo N.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>This operation takes no modulus.</source>
        <translation>Cette opération ne prend pas de module.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Missing -n N: the inverse is taken modulo N.</source>
        <translation>-n N manquant&#xa0;: l&apos;inverse se calcule modulo N.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inverting...</source>
        <translation>Inversion...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The number of bits of a safe prime must be from %1 to %2.</source>
        <translation>Le nombre de bits d&apos;un nombre premier sûr doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a safe prime...</source>
        <translation>Recherche d&apos;un nombre premier sûr...</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_mod_prime_commands.cpp" line="+123"/>
        <source>Missing -n N: this operation works on the modulus N.</source>
        <translation>-n N manquant&#xa0;: cette opération travaille sur le module N.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_dispatch.cpp" line="+42"/>
        <source>Try &apos;ciphendo-cli --help&apos;.</source>
        <translation>Saisis «&#xa0;ciphendo-cli --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing COMMAND.</source>
        <translation>COMMAND manquant.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location filename="../src/cli/cli_output.cpp" line="+129"/>
        <source>Cannot write to standard output: %1.</source>
        <translation>Impossible d&apos;écrire sur la sortie standard&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_set_code_command.cpp" line="-1"/>
        <source>Missing CIPHER.</source>
        <translation>CIPHER manquant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown cipher &quot;%1&quot;.</source>
        <translation>Chiffre «&#xa0;%1&#xa0;» inconnu.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>set-code must be run as root: only root may write %1.</source>
        <translation>set-code doit être lancé en tant que root&#xa0;: seul root peut écrire %1.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The school code of %1 is removed from %2; its built-in code unlocks it again.</source>
        <translation>Le code d&apos;école de %1 est retiré de %2&#xa0;; son code intégré le déverrouille de nouveau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no school code in %2.</source>
        <translation>%1 n&apos;a pas de code d&apos;école dans %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The code must be six or more letters A-Z.</source>
        <translation>Le code doit comporter six lettres A-Z ou plus.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The code of %1 is set in %2.</source>
        <translation>Le code de %1 est réglé dans %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_solve_command.cpp" line="-123"/>
        <location line="+113"/>
        <source>The plain text&apos;s language.</source>
        <translation>La langue du texte clair.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>The key length.</source>
        <translation>La longueur de la clé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fixed letters.</source>
        <translation>Lettres fixées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The plain text with its words separated by blanks.</source>
        <translation>Le texte clair avec ses mots séparés par des espaces.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+102"/>
        <source>Unknown language &quot;%1&quot; (%2).</source>
        <translation>Langue «&#xa0;%1&#xa0;» inconnue (%2).</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>--key-length applies to vigenere, autokey and columnar only.</source>
        <translation>--key-length ne s&apos;applique qu&apos;à vigenere, autokey et columnar.</translation>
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
        <translation>Utilisation&#xa0;: ciphendo-cli solve CIPHER [-l LANG] [--key-length L] [--fix PARTIAL]
                                [--from-document FIELD] [FILE]

Casse un texte chiffré lu dans FILE, ou sur l&apos;entrée standard si FILE est absent. Affiche la
clé sur la première ligne, sous la forme que prend «&#xa0;ciphendo-cli decrypt CIPHER -k KEY&#xa0;», puis
le texte clair exactement tel que ce déchiffrement le donne&#xa0;: en mode conservation, sauf si le
texte chiffré est sous la forme lettres seules (lettres majuscules, par groupes de quatre ou
d&apos;un seul tenant), qui donne le résultat en lettres seules. Autokey donne toujours le résultat
en lettres seules, et le déchiffrement par substitution écrit toujours les lettres majuscules
d&apos;un seul tenant.

  CIPHER              caesar         chaque décalage classé selon l&apos;adéquation des n-grammes
                      vigenere       longueur de la clé par indice de coïncidence, Kasiski et
                                     autocorrélation, lettres de la clé par khi carré, puis
                                     affinées
                      autokey        la longueur et les lettres de l&apos;amorce
                      substitution   recuit simulé sur les quadrigrammes, avec redémarrages
                      columnar       le nombre de colonnes et leur ordre (tous les ordres
                                     jusqu&apos;à 7 colonnes, montée de gradient au-delà)&#xa0;; le
                                     remplissage de la dernière ligne n&apos;entre pas dans les
                                     scores
  -l, --language LANG %1 (par défaut&#xa0;: toutes les langues sont essayées, ou les lettres du
                      texte décident)
  --key-length L      vigenere, autokey&#xa0;: la longueur de la clé&#xa0;; columnar&#xa0;: le nombre de
                      colonnes
  --fix PARTIAL       substitution&#xa0;: 26 caractères, la lettre chiffrée de chacune des lettres
                      de A à Z pour autant qu&apos;elle soit connue, «&#xa0;.&#xa0;» sinon (depuis le tableau
                      de substitution manuelle)
  --from-document FIELD
                      FILE (ou l&apos;entrée standard) est un document de l&apos;atelier (.crypt)&#xa0;; le
                      texte est sa case FIELD&#xa0;: plain | cipher | key | analysis

La recherche est déterministe&#xa0;: le même texte et les mêmes options donnent la même réponse.
Une longue résolution affiche sa progression sur la sortie d&apos;erreur quand c&apos;est un terminal&#xa0;;
Ctrl+C l&apos;arrête (code de sortie 130).
La réponse ne compte que si son texte clair se lit comme la langue&#xa0;: son score (0 pour un
texte typique de la langue, bien moins pour des lettres au hasard) doit dépasser ce que le solveur tire
de textes de même longueur qu&apos;aucune clé n&apos;explique (lettres au hasard, texte d&apos;un autre
chiffre).
Code de sortie&#xa0;: 0 résolu (la meilleure clé trouvée, dont le texte clair se lit comme la
langue), 1 refusé (pas de lettres, texte trop court, ou aucune clé ne rend le texte lisible&#xa0;:
le message, avec la meilleure clé trouvée et son score, sur la sortie d&apos;erreur), 2 erreur
d&apos;utilisation, 130 interrompu.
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
  identify            &quot;NAME SCORE: EVIDENCE&quot; pour chaque chiffre que le texte peut être, le
                      plus probable d&apos;abord&#xa0;: NAME vaut plain, caesar, substitution,
                      vigenere, autokey ou columnar&#xa0;; SCORE de 0 à 1, à quel point les
                      indices en sa faveur tiennent&#xa0;; les indices en mots (l&apos;indice de
                      coïncidence face à celui de la langue et de lettres au hasard, les
                      parts des lettres telles quelles, décalées et triées, la période dont
                      les colonnes coïncident le plus, la clé initiale autokey dont les
                      chaînes se déchiffrent le mieux). --language fixe la langue comparée.
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_analyze_command.cpp" line="-44"/>
        <location filename="../src/cli/cli_solve_command.cpp" line="-259"/>
        <source>--key-length needs a positive whole number.</source>
        <translation>--key-length attend un nombre entier positif.</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_solve_command.cpp" line="+8"/>
        <source>--fix applies to substitution only.</source>
        <translation>--fix ne s&apos;applique qu&apos;à substitution.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Solving...</source>
        <translation>Résolution...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The key reads the unpadded form: decrypt columnar --unpadded.</source>
        <translation>La clé lit la forme sans remplissage&#xa0;: decrypt columnar --unpadded.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>--language does not apply to the language mode.</source>
        <translation>--language ne s&apos;applique pas au mode language.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The text is too short: at least %1 letters are needed.</source>
        <translation>Le texte est trop court&#xa0;: il faut au moins %1 lettres.</translation>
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
  --words             écrire le texte clair avec ses mots séparés par une seule espace,
                      trouvés d&apos;après les mots de la langue&#xa0;: pour un déchiffrement en
                      lettres seules (d&apos;un bloc ou par groupes de quatre)&#xa0;; un
                      déchiffrement qui garde les espaces et la ponctuation du texte est
                      écrit tel quel. La ligne de la clé ne change pas.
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
Les analyses qui trouvent la longueur d&apos;une clé et la langue d&apos;un texte affichent un élément
par ligne&#xa0;:

  ioc                 &quot;letters: N&quot;, &quot;index of coincidence: X&quot;, l&apos;indice de la langue et
                      celui de lettres aléatoires (&quot;English: X&quot;, &quot;random: 0.03846&quot;),
                      &quot;friedman key length: X&quot;, puis &quot;key length L: MEAN (C1 C2 ...)&quot;
                      pour chaque longueur de clé L&#xa0;: l&apos;indice de coïncidence moyen de ses
                      colonnes, et celui de chaque colonne
  kasiski             &quot;repeat SEQUENCE: positions P1 P2 ...; distances D1 D2 ...&quot; pour chaque
                      séquence répétée de trois lettres ou plus, les plus longues d&apos;abord,
                      puis &quot;factor L: N of M distances&quot; pour chaque longueur de clé L qui
                      divise N des M distances, les plus nombreuses d&apos;abord
  key-lengths         &quot;autocorrelation peaks: S1 S2 ...&quot; (les décalages dont les coïncidences
                      se détachent), puis &quot;L: SCORE (column ioc X, kasiski X, autocorrelation
                      X)&quot; pour chaque longueur de clé, la plus probable d&apos;abord
  language            &quot;CODE NAME: SCORE&quot; pour chaque langue, la meilleure d&apos;abord&#xa0;: l&apos;écart
                      du texte tel quel au texte typique de la langue de même longueur, en
                      écarts types de tels textes (0 typique, environ -2 une prose d&apos;un
                      autre genre&#xa0;; les lettres aléatoires et les autres langues tombent
                      bien plus bas)
  --language LANG     ioc, kasiski, key-lengths&#xa0;: la langue de comparaison (par défaut&#xa0;:
                      celle dont les fréquences de lettres correspondent le mieux au
                      texte)&#xa0;; %1
</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_output.cpp" line="-31"/>
        <source>The text holds half of a character beyond U+FFFF on its own, which UTF-8 cannot carry; remove such characters (emoji and the like) from the text, or leave out -p for the columnar transposition.</source>
        <translation>Le texte contient une moitié isolée d&apos;un caractère au-delà de U+FFFF, que l&apos;UTF-8 ne peut pas représenter&#xa0;; retire ces caractères (émojis et autres) du texte, ou omets -p pour la transposition par colonnes.</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+31"/>
        <source>argument %1 is not valid UTF-8.</source>
        <translation>l&apos;argument %1 n&apos;est pas en UTF-8 valide.</translation>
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
        <translation>Ciphendo, version 1.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licensed GPL-3.0-or-later</source>
        <translation>Sous licence GPL-3.0-or-later</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About Ciphendo</source>
        <translation>À propos de Ciphendo</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::AnalysisCharts</name>
    <message>
        <location filename="../src/gui/analysis/analysis_charts.cpp" line="+58"/>
        <source>Compare with:</source>
        <translation>Comparer avec&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The language whose letter shares the chart shows beside the text&apos;s; Guessed language takes the one the text reads as</source>
        <translation>La langue dont le graphique montre les parts de lettres à côté de celles du texte ; Langue devinée prend celle dans laquelle le texte semble écrit</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Choose an analysis and press Analyze to see its chart.</source>
        <translation>Choisis une analyse et appuie sur Analyser pour voir son graphique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letter frequency chart</source>
        <translation>Graphique des fréquences des lettres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digraph chart</source>
        <translation>Graphique des bigrammes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Which cipher? chart</source>
        <translation>Graphique «&#xa0;Quel chiffre&#xa0;?&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Autocorrelation chart</source>
        <translation>Graphique d&apos;autocorrélation</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Frequency for Vigenère charts</source>
        <translation>Graphiques de fréquence pour Vigenère</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Apply key</source>
        <translation>Appliquer la clé</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Letter shares in percent</source>
        <translation>Parts des lettres en pourcentage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cipher text</source>
        <translation>Texte chiffré</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 letters. Index of coincidence %2; %3 %4, random letters %5.</source>
        <translation>%1 lettres. Indice de coïncidence %2&#xa0;; %3 %4, lettres aléatoires %5.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2 % (%3 %)</source>
        <translation>%1 %2&#xa0;% (%3&#xa0;%)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The most frequent digraphs</source>
        <translation>Les bigrammes les plus fréquents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occurrences</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 letter pairs.</source>
        <translation>%1 paires de lettres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coincidences per shift</source>
        <translation>Coïncidences par décalage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coincidences</source>
        <translation>Coïncidences</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peaks</source>
        <translation>Pics</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Too few letters to rank key lengths.</source>
        <translation>Trop peu de lettres pour classer les longueurs de clé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key lengths:</source>
        <translation>Longueurs de clé&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frequency for Vigenère with key length %1</source>
        <translation>Fréquence pour Vigenère avec une clé de longueur %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 characters compared. Peaks at the shifts %2. Best key lengths: %3.</source>
        <translation>%1 caractères comparés. Pics aux décalages %2. Meilleures longueurs de clé&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No key length was given.</source>
        <translation>Aucune longueur de clé n&apos;a été donnée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A key of %1 letters is too long to chart.</source>
        <translation>Une clé de %1 lettres est trop longue pour le graphique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggested key: %1 (against %2)</source>
        <translation>Clé suggérée&#xa0;: %1 (d&apos;après %2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Which cipher is it? Score from 0 to 1</source>
        <translation>Quel chiffre est-ce&#xa0;? Score de 0 à 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Most likely %1 (score %2). %3 letters; index of coincidence %4, %5 %6, random letters %7.</source>
        <translation>Le plus probable&#xa0;: %1 (score %2). %3 lettres&#xa0;; indice de coïncidence %4, %5 %6, lettres aléatoires %7.</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::BoardLetterShares</name>
    <message>
        <location filename="../src/gui/analysis/board_letter_shares.cpp" line="+35"/>
        <source>%1: %2 times, %3 percent</source>
        <translation>%1&#xa0;: %2 fois, %3 pour cent</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CandidatesDialog</name>
    <message>
        <location filename="../src/gui/analysis/candidates_dialog.cpp" line="+52"/>
        <source>Break %1</source>
        <translation>Casser %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Choose a key to decrypt with:</source>
        <translation>Choisis une clé pour déchiffrer&#xa0;:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Show &amp;word breaks</source>
        <translation>Afficher les &amp;mots séparés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show word breaks</source>
        <translation>Afficher les mots séparés</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Candidates</source>
        <translation>Candidats</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>W&amp;hich cipher?</source>
        <translation>Quel &amp;chiffre&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Which cipher?</source>
        <translation>Quel chiffre&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the list and ranks which cipher the text most likely is</source>
        <translation>Ferme la liste et classe les chiffres selon leur probabilité pour ce texte</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plain text</source>
        <translation>Texte clair</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::CiphendoApplication</name>
    <message>
        <location filename="../src/gui/app/ciphendo_application.cpp" line="+49"/>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+139"/>
        <source>Cannot open %1:
%2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>A workbench for teaching classical cryptography.</source>
        <translation>Un atelier pour enseigner la cryptographie classique.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Documents (*.crypt) to open; any other file opens as a text.</source>
        <translation>Documents (*.crypt) à ouvrir&#xa0;; tout autre fichier s&apos;ouvre comme un texte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[FILE...]</source>
        <translation>[FICHIER...]</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Cannot open %1:
It is no longer there, so it has been taken off the list of recent files.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;:
Il n&apos;existe plus, il a donc été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Import Cipher Text</source>
        <translation>Importer le texte chiffré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Plain Text</source>
        <translation>Importer le texte clair</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot import %1:
%2</source>
        <translation>Impossible d&apos;importer %1&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The analysis splits a character beyond U+FFFF into halves that a UTF-8 text file cannot carry. Save the window as a document (*.crypt), which keeps them, or remove such characters (emoji and the like).</source>
        <translation>L&apos;analyse coupe en deux moitiés un caractère au-delà de U+FFFF, ce qu&apos;un fichier texte UTF-8 ne peut pas transporter. Enregistre la fenêtre comme document (*.crypt), qui les conserve, ou supprime ces caractères (émojis et autres).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The cipher text splits a character beyond U+FFFF into halves that a UTF-8 text file cannot carry. Save the window as a document (*.crypt), which keeps them, or remove such characters (emoji and the like).</source>
        <translation>Le texte chiffré coupe en deux moitiés un caractère au-delà de U+FFFF, ce qu&apos;un fichier texte UTF-8 ne peut pas transporter. Enregistre la fenêtre comme document (*.crypt), qui les conserve, ou supprime ces caractères (émojis et autres).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export Analysis</source>
        <translation>Exporter l&apos;analyse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Cipher Text</source>
        <translation>Exporter le texte chiffré</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot export to %1:
%2</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ColumnProfileChart</name>
    <message>
        <location filename="../src/gui/analysis/column_profile_chart.cpp" line="+25"/>
        <source>Key position %1</source>
        <translation>Position %1 de la clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best shift %1, key letter %2, chi-squared %3</source>
        <translation>Meilleur décalage %1, lettre de la clé %2, khi carré %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Position %1: key letter %2 (shift %3)</source>
        <translation>Position %1&#xa0;: lettre de la clé %2 (décalage %3)</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::Document</name>
    <message>
        <location filename="../src/gui/app/document.cpp" line="+23"/>
        <source>Ciphendo Files</source>
        <translation>Fichiers Ciphendo</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Veux-tu le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot save %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document is too large (%1; the limit is %2).</source>
        <translation>Le document est trop grand (%1&#xa0;; la limite est de %2).</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ExerciseBar</name>
    <message>
        <location filename="../src/gui/workbench/exercise_bar.cpp" line="+44"/>
        <location line="+53"/>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Check answer</source>
        <translation>Vérifier la réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the Plain Text box (or the key) with the answer, without showing any of it</source>
        <translation>Comparer la case Texte clair (ou la clé) à la réponse, sans rien en montrer</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Hint %1: %2</source>
        <translation>Indice %1 : %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ExercisesDialog</name>
    <message>
        <location filename="../src/gui/app/exercises_dialog.cpp" line="+29"/>
        <source>School</source>
        <translation>École</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Course:</source>
        <translation>&amp;Cours :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+70"/>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No exercises were found. They are installed with Ciphendo, under share/ciphendo/exercises.</source>
        <translation>Aucun exercice n&apos;a été trouvé. Ils sont installés avec Ciphendo, sous share/ciphendo/exercises.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 of %2 solved.</source>
        <translation>%1 sur %2 résolus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not listed: %1</source>
        <translation>Non listés : %1</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::GettingStartedDialog</name>
    <message>
        <location filename="../src/gui/app/getting_started_dialog.cpp" line="+25"/>
        <source>Getting started: your first broken cipher</source>
        <translation>Premiers pas&#xa0;: ton premier chiffre cassé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This walk takes you from a cipher text to its plain text in a few minutes. Keep this page open beside the workbench and follow it step by step.</source>
        <translation>Ce parcours te mène d&apos;un texte chiffré à son texte clair en quelques minutes. Garde cette page ouverte à côté de l&apos;atelier et suis-la pas à pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Open the exercise</source>
        <translation>1. Ouvrir l&apos;exercice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose &lt;b&gt;Help &amp;gt; Examples &amp;gt; Caesar shift (Dickens)&lt;/b&gt;. A new window opens. Its &lt;b&gt;Cipher Text&lt;/b&gt; box holds a text that was encrypted with a Caesar shift: every letter was moved the same number of places along the alphabet. &lt;b&gt;Caesar&lt;/b&gt; and &lt;b&gt;Frequency&lt;/b&gt; are already chosen.</source>
        <translation>Choisis &lt;b&gt;Aide &amp;gt; Exemples &amp;gt; Caesar shift (Dickens)&lt;/b&gt;. Une nouvelle fenêtre s&apos;ouvre. Sa case &lt;b&gt;Texte chiffré&lt;/b&gt; contient un texte chiffré avec un chiffre de César&#xa0;: chaque lettre a été décalée du même nombre de places dans l&apos;alphabet. &lt;b&gt;César&lt;/b&gt; et &lt;b&gt;Fréquence&lt;/b&gt; sont déjà choisis.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Count the letters</source>
        <translation>2. Compter les lettres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press &lt;b&gt;Analyze&lt;/b&gt;. The &lt;b&gt;Analysis&lt;/b&gt; box lists how often each letter occurs in the cipher text. In English the most common letter by far is &lt;b&gt;E&lt;/b&gt;, followed by T, A, O, I and N. A Caesar shift moves every E to the same cipher letter, so the most common cipher letter probably stands for E.</source>
        <translation>Appuie sur &lt;b&gt;Analyser&lt;/b&gt;. La case &lt;b&gt;Analyse&lt;/b&gt; indique combien de fois chaque lettre apparaît dans le texte chiffré. En anglais, la lettre de loin la plus fréquente est le &lt;b&gt;E&lt;/b&gt;, suivie de T, A, O, I et N. Un chiffre de César envoie chaque E sur la même lettre chiffrée&#xa0;: la lettre chiffrée la plus fréquente représente donc probablement E.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. Work out the shift</source>
        <translation>3. Trouver le décalage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Here the most common cipher letter is &lt;b&gt;L&lt;/b&gt;. Count from E to L: F, G, H, I, J, K, L is &lt;b&gt;7&lt;/b&gt; places. So the key is probably 7.</source>
        <translation>Ici, la lettre chiffrée la plus fréquente est &lt;b&gt;L&lt;/b&gt;. Compte de E à L&#xa0;: F, G, H, I, J, K, L, cela fait &lt;b&gt;7&lt;/b&gt; places. La clé est donc probablement 7.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4. Decrypt</source>
        <translation>4. Déchiffrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type &lt;b&gt;7&lt;/b&gt; in the &lt;b&gt;Key&lt;/b&gt; box and press &lt;b&gt;Decrypt&lt;/b&gt;. The plain text appears in the &lt;b&gt;Plain Text&lt;/b&gt; box in groups of four letters, &lt;i&gt;ITWA STHE BEST OFTI MES...&lt;/i&gt;: read without the gaps, it is &lt;i&gt;It was the best of times&lt;/i&gt;, the opening of Charles Dickens&apos;s &lt;i&gt;A Tale of Two Cities&lt;/i&gt; (1859). If the result is still gibberish, your guess for E was wrong: try the second most common letter as E, or as T. Decrypting is never locked; encrypting with a cipher needs the unlock code your teacher gives you.</source>
        <translation>Tape &lt;b&gt;7&lt;/b&gt; dans la case &lt;b&gt;Clé&lt;/b&gt; et appuie sur &lt;b&gt;Déchiffrer&lt;/b&gt;. Le texte clair apparaît dans la case &lt;b&gt;Texte clair&lt;/b&gt; par groupes de quatre lettres, &lt;i&gt;ITWA STHE BEST OFTI MES...&lt;/i&gt;&#xa0;: lu sans les espaces, c&apos;est &lt;i&gt;It was the best of times&lt;/i&gt;, le début du &lt;i&gt;Conte de deux cités&lt;/i&gt; de Charles Dickens (&lt;i&gt;A Tale of Two Cities&lt;/i&gt;, 1859). Si le résultat reste du charabia, ton hypothèse pour E était fausse&#xa0;: essaie la deuxième lettre la plus fréquente comme E, ou comme T. Le déchiffrement n&apos;est jamais verrouillé&#xa0;; pour chiffrer avec un chiffre, il faut le code de déverrouillage que ton professeur te donne.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>5. Keep your work</source>
        <translation>5. Garder ton travail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;File &amp;gt; Save&lt;/b&gt; (Ctrl+S) keeps everything in the window (the texts, the key, the chosen cipher and analysis) in a &lt;b&gt;.crypt&lt;/b&gt; document. &lt;b&gt;File &amp;gt; Open&lt;/b&gt; (Ctrl+O) or the list of recent files at the bottom of the File menu brings it back. A window with unsaved changes shows an asterisk in its title and asks before it closes. &lt;b&gt;File &amp;gt; Import Text&lt;/b&gt; reads a text file into the plain text box (or into the cipher text box when that has the focus); &lt;b&gt;File &amp;gt; Export&lt;/b&gt; writes the cipher text, or the analysis, to a text file.</source>
        <translation>&lt;b&gt;Fichier &amp;gt; Enregistrer&lt;/b&gt; (Ctrl+S) garde tout le contenu de la fenêtre (les textes, la clé, le chiffre et l&apos;analyse choisis) dans un document &lt;b&gt;.crypt&lt;/b&gt;. &lt;b&gt;Fichier &amp;gt; Ouvrir&lt;/b&gt; (Ctrl+O) ou la liste des fichiers récents en bas du menu Fichier le rouvre. Une fenêtre dont les modifications ne sont pas enregistrées affiche un astérisque dans son titre et demande confirmation avant de se fermer. &lt;b&gt;Fichier &amp;gt; Importer un texte&lt;/b&gt; lit un fichier texte dans la case du texte clair (ou dans celle du texte chiffré quand elle a le focus)&#xa0;; &lt;b&gt;Fichier &amp;gt; Exporter&lt;/b&gt; écrit le texte chiffré, ou l&apos;analyse, dans un fichier texte.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6. Next steps</source>
        <translation>6. Pour aller plus loin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Substitution (Austen)&lt;/b&gt;: every letter stands for another one. Compare the letter counts with English, then try your guesses on the &lt;b&gt;Manual Substitution&lt;/b&gt; board, which shows the text with your replacements as you type them.</source>
        <translation>&lt;b&gt;Substitution (Austen)&lt;/b&gt;&#xa0;: chaque lettre en représente une autre. Compare le nombre de chaque lettre avec l&apos;anglais, puis essaie tes hypothèses sur le tableau &lt;b&gt;Substitution manuelle&lt;/b&gt;, qui montre le texte avec tes remplacements au fur et à mesure de la saisie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;b&gt;Vigenere (Poe)&lt;/b&gt;: the shift changes from letter to letter with a key word. &lt;b&gt;Autocorrelation&lt;/b&gt; shows high counts at shifts that are multiples of the key length; &lt;b&gt;Frequency for Vigenère&lt;/b&gt; then counts the letters for each position of the key, and each position is a Caesar shift of its own.</source>
        <translation>&lt;b&gt;Vigenere (Poe)&lt;/b&gt;&#xa0;: le décalage change d&apos;une lettre à l&apos;autre selon un mot-clé. &lt;b&gt;Autocorrélation&lt;/b&gt; montre des valeurs élevées aux décalages multiples de la longueur de la clé&#xa0;; &lt;b&gt;Fréquence pour Vigenère&lt;/b&gt; compte ensuite les lettres pour chaque position de la clé, et chaque position est un chiffre de César à part entière.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7. The course</source>
        <translation>7. Le cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Help &amp;gt; Exercises&lt;/b&gt; (or the &lt;b&gt;Exercises&lt;/b&gt; button below) opens the course: exercises level by level, from a first Caesar shift to texts whose cipher you must find out yourself. Each one says which tool helps and gives hints one at a time with &lt;b&gt;Hint&lt;/b&gt;. Press &lt;b&gt;Check answer&lt;/b&gt; to know whether your plain text is right, or simply decrypt with the right key: the exercise says &lt;b&gt;Solved!&lt;/b&gt; and Help &amp;gt; Exercises marks it.</source>
        <translation>&lt;b&gt;Aide &amp;gt; Exercices&lt;/b&gt; (ou le bouton &lt;b&gt;Exercices&lt;/b&gt; ci-dessous) ouvre le cours : des exercices niveau par niveau, d&apos;un premier décalage de César jusqu&apos;à des textes dont tu dois trouver toi-même le chiffre. Chacun dit quel outil aide et donne des indices un par un avec &lt;b&gt;Indice&lt;/b&gt;. Appuie sur &lt;b&gt;Vérifier la réponse&lt;/b&gt; pour savoir si ton texte clair est juste, ou déchiffre simplement avec la bonne clé : l&apos;exercice affiche &lt;b&gt;Résolu !&lt;/b&gt; et Aide &amp;gt; Exercices le coche.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+7"/>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xercises...</source>
        <translation>E&amp;xercices…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::HelperPanels</name>
    <message>
        <location filename="../src/gui/modarith/helper_panels.cpp" line="+37"/>
        <source>Side panels</source>
        <translation>Panneaux latéraux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More operations, the working, and the RSA and Diffie-Hellman lessons</source>
        <translation>Autres opérations, étapes du calcul et leçons RSA et Diffie-Hellman</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1; read only</source>
        <translation>%1&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; a decimal number</source>
        <translation>%1&#xa0;; un nombre décimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; text</source>
        <translation>%1&#xa0;; texte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Computes %1; the result goes into its box, the steps below the tabs</source>
        <translation>Calcule «&#xa0;%1&#xa0;»&#xa0;; le résultat va dans sa case, les étapes sous les onglets</translation>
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
        <translation>a des autres opérations</translation>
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
        <translation>b des autres opérations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mod n (the helper&apos;s modulus)</source>
        <translation>mod n (le module de l&apos;assistant)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When checked, the operations work modulo the helper&apos;s n</source>
        <translation>Si la case est cochée, les opérations travaillent modulo le n de l&apos;assistant</translation>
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
        <translation>pgcd(a, b)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended gcd</source>
        <translation>pgcd étendu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order of a mod n</source>
        <translation>Ordre de a mod n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Factor a</source>
        <translation>Factoriser a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next prime after a</source>
        <translation>Premier après a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe prime of a bits</source>
        <translation>Premier sûr de a bits</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Result (gcd with Bezout coefficients: g x y)</source>
        <translation>Résultat (pgcd avec coefficients de Bézout&#xa0;: g x y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operations</source>
        <translation>Opérations</translation>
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
        <translation>Générateur&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Exponent</source>
        <translation>Trouver l&apos;exposant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the working of the helper&apos;s section:</source>
        <translation>Afficher les étapes du calcul de la section de l&apos;assistant&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Working</source>
        <translation>Étapes du calcul</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>bits of p, q</source>
        <translation>bits de p, q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits of p and q</source>
        <translation>bits de p et q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Make p and q</source>
        <translation>1. Produire p et q</translation>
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
        <translation>2. n, phi et d</translation>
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
        <translation>message</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Encrypt with (n, e)</source>
        <translation>3. Chiffrer avec (n, e)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cipher</source>
        <translation>chiffré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cipher text</source>
        <translation>texte chiffré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. Decrypt with d</source>
        <translation>4. Déchiffrer avec d</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>decrypted</source>
        <translation>déchiffré</translation>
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
        <translation>1. Nombre premier sûr p et générateur g</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Secrets a and b</source>
        <translation>2. Secrets a et b</translation>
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
        <translation>3. Échanger A et B</translation>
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
        <translation>clé partagée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diffie-Hellman</source>
        <translation>Diffie-Hellman</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The steps and checks of the last panel button; read only</source>
        <translation>Les étapes et vérifications du dernier bouton du panneau&#xa0;; lecture seule</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Enter the length of the expected Vigenère key.</source>
        <translation>Indique la longueur attendue de la clé de Vigenère.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vigenère Analysis</source>
        <translation>Analyse de Vigenère</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::KeyboardLockIndicators</name>
    <message>
        <location filename="../src/gui/app/keyboard_lock_indicators.cpp" line="+37"/>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCRL</source>
        <translation>DEF</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::MainWindow</name>
    <message>
        <location filename="../src/gui/app/main_window.cpp" line="+123"/>
        <source>Modular Arithmetic	Ctrl+M</source>
        <translation>Arithmétique modulaire	Ctrl+M</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Modular Arithmetic</source>
        <translation>Arithmétique modulaire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Afficher/masquer la barre d&apos;état</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open another window for the active document
New Window</source>
        <translation>Ouvrir une autre fenêtre pour le document actif
Nouvelle fenêtre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Disposer les fenêtres en les superposant
Fenêtres en cascade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Disposer les fenêtres en mosaïque, sans chevauchement
Fenêtres en mosaïque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Réorganiser les icônes en bas de la fenêtre
Réorganiser les icônes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset all locks</source>
        <translation>Réinitialiser tous les verrous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Break…</source>
        <translation>Casser…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the selected cipher&apos;s solver on the cipher text
Break</source>
        <translation>Lancer le solveur du chiffre choisi sur le texte chiffré
Casser</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;About Ciphendo...</source>
        <translation>À pr&amp;opos de Ciphendo…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, le numéro de version et les droits d&apos;auteur
À propos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Getting Started</source>
        <translation>&amp;Premiers pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walk from a cipher text to its plain text, step by step
Getting Started</source>
        <translation>Aller d&apos;un texte chiffré à son texte clair, pas à pas
Premiers pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xercises...</source>
        <translation>E&amp;xercices…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The course, level by level, with the exercises you solved
Exercises</source>
        <translation>Le cours, niveau par niveau, avec les exercices que tu as résolus
Exercices</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection et la placer dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Coller</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+294"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passer au volet suivant de la fenêtre
Volet suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenir au volet précédent de la fenêtre
Volet précédent</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the active document
Close</source>
        <translation>Fermer le document actif
Fermer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Import Text...</source>
        <translation>&amp;Importer un texte…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put a text file into the plain text box, or into the cipher text box when it has the focus
Import Text</source>
        <translation>Placer un fichier texte dans la case du texte clair, ou dans celle du texte chiffré quand elle a le focus
Importer un texte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the cipher text, or the analysis when its box has the focus, to a text file
Export</source>
        <translation>Écrire le texte chiffré, ou l&apos;analyse quand sa case a le focus, dans un fichier texte
Exporter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pre&amp;ferences...</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language of the workbench
Preferences</source>
        <translation>Choisir la langue de l&apos;atelier
Préférences</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Examples</source>
        <translation>&amp;Exemples</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an example exercise</source>
        <translation>Ouvrir un exercice d&apos;exemple</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open this example exercise</source>
        <translation>Ouvrir cet exercice d&apos;exemple</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Locks</source>
        <translation>Réinitialiser les verrous</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle ToolBar</source>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show &amp;Working</source>
        <translation>Afficher les étapes du &amp;calcul</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Watch the selected cipher work, letter by letter</source>
        <translation>Voir le chiffre choisi à l&apos;œuvre, lettre par lettre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Working (F9)</source>
        <translation>Afficher les étapes du calcul (F9)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the focused box, or the analysis report</source>
        <translation>Imprimer la case qui a le focus, ou le rapport d&apos;analyse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Next Window</source>
        <translation>Fenêtre suivante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previous Window</source>
        <translation>Fenêtre précédente</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ManualSubstitutionDialog</name>
    <message>
        <location filename="../src/gui/analysis/manual_substitution_dialog.cpp" line="+70"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Compare &amp;with:</source>
        <translation>Co&amp;mparer avec&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare with</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>Ciphertext</source>
        <translation>Texte chiffré</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+8"/>
        <source>Plaintext</source>
        <translation>Texte clair</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solve the rest</source>
        <translation>Résoudre le reste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use as key</source>
        <translation>Utiliser comme clé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Manual Substitution</source>
        <translation>Substitution manuelle</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Another cipher letter has the same guess</source>
        <translation>Une autre lettre chiffrée a la même hypothèse</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Solving the substitution...</source>
        <translation>Résolution de la substitution…</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ModularArithmeticDialog</name>
    <message>
        <location filename="../src/gui/modarith/modular_arithmetic_dialog.cpp" line="+46"/>
        <source>Generators / primitive roots</source>
        <translation>Générateurs / racines primitives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrete Logarithm</source>
        <translation>Logarithme discret</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to numbers</source>
        <translation>Texte en nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Modulus=n</source>
        <translation>Module=n</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Is Prime?</source>
        <translation>Premier&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Big Prime</source>
        <translation>Grand premier</translation>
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
        <translation>Générateur&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Exponent</source>
        <translation>Trouver l&apos;exposant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Letters the text box takes</source>
        <translation>Lettres que la case de texte accepte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Modular Arithmetic Helper</source>
        <translation>Assistant d&apos;arithmétique modulaire</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::PreferencesDialog</name>
    <message>
        <location filename="../src/gui/app/preferences_dialog.cpp" line="+24"/>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The new language is used from the next start of Ciphendo.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Ciphendo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ReferenceLanguageBox</name>
    <message>
        <location filename="../src/gui/analysis/reference_language_box.cpp" line="+15"/>
        <source>Guessed language</source>
        <translation>Langue devinée</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Guessed: %1</source>
        <translation>Devinée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ReportView</name>
    <message>
        <location filename="../src/gui/analysis/report_view.cpp" line="+64"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::ResultBoxActions</name>
    <message>
        <location filename="../src/gui/modarith/result_box_actions.cpp" line="+44"/>
        <source>%1 digits</source>
        <translation>%1 chiffres</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number is longer than the box; Copy puts all of it on the clipboard.</source>
        <translation>Le nombre est plus long que la case&#xa0;; Copier le place en entier dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send to</source>
        <translation>&amp;Envoyer vers</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>n (modulus)</source>
        <translation>n (module)</translation>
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
        <translation>x (générateur)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x^? mod n =</source>
        <translation>x^? mod n =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number (text to numbers)</source>
        <translation>nombre (texte en nombres)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a of more operations</source>
        <translation>a des autres opérations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b of more operations</source>
        <translation>b des autres opérations</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Type the code to unlock the cipher.</source>
        <translation>Saisis le code pour déverrouiller le chiffre.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock cipher</source>
        <translation>Déverrouiller le chiffre</translation>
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
        <translation>Clé</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caesar</source>
        <translation>César</translation>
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
        <translation>Transposition par colonnes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autokey</source>
        <translation>Autoclave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digraphs</source>
        <translation>Bigrammes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autocorrelation</source>
        <translation>Autocorrélation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency for Vigenère</source>
        <translation>Fréquence pour Vigenère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which cipher?</source>
        <translation>Quel chiffre&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual
Substitution</source>
        <translation>Substitution
manuelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preserve case / spaces / punctuation</source>
        <translation>Conserver la casse, les espaces et la ponctuation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpadded columnar</source>
        <translation>Colonnes sans remplissage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Plain Text</source>
        <translation>Texte clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Cipher Text</source>
        <translation>Texte chiffré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Break</source>
        <translation>Casser</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Break…</source>
        <translation>&amp;Casser…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis chart</source>
        <translation>Graphique d&apos;analyse</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1. Shortcut: %2</source>
        <translation>%1. Raccourci&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingBoard</name>
    <message>
        <location filename="../src/gui/workbench/working_board.cpp" line="+34"/>
        <source>Working</source>
        <translation>Étapes du calcul</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingDialog</name>
    <message>
        <location filename="../src/gui/workbench/working_dialog.cpp" line="+67"/>
        <source>Show Working — %1</source>
        <translation>Étapes du calcul — %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encryption</source>
        <translation>&amp;Chiffrement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Decryption</source>
        <translation>&amp;Déchiffrement</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Choose a cipher in the workbench to see its working.</source>
        <translation>Choisis un chiffre dans l&apos;atelier pour voir les étapes de son calcul.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cipher&apos;s encryption is locked: its decryption is shown.</source>
        <translation>Le chiffrement de ce chiffre est verrouillé&#xa0;: c&apos;est son déchiffrement qui est montré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Cipher Text box has nothing to decrypt.</source>
        <translation>La case Texte chiffré n&apos;a rien à déchiffrer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Plain Text box has nothing to encrypt.</source>
        <translation>La case Texte clair n&apos;a rien à chiffrer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Showing the first %1 of %2 steps.</source>
        <translation>Affichage des %1 premières étapes sur %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingModel</name>
    <message>
        <location filename="../src/gui/workbench/working_model.cpp" line="+12"/>
        <source>blank</source>
        <translation>espace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line break</source>
        <translation>saut de ligne</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Letter %1: %2 − %3 (%4) = %5</source>
        <translation>Lettre %1&#xa0;: %2 − %3 (%4) = %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Letter %1: %2 + %3 (%4) = %5</source>
        <translation>Lettre %1&#xa0;: %2 + %3 (%4) = %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Letter %1: %2 → %3</source>
        <translation>Lettre %1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>row %1, column %2 (%3)</source>
        <translation>ligne %1, colonne %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, padding</source>
        <translation>, remplissage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plain %1: %2 from %3%4</source>
        <translation>Clair %1&#xa0;: %2, pris en %3%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cipher %1: %2 from %3%4</source>
        <translation>Chiffré %1&#xa0;: %2, pris en %3%4</translation>
    </message>
</context>
<context>
    <name>ciphendo::gui::WorkingStrip</name>
    <message>
        <location filename="../src/gui/workbench/working_strip.cpp" line="+31"/>
        <source>Text, key and result</source>
        <translation>Texte, clé et résultat</translation>
    </message>
</context>
</TS>

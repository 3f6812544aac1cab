<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>Freeware from the Tollivar Web Center</source>
        <translation>Logiciel gratuit du Tollivar Web Center</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Viens voir&#xa0;!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Tant à découvrir&#xa0;!</translation>
    </message>
    <message>
        <source>by the Orvanto crew</source>
        <translation>par l&apos;équipe Orvanto</translation>
    </message>
    <message>
        <source>Free to copy and give away. Please share it with friends!</source>
        <translation>Copie-le et donne-le librement. Partage-le avec tes amis&#xa0;!</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>À propos d&apos;%1</translation>
    </message>
    <message>
        <source>Home of the Tollivar Star Atlas</source>
        <translation>Le berceau du Tollivar Star Atlas</translation>
    </message>
    <message>
        <source>Home of the Tollivar Word Garden</source>
        <translation>Le berceau du Tollivar Word Garden</translation>
    </message>
    <message>
        <source>Home of the Tollivar Clock Tutor</source>
        <translation>Le berceau du Tollivar Clock Tutor</translation>
    </message>
</context>
<context>
    <name>InstructionsBox</name>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>The Tollivar Orvanto is a simple utility to help you learn the locations and names of the countries in Europe.</source>
        <translation>Tollivar Orvanto t&apos;aide tout simplement à apprendre les noms des pays d&apos;Europe et à les situer.</translation>
    </message>
    <message>
        <source>In &quot;Explore Europe&quot; mode, you can move around the scrolling map by pointing with your mouse. To find a country on the map, you can click its name in the country list on the right.</source>
        <translation>En mode «&#xa0;Explorer la carte&#xa0;», la carte défile sous ta souris. Pour trouver un pays sur la carte, clique sur son nom dans la liste des pays à droite.</translation>
    </message>
    <message>
        <source>The &quot;Find Countries&quot; quiz gives you the names of countries and asks you to locate them on the map. All 39 countries are presented in random order. Any you identify incorrectly are highlighted in the country list so that you can review them after the quiz.</source>
        <translation>Le quiz «&#xa0;Trouver le pays&#xa0;» te donne des noms de pays et tu les cherches sur la carte. Les 39 pays sont proposés dans le désordre. Ceux que tu rates sont mis en évidence dans la liste pour que tu puisses les revoir après le quiz.</translation>
    </message>
    <message>
        <source>The &quot;Identify Countries&quot; quiz highlights countries on the map and asks you to pick them on the country list. Again, any wrong guesses are highlighted for later review.</source>
        <translation>Le quiz «&#xa0;Nommer le pays&#xa0;» met des pays en évidence sur la carte et tu choisis leur nom dans la liste. Là aussi, tes erreurs sont mises en évidence pour les revoir.</translation>
    </message>
    <message>
        <source>We hope you enjoy using this Tutor and find it useful.</source>
        <translation>Amuse-toi bien avec Orvanto&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>Sho&amp;w what I know</source>
        <translation>Montrer ce que je &amp;sais</translation>
    </message>
    <message>
        <source>What I know: %1</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Ce que je sais&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Pas encore demandé</translation>
    </message>
    <message>
        <source>Box 1: to learn</source>
        <translation>Boîte 1&#xa0;: à apprendre</translation>
    </message>
    <message>
        <source>Box %1</source>
        <extracomment>%1: the box&apos;s number, 2 to 4</extracomment>
        <translation>Boîte %1</translation>
    </message>
    <message>
        <source>Box 5: known</source>
        <translation>Boîte 5&#xa0;: su</translation>
    </message>
    <message>
        <source>Which answers do you want to export?</source>
        <translation>Quelles réponses veux-tu exporter&#xa0;?</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette séance</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken</source>
        <translation>Heure,Sujet,Quiz,Partie,Pays demandé,Réponse donnée,Résultat,Secondes</translation>
    </message>
    <message>
        <source>full round</source>
        <translation>partie complète</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>révision</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Capitales</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>Your answer history could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>L&apos;historique de tes réponses n&apos;a pas pu être enregistré&#xa0;: %1. On réessaiera après chaque réponse.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%1&quot; could not be read (%2). They have been kept in &quot;%3&quot;; the rest goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the file the lines were kept in</extracomment>
        <translation>Quelques lignes de l&apos;historique de tes réponses dans «&#xa0;%1&#xa0;» n&apos;ont pas pu être lues (%2). Elles ont été gardées dans «&#xa0;%3&#xa0;»&#xa0;; on continue avec le reste.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%1&quot; could not be read wholly (%2). New answers are still added to it.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>L&apos;historique de tes réponses dans «&#xa0;%1&#xa0;» n&apos;a pas pu être lu en entier (%2). Les nouvelles réponses y sont quand même ajoutées.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%1&quot; holds %2 lines, but the list needs exactly %3 names in the built-in order. The built-in country names are used instead.</source>
        <extracomment>%1: the file, %2: its number of lines, %3: the number of countries</extracomment>
        <translation>Lignes du fichier des noms de pays «&#xa0;%1&#xa0;»&#xa0;: %2. Or la liste a besoin d&apos;exactement %3 noms dans l&apos;ordre prévu&#xa0;; ce sont donc les noms intégrés qui sont utilisés.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Explore Europe</source>
        <translation>Explorer la carte</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Trouver le pays</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Nommer le pays</translation>
    </message>
    <message>
        <source>Help &amp; About</source>
        <translation>Aide et à propos</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <extracomment>%1: the program&apos;s name, %2: the problem</extracomment>
        <translation>%1 a rencontré un problème au démarrage&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Orvanto</name>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>&amp;Explore Europe</source>
        <translation>&amp;Explorer la carte</translation>
    </message>
    <message>
        <source>&amp;Find countries</source>
        <translation>&amp;Trouver le pays</translation>
    </message>
    <message>
        <source>&amp;Identify countries</source>
        <translation>&amp;Nommer le pays</translation>
    </message>
    <message>
        <source>Practise my &amp;mistakes</source>
        <translation>Réviser mes e&amp;rreurs</translation>
    </message>
    <message>
        <source>Practise &amp;due countries</source>
        <translation>Réviser les pays à re&amp;voir</translation>
    </message>
    <message>
        <source>&amp;Show me the right country after a miss</source>
        <translation>&amp;Montrer le bon pays après une erreur</translation>
    </message>
    <message>
        <source>Show each finished &amp;round on the map</source>
        <translation>Montrer chaque partie terminée sur la &amp;carte</translation>
    </message>
    <message>
        <source>E&amp;xport results...</source>
        <translation>E&amp;xporter les résultats...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Blue right, orange wrong.</source>
        <translation>Bleu&#xa0;: juste, orange&#xa0;: faux.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 yet: play a round first.</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Aucun pays n&apos;est encore à réviser dans «&#xa0;%1&#xa0;»&#xa0;: joue d&apos;abord une partie.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 now. The next one is due on %2.</source>
        <extracomment>%1: the quiz kind, %2: the date</extracomment>
        <translation>Aucun pays n&apos;est à réviser dans «&#xa0;%1&#xa0;» pour l&apos;instant. Le prochain sera à réviser le %2.</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Trouver le pays</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Nommer le pays</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>%1 (entraînement)</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file has been kept as &quot;%3&quot;, and what could be read goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the name the file was kept under</extracomment>
        <translation>Ta progression dans «&#xa0;%1&#xa0;» n&apos;a pas pu être lue (%2). Le fichier a été gardé sous le nom «&#xa0;%3&#xa0;», et on continue avec ce qui a pu être lu.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file is left as it is, and progress made now will not be kept.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Ta progression dans «&#xa0;%1&#xa0;» n&apos;a pas pu être lue (%2). Le fichier reste tel quel, et les progrès faits maintenant ne seront pas gardés.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Ta progression n&apos;a pas pu être enregistrée&#xa0;: %1. Un nouvel essai sera fait après chaque réponse.</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>orvanto-results-%1.csv</source>
        <extracomment>%1: the date</extracomment>
        <translation>orvanto-resultats-%1.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <extracomment>%1: the problem (it names the file)</extracomment>
        <translation>Les résultats n&apos;ont pas pu être exportés&#xa0;: %1</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Map of Europe</source>
        <translation>Carte de l&apos;Europe</translation>
    </message>
    <message>
        <source>The arrow keys move to the nearest country in their direction; Enter or Space answers with it.</source>
        <translation>Les touches fléchées mènent au pays le plus proche dans cette direction&#xa0;; Entrée ou Espace le choisit comme réponse.</translation>
    </message>
    <message>
        <source>&amp;Language: %1</source>
        <extracomment>%1: the language in use, in itself</extracomment>
        <translation>&amp;Langue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%1)</source>
        <extracomment>%1: the computer&apos;s language, in itself</extracomment>
        <translation>Langue de l&apos;ordinateur (%1)</translation>
    </message>
    <message>
        <source>Orvanto will speak %1 from the next time it starts.</source>
        <extracomment>%1: the language chosen, in itself</extracomment>
        <translation>Langue d&apos;Orvanto au prochain démarrage&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%1&quot; cannot be written.</source>
        <extracomment>%1: the settings file</extracomment>
        <translation>La langue n&apos;a pas pu être enregistrée&#xa0;: le fichier de réglages «&#xa0;%1&#xa0;» ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Takes effect the next time Orvanto starts</source>
        <translation>Prend effet au prochain démarrage d&apos;Orvanto</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>%n turn(s)</source>
        <comment>score line: the turns taken</comment>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn(s) to go</source>
        <comment>score line: the turns left</comment>
        <translation>
            <numerusform>encore %n question</numerusform>
            <numerusform>encore %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right out of %1, %2</source>
        <comment>score line: the right answers; %1: the turns taken, %2: the turns left</comment>
        <translation>
            <numerusform>%n bonne réponse sur %1, %2</numerusform>
            <numerusform>%n bonnes réponses sur %1, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResText</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Ce jeu ne peut pas être joué sur un écran monochrome.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Ce jeu est prévu pour un écran d&apos;au moins 256 couleurs. Ton écran n&apos;en affiche que 16&#xa0;: les images du jeu seront donc moins belles. Continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Désolé&#xa0;! Le fichier nécessaire «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Explore the map with your mouse, or click country names in the list.
Click &quot;Find countries&quot; or &quot;Identify countries&quot; to start a quiz.</source>
        <translation>Explore la carte avec la souris, ou clique sur un nom dans la liste.
Pour un quiz, clique sur «&#xa0;Trouver le pays&#xa0;» ou «&#xa0;Nommer le pays&#xa0;».</translation>
    </message>
    <message>
        <source>%d. Click %s on the map.</source>
        <extracomment>%1: the question&apos;s number, %2: the country to find</extracomment>
        <translation>%1. Trouve sur la carte&#xa0;: %2</translation>
    </message>
    <message>
        <source>%d. Identify the highlighted country by clicking its name in the list.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Quel pays est mis en évidence&#xa0;? Clique sur son nom dans la liste.</translation>
    </message>
    <message>
        <source>Yes! You identified %s correctly.</source>
        <extracomment>%1: the country found</extracomment>
        <translation>Oui, bravo&#xa0;! Tu as trouvé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Sorry - you clicked %s instead of %s.</source>
        <extracomment>%1: the country clicked, %2: the country asked</extracomment>
        <translation>Dommage&#xa0;! Tu as cliqué %1, pas %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Countries quiz.</source>
        <translation>Tu as terminé le quiz «&#xa0;Trouver le pays&#xa0;».</translation>
    </message>
    <message>
        <source>Yes! The country was %s.</source>
        <extracomment>%1: the country</extracomment>
        <translation>Oui, bravo&#xa0;! C&apos;était&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Sorry - the country was %s, not %s.</source>
        <extracomment>%1: the country asked, %2: the country picked</extracomment>
        <translation>Dommage&#xa0;! C&apos;était %1, pas %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Countries quiz.</source>
        <translation>Tu as terminé le quiz «&#xa0;Nommer le pays&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Subjects</name>
    <message>
        <source>&amp;Countries</source>
        <translation>&amp;Pays</translation>
    </message>
    <message>
        <source>C&amp;apitals</source>
        <translation>C&amp;apitales</translation>
    </message>
    <message>
        <source>Fla&amp;gs</source>
        <translation>Drapea&amp;ux</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its capital, or click a capital in the list.</source>
        <translation>Montre un pays sur la carte pour voir sa capitale, ou clique sur une capitale dans la liste.</translation>
    </message>
    <message>
        <source>The capital of %1 is %2.</source>
        <translation>%1 — capitale : %2.</translation>
    </message>
    <message>
        <source>%1. Click the country whose capital is %2.</source>
        <translation>%1. Clique sur le pays dont la capitale est %2.</translation>
    </message>
    <message>
        <source>Yes! %2 is the capital of %1.</source>
        <translation>Oui, bravo ! %1 — capitale : %2.</translation>
    </message>
    <message>
        <source>Sorry - %2 is the capital of %1.</source>
        <translation>Dommage ! %1 — capitale : %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Capitals quiz.</source>
        <translation>Quiz « Trouver les capitales » terminé.</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s capital in the list.</source>
        <translation>%1. Choisis dans la liste la capitale du pays mis en évidence.</translation>
    </message>
    <message>
        <source>Yes! The capital of %1 is %2.</source>
        <translation>Oui, bravo ! %1 — capitale : %2.</translation>
    </message>
    <message>
        <source>Sorry - the capital of %1 is %2.</source>
        <translation>Dommage ! %1 — capitale : %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Capitals quiz.</source>
        <translation>Quiz « Nommer les capitales » terminé.</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its flag, or click a flag in the list.</source>
        <translation>Montre un pays sur la carte pour voir son drapeau, ou clique sur un drapeau dans la liste.</translation>
    </message>
    <message>
        <source>The flag of %1.</source>
        <translation>Drapeau : %1.</translation>
    </message>
    <message>
        <source>%1. Click the country of this flag.</source>
        <translation>%1. Clique sur le pays de ce drapeau.</translation>
    </message>
    <message>
        <source>Yes! That was the flag of %1.</source>
        <translation>Oui, bravo ! Drapeau trouvé : %1.</translation>
    </message>
    <message>
        <source>Sorry - that was the flag of %1.</source>
        <translation>Dommage ! C&apos;était le drapeau de ce pays : %1.</translation>
    </message>
    <message>
        <source>You have finished the Find Flags quiz.</source>
        <translation>Quiz « Trouver les drapeaux » terminé.</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s flag in the list.</source>
        <translation>%1. Choisis dans la liste le drapeau du pays mis en évidence.</translation>
    </message>
    <message>
        <source>Yes! That is the flag of %1.</source>
        <translation>Oui, bravo ! Bon drapeau : %1.</translation>
    </message>
    <message>
        <source>Sorry - you picked the flag of %3.</source>
        <translation>Dommage ! Tu as choisi le drapeau de ce pays : %3.</translation>
    </message>
    <message>
        <source>You have finished the Identify Flags quiz.</source>
        <translation>Quiz « Nommer les drapeaux » terminé.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>&amp;Listen and find</source>
        <translation>&amp;Écouter et trouver</translation>
    </message>
    <message>
        <source>Sa&amp;y it again</source>
        <translation>&amp;Dire encore une fois</translation>
    </message>
    <message>
        <source>Spea&amp;k names</source>
        <translation>Prononcer &amp;les noms</translation>
    </message>
    <message>
        <source>%1. Listen and click the country you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Écoute et clique sur le pays que tu entends.</translation>
    </message>
    <message>
        <source>%1. Listen and click the country whose capital you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Écoute et clique sur le pays dont tu entends la capitale.</translation>
    </message>
    <message>
        <source>You have finished the Listen and Find quiz.</source>
        <translation>Tu as terminé le quiz «&#xa0;Écouter et trouver&#xa0;».</translation>
    </message>
    <message>
        <source>Listen and find</source>
        <translation>Écouter et trouver</translation>
    </message>
    <message>
        <source>Speech needs the speech service (speech-dispatcher), which is not installed or does not answer.</source>
        <translation>La parole a besoin du service vocal (speech-dispatcher), qui n&apos;est pas installé ou ne répond pas.</translation>
    </message>
    <message>
        <source>The speech service has no voice for %1.</source>
        <extracomment>%1: the language, in itself</extracomment>
        <translation>Le service vocal n&apos;a pas de voix pour le %1.</translation>
    </message>
    <message>
        <source>Speech needs a sound output, and none was found.</source>
        <translation>La parole a besoin d&apos;une sortie audio, et aucune n&apos;a été trouvée.</translation>
    </message>
</context>
<context>
    <name>Rounds</name>
    <message>
        <source>&amp;Play again</source>
        <translation>Re&amp;jouer</translation>
    </message>
    <message>
        <source>Careful a&amp;nswers</source>
        <translation>Rép&amp;onses prudentes</translation>
    </message>
    <message>
        <source>Using the &amp;Quiz menu</source>
        <translation>Utiliser le menu &amp;Quiz</translation>
    </message>
    <message>
        <source>Round finished</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>%1 right out of %2 (%3%)</source>
        <translation>Bonnes réponses&#xa0;: %1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Temps mis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Countries missed:</source>
        <translation>Pays manqués&#xa0;:</translation>
    </message>
    <message>
        <source>No country missed.</source>
        <translation>Aucun pays manqué.</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Practise these %1</source>
        <translation>Réviser ces %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Using the Quiz menu</source>
        <translation>Utiliser le menu Quiz</translation>
    </message>
    <message>
        <source>The Quiz menu</source>
        <translation>Le menu Quiz</translation>
    </message>
    <message>
        <source>Explore Europe, Find countries and Identify countries (Ctrl+1, Ctrl+2, Ctrl+3) choose the mode, as the buttons below the map do. Play again (Ctrl+N) starts a new round of the kind just finished; after a practice round it asks the same countries again.</source>
        <translation>Explorer la carte, Trouver le pays et Nommer le pays (Ctrl+1, Ctrl+2, Ctrl+3) choisissent le mode, comme les boutons sous la carte. Rejouer (Ctrl+N) lance une nouvelle partie du genre qui vient de finir&#xa0;; après un entraînement, il repose les mêmes pays.</translation>
    </message>
    <message>
        <source>Practise my mistakes (Ctrl+R) asks again the countries shown in bold. Practise due countries (Ctrl+D) asks up to ten countries that are due: a right answer moves a country up one of five boxes, and it comes back after a longer wait; a wrong one puts it back in the first box.</source>
        <translation>Réviser mes erreurs (Ctrl+R) repose les pays affichés en gras. Réviser les pays à revoir (Ctrl+D) pose jusqu&apos;à dix pays à revoir&#xa0;: une bonne réponse fait monter un pays d&apos;une des cinq boîtes, et il revient après une attente plus longue&#xa0;; une mauvaise le remet dans la première boîte.</translation>
    </message>
    <message>
        <source>Show me (Ctrl+H) brings the right country into view after a miss. Show each finished round on the map (Ctrl+B) colours its countries blue (right) or orange (wrong). With Careful answers, moving through the list answers nothing (Enter, Space or a click does), and a click on the sea is no answer. Show what I know colours the map by box.</source>
        <translation>Montrer le bon pays (Ctrl+H) amène le bon pays à l&apos;écran après une erreur. Montrer chaque partie terminée sur la carte (Ctrl+B) colore ses pays en bleu (juste) ou en orange (faux). Avec Réponses prudentes, se déplacer dans la liste ne répond pas (Entrée, Espace ou un clic le font), et un clic sur la mer n&apos;est pas une réponse. Montrer ce que je sais colore la carte selon les boîtes.</translation>
    </message>
    <message>
        <source>At the end of a round a summary shows the right answers, the time taken and the countries missed, with buttons to play again or to practise those countries. Esc or Enter closes it.</source>
        <translation>À la fin d&apos;une partie, un bilan montre les bonnes réponses, le temps mis et les pays manqués, avec des boutons pour rejouer ou réviser ces pays. Échap ou Entrée le ferme.</translation>
    </message>
    <message>
        <source>Keyboard play</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <source>Tab or Ctrl+M gives the map the keyboard: the arrow keys move to the nearest country in their direction, and Enter or Space answers with it. In the list, the arrow keys and the first letters of a name move to a country. F1 opens the Instructions, F2 this help.</source>
        <translation>Tab ou Ctrl+M donne le clavier à la carte&#xa0;: les flèches vont au pays le plus proche dans leur direction, et Entrée ou Espace répond avec lui. Dans la liste, les flèches et les premières lettres d&apos;un nom mènent à un pays. F1 ouvre le mode d&apos;emploi, F2 cette aide.</translation>
    </message>
    <message>
        <source>Your progress and history</source>
        <translation>Progrès et historique</translation>
    </message>
    <message>
        <source>Your progress is kept in progress.json and every answer in history.jsonl, both in the folder %1. File &gt; Export results saves the history as a CSV file; orvanto --export-results FILE does the same without opening a window.</source>
        <translation>Tes progrès sont gardés dans progress.json et chaque réponse dans history.jsonl, tous deux dans le dossier %1. Fichier &gt; Exporter les résultats enregistre l&apos;historique en fichier CSV&#xa0;; orvanto --export-results FICHIER fait de même sans ouvrir de fenêtre.</translation>
    </message>
</context>
</TS>

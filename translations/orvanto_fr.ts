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
        <source>Show what I &amp;know</source>
        <translation>Montrer ce que je &amp;sais</translation>
    </message>
    <message>
        <source>What I know: %s</source>
        <translation>Ce que je sais&#xa0;: %s</translation>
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
        <source>Box %s</source>
        <translation>Boîte %s</translation>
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
        <source>Your answer history could not be saved: %s. It will be tried again after every answer.</source>
        <translation>L&apos;historique de tes réponses n&apos;a pas pu être enregistré&#xa0;: %s. On réessaiera après chaque réponse.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%s&quot; could not be read (%s). They have been kept in &quot;%s&quot;; the rest goes on from here.</source>
        <translation>Quelques lignes de l&apos;historique de tes réponses dans «&#xa0;%s&#xa0;» n&apos;ont pas pu être lues (%s). Elles ont été gardées dans «&#xa0;%s&#xa0;»&#xa0;; on continue avec le reste.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%s&quot; could not be read wholly (%s). New answers are still added to it.</source>
        <translation>L&apos;historique de tes réponses dans «&#xa0;%s&#xa0;» n&apos;a pas pu être lu en entier (%s). Les nouvelles réponses y sont quand même ajoutées.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%s&quot; holds %d lines, but the list needs exactly %d names in the built-in order. The built-in country names are used instead.</source>
        <translation>Lignes du fichier des noms de pays «&#xa0;%s&#xa0;»&#xa0;: %d. Or la liste a besoin d&apos;exactement %d noms dans l&apos;ordre prévu&#xa0;; ce sont donc les noms intégrés qui sont utilisés.</translation>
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
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s a rencontré un problème au démarrage&#xa0;: %s</translation>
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
        <source>No country is due for practice in %s yet: play a round first.</source>
        <translation>Aucun pays n&apos;est encore à réviser dans «&#xa0;%s&#xa0;»&#xa0;: joue d&apos;abord une partie.</translation>
    </message>
    <message>
        <source>No country is due for practice in %s now. The next one is due on %s.</source>
        <translation>Aucun pays n&apos;est à réviser dans «&#xa0;%s&#xa0;» pour l&apos;instant. Le prochain sera à réviser le %s.</translation>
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
        <source>Your learning progress in &quot;%s&quot; could not be read (%s). The file has been kept as &quot;%s&quot;, and what could be read goes on from here.</source>
        <translation>Ta progression dans «&#xa0;%s&#xa0;» n&apos;a pas pu être lue (%s). Le fichier a été gardé sous le nom «&#xa0;%s&#xa0;», et on continue avec ce qui a pu être lu.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%s&quot; could not be read (%s). The file is left as it is, and progress made now will not be kept.</source>
        <translation>Ta progression dans «&#xa0;%s&#xa0;» n&apos;a pas pu être lue (%s). Le fichier reste tel quel, et les progrès faits maintenant ne seront pas gardés.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %s. It will be tried again after every answer.</source>
        <translation>Ta progression n&apos;a pas pu être enregistrée&#xa0;: %s. Un nouvel essai sera fait après chaque réponse.</translation>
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
        <source>orvanto-results-%s.csv</source>
        <translation>orvanto-resultats-%s.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %s</source>
        <translation>Les résultats n&apos;ont pas pu être exportés&#xa0;: %s</translation>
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
        <source>&amp;Language: %s</source>
        <translation>&amp;Langue&#xa0;: %s</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%s)</source>
        <translation>Langue de l&apos;ordinateur (%s)</translation>
    </message>
    <message>
        <source>Orvanto will speak %s from the next time it starts.</source>
        <translation>Langue d&apos;Orvanto au prochain démarrage&#xa0;: %s.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%s&quot; cannot be written.</source>
        <translation>La langue n&apos;a pas pu être enregistrée&#xa0;: le fichier de réglages «&#xa0;%s&#xa0;» ne peut pas être écrit.</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Freeware from the Tollivar Web Center</source>
        <translation>Freeware vom Tollivar Web Center</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Komm vorbei!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Viel zu entdecken!</translation>
    </message>
    <message>
        <source>by the Orvanto crew</source>
        <translation>vom Orvanto-Team</translation>
    </message>
    <message>
        <source>Free to copy and give away. Please share it with friends!</source>
        <translation>Kopieren und Verschenken erlaubt. Teile es mit Freunden!</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Beim Start zeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Home of the Tollivar Star Atlas</source>
        <translation>Die Heimat des Tollivar Star Atlas</translation>
    </message>
    <message>
        <source>Home of the Tollivar Word Garden</source>
        <translation>Die Heimat des Tollivar Word Garden</translation>
    </message>
    <message>
        <source>Home of the Tollivar Clock Tutor</source>
        <translation>Die Heimat des Tollivar Clock Tutor</translation>
    </message>
</context>
<context>
    <name>InstructionsBox</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>The Tollivar Orvanto is a simple utility to help you learn the locations and names of the countries in Europe.</source>
        <translation>Mit Tollivar Orvanto lernst du ganz einfach die Namen der Länder Europas und wo sie liegen.</translation>
    </message>
    <message>
        <source>In &quot;Explore Europe&quot; mode, you can move around the scrolling map by pointing with your mouse. To find a country on the map, you can click its name in the country list on the right.</source>
        <translation>Bei „Karte erkunden“ wandert die Karte mit, wenn du mit der Maus darauf zeigst. Um ein Land auf der Karte zu finden, klicke rechts in der Länderliste auf seinen Namen.</translation>
    </message>
    <message>
        <source>The &quot;Find Countries&quot; quiz gives you the names of countries and asks you to locate them on the map. All 39 countries are presented in random order. Any you identify incorrectly are highlighted in the country list so that you can review them after the quiz.</source>
        <translation>Das Quiz „Länder finden“ nennt dir Länder, und du suchst sie auf der Karte. Alle 39 Länder kommen in zufälliger Reihenfolge dran. Länder, die du nicht richtig findest, werden in der Liste hervorgehoben, damit du sie nach dem Quiz wiederholen kannst.</translation>
    </message>
    <message>
        <source>The &quot;Identify Countries&quot; quiz highlights countries on the map and asks you to pick them on the country list. Again, any wrong guesses are highlighted for later review.</source>
        <translation>Das Quiz „Länder nennen“ markiert Länder auf der Karte, und du wählst ihre Namen in der Liste. Auch hier werden Fehler zum Wiederholen hervorgehoben.</translation>
    </message>
    <message>
        <source>We hope you enjoy using this Tutor and find it useful.</source>
        <translation>Viel Spaß beim Lernen mit Orvanto!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Orvanto</translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>Show what I &amp;know</source>
        <translation>&amp;Was ich weiß, zeigen</translation>
    </message>
    <message>
        <source>What I know: %s</source>
        <translation>Was ich weiß: %s</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Noch nicht gefragt</translation>
    </message>
    <message>
        <source>Box 1: to learn</source>
        <translation>Fach 1: zu lernen</translation>
    </message>
    <message>
        <source>Box %s</source>
        <translation>Fach %s</translation>
    </message>
    <message>
        <source>Box 5: known</source>
        <translation>Fach 5: gewusst</translation>
    </message>
    <message>
        <source>Which answers do you want to export?</source>
        <translation>Welche Antworten möchtest du exportieren?</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken</source>
        <translation>Zeit,Thema,Quiz,Runde,Gefragtes Land,Gegebene Antwort,Ergebnis,Sekunden</translation>
    </message>
    <message>
        <source>full round</source>
        <translation>ganze Runde</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Your answer history could not be saved: %s. It will be tried again after every answer.</source>
        <translation>Dein Antwortverlauf konnte nicht gespeichert werden: %s. Nach jeder Antwort wird es noch einmal versucht.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%s&quot; could not be read (%s). They have been kept in &quot;%s&quot;; the rest goes on from here.</source>
        <translation>Einige Zeilen deines Antwortverlaufs in „%s“ konnten nicht gelesen werden (%s). Sie wurden in „%s“ aufbewahrt; mit dem Rest geht es weiter.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%s&quot; could not be read wholly (%s). New answers are still added to it.</source>
        <translation>Dein Antwortverlauf in „%s“ konnte nicht ganz gelesen werden (%s). Neue Antworten werden trotzdem hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%s&quot; holds %d lines, but the list needs exactly %d names in the built-in order. The built-in country names are used instead.</source>
        <translation>Zeilen in der Datei mit den Ländernamen „%s“: %d. Die Liste braucht aber genau %d Namen in der festen Reihenfolge. Darum werden die eingebauten Ländernamen verwendet.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Explore Europe</source>
        <translation>Karte erkunden</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Länder finden</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Länder nennen</translation>
    </message>
    <message>
        <source>Help &amp; About</source>
        <translation>Hilfe und Info</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s hatte beim Start ein Problem: %s</translation>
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
        <translation>Karte er&amp;kunden</translation>
    </message>
    <message>
        <source>&amp;Find countries</source>
        <translation>Länder &amp;finden</translation>
    </message>
    <message>
        <source>&amp;Identify countries</source>
        <translation>Länder &amp;nennen</translation>
    </message>
    <message>
        <source>Practise my &amp;mistakes</source>
        <translation>&amp;Meine Fehler üben</translation>
    </message>
    <message>
        <source>Practise &amp;due countries</source>
        <translation>Fä&amp;llige Länder üben</translation>
    </message>
    <message>
        <source>&amp;Show me the right country after a miss</source>
        <translation>Nach einem Fehler das richtige Land &amp;zeigen</translation>
    </message>
    <message>
        <source>Show each finished &amp;round on the map</source>
        <translation>Jede beendete &amp;Runde auf der Karte zeigen</translation>
    </message>
    <message>
        <source>E&amp;xport results...</source>
        <translation>Ergebnisse e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Orvanto</translation>
    </message>
    <message>
        <source>Blue right, orange wrong.</source>
        <translation>Blau: richtig, Orange: falsch.</translation>
    </message>
    <message>
        <source>No country is due for practice in %s yet: play a round first.</source>
        <translation>Bei „%s“ ist noch kein Land zum Üben fällig: Spiel zuerst eine Runde.</translation>
    </message>
    <message>
        <source>No country is due for practice in %s now. The next one is due on %s.</source>
        <translation>Bei „%s“ ist gerade kein Land zum Üben fällig. Das nächste ist am %s dran.</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Länder finden</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Länder nennen</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%s&quot; could not be read (%s). The file has been kept as &quot;%s&quot;, and what could be read goes on from here.</source>
        <translation>Dein Lernstand in „%s“ konnte nicht gelesen werden (%s). Die Datei wurde als „%s“ aufbewahrt, und es geht mit dem weiter, was gelesen werden konnte.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%s&quot; could not be read (%s). The file is left as it is, and progress made now will not be kept.</source>
        <translation>Dein Lernstand in „%s“ konnte nicht gelesen werden (%s). Die Datei bleibt, wie sie ist, und was du jetzt lernst, wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %s. It will be tried again after every answer.</source>
        <translation>Dein Lernstand konnte nicht gespeichert werden: %s. Nach jeder Antwort wird es noch einmal versucht.</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>orvanto-results-%s.csv</source>
        <translation>orvanto-ergebnisse-%s.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %s</source>
        <translation>Die Ergebnisse konnten nicht exportiert werden: %s</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Map of Europe</source>
        <translation>Karte von Europa</translation>
    </message>
    <message>
        <source>The arrow keys move to the nearest country in their direction; Enter or Space answers with it.</source>
        <translation>Mit den Pfeiltasten springst du zum nächstgelegenen Land in diese Richtung; mit der Eingabe- oder Leertaste antwortest du mit diesem Land.</translation>
    </message>
    <message>
        <source>&amp;Language: %s</source>
        <translation>&amp;Sprache: %s</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%s)</source>
        <translation>Sprache des Computers (%s)</translation>
    </message>
    <message>
        <source>Orvanto will speak %s from the next time it starts.</source>
        <translation>Orvanto spricht ab dem nächsten Start %s.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%s&quot; cannot be written.</source>
        <translation>Die Sprache konnte nicht gespeichert werden: Die Einstellungsdatei „%s“ lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Takes effect the next time Orvanto starts</source>
        <translation>Gilt ab dem nächsten Start von Orvanto</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>%n turn(s)</source>
        <comment>score line: the turns taken</comment>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn(s) to go</source>
        <comment>score line: the turns left</comment>
        <translation>
            <numerusform>noch %n Frage</numerusform>
            <numerusform>noch %n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right out of %1, %2</source>
        <comment>score line: the right answers; %1: the turns taken, %2: the turns left</comment>
        <translation>
            <numerusform>%n von %1 richtig, %2</numerusform>
            <numerusform>%n von %1 richtig, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResText</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Dieses Spiel kann nicht auf einem Schwarzweiß-Bildschirm gespielt werden.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Dieses Spiel braucht einen Bildschirm mit mindestens 256 Farben. Deiner zeigt nur 16 Farben, darum sehen die Bilder im Spiel schlechter aus. Trotzdem weitermachen?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Entschuldigung! Die benötigte Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Explore the map with your mouse, or click country names in the list.
Click &quot;Find countries&quot; or &quot;Identify countries&quot; to start a quiz.</source>
        <translation>Erkunde die Karte mit der Maus oder klicke auf Namen in der Liste.
Starte ein Quiz mit „Länder finden“ oder „Länder nennen“.</translation>
    </message>
    <message>
        <source>%d. Click %s on the map.</source>
        <extracomment>%1: the question&apos;s number, %2: the country to find</extracomment>
        <translation>%1. Finde auf der Karte: %2</translation>
    </message>
    <message>
        <source>%d. Identify the highlighted country by clicking its name in the list.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Welches Land ist markiert? Klicke auf seinen Namen in der Liste.</translation>
    </message>
    <message>
        <source>Yes! You identified %s correctly.</source>
        <extracomment>%1: the country found</extracomment>
        <translation>Ja, richtig! Gefunden: %1.</translation>
    </message>
    <message>
        <source>Sorry - you clicked %s instead of %s.</source>
        <extracomment>%1: the country clicked, %2: the country asked</extracomment>
        <translation>Leider falsch: %1 statt %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Countries quiz.</source>
        <translation>Das Quiz „Länder finden“ ist geschafft.</translation>
    </message>
    <message>
        <source>Yes! The country was %s.</source>
        <extracomment>%1: the country</extracomment>
        <translation>Ja, richtig! Das Land heißt %1.</translation>
    </message>
    <message>
        <source>Sorry - the country was %s, not %s.</source>
        <extracomment>%1: the country asked, %2: the country picked</extracomment>
        <translation>Nein, das ist %1, nicht %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Countries quiz.</source>
        <translation>Das Quiz „Länder nennen“ ist geschafft.</translation>
    </message>
</context>
</TS>

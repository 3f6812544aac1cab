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
        <source>Sho&amp;w what I know</source>
        <translation>&amp;Was ich weiß, zeigen</translation>
    </message>
    <message>
        <source>What I know: %1</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Was ich weiß: %1</translation>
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
        <source>Box %1</source>
        <extracomment>%1: the box&apos;s number, 2 to 4</extracomment>
        <translation>Fach %1</translation>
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
        <source>Capitals</source>
        <translation>Hauptstädte</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>Your answer history could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Dein Antwortverlauf konnte nicht gespeichert werden: %1. Nach jeder Antwort wird es noch einmal versucht.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%1&quot; could not be read (%2). They have been kept in &quot;%3&quot;; the rest goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the file the lines were kept in</extracomment>
        <translation>Einige Zeilen deines Antwortverlaufs in „%1“ konnten nicht gelesen werden (%2). Sie wurden in „%3“ aufbewahrt; mit dem Rest geht es weiter.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%1&quot; could not be read wholly (%2). New answers are still added to it.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Dein Antwortverlauf in „%1“ konnte nicht ganz gelesen werden (%2). Neue Antworten werden trotzdem hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%1&quot; holds %2 lines, but the list needs exactly %3 names in the built-in order. The built-in country names are used instead.</source>
        <extracomment>%1: the file, %2: its number of lines, %3: the number of countries</extracomment>
        <translation>Zeilen in der Datei mit den Ländernamen „%1“: %2. Die Liste braucht aber genau %3 Namen in der festen Reihenfolge. Darum werden die eingebauten Ländernamen verwendet.</translation>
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
        <source>%1 encountered a problem on start-up: %2</source>
        <extracomment>%1: the program&apos;s name, %2: the problem</extracomment>
        <translation>%1 hatte beim Start ein Problem: %2</translation>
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
        <source>No country is due for practice in %1 yet: play a round first.</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Bei „%1“ ist noch kein Land zum Üben fällig: Spiel zuerst eine Runde.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 now. The next one is due on %2.</source>
        <extracomment>%1: the quiz kind, %2: the date</extracomment>
        <translation>Bei „%1“ ist gerade kein Land zum Üben fällig. Das nächste ist am %2 dran.</translation>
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
        <source>%1 (practice)</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>%1 (Übung)</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file has been kept as &quot;%3&quot;, and what could be read goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the name the file was kept under</extracomment>
        <translation>Dein Lernstand in „%1“ konnte nicht gelesen werden (%2). Die Datei wurde als „%3“ aufbewahrt, und es geht mit dem weiter, was gelesen werden konnte.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file is left as it is, and progress made now will not be kept.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Dein Lernstand in „%1“ konnte nicht gelesen werden (%2). Die Datei bleibt, wie sie ist, und was du jetzt lernst, wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Dein Lernstand konnte nicht gespeichert werden: %1. Nach jeder Antwort wird es noch einmal versucht.</translation>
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
        <source>orvanto-results-%1.csv</source>
        <extracomment>%1: the date</extracomment>
        <translation>orvanto-ergebnisse-%1.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <extracomment>%1: the problem (it names the file)</extracomment>
        <translation>Die Ergebnisse konnten nicht exportiert werden: %1</translation>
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
        <source>&amp;Language: %1</source>
        <extracomment>%1: the language in use, in itself</extracomment>
        <translation>&amp;Sprache: %1</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%1)</source>
        <extracomment>%1: the computer&apos;s language, in itself</extracomment>
        <translation>Sprache des Computers (%1)</translation>
    </message>
    <message>
        <source>Orvanto will speak %1 from the next time it starts.</source>
        <extracomment>%1: the language chosen, in itself</extracomment>
        <translation>Orvanto spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%1&quot; cannot be written.</source>
        <extracomment>%1: the settings file</extracomment>
        <translation>Die Sprache konnte nicht gespeichert werden: Die Einstellungsdatei „%1“ lässt sich nicht schreiben.</translation>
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
<context>
    <name>Subjects</name>
    <message>
        <source>&amp;Countries</source>
        <translation>Län&amp;der</translation>
    </message>
    <message>
        <source>C&amp;apitals</source>
        <translation>H&amp;auptstädte</translation>
    </message>
    <message>
        <source>Fla&amp;gs</source>
        <translation>Fla&amp;ggen</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its capital, or click a capital in the list.</source>
        <translation>Zeige auf ein Land, um seine Hauptstadt zu sehen, oder klicke auf eine Hauptstadt in der Liste.</translation>
    </message>
    <message>
        <source>The capital of %1 is %2.</source>
        <translation>Die Hauptstadt von %1 ist %2.</translation>
    </message>
    <message>
        <source>%1. Click the country whose capital is %2.</source>
        <translation>%1. Klicke auf das Land mit der Hauptstadt %2.</translation>
    </message>
    <message>
        <source>Yes! %2 is the capital of %1.</source>
        <translation>Ja, richtig! %2 ist die Hauptstadt von %1.</translation>
    </message>
    <message>
        <source>Sorry - %2 is the capital of %1.</source>
        <translation>Leider falsch: %2 ist die Hauptstadt von %1.</translation>
    </message>
    <message>
        <source>You have finished the Find Capitals quiz.</source>
        <translation>„Hauptstädte finden“ ist geschafft.</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s capital in the list.</source>
        <translation>%1. Wähle in der Liste die Hauptstadt des markierten Landes.</translation>
    </message>
    <message>
        <source>Yes! The capital of %1 is %2.</source>
        <translation>Ja, richtig! Die Hauptstadt von %1 ist %2.</translation>
    </message>
    <message>
        <source>Sorry - the capital of %1 is %2.</source>
        <translation>Nein, die Hauptstadt von %1 ist %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Capitals quiz.</source>
        <translation>„Hauptstädte nennen“ ist geschafft.</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its flag, or click a flag in the list.</source>
        <translation>Zeige auf ein Land, um seine Flagge zu sehen, oder klicke auf eine Flagge in der Liste.</translation>
    </message>
    <message>
        <source>The flag of %1.</source>
        <translation>Die Flagge von %1.</translation>
    </message>
    <message>
        <source>%1. Click the country of this flag.</source>
        <translation>%1. Klicke auf das Land dieser Flagge.</translation>
    </message>
    <message>
        <source>Yes! That was the flag of %1.</source>
        <translation>Ja, richtig! Das war die Flagge von %1.</translation>
    </message>
    <message>
        <source>Sorry - that was the flag of %1.</source>
        <translation>Leider falsch: Das war die Flagge von %1.</translation>
    </message>
    <message>
        <source>You have finished the Find Flags quiz.</source>
        <translation>Das Quiz „Flaggen finden“ ist geschafft.</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s flag in the list.</source>
        <translation>%1. Wähle in der Liste die Flagge des markierten Landes.</translation>
    </message>
    <message>
        <source>Yes! That is the flag of %1.</source>
        <translation>Ja, richtig! Das ist die Flagge von %1.</translation>
    </message>
    <message>
        <source>Sorry - you picked the flag of %3.</source>
        <translation>Nein, das ist die Flagge von %3.</translation>
    </message>
    <message>
        <source>You have finished the Identify Flags quiz.</source>
        <translation>Das Quiz „Flaggen nennen“ ist geschafft.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>&amp;Listen and find</source>
        <translation>&amp;Hören und finden</translation>
    </message>
    <message>
        <source>Sa&amp;y it again</source>
        <translation>Noch einmal &amp;sagen</translation>
    </message>
    <message>
        <source>Spea&amp;k names</source>
        <translation>Namen a&amp;ussprechen</translation>
    </message>
    <message>
        <source>%1. Listen and click the country you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Hör zu und klicke das Land an, das du hörst.</translation>
    </message>
    <message>
        <source>%1. Listen and click the country whose capital you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Hör zu und klicke das Land an, dessen Hauptstadt du hörst.</translation>
    </message>
    <message>
        <source>You have finished the Listen and Find quiz.</source>
        <translation>Das Quiz „Hören und finden“ ist geschafft.</translation>
    </message>
    <message>
        <source>Listen and find</source>
        <translation>Hören und finden</translation>
    </message>
    <message>
        <source>Speech needs the speech service (speech-dispatcher), which is not installed or does not answer.</source>
        <translation>Für die Sprachausgabe fehlt der Sprachdienst (speech-dispatcher): Er ist nicht installiert oder antwortet nicht.</translation>
    </message>
    <message>
        <source>The speech service has no voice for %1.</source>
        <extracomment>%1: the language, in itself</extracomment>
        <translation>Der Sprachdienst hat keine Stimme für %1.</translation>
    </message>
    <message>
        <source>Speech needs a sound output, and none was found.</source>
        <translation>Für die Sprachausgabe fehlt ein Audioausgang: Es wurde keiner gefunden.</translation>
    </message>
</context>
<context>
    <name>Rounds</name>
    <message>
        <source>&amp;Play again</source>
        <translation>Nochmal s&amp;pielen</translation>
    </message>
    <message>
        <source>Careful a&amp;nswers</source>
        <translation>S&amp;orgfältig antworten</translation>
    </message>
    <message>
        <source>Using the &amp;Quiz menu</source>
        <translation>&amp;Quiz-Menü benutzen</translation>
    </message>
    <message>
        <source>Round finished</source>
        <translation>Runde beendet</translation>
    </message>
    <message>
        <source>%1 right out of %2 (%3%)</source>
        <translation>%1 von %2 richtig (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Benötigte Zeit: %1</translation>
    </message>
    <message>
        <source>Countries missed:</source>
        <translation>Falsch beantwortet:</translation>
    </message>
    <message>
        <source>No country missed.</source>
        <translation>Kein Land falsch beantwortet.</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Nochmal spielen</translation>
    </message>
    <message>
        <source>Practise these %1</source>
        <translation>Diese %1 üben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Using the Quiz menu</source>
        <translation>Das Quiz-Menü benutzen</translation>
    </message>
    <message>
        <source>The Quiz menu</source>
        <translation>Das Quiz-Menü</translation>
    </message>
    <message>
        <source>Explore Europe, Find countries and Identify countries (Ctrl+1, Ctrl+2, Ctrl+3) choose the mode, as the buttons below the map do. Play again (Ctrl+N) starts a new round of the kind just finished; after a practice round it asks the same countries again.</source>
        <translation>Karte erkunden, Länder finden und Länder nennen (Strg+1, Strg+2, Strg+3) wählen die Betriebsart, wie es die Knöpfe unter der Karte tun. Nochmal spielen (Strg+N) beginnt eine neue Runde der Art, die gerade zu Ende ging; nach einer Übungsrunde fragt es dieselben Länder noch einmal.</translation>
    </message>
    <message>
        <source>Practise my mistakes (Ctrl+R) asks again the countries shown in bold. Practise due countries (Ctrl+D) asks up to ten countries that are due: a right answer moves a country up one of five boxes, and it comes back after a longer wait; a wrong one puts it back in the first box.</source>
        <translation>Meine Fehler üben (Strg+R) fragt noch einmal die fett gezeigten Länder. Fällige Länder üben (Strg+D) fragt bis zu zehn fällige Länder: Eine richtige Antwort bringt ein Land eines von fünf Fächern höher, und es kommt erst nach längerer Zeit wieder; eine falsche legt es zurück ins erste Fach.</translation>
    </message>
    <message>
        <source>Show me (Ctrl+H) brings the right country into view after a miss. Show each finished round on the map (Ctrl+B) colours its countries blue (right) or orange (wrong). With Careful answers, moving through the list answers nothing (Enter, Space or a click does), and a click on the sea is no answer. Show what I know colours the map by box.</source>
        <translation>Das richtige Land zeigen (Strg+H) bringt nach einem Fehler das richtige Land ins Bild. Jede beendete Runde auf der Karte zeigen (Strg+B) färbt ihre Länder blau (richtig) oder orange (falsch). Mit Sorgfältig antworten antwortet das Wandern durch die Liste nicht (das tun Eingabe, Leertaste oder ein Klick), und ein Klick aufs Meer ist keine Antwort. Zeigen, was ich weiß, färbt die Karte nach Fächern.</translation>
    </message>
    <message>
        <source>At the end of a round a summary shows the right answers, the time taken and the countries missed, with buttons to play again or to practise those countries. Esc or Enter closes it.</source>
        <translation>Am Ende einer Runde zeigt eine Übersicht die richtigen Antworten, die benötigte Zeit und die falsch beantworteten Länder, mit Knöpfen, um nochmal zu spielen oder diese Länder zu üben. Esc oder Eingabe schließt sie.</translation>
    </message>
    <message>
        <source>Keyboard play</source>
        <translation>Mit der Tastatur spielen</translation>
    </message>
    <message>
        <source>Tab or Ctrl+M gives the map the keyboard: the arrow keys move to the nearest country in their direction, and Enter or Space answers with it. In the list, the arrow keys and the first letters of a name move to a country. F1 opens the Instructions, F2 this help.</source>
        <translation>Tab oder Strg+M gibt der Karte die Tastatur: Die Pfeiltasten gehen zum nächsten Land in ihrer Richtung, und Eingabe oder Leertaste antwortet damit. In der Liste gehen die Pfeiltasten und die ersten Buchstaben eines Namens zu einem Land. F1 öffnet die Anleitung, F2 diese Hilfe.</translation>
    </message>
    <message>
        <source>Your progress and history</source>
        <translation>Fortschritt und Verlauf</translation>
    </message>
    <message>
        <source>Your progress is kept in progress.json and every answer in history.jsonl, both in the folder %1. File &gt; Export results saves the history as a CSV file; orvanto --export-results FILE does the same without opening a window.</source>
        <translation>Dein Fortschritt steht in progress.json und jede Antwort in history.jsonl, beide im Ordner %1. Datei &gt; Ergebnisse exportieren speichert den Verlauf als CSV-Datei; orvanto --export-results DATEI tut dasselbe, ohne ein Fenster zu öffnen.</translation>
    </message>
</context>
</TS>

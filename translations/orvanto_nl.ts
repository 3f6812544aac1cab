<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutBox</name>
    <message>
        <source>Freeware from the Tollivar Web Center</source>
        <translation>Freeware van het Tollivar Web Center</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Kom langs!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Veel te beleven!</translation>
    </message>
    <message>
        <source>by the Orvanto crew</source>
        <translation>door het Orvanto-team</translation>
    </message>
    <message>
        <source>Free to copy and give away. Please share it with friends!</source>
        <translation>Vrij te kopiëren en weg te geven. Deel het met je vrienden!</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Tonen bij het starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Home of the Tollivar Star Atlas</source>
        <translation>De thuisbasis van de Tollivar Star Atlas</translation>
    </message>
    <message>
        <source>Home of the Tollivar Word Garden</source>
        <translation>De thuisbasis van de Tollivar Word Garden</translation>
    </message>
    <message>
        <source>Home of the Tollivar Clock Tutor</source>
        <translation>De thuisbasis van de Tollivar Clock Tutor</translation>
    </message>
</context>
<context>
    <name>InstructionsBox</name>
    <message>
        <source>Instructions</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>The Tollivar Orvanto is a simple utility to help you learn the locations and names of the countries in Europe.</source>
        <translation>Met Tollivar Orvanto leer je op een eenvoudige manier de namen van de landen van Europa en waar ze liggen.</translation>
    </message>
    <message>
        <source>In &quot;Explore Europe&quot; mode, you can move around the scrolling map by pointing with your mouse. To find a country on the map, you can click its name in the country list on the right.</source>
        <translation>Bij ‘Kaart verkennen’ schuift de kaart mee als je met de muis ergens naar wijst. Wil je een land op de kaart vinden, klik dan op de naam in de landenlijst rechts.</translation>
    </message>
    <message>
        <source>The &quot;Find Countries&quot; quiz gives you the names of countries and asks you to locate them on the map. All 39 countries are presented in random order. Any you identify incorrectly are highlighted in the country list so that you can review them after the quiz.</source>
        <translation>De quiz ‘Landen zoeken’ noemt namen van landen en jij zoekt ze op de kaart. Alle 39 landen komen in willekeurige volgorde aan bod. Landen die je fout hebt, worden in de landenlijst gemarkeerd, zodat je ze na de quiz kunt herhalen.</translation>
    </message>
    <message>
        <source>The &quot;Identify Countries&quot; quiz highlights countries on the map and asks you to pick them on the country list. Again, any wrong guesses are highlighted for later review.</source>
        <translation>De quiz ‘Landen noemen’ markeert landen op de kaart en jij kiest hun naam in de lijst. Ook hier worden fouten gemarkeerd, zodat je ze later kunt herhalen.</translation>
    </message>
    <message>
        <source>We hope you enjoy using this Tutor and find it useful.</source>
        <translation>Veel leerplezier met Orvanto!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Orvanto</translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>Show what I &amp;know</source>
        <translation>Laten zien wat ik &amp;weet</translation>
    </message>
    <message>
        <source>What I know: %s</source>
        <translation>Wat ik weet: %s</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Nog niet gevraagd</translation>
    </message>
    <message>
        <source>Box 1: to learn</source>
        <translation>Bak 1: nog te leren</translation>
    </message>
    <message>
        <source>Box %s</source>
        <translation>Bak %s</translation>
    </message>
    <message>
        <source>Box 5: known</source>
        <translation>Bak 5: gekend</translation>
    </message>
    <message>
        <source>Which answers do you want to export?</source>
        <translation>Welke antwoorden wil je exporteren?</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Deze sessie</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken</source>
        <translation>Tijd,Onderwerp,Quiz,Ronde,Gevraagd land,Gegeven antwoord,Resultaat,Seconden</translation>
    </message>
    <message>
        <source>full round</source>
        <translation>hele ronde</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>oefening</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Landen</translation>
    </message>
    <message>
        <source>Your answer history could not be saved: %s. It will be tried again after every answer.</source>
        <translation>Je antwoordgeschiedenis kon niet worden opgeslagen: %s. Na elk antwoord wordt het opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%s&quot; could not be read (%s). They have been kept in &quot;%s&quot;; the rest goes on from here.</source>
        <translation>Enkele regels van je antwoordgeschiedenis in ‘%s’ konden niet worden gelezen (%s). Ze zijn bewaard in ‘%s’; we gaan verder met de rest.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%s&quot; could not be read wholly (%s). New answers are still added to it.</source>
        <translation>Je antwoordgeschiedenis in ‘%s’ kon niet helemaal worden gelezen (%s). Nieuwe antwoorden worden er toch aan toegevoegd.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%s&quot; holds %d lines, but the list needs exactly %d names in the built-in order. The built-in country names are used instead.</source>
        <translation>Regels in het bestand met landnamen ‘%s’: %d. De lijst heeft echter precies %d namen in de vaste volgorde nodig. Daarom worden de ingebouwde landnamen gebruikt.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Landen</translation>
    </message>
    <message>
        <source>Explore Europe</source>
        <translation>Kaart verkennen</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Landen zoeken</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Landen noemen</translation>
    </message>
    <message>
        <source>Help &amp; About</source>
        <translation>Help en info</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s had een probleem bij het starten: %s</translation>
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
        <translation>Kaart &amp;verkennen</translation>
    </message>
    <message>
        <source>&amp;Find countries</source>
        <translation>Landen &amp;zoeken</translation>
    </message>
    <message>
        <source>&amp;Identify countries</source>
        <translation>Landen &amp;noemen</translation>
    </message>
    <message>
        <source>Practise my &amp;mistakes</source>
        <translation>Mijn &amp;fouten oefenen</translation>
    </message>
    <message>
        <source>Practise &amp;due countries</source>
        <translation>&amp;Geplande landen oefenen</translation>
    </message>
    <message>
        <source>&amp;Show me the right country after a miss</source>
        <translation>Na een fout het &amp;juiste land laten zien</translation>
    </message>
    <message>
        <source>Show each finished &amp;round on the map</source>
        <translation>Elke afgeronde &amp;ronde op de kaart tonen</translation>
    </message>
    <message>
        <source>E&amp;xport results...</source>
        <translation>Resultaten e&amp;xporteren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Uitleg</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Orvanto</translation>
    </message>
    <message>
        <source>Blue right, orange wrong.</source>
        <translation>Blauw: goed, oranje: fout.</translation>
    </message>
    <message>
        <source>No country is due for practice in %s yet: play a round first.</source>
        <translation>Bij ‘%s’ is nog geen land aan de beurt om te oefenen: speel eerst een ronde.</translation>
    </message>
    <message>
        <source>No country is due for practice in %s now. The next one is due on %s.</source>
        <translation>Bij ‘%s’ is nu geen land aan de beurt om te oefenen. Het volgende is aan de beurt op %s.</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Landen zoeken</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Landen noemen</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%s&quot; could not be read (%s). The file has been kept as &quot;%s&quot;, and what could be read goes on from here.</source>
        <translation>Je leervoortgang in ‘%s’ kon niet worden gelezen (%s). Het bestand is bewaard als ‘%s’, en we gaan verder met wat wel gelezen kon worden.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%s&quot; could not be read (%s). The file is left as it is, and progress made now will not be kept.</source>
        <translation>Je leervoortgang in ‘%s’ kon niet worden gelezen (%s). Het bestand blijft zoals het is, en wat je nu leert, wordt niet bewaard.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %s. It will be tried again after every answer.</source>
        <translation>Je leervoortgang kon niet worden opgeslagen: %s. Na elk antwoord wordt het opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Resultaten exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>orvanto-results-%s.csv</source>
        <translation>orvanto-resultaten-%s.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %s</source>
        <translation>De resultaten konden niet worden geëxporteerd: %s</translation>
    </message>
    <message>
        <source>right</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>Map of Europe</source>
        <translation>Kaart van Europa</translation>
    </message>
    <message>
        <source>The arrow keys move to the nearest country in their direction; Enter or Space answers with it.</source>
        <translation>De pijltjestoetsen gaan naar het dichtstbijzijnde land in die richting; Enter of spatie antwoordt met dat land.</translation>
    </message>
    <message>
        <source>&amp;Language: %s</source>
        <translation>&amp;Taal: %s</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%s)</source>
        <translation>Taal van de computer (%s)</translation>
    </message>
    <message>
        <source>Orvanto will speak %s from the next time it starts.</source>
        <translation>Orvanto spreekt vanaf de volgende start %s.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%s&quot; cannot be written.</source>
        <translation>De taal kon niet worden bewaard: het instellingenbestand ‘%s’ kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Takes effect the next time Orvanto starts</source>
        <translation>Gaat in bij de volgende start van Orvanto</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>%n turn(s)</source>
        <comment>score line: the turns taken</comment>
        <translation>
            <numerusform>%n beurt</numerusform>
            <numerusform>%n beurten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn(s) to go</source>
        <comment>score line: the turns left</comment>
        <translation>
            <numerusform>nog %n beurt</numerusform>
            <numerusform>nog %n beurten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right out of %1, %2</source>
        <comment>score line: the right answers; %1: the turns taken, %2: the turns left</comment>
        <translation>
            <numerusform>%n goed van %1, %2</numerusform>
            <numerusform>%n goed van %1, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResText</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Dit spel kan niet op een zwart-witscherm worden gespeeld.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Dit spel is gemaakt voor een scherm met minstens 256 kleuren. Jouw scherm toont er maar 16, dus de plaatjes in het spel zien er minder mooi uit. Toch doorgaan?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Sorry! Het benodigde bestand ‘%1’ is niet gevonden.</translation>
    </message>
    <message>
        <source>Explore the map with your mouse, or click country names in the list.
Click &quot;Find countries&quot; or &quot;Identify countries&quot; to start a quiz.</source>
        <translation>Verken de kaart met de muis, of klik op een naam in de lijst.
Klik op ‘Landen zoeken’ of ‘Landen noemen’ om een quiz te starten.</translation>
    </message>
    <message>
        <source>%d. Click %s on the map.</source>
        <extracomment>%1: the question&apos;s number, %2: the country to find</extracomment>
        <translation>%1. Zoek op de kaart: %2</translation>
    </message>
    <message>
        <source>%d. Identify the highlighted country by clicking its name in the list.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Welk land is gemarkeerd? Klik op de naam in de lijst.</translation>
    </message>
    <message>
        <source>Yes! You identified %s correctly.</source>
        <extracomment>%1: the country found</extracomment>
        <translation>Ja! Goed gevonden: %1.</translation>
    </message>
    <message>
        <source>Sorry - you clicked %s instead of %s.</source>
        <extracomment>%1: the country clicked, %2: the country asked</extracomment>
        <translation>Helaas! Je klikte op %1, niet op %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Countries quiz.</source>
        <translation>Je hebt de quiz ‘Landen zoeken’ uitgespeeld.</translation>
    </message>
    <message>
        <source>Yes! The country was %s.</source>
        <extracomment>%1: the country</extracomment>
        <translation>Ja! Goed geraden: %1.</translation>
    </message>
    <message>
        <source>Sorry - the country was %s, not %s.</source>
        <extracomment>%1: the country asked, %2: the country picked</extracomment>
        <translation>Helaas! Antwoord: %1, niet %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Countries quiz.</source>
        <translation>Je hebt de quiz ‘Landen noemen’ uitgespeeld.</translation>
    </message>
</context>
</TS>

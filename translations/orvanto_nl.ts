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
        <source>Sho&amp;w what I know</source>
        <translation>Laten zien wat ik &amp;weet</translation>
    </message>
    <message>
        <source>What I know: %1</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Wat ik weet: %1</translation>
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
        <source>Box %1</source>
        <extracomment>%1: the box&apos;s number, 2 to 4</extracomment>
        <translation>Bak %1</translation>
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
        <source>Capitals</source>
        <translation>Hoofdsteden</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Vlaggen</translation>
    </message>
    <message>
        <source>Your answer history could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Je antwoordgeschiedenis kon niet worden opgeslagen: %1. Na elk antwoord wordt het opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%1&quot; could not be read (%2). They have been kept in &quot;%3&quot;; the rest goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the file the lines were kept in</extracomment>
        <translation>Enkele regels van je antwoordgeschiedenis in ‘%1’ konden niet worden gelezen (%2). Ze zijn bewaard in ‘%3’; we gaan verder met de rest.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%1&quot; could not be read wholly (%2). New answers are still added to it.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Je antwoordgeschiedenis in ‘%1’ kon niet helemaal worden gelezen (%2). Nieuwe antwoorden worden er toch aan toegevoegd.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%1&quot; holds %2 lines, but the list needs exactly %3 names in the built-in order. The built-in country names are used instead.</source>
        <extracomment>%1: the file, %2: its number of lines, %3: the number of countries</extracomment>
        <translation>Regels in het bestand met landnamen ‘%1’: %2. De lijst heeft echter precies %3 namen in de vaste volgorde nodig. Daarom worden de ingebouwde landnamen gebruikt.</translation>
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
        <source>%1 encountered a problem on start-up: %2</source>
        <extracomment>%1: the program&apos;s name, %2: the problem</extracomment>
        <translation>%1 had een probleem bij het starten: %2</translation>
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
        <source>No country is due for practice in %1 yet: play a round first.</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Bij ‘%1’ is nog geen land aan de beurt om te oefenen: speel eerst een ronde.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 now. The next one is due on %2.</source>
        <extracomment>%1: the quiz kind, %2: the date</extracomment>
        <translation>Bij ‘%1’ is nu geen land aan de beurt om te oefenen. Het volgende is aan de beurt op %2.</translation>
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
        <source>%1 (practice)</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>%1 (oefening)</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file has been kept as &quot;%3&quot;, and what could be read goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the name the file was kept under</extracomment>
        <translation>Je leervoortgang in ‘%1’ kon niet worden gelezen (%2). Het bestand is bewaard als ‘%3’, en we gaan verder met wat wel gelezen kon worden.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file is left as it is, and progress made now will not be kept.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Je leervoortgang in ‘%1’ kon niet worden gelezen (%2). Het bestand blijft zoals het is, en wat je nu leert, wordt niet bewaard.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Je leervoortgang kon niet worden opgeslagen: %1. Na elk antwoord wordt het opnieuw geprobeerd.</translation>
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
        <source>orvanto-results-%1.csv</source>
        <extracomment>%1: the date</extracomment>
        <translation>orvanto-resultaten-%1.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <extracomment>%1: the problem (it names the file)</extracomment>
        <translation>De resultaten konden niet worden geëxporteerd: %1</translation>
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
        <source>&amp;Language: %1</source>
        <extracomment>%1: the language in use, in itself</extracomment>
        <translation>&amp;Taal: %1</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%1)</source>
        <extracomment>%1: the computer&apos;s language, in itself</extracomment>
        <translation>Taal van de computer (%1)</translation>
    </message>
    <message>
        <source>Orvanto will speak %1 from the next time it starts.</source>
        <extracomment>%1: the language chosen, in itself</extracomment>
        <translation>Orvanto spreekt vanaf de volgende start %1.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%1&quot; cannot be written.</source>
        <extracomment>%1: the settings file</extracomment>
        <translation>De taal kon niet worden bewaard: het instellingenbestand ‘%1’ kan niet worden geschreven.</translation>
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
<context>
    <name>Subjects</name>
    <message>
        <source>&amp;Countries</source>
        <translation>Lan&amp;den</translation>
    </message>
    <message>
        <source>C&amp;apitals</source>
        <translation>&amp;Hoofdsteden</translation>
    </message>
    <message>
        <source>Fla&amp;gs</source>
        <translation>Vlagg&amp;en</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its capital, or click a capital in the list.</source>
        <translation>Wijs een land aan op de kaart om de hoofdstad te zien, of klik op een hoofdstad in de lijst.</translation>
    </message>
    <message>
        <source>The capital of %1 is %2.</source>
        <translation>De hoofdstad van %1 is %2.</translation>
    </message>
    <message>
        <source>%1. Click the country whose capital is %2.</source>
        <translation>%1. Klik op het land met de hoofdstad %2.</translation>
    </message>
    <message>
        <source>Yes! %2 is the capital of %1.</source>
        <translation>Ja! %2 is de hoofdstad van %1.</translation>
    </message>
    <message>
        <source>Sorry - %2 is the capital of %1.</source>
        <translation>Helaas! %2 is de hoofdstad van %1.</translation>
    </message>
    <message>
        <source>You have finished the Find Capitals quiz.</source>
        <translation>Quiz ‘Hoofdsteden zoeken’ uitgespeeld.</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s capital in the list.</source>
        <translation>%1. Kies in de lijst de hoofdstad van het gemarkeerde land.</translation>
    </message>
    <message>
        <source>Yes! The capital of %1 is %2.</source>
        <translation>Ja! De hoofdstad van %1 is %2.</translation>
    </message>
    <message>
        <source>Sorry - the capital of %1 is %2.</source>
        <translation>Helaas! De hoofdstad van %1 is %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Capitals quiz.</source>
        <translation>Quiz ‘Hoofdsteden noemen’ uitgespeeld.</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its flag, or click a flag in the list.</source>
        <translation>Wijs een land aan op de kaart om de vlag te zien, of klik op een vlag in de lijst.</translation>
    </message>
    <message>
        <source>The flag of %1.</source>
        <translation>De vlag van %1.</translation>
    </message>
    <message>
        <source>%1. Click the country of this flag.</source>
        <translation>%1. Klik op het land van deze vlag.</translation>
    </message>
    <message>
        <source>Yes! That was the flag of %1.</source>
        <translation>Ja! Dat was de vlag van %1.</translation>
    </message>
    <message>
        <source>Sorry - that was the flag of %1.</source>
        <translation>Helaas! Dat was de vlag van %1.</translation>
    </message>
    <message>
        <source>You have finished the Find Flags quiz.</source>
        <translation>Quiz ‘Vlaggen zoeken’ uitgespeeld.</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s flag in the list.</source>
        <translation>%1. Kies in de lijst de vlag van het gemarkeerde land.</translation>
    </message>
    <message>
        <source>Yes! That is the flag of %1.</source>
        <translation>Ja! Dat is de vlag van %1.</translation>
    </message>
    <message>
        <source>Sorry - you picked the flag of %3.</source>
        <translation>Helaas! Je koos de vlag van %3.</translation>
    </message>
    <message>
        <source>You have finished the Identify Flags quiz.</source>
        <translation>Quiz ‘Vlaggen noemen’ uitgespeeld.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>&amp;Listen and find</source>
        <translation>&amp;Luisteren en zoeken</translation>
    </message>
    <message>
        <source>Sa&amp;y it again</source>
        <translation>N&amp;og eens zeggen</translation>
    </message>
    <message>
        <source>Spea&amp;k names</source>
        <translation>Namen &amp;uitspreken</translation>
    </message>
    <message>
        <source>%1. Listen and click the country you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Luister en klik op het land dat je hoort.</translation>
    </message>
    <message>
        <source>%1. Listen and click the country whose capital you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Luister en klik op het land waarvan je de hoofdstad hoort.</translation>
    </message>
    <message>
        <source>You have finished the Listen and Find quiz.</source>
        <translation>Je hebt de quiz ‘Luisteren en zoeken’ uitgespeeld.</translation>
    </message>
    <message>
        <source>Listen and find</source>
        <translation>Luisteren en zoeken</translation>
    </message>
    <message>
        <source>Speech needs the speech service (speech-dispatcher), which is not installed or does not answer.</source>
        <translation>Spraak heeft de spraakdienst (speech-dispatcher) nodig, die niet is geïnstalleerd of niet antwoordt.</translation>
    </message>
    <message>
        <source>The speech service has no voice for %1.</source>
        <extracomment>%1: the language, in itself</extracomment>
        <translation>De spraakdienst heeft geen stem voor het %1.</translation>
    </message>
    <message>
        <source>Speech needs a sound output, and none was found.</source>
        <translation>Spraak heeft een geluidsuitgang nodig, en er is er geen gevonden.</translation>
    </message>
</context>
<context>
    <name>Rounds</name>
    <message>
        <source>&amp;Play again</source>
        <translation>Opnieuw &amp;spelen</translation>
    </message>
    <message>
        <source>Careful a&amp;nswers</source>
        <translation>Zorgvuldig &amp;beantwoorden</translation>
    </message>
    <message>
        <source>Using the &amp;Quiz menu</source>
        <translation>Het &amp;Quiz-menu gebruiken</translation>
    </message>
    <message>
        <source>Round finished</source>
        <translation>Ronde afgelopen</translation>
    </message>
    <message>
        <source>%1 right out of %2 (%3%)</source>
        <translation>%1 van %2 goed (%3%)</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Benodigde tijd: %1</translation>
    </message>
    <message>
        <source>Countries missed:</source>
        <translation>Gemiste landen:</translation>
    </message>
    <message>
        <source>No country missed.</source>
        <translation>Geen land gemist.</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Opnieuw spelen</translation>
    </message>
    <message>
        <source>Practise these %1</source>
        <translation>Deze %1 oefenen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Using the Quiz menu</source>
        <translation>Het Quiz-menu gebruiken</translation>
    </message>
    <message>
        <source>The Quiz menu</source>
        <translation>Het Quiz-menu</translation>
    </message>
    <message>
        <source>Explore Europe, Find countries and Identify countries (Ctrl+1, Ctrl+2, Ctrl+3) choose the mode, as the buttons below the map do. Play again (Ctrl+N) starts a new round of the kind just finished; after a practice round it asks the same countries again.</source>
        <translation>Kaart verkennen, Landen zoeken en Landen noemen (Ctrl+1, Ctrl+2, Ctrl+3) kiezen de modus, net als de knoppen onder de kaart. Opnieuw spelen (Ctrl+N) begint een nieuwe ronde van het soort dat net is afgelopen; na een oefenronde vraagt het dezelfde landen nog eens.</translation>
    </message>
    <message>
        <source>Practise my mistakes (Ctrl+R) asks again the countries shown in bold. Practise due countries (Ctrl+D) asks up to ten countries that are due: a right answer moves a country up one of five boxes, and it comes back after a longer wait; a wrong one puts it back in the first box.</source>
        <translation>Mijn fouten oefenen (Ctrl+R) vraagt de vetgedrukte landen opnieuw. Geplande landen oefenen (Ctrl+D) vraagt tot tien landen die aan de beurt zijn: een goed antwoord zet een land een van vijf bakjes hoger, en het komt pas na langere tijd terug; een fout antwoord zet het terug in het eerste bakje.</translation>
    </message>
    <message>
        <source>Show me (Ctrl+H) brings the right country into view after a miss. Show each finished round on the map (Ctrl+B) colours its countries blue (right) or orange (wrong). With Careful answers, moving through the list answers nothing (Enter, Space or a click does), and a click on the sea is no answer. Show what I know colours the map by box.</source>
        <translation>Het juiste land laten zien (Ctrl+H) brengt na een fout het juiste land in beeld. Elke afgeronde ronde op de kaart tonen (Ctrl+B) kleurt haar landen blauw (goed) of oranje (fout). Met Zorgvuldig beantwoorden geeft bewegen door de lijst geen antwoord (Enter, spatie of een klik wel), en een klik op de zee is geen antwoord. Laat zien wat ik weet kleurt de kaart per bakje.</translation>
    </message>
    <message>
        <source>At the end of a round a summary shows the right answers, the time taken and the countries missed, with buttons to play again or to practise those countries. Esc or Enter closes it.</source>
        <translation>Aan het eind van een ronde toont een overzicht de goede antwoorden, de benodigde tijd en de gemiste landen, met knoppen om opnieuw te spelen of die landen te oefenen. Esc of Enter sluit het.</translation>
    </message>
    <message>
        <source>Keyboard play</source>
        <translation>Spelen met het toetsenbord</translation>
    </message>
    <message>
        <source>Tab or Ctrl+M gives the map the keyboard: the arrow keys move to the nearest country in their direction, and Enter or Space answers with it. In the list, the arrow keys and the first letters of a name move to a country. F1 opens the Instructions, F2 this help.</source>
        <translation>Tab of Ctrl+M geeft de kaart het toetsenbord: de pijltjestoetsen gaan naar het dichtstbijzijnde land in hun richting, en Enter of spatie antwoordt daarmee. In de lijst gaan de pijltjestoetsen en de eerste letters van een naam naar een land. F1 opent de uitleg, F2 deze hulp.</translation>
    </message>
    <message>
        <source>Your progress and history</source>
        <translation>Je voortgang en geschiedenis</translation>
    </message>
    <message>
        <source>Your progress is kept in progress.json and every answer in history.jsonl, both in the folder %1. File &gt; Export results saves the history as a CSV file; orvanto --export-results FILE does the same without opening a window.</source>
        <translation>Je voortgang staat in progress.json en elk antwoord in history.jsonl, beide in de map %1. Bestand &gt; Resultaten exporteren slaat de geschiedenis op als CSV-bestand; orvanto --export-results BESTAND doet hetzelfde zonder een venster te openen.</translation>
    </message>
</context>
</TS>

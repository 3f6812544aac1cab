<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutBox</name>
    <message>
        <source>Freeware from the Tollivar Web Center</source>
        <translation>Darmowy program od Tollivar Web Center</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Wpadnij do nas!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Mnóstwo atrakcji!</translation>
    </message>
    <message>
        <source>by the Orvanto crew</source>
        <translation>od zespołu Orvanto</translation>
    </message>
    <message>
        <source>Free to copy and give away. Please share it with friends!</source>
        <translation>Kopiuj i rozdawaj za darmo. Podziel się z przyjaciółmi!</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Pokazuj przy starcie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Home of the Tollivar Star Atlas</source>
        <translation>Tu mieszka Tollivar Star Atlas</translation>
    </message>
    <message>
        <source>Home of the Tollivar Word Garden</source>
        <translation>Tu mieszka Tollivar Word Garden</translation>
    </message>
    <message>
        <source>Home of the Tollivar Clock Tutor</source>
        <translation>Tu mieszka Tollivar Clock Tutor</translation>
    </message>
</context>
<context>
    <name>InstructionsBox</name>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>The Tollivar Orvanto is a simple utility to help you learn the locations and names of the countries in Europe.</source>
        <translation>Tollivar Orvanto to prosty program, który pomaga poznać nazwy krajów Europy i ich położenie.</translation>
    </message>
    <message>
        <source>In &quot;Explore Europe&quot; mode, you can move around the scrolling map by pointing with your mouse. To find a country on the map, you can click its name in the country list on the right.</source>
        <translation>W trybie „Poznaj Europę” mapa przesuwa się, gdy wskazujesz ją myszą. Aby znaleźć kraj na mapie, kliknij jego nazwę na liście krajów po prawej stronie.</translation>
    </message>
    <message>
        <source>The &quot;Find Countries&quot; quiz gives you the names of countries and asks you to locate them on the map. All 39 countries are presented in random order. Any you identify incorrectly are highlighted in the country list so that you can review them after the quiz.</source>
        <translation>Quiz „Znajdź kraje” podaje nazwy krajów, a ty wskazujesz je na mapie. Wszystkie 39 krajów pojawia się w losowej kolejności. Kraje, których nie uda ci się znaleźć, są wyróżnione na liście, żeby można je było powtórzyć po quizie.</translation>
    </message>
    <message>
        <source>The &quot;Identify Countries&quot; quiz highlights countries on the map and asks you to pick them on the country list. Again, any wrong guesses are highlighted for later review.</source>
        <translation>Quiz „Rozpoznaj kraje” podświetla kraje na mapie, a ty wybierasz ich nazwy z listy. Tu także błędy są wyróżnione, żeby można je było później powtórzyć.</translation>
    </message>
    <message>
        <source>We hope you enjoy using this Tutor and find it useful.</source>
        <translation>Miłej nauki z Orvanto!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>Sho&amp;w what I know</source>
        <translation>Pokaż, &amp;co umiem</translation>
    </message>
    <message>
        <source>What I know: %1</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Co umiem: %1</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Jeszcze nie pytano</translation>
    </message>
    <message>
        <source>Box 1: to learn</source>
        <translation>Pudełko 1: do nauki</translation>
    </message>
    <message>
        <source>Box %1</source>
        <extracomment>%1: the box&apos;s number, 2 to 4</extracomment>
        <translation>Pudełko %1</translation>
    </message>
    <message>
        <source>Box 5: known</source>
        <translation>Pudełko 5: opanowane</translation>
    </message>
    <message>
        <source>Which answers do you want to export?</source>
        <translation>Które odpowiedzi chcesz wyeksportować?</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Ta sesja</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken</source>
        <translation>Czas,Temat,Quiz,Runda,Pytanie o kraj,Udzielona odpowiedź,Wynik,Sekundy</translation>
    </message>
    <message>
        <source>full round</source>
        <translation>pełna runda</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>powtórka</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Kraje</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Stolice</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flagi</translation>
    </message>
    <message>
        <source>Your answer history could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Nie udało się zapisać historii twoich odpowiedzi: %1. Próba zostanie powtórzona po każdej odpowiedzi.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%1&quot; could not be read (%2). They have been kept in &quot;%3&quot;; the rest goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the file the lines were kept in</extracomment>
        <translation>Nie udało się odczytać kilku wierszy historii twoich odpowiedzi z pliku „%1” (%2). Zachowano je w pliku „%3”; reszta jest używana dalej.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%1&quot; could not be read wholly (%2). New answers are still added to it.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Nie udało się odczytać całej historii twoich odpowiedzi z pliku „%1” (%2). Nowe odpowiedzi są nadal dopisywane.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%1&quot; holds %2 lines, but the list needs exactly %3 names in the built-in order. The built-in country names are used instead.</source>
        <extracomment>%1: the file, %2: its number of lines, %3: the number of countries</extracomment>
        <translation>Liczba wierszy w pliku z nazwami krajów „%1”: %2, a lista wymaga dokładnie %3 nazw w ustalonej kolejności. Dlatego używane są wbudowane nazwy krajów.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Kraje</translation>
    </message>
    <message>
        <source>Explore Europe</source>
        <translation>Poznaj Europę</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Znajdź kraje</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Rozpoznaj kraje</translation>
    </message>
    <message>
        <source>Help &amp; About</source>
        <translation>Pomoc i informacje</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <extracomment>%1: the program&apos;s name, %2: the problem</extracomment>
        <translation>Podczas uruchamiania programu %1 wystąpił problem: %2</translation>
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
        <translation>&amp;Poznaj Europę</translation>
    </message>
    <message>
        <source>&amp;Find countries</source>
        <translation>&amp;Znajdź kraje</translation>
    </message>
    <message>
        <source>&amp;Identify countries</source>
        <translation>&amp;Rozpoznaj kraje</translation>
    </message>
    <message>
        <source>Practise my &amp;mistakes</source>
        <translation>Powtórka &amp;błędów</translation>
    </message>
    <message>
        <source>Practise &amp;due countries</source>
        <translation>&amp;Kraje do powtórki</translation>
    </message>
    <message>
        <source>&amp;Show me the right country after a miss</source>
        <translation>Pokaż &amp;właściwy kraj po błędzie</translation>
    </message>
    <message>
        <source>Show each finished &amp;round on the map</source>
        <translation>Pokaż każdą ukończoną rundę na &amp;mapie</translation>
    </message>
    <message>
        <source>E&amp;xport results...</source>
        <translation>Eksportuj w&amp;yniki...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Zak&amp;ończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcja</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Blue right, orange wrong.</source>
        <translation>Niebieski: dobrze, pomarańczowy: źle.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 yet: play a round first.</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>W quizie „%1” nie ma jeszcze krajów do powtórki: najpierw zagraj jedną rundę.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 now. The next one is due on %2.</source>
        <extracomment>%1: the quiz kind, %2: the date</extracomment>
        <translation>W quizie „%1” nie ma teraz krajów do powtórki. Następna powtórka: %2.</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd, d MMMM yyyy</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Znajdź kraje</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Rozpoznaj kraje</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>%1 (ćwiczenie)</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file has been kept as &quot;%3&quot;, and what could be read goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the name the file was kept under</extracomment>
        <translation>Nie udało się odczytać twoich postępów z pliku „%1” (%2). Plik zachowano jako „%3”, a nauka toczy się dalej od tego, co udało się odczytać.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file is left as it is, and progress made now will not be kept.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Nie udało się odczytać twoich postępów z pliku „%1” (%2). Plik pozostaje bez zmian, a obecne postępy nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Nie udało się zapisać twoich postępów: %1. Kolejna próba nastąpi po każdej odpowiedzi.</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>orvanto-results-%1.csv</source>
        <extracomment>%1: the date</extracomment>
        <translation>orvanto-wyniki-%1.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <extracomment>%1: the problem (it names the file)</extracomment>
        <translation>Nie udało się wyeksportować wyników: %1</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>Map of Europe</source>
        <translation>Mapa Europy</translation>
    </message>
    <message>
        <source>The arrow keys move to the nearest country in their direction; Enter or Space answers with it.</source>
        <translation>Strzałki przechodzą do najbliższego kraju w swoim kierunku; Enter lub spacja odpowiada tym krajem.</translation>
    </message>
    <message>
        <source>&amp;Language: %1</source>
        <extracomment>%1: the language in use, in itself</extracomment>
        <translation>&amp;Język: %1</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%1)</source>
        <extracomment>%1: the computer&apos;s language, in itself</extracomment>
        <translation>Język komputera (%1)</translation>
    </message>
    <message>
        <source>Orvanto will speak %1 from the next time it starts.</source>
        <extracomment>%1: the language chosen, in itself</extracomment>
        <translation>Od następnego uruchomienia język programu Orvanto to: %1.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%1&quot; cannot be written.</source>
        <extracomment>%1: the settings file</extracomment>
        <translation>Nie udało się zapamiętać języka: nie można zapisać pliku ustawień „%1”.</translation>
    </message>
    <message>
        <source>Takes effect the next time Orvanto starts</source>
        <translation>Zmiana nastąpi przy następnym uruchomieniu Orvanto</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>%n turn(s)</source>
        <comment>score line: the turns taken</comment>
        <translation>
            <numerusform>%n pytania</numerusform>
            <numerusform>%n pytań</numerusform>
            <numerusform>%n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn(s) to go</source>
        <comment>score line: the turns left</comment>
        <translation>
            <numerusform>zostało %n pytanie</numerusform>
            <numerusform>zostały %n pytania</numerusform>
            <numerusform>zostało %n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right out of %1, %2</source>
        <comment>score line: the right answers; %1: the turns taken, %2: the turns left</comment>
        <translation>
            <numerusform>Dobrze: %n z %1, %2</numerusform>
            <numerusform>Dobrze: %n z %1, %2</numerusform>
            <numerusform>Dobrze: %n z %1, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResText</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>W tę grę nie można grać na ekranie monochromatycznym.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Ta gra wymaga ekranu z co najmniej 256 kolorami. Twój ekran wyświetla tylko 16 kolorów, więc obrazy w grze będą wyglądać gorzej. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Przepraszamy! Nie można znaleźć potrzebnego pliku „%1”.</translation>
    </message>
    <message>
        <source>Explore the map with your mouse, or click country names in the list.
Click &quot;Find countries&quot; or &quot;Identify countries&quot; to start a quiz.</source>
        <translation>Odkrywaj mapę myszą albo kliknij nazwę kraju na liście.
Kliknij „Znajdź kraje” lub „Rozpoznaj kraje”, aby zacząć quiz.</translation>
    </message>
    <message>
        <source>%d. Click %s on the map.</source>
        <extracomment>%1: the question&apos;s number, %2: the country to find</extracomment>
        <translation>%1. Znajdź na mapie: %2</translation>
    </message>
    <message>
        <source>%d. Identify the highlighted country by clicking its name in the list.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Który kraj jest podświetlony? Kliknij jego nazwę na liście.</translation>
    </message>
    <message>
        <source>Yes! You identified %s correctly.</source>
        <extracomment>%1: the country found</extracomment>
        <translation>Brawo! Dobrze: %1.</translation>
    </message>
    <message>
        <source>Sorry - you clicked %s instead of %s.</source>
        <extracomment>%1: the country clicked, %2: the country asked</extracomment>
        <translation>Ups! Kliknięty: %1, szukany: %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Countries quiz.</source>
        <translation>Koniec quizu „Znajdź kraje”!</translation>
    </message>
    <message>
        <source>Yes! The country was %s.</source>
        <extracomment>%1: the country</extracomment>
        <translation>Brawo! To był kraj: %1.</translation>
    </message>
    <message>
        <source>Sorry - the country was %s, not %s.</source>
        <extracomment>%1: the country asked, %2: the country picked</extracomment>
        <translation>Ups! To jest %1, nie %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Countries quiz.</source>
        <translation>Koniec quizu „Rozpoznaj kraje”!</translation>
    </message>
</context>
<context>
    <name>Subjects</name>
    <message>
        <source>&amp;Countries</source>
        <translation>Pańs&amp;twa</translation>
    </message>
    <message>
        <source>C&amp;apitals</source>
        <translation>Sto&amp;lice</translation>
    </message>
    <message>
        <source>Fla&amp;gs</source>
        <translation>&amp;Flagi</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its capital, or click a capital in the list.</source>
        <translation>Wskaż kraj na mapie, aby zobaczyć jego stolicę, albo kliknij stolicę na liście.</translation>
    </message>
    <message>
        <source>The capital of %1 is %2.</source>
        <translation>%1 – stolica: %2.</translation>
    </message>
    <message>
        <source>%1. Click the country whose capital is %2.</source>
        <translation>%1. Kliknij kraj, którego stolicą jest %2.</translation>
    </message>
    <message>
        <source>Yes! %2 is the capital of %1.</source>
        <translation>Brawo! %1 – stolica: %2.</translation>
    </message>
    <message>
        <source>Sorry - %2 is the capital of %1.</source>
        <translation>Ups! %1 – stolica: %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Capitals quiz.</source>
        <translation>Koniec quizu „Znajdź stolice”!</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s capital in the list.</source>
        <translation>%1. Wybierz na liście stolicę podświetlonego kraju.</translation>
    </message>
    <message>
        <source>Yes! The capital of %1 is %2.</source>
        <translation>Brawo! %1 – stolica: %2.</translation>
    </message>
    <message>
        <source>Sorry - the capital of %1 is %2.</source>
        <translation>Ups! %1 – stolica: %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Capitals quiz.</source>
        <translation>Koniec quizu „Rozpoznaj stolice”!</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its flag, or click a flag in the list.</source>
        <translation>Wskaż kraj na mapie, aby zobaczyć jego flagę, albo kliknij flagę na liście.</translation>
    </message>
    <message>
        <source>The flag of %1.</source>
        <translation>Flaga: %1.</translation>
    </message>
    <message>
        <source>%1. Click the country of this flag.</source>
        <translation>%1. Kliknij kraj, do którego należy ta flaga.</translation>
    </message>
    <message>
        <source>Yes! That was the flag of %1.</source>
        <translation>Brawo! Flaga kraju: %1.</translation>
    </message>
    <message>
        <source>Sorry - that was the flag of %1.</source>
        <translation>Ups! To była flaga kraju: %1.</translation>
    </message>
    <message>
        <source>You have finished the Find Flags quiz.</source>
        <translation>Koniec quizu „Znajdź flagi”!</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s flag in the list.</source>
        <translation>%1. Wybierz na liście flagę podświetlonego kraju.</translation>
    </message>
    <message>
        <source>Yes! That is the flag of %1.</source>
        <translation>Brawo! To flaga kraju: %1.</translation>
    </message>
    <message>
        <source>Sorry - you picked the flag of %3.</source>
        <translation>Ups! To flaga kraju: %3.</translation>
    </message>
    <message>
        <source>You have finished the Identify Flags quiz.</source>
        <translation>Koniec quizu „Rozpoznaj flagi”!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>&amp;Listen and find</source>
        <translation>&amp;Słuchaj i znajdź</translation>
    </message>
    <message>
        <source>Sa&amp;y it again</source>
        <translation>Powiedz &amp;jeszcze raz</translation>
    </message>
    <message>
        <source>Spea&amp;k names</source>
        <translation>Wymawiaj &amp;nazwy</translation>
    </message>
    <message>
        <source>%1. Listen and click the country you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Posłuchaj i kliknij kraj, który słyszysz.</translation>
    </message>
    <message>
        <source>%1. Listen and click the country whose capital you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Posłuchaj i kliknij kraj, którego stolicę słyszysz.</translation>
    </message>
    <message>
        <source>You have finished the Listen and Find quiz.</source>
        <translation>Koniec quizu „Słuchaj i znajdź”!</translation>
    </message>
    <message>
        <source>Listen and find</source>
        <translation>Słuchaj i znajdź</translation>
    </message>
    <message>
        <source>Speech needs the speech service (speech-dispatcher), which is not installed or does not answer.</source>
        <translation>Mowa wymaga usługi mowy (speech-dispatcher), która nie jest zainstalowana albo nie odpowiada.</translation>
    </message>
    <message>
        <source>The speech service has no voice for %1.</source>
        <extracomment>%1: the language, in itself</extracomment>
        <translation>Usługa mowy nie ma głosu dla języka: %1.</translation>
    </message>
    <message>
        <source>Speech needs a sound output, and none was found.</source>
        <translation>Mowa wymaga wyjścia dźwięku, a nie znaleziono żadnego.</translation>
    </message>
</context>
<context>
    <name>Rounds</name>
    <message>
        <source>&amp;Play again</source>
        <translation>Z&amp;agraj jeszcze raz</translation>
    </message>
    <message>
        <source>Careful a&amp;nswers</source>
        <translation>&amp;Uważne odpowiedzi</translation>
    </message>
    <message>
        <source>Using the &amp;Quiz menu</source>
        <translation>Jak używać menu &amp;Quiz</translation>
    </message>
    <message>
        <source>Round finished</source>
        <translation>Runda ukończona</translation>
    </message>
    <message>
        <source>%1 right out of %2 (%3%)</source>
        <translation>Dobrze: %1 z %2 (%3%)</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>Countries missed:</source>
        <translation>Pomylone kraje:</translation>
    </message>
    <message>
        <source>No country missed.</source>
        <translation>Bez pomyłek.</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Zagraj jeszcze raz</translation>
    </message>
    <message>
        <source>Practise these %1</source>
        <translation>Powtórz te %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Using the Quiz menu</source>
        <translation>Jak używać menu Quiz</translation>
    </message>
    <message>
        <source>The Quiz menu</source>
        <translation>Menu Quiz</translation>
    </message>
    <message>
        <source>Explore Europe, Find countries and Identify countries (Ctrl+1, Ctrl+2, Ctrl+3) choose the mode, as the buttons below the map do. Play again (Ctrl+N) starts a new round of the kind just finished; after a practice round it asks the same countries again.</source>
        <translation>Poznaj Europę, Znajdź kraje i Rozpoznaj kraje (Ctrl+1, Ctrl+2, Ctrl+3) wybierają tryb, tak jak przyciski pod mapą. Zagraj jeszcze raz (Ctrl+N) zaczyna nową rundę tego samego rodzaju co właśnie ukończona; po ćwiczeniu pyta znowu o te same kraje.</translation>
    </message>
    <message>
        <source>Practise my mistakes (Ctrl+R) asks again the countries shown in bold. Practise due countries (Ctrl+D) asks up to ten countries that are due: a right answer moves a country up one of five boxes, and it comes back after a longer wait; a wrong one puts it back in the first box.</source>
        <translation>Powtórka błędów (Ctrl+R) pyta znowu o kraje pogrubione na liście. Kraje do powtórki (Ctrl+D) pyta o najwyżej dziesięć krajów, na które przyszła pora: dobra odpowiedź przenosi kraj o jedno z pięciu pudełek wyżej i wraca on po dłuższej przerwie; zła odkłada go do pierwszego pudełka.</translation>
    </message>
    <message>
        <source>Show me (Ctrl+H) brings the right country into view after a miss. Show each finished round on the map (Ctrl+B) colours its countries blue (right) or orange (wrong). With Careful answers, moving through the list answers nothing (Enter, Space or a click does), and a click on the sea is no answer. Show what I know colours the map by box.</source>
        <translation>Pokaż właściwy kraj (Ctrl+H) pokazuje go na mapie po błędzie. Pokaż każdą ukończoną rundę na mapie (Ctrl+B) koloruje jej kraje na niebiesko (dobrze) lub pomarańczowo (źle). Przy Uważnych odpowiedziach poruszanie się po liście nie jest odpowiedzią (jest nią Enter, spacja lub kliknięcie), a kliknięcie w morze niczego nie odpowiada. Pokaż, co wiem, koloruje mapę według pudełek.</translation>
    </message>
    <message>
        <source>At the end of a round a summary shows the right answers, the time taken and the countries missed, with buttons to play again or to practise those countries. Esc or Enter closes it.</source>
        <translation>Po zakończeniu rundy podsumowanie pokazuje dobre odpowiedzi, czas i pomylone kraje oraz przyciski, by zagrać jeszcze raz lub powtórzyć te kraje. Esc lub Enter je zamyka.</translation>
    </message>
    <message>
        <source>Keyboard play</source>
        <translation>Gra z klawiatury</translation>
    </message>
    <message>
        <source>Tab or Ctrl+M gives the map the keyboard: the arrow keys move to the nearest country in their direction, and Enter or Space answers with it. In the list, the arrow keys and the first letters of a name move to a country. F1 opens the Instructions, F2 this help.</source>
        <translation>Tab lub Ctrl+M przekazuje klawiaturę mapie: strzałki przechodzą do najbliższego kraju w swoim kierunku, a Enter lub spacja odpowiada tym krajem. Na liście strzałki i pierwsze litery nazwy przechodzą do kraju. F1 otwiera instrukcję, F2 tę pomoc.</translation>
    </message>
    <message>
        <source>Your progress and history</source>
        <translation>Postępy i historia</translation>
    </message>
    <message>
        <source>Your progress is kept in progress.json and every answer in history.jsonl, both in the folder %1. File &gt; Export results saves the history as a CSV file; orvanto --export-results FILE does the same without opening a window.</source>
        <translation>Postępy są zapisywane w progress.json, a każda odpowiedź w history.jsonl, oba pliki w folderze %1. Plik &gt; Eksportuj wyniki zapisuje historię jako plik CSV; orvanto --export-results PLIK robi to samo bez otwierania okna.</translation>
    </message>
</context>
</TS>

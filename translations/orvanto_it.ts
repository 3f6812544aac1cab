<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>Freeware from the Tollivar Web Center</source>
        <translation>Freeware del Tollivar Web Center</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Vieni a trovarci!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Tanto da scoprire!</translation>
    </message>
    <message>
        <source>by the Orvanto crew</source>
        <translation>dal team di Orvanto</translation>
    </message>
    <message>
        <source>Free to copy and give away. Please share it with friends!</source>
        <translation>Copialo e regalalo liberamente. Condividilo con gli amici!</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostra all&apos;avvio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Home of the Tollivar Star Atlas</source>
        <translation>La casa del Tollivar Star Atlas</translation>
    </message>
    <message>
        <source>Home of the Tollivar Word Garden</source>
        <translation>La casa del Tollivar Word Garden</translation>
    </message>
    <message>
        <source>Home of the Tollivar Clock Tutor</source>
        <translation>La casa del Tollivar Clock Tutor</translation>
    </message>
</context>
<context>
    <name>InstructionsBox</name>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>The Tollivar Orvanto is a simple utility to help you learn the locations and names of the countries in Europe.</source>
        <translation>Tollivar Orvanto è un semplice programma che ti aiuta a imparare i nomi dei paesi d&apos;Europa e dove si trovano.</translation>
    </message>
    <message>
        <source>In &quot;Explore Europe&quot; mode, you can move around the scrolling map by pointing with your mouse. To find a country on the map, you can click its name in the country list on the right.</source>
        <translation>In «Esplora l&apos;Europa» la mappa scorre quando la indichi con il mouse. Per trovare un paese sulla mappa, fai clic sul suo nome nell&apos;elenco dei paesi a destra.</translation>
    </message>
    <message>
        <source>The &quot;Find Countries&quot; quiz gives you the names of countries and asks you to locate them on the map. All 39 countries are presented in random order. Any you identify incorrectly are highlighted in the country list so that you can review them after the quiz.</source>
        <translation>Il quiz «Trova i paesi» ti dice i nomi dei paesi e tu li cerchi sulla mappa. Tutti i 39 paesi compaiono in ordine casuale. Quelli sbagliati vengono evidenziati nell&apos;elenco dei paesi, così puoi ripassarli dopo il quiz.</translation>
    </message>
    <message>
        <source>The &quot;Identify Countries&quot; quiz highlights countries on the map and asks you to pick them on the country list. Again, any wrong guesses are highlighted for later review.</source>
        <translation>Il quiz «Riconosci i paesi» evidenzia i paesi sulla mappa e tu scegli i loro nomi nell&apos;elenco. Anche qui gli errori vengono evidenziati per ripassarli dopo.</translation>
    </message>
    <message>
        <source>We hope you enjoy using this Tutor and find it useful.</source>
        <translation>Buon divertimento con Orvanto!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>Sho&amp;w what I know</source>
        <translation>Vedi cosa &amp;ho imparato</translation>
    </message>
    <message>
        <source>What I know: %1</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Cosa so: %1</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Non ancora chiesto</translation>
    </message>
    <message>
        <source>Box 1: to learn</source>
        <translation>Scatola 1: da imparare</translation>
    </message>
    <message>
        <source>Box %1</source>
        <extracomment>%1: the box&apos;s number, 2 to 4</extracomment>
        <translation>Scatola %1</translation>
    </message>
    <message>
        <source>Box 5: known</source>
        <translation>Scatola 5: saputo</translation>
    </message>
    <message>
        <source>Which answers do you want to export?</source>
        <translation>Quali risposte vuoi esportare?</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken</source>
        <translation>Ora,Argomento,Quiz,Partita,Paese chiesto,Risposta data,Risultato,Secondi</translation>
    </message>
    <message>
        <source>full round</source>
        <translation>partita completa</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>ripasso</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Paesi</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Capitali</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Bandiere</translation>
    </message>
    <message>
        <source>Your answer history could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Non è stato possibile salvare la cronologia delle tue risposte: %1. Si riproverà dopo ogni risposta.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%1&quot; could not be read (%2). They have been kept in &quot;%3&quot;; the rest goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the file the lines were kept in</extracomment>
        <translation>Non è stato possibile leggere alcune righe della cronologia delle tue risposte in «%1» (%2). Sono state conservate in «%3»; si continua con il resto.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%1&quot; could not be read wholly (%2). New answers are still added to it.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Non è stato possibile leggere per intero la cronologia delle tue risposte in «%1» (%2). Le nuove risposte vengono comunque aggiunte.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%1&quot; holds %2 lines, but the list needs exactly %3 names in the built-in order. The built-in country names are used instead.</source>
        <extracomment>%1: the file, %2: its number of lines, %3: the number of countries</extracomment>
        <translation>Righe del file dei nomi dei paesi «%1»: %2. Ma l&apos;elenco ha bisogno di esattamente %3 nomi nell&apos;ordine previsto, quindi vengono usati i nomi predefiniti.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Paesi</translation>
    </message>
    <message>
        <source>Explore Europe</source>
        <translation>Esplora l&apos;Europa</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Trova i paesi</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Riconosci i paesi</translation>
    </message>
    <message>
        <source>Help &amp; About</source>
        <translation>Aiuto e informazioni</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <extracomment>%1: the program&apos;s name, %2: the problem</extracomment>
        <translation>%1 ha avuto un problema all&apos;avvio: %2</translation>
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
        <translation>&amp;Esplora l&apos;Europa</translation>
    </message>
    <message>
        <source>&amp;Find countries</source>
        <translation>&amp;Trova i paesi</translation>
    </message>
    <message>
        <source>&amp;Identify countries</source>
        <translation>&amp;Riconosci i paesi</translation>
    </message>
    <message>
        <source>Practise my &amp;mistakes</source>
        <translation>Ripassa i miei err&amp;ori</translation>
    </message>
    <message>
        <source>Practise &amp;due countries</source>
        <translation>Ripassa i paesi in &amp;programma</translation>
    </message>
    <message>
        <source>&amp;Show me the right country after a miss</source>
        <translation>&amp;Mostra il paese giusto dopo un errore</translation>
    </message>
    <message>
        <source>Show each finished &amp;round on the map</source>
        <translation>Mostra ogni partita finita sulla m&amp;appa</translation>
    </message>
    <message>
        <source>E&amp;xport results...</source>
        <translation>E&amp;sporta i risultati...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>Blue right, orange wrong.</source>
        <translation>Blu: giusto, arancione: sbagliato.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 yet: play a round first.</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Non ci sono ancora paesi da ripassare in «%1»: gioca prima una partita.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 now. The next one is due on %2.</source>
        <extracomment>%1: the quiz kind, %2: the date</extracomment>
        <translation>Ora non ci sono paesi da ripassare in «%1». Il prossimo va ripassato %2.</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Trova i paesi</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Riconosci i paesi</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>%1 (esercitazione)</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file has been kept as &quot;%3&quot;, and what could be read goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the name the file was kept under</extracomment>
        <translation>Non è stato possibile leggere i tuoi progressi in «%1» (%2). Il file è stato conservato come «%3» e si continua con ciò che è stato possibile leggere.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file is left as it is, and progress made now will not be kept.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>Non è stato possibile leggere i tuoi progressi in «%1» (%2). Il file resta com&apos;è e i progressi fatti ora non verranno salvati.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>Non è stato possibile salvare i tuoi progressi: %1. Si riproverà dopo ogni risposta.</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Esporta i risultati</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>orvanto-results-%1.csv</source>
        <extracomment>%1: the date</extracomment>
        <translation>orvanto-risultati-%1.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <extracomment>%1: the problem (it names the file)</extracomment>
        <translation>Non è stato possibile esportare i risultati: %1</translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>Map of Europe</source>
        <translation>Mappa dell&apos;Europa</translation>
    </message>
    <message>
        <source>The arrow keys move to the nearest country in their direction; Enter or Space answers with it.</source>
        <translation>Le frecce vanno al paese più vicino nella loro direzione; Invio o Spazio risponde con quel paese.</translation>
    </message>
    <message>
        <source>&amp;Language: %1</source>
        <extracomment>%1: the language in use, in itself</extracomment>
        <translation>&amp;Lingua: %1</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%1)</source>
        <extracomment>%1: the computer&apos;s language, in itself</extracomment>
        <translation>Lingua del computer (%1)</translation>
    </message>
    <message>
        <source>Orvanto will speak %1 from the next time it starts.</source>
        <extracomment>%1: the language chosen, in itself</extracomment>
        <translation>Lingua di Orvanto dal prossimo avvio: %1.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%1&quot; cannot be written.</source>
        <extracomment>%1: the settings file</extracomment>
        <translation>Non è stato possibile salvare la lingua: il file delle impostazioni «%1» non si può scrivere.</translation>
    </message>
    <message>
        <source>Takes effect the next time Orvanto starts</source>
        <translation>Vale dal prossimo avvio di Orvanto</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>%n turn(s)</source>
        <comment>score line: the turns taken</comment>
        <translation>
            <numerusform>%n domanda</numerusform>
            <numerusform>%n domande</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn(s) to go</source>
        <comment>score line: the turns left</comment>
        <translation>
            <numerusform>manca %n domanda</numerusform>
            <numerusform>mancano %n domande</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right out of %1, %2</source>
        <comment>score line: the right answers; %1: the turns taken, %2: the turns left</comment>
        <translation>
            <numerusform>%n giusta su %1, %2</numerusform>
            <numerusform>%n giuste su %1, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResText</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Questo gioco non funziona su uno schermo monocromatico.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Questo gioco è pensato per uno schermo con almeno 256 colori. Il tuo schermo ne mostra solo 16, quindi le immagini del gioco saranno meno belle. Continuare comunque?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Spiacenti! Non troviamo il file necessario «%1».</translation>
    </message>
    <message>
        <source>Explore the map with your mouse, or click country names in the list.
Click &quot;Find countries&quot; or &quot;Identify countries&quot; to start a quiz.</source>
        <translation>Esplora la mappa con il mouse o fai clic su un nome nell&apos;elenco.
Fai clic su «Trova i paesi» o «Riconosci i paesi» per un quiz.</translation>
    </message>
    <message>
        <source>%d. Click %s on the map.</source>
        <extracomment>%1: the question&apos;s number, %2: the country to find</extracomment>
        <translation>%1. Trova sulla mappa: %2</translation>
    </message>
    <message>
        <source>%d. Identify the highlighted country by clicking its name in the list.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Quale paese è evidenziato? Fai clic sul suo nome nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Yes! You identified %s correctly.</source>
        <extracomment>%1: the country found</extracomment>
        <translation>Esatto! Hai trovato: %1.</translation>
    </message>
    <message>
        <source>Sorry - you clicked %s instead of %s.</source>
        <extracomment>%1: the country clicked, %2: the country asked</extracomment>
        <translation>Peccato! Hai cliccato %1, non %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Countries quiz.</source>
        <translation>Hai finito il quiz «Trova i paesi».</translation>
    </message>
    <message>
        <source>Yes! The country was %s.</source>
        <extracomment>%1: the country</extracomment>
        <translation>Esatto! Il paese era: %1.</translation>
    </message>
    <message>
        <source>Sorry - the country was %s, not %s.</source>
        <extracomment>%1: the country asked, %2: the country picked</extracomment>
        <translation>Peccato! Il paese era %1, non %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Countries quiz.</source>
        <translation>Hai finito il quiz «Riconosci i paesi».</translation>
    </message>
</context>
<context>
    <name>Subjects</name>
    <message>
        <source>&amp;Countries</source>
        <translation>Paes&amp;i</translation>
    </message>
    <message>
        <source>C&amp;apitals</source>
        <translation>Capita&amp;li</translation>
    </message>
    <message>
        <source>Fla&amp;gs</source>
        <translation>&amp;Bandiere</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its capital, or click a capital in the list.</source>
        <translation>Indica un paese sulla mappa per vederne la capitale, o fai clic su una capitale nell&apos;elenco.</translation>
    </message>
    <message>
        <source>The capital of %1 is %2.</source>
        <translation>%1: la capitale è %2.</translation>
    </message>
    <message>
        <source>%1. Click the country whose capital is %2.</source>
        <translation>%1. Fai clic sul paese la cui capitale è %2.</translation>
    </message>
    <message>
        <source>Yes! %2 is the capital of %1.</source>
        <translation>Esatto! %1: la capitale è %2.</translation>
    </message>
    <message>
        <source>Sorry - %2 is the capital of %1.</source>
        <translation>Peccato! %1: la capitale è %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Capitals quiz.</source>
        <translation>Quiz «Trova le capitali» finito.</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s capital in the list.</source>
        <translation>%1. Scegli nell&apos;elenco la capitale del paese evidenziato.</translation>
    </message>
    <message>
        <source>Yes! The capital of %1 is %2.</source>
        <translation>Esatto! %1: la capitale è %2.</translation>
    </message>
    <message>
        <source>Sorry - the capital of %1 is %2.</source>
        <translation>Peccato! %1: la capitale è %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Capitals quiz.</source>
        <translation>Quiz «Riconosci le capitali» finito.</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its flag, or click a flag in the list.</source>
        <translation>Indica un paese sulla mappa per vederne la bandiera, o fai clic su una bandiera nell&apos;elenco.</translation>
    </message>
    <message>
        <source>The flag of %1.</source>
        <translation>Bandiera: %1.</translation>
    </message>
    <message>
        <source>%1. Click the country of this flag.</source>
        <translation>%1. Fai clic sul paese di questa bandiera.</translation>
    </message>
    <message>
        <source>Yes! That was the flag of %1.</source>
        <translation>Esatto! Bandiera trovata: %1.</translation>
    </message>
    <message>
        <source>Sorry - that was the flag of %1.</source>
        <translation>Peccato! Era la bandiera di questo paese: %1.</translation>
    </message>
    <message>
        <source>You have finished the Find Flags quiz.</source>
        <translation>Quiz «Trova le bandiere» finito.</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s flag in the list.</source>
        <translation>%1. Scegli nell&apos;elenco la bandiera del paese evidenziato.</translation>
    </message>
    <message>
        <source>Yes! That is the flag of %1.</source>
        <translation>Esatto! Bandiera giusta: %1.</translation>
    </message>
    <message>
        <source>Sorry - you picked the flag of %3.</source>
        <translation>Peccato! Hai scelto la bandiera di questo paese: %3.</translation>
    </message>
    <message>
        <source>You have finished the Identify Flags quiz.</source>
        <translation>Quiz «Riconosci le bandiere» finito.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>&amp;Listen and find</source>
        <translation>Ascolta e tro&amp;va</translation>
    </message>
    <message>
        <source>Sa&amp;y it again</source>
        <translation>Ri&amp;dillo</translation>
    </message>
    <message>
        <source>Spea&amp;k names</source>
        <translation>Pron&amp;uncia i nomi</translation>
    </message>
    <message>
        <source>%1. Listen and click the country you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Ascolta e fai clic sul paese che senti.</translation>
    </message>
    <message>
        <source>%1. Listen and click the country whose capital you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Ascolta e fai clic sul paese di cui senti la capitale.</translation>
    </message>
    <message>
        <source>You have finished the Listen and Find quiz.</source>
        <translation>Hai finito il quiz «Ascolta e trova».</translation>
    </message>
    <message>
        <source>Listen and find</source>
        <translation>Ascolta e trova</translation>
    </message>
    <message>
        <source>Speech needs the speech service (speech-dispatcher), which is not installed or does not answer.</source>
        <translation>La voce ha bisogno del servizio vocale (speech-dispatcher), che non è installato o non risponde.</translation>
    </message>
    <message>
        <source>The speech service has no voice for %1.</source>
        <extracomment>%1: the language, in itself</extracomment>
        <translation>Il servizio vocale non ha una voce per %1.</translation>
    </message>
    <message>
        <source>Speech needs a sound output, and none was found.</source>
        <translation>La voce ha bisogno di un&apos;uscita audio, e non ne è stata trovata nessuna.</translation>
    </message>
</context>
<context>
    <name>Rounds</name>
    <message>
        <source>&amp;Play again</source>
        <translation>&amp;Gioca ancora</translation>
    </message>
    <message>
        <source>Careful a&amp;nswers</source>
        <translation>Risposte po&amp;nderate</translation>
    </message>
    <message>
        <source>Using the &amp;Quiz menu</source>
        <translation>Usare il menu &amp;Quiz</translation>
    </message>
    <message>
        <source>Round finished</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>%1 right out of %2 (%3%)</source>
        <translation>Giuste: %1 su %2 (%3%)</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Tempo impiegato: %1</translation>
    </message>
    <message>
        <source>Countries missed:</source>
        <translation>Paesi sbagliati:</translation>
    </message>
    <message>
        <source>No country missed.</source>
        <translation>Nessun paese sbagliato.</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Gioca ancora</translation>
    </message>
    <message>
        <source>Practise these %1</source>
        <translation>Ripassa questi %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Using the Quiz menu</source>
        <translation>Usare il menu Quiz</translation>
    </message>
    <message>
        <source>The Quiz menu</source>
        <translation>Il menu Quiz</translation>
    </message>
    <message>
        <source>Explore Europe, Find countries and Identify countries (Ctrl+1, Ctrl+2, Ctrl+3) choose the mode, as the buttons below the map do. Play again (Ctrl+N) starts a new round of the kind just finished; after a practice round it asks the same countries again.</source>
        <translation>Esplora l&apos;Europa, Trova i paesi e Riconosci i paesi (Ctrl+1, Ctrl+2, Ctrl+3) scelgono la modalità, come i pulsanti sotto la mappa. Gioca ancora (Ctrl+N) inizia una nuova partita dello stesso tipo di quella appena finita; dopo un&apos;esercitazione chiede di nuovo gli stessi paesi.</translation>
    </message>
    <message>
        <source>Practise my mistakes (Ctrl+R) asks again the countries shown in bold. Practise due countries (Ctrl+D) asks up to ten countries that are due: a right answer moves a country up one of five boxes, and it comes back after a longer wait; a wrong one puts it back in the first box.</source>
        <translation>Ripassa i miei errori (Ctrl+R) chiede di nuovo i paesi in grassetto. Ripassa i paesi in programma (Ctrl+D) chiede fino a dieci paesi in programma: una risposta giusta fa salire il paese di una delle cinque scatole e lo fa tornare dopo un&apos;attesa più lunga; una sbagliata lo rimette nella prima scatola.</translation>
    </message>
    <message>
        <source>Show me (Ctrl+H) brings the right country into view after a miss. Show each finished round on the map (Ctrl+B) colours its countries blue (right) or orange (wrong). With Careful answers, moving through the list answers nothing (Enter, Space or a click does), and a click on the sea is no answer. Show what I know colours the map by box.</source>
        <translation>Mostra il paese giusto (Ctrl+H) lo porta in vista dopo un errore. Mostra ogni partita finita sulla mappa (Ctrl+B) colora i suoi paesi di blu (giusto) o arancione (sbagliato). Con Risposte ponderate, muoversi nell&apos;elenco non risponde (lo fanno Invio, Spazio o un clic) e un clic sul mare non è una risposta. Mostra ciò che so colora la mappa secondo le scatole.</translation>
    </message>
    <message>
        <source>At the end of a round a summary shows the right answers, the time taken and the countries missed, with buttons to play again or to practise those countries. Esc or Enter closes it.</source>
        <translation>Alla fine di una partita un riepilogo mostra le risposte giuste, il tempo impiegato e i paesi sbagliati, con pulsanti per giocare ancora o ripassare quei paesi. Esc o Invio lo chiude.</translation>
    </message>
    <message>
        <source>Keyboard play</source>
        <translation>Giocare con la tastiera</translation>
    </message>
    <message>
        <source>Tab or Ctrl+M gives the map the keyboard: the arrow keys move to the nearest country in their direction, and Enter or Space answers with it. In the list, the arrow keys and the first letters of a name move to a country. F1 opens the Instructions, F2 this help.</source>
        <translation>Tab o Ctrl+M dà la tastiera alla mappa: le frecce vanno al paese più vicino nella loro direzione, e Invio o Spazio risponde con esso. Nell&apos;elenco le frecce e le prime lettere di un nome portano a un paese. F1 apre le istruzioni, F2 questo aiuto.</translation>
    </message>
    <message>
        <source>Your progress and history</source>
        <translation>I tuoi progressi e la cronologia</translation>
    </message>
    <message>
        <source>Your progress is kept in progress.json and every answer in history.jsonl, both in the folder %1. File &gt; Export results saves the history as a CSV file; orvanto --export-results FILE does the same without opening a window.</source>
        <translation>I tuoi progressi sono salvati in progress.json e ogni risposta in history.jsonl, entrambi nella cartella %1. File &gt; Esporta i risultati salva la cronologia come file CSV; orvanto --export-results FILE fa lo stesso senza aprire una finestra.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>Freeware from the Tollivar Web Center</source>
        <translation>Programa gratuito del Tollivar Web Center</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>¡Ven a vernos!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>¡Mucho por descubrir!</translation>
    </message>
    <message>
        <source>by the Orvanto crew</source>
        <translation>del equipo de Orvanto</translation>
    </message>
    <message>
        <source>Free to copy and give away. Please share it with friends!</source>
        <translation>Puedes copiarlo y regalarlo. ¡Compártelo con tus amigos!</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>Acerca de %1</translation>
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
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>The Tollivar Orvanto is a simple utility to help you learn the locations and names of the countries in Europe.</source>
        <translation>Tollivar Orvanto es un programa sencillo que te ayuda a aprender los nombres de los países de Europa y dónde están.</translation>
    </message>
    <message>
        <source>In &quot;Explore Europe&quot; mode, you can move around the scrolling map by pointing with your mouse. To find a country on the map, you can click its name in the country list on the right.</source>
        <translation>En «Explorar Europa», el mapa se desplaza cuando lo señalas con el ratón. Para encontrar un país en el mapa, haz clic en su nombre en la lista de países de la derecha.</translation>
    </message>
    <message>
        <source>The &quot;Find Countries&quot; quiz gives you the names of countries and asks you to locate them on the map. All 39 countries are presented in random order. Any you identify incorrectly are highlighted in the country list so that you can review them after the quiz.</source>
        <translation>El juego «Encontrar países» te dice nombres de países y tú los buscas en el mapa. Los 39 países salen en orden aleatorio. Los que falles se resaltan en la lista de países para que puedas repasarlos al terminar el juego.</translation>
    </message>
    <message>
        <source>The &quot;Identify Countries&quot; quiz highlights countries on the map and asks you to pick them on the country list. Again, any wrong guesses are highlighted for later review.</source>
        <translation>El juego «Identificar países» resalta países en el mapa y tú eliges sus nombres en la lista. También aquí los fallos se resaltan para repasarlos después.</translation>
    </message>
    <message>
        <source>We hope you enjoy using this Tutor and find it useful.</source>
        <translation>¡Que disfrutes aprendiendo con Orvanto!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>Sho&amp;w what I know</source>
        <translation>&amp;Ver lo que sé</translation>
    </message>
    <message>
        <source>What I know: %1</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Lo que sé: %1</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Aún no preguntado</translation>
    </message>
    <message>
        <source>Box 1: to learn</source>
        <translation>Caja 1: por aprender</translation>
    </message>
    <message>
        <source>Box %1</source>
        <extracomment>%1: the box&apos;s number, 2 to 4</extracomment>
        <translation>Caja %1</translation>
    </message>
    <message>
        <source>Box 5: known</source>
        <translation>Caja 5: sabido</translation>
    </message>
    <message>
        <source>Which answers do you want to export?</source>
        <translation>¿Qué respuestas quieres exportar?</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken</source>
        <translation>Hora,Tema,Juego,Ronda,País preguntado,Respuesta dada,Resultado,Segundos</translation>
    </message>
    <message>
        <source>full round</source>
        <translation>ronda completa</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>repaso</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Capitals</source>
        <translation>Capitales</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Banderas</translation>
    </message>
    <message>
        <source>Your answer history could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>No se pudo guardar tu historial de respuestas: %1. Se volverá a intentar después de cada respuesta.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%1&quot; could not be read (%2). They have been kept in &quot;%3&quot;; the rest goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the file the lines were kept in</extracomment>
        <translation>No se pudieron leer algunas líneas de tu historial de respuestas en «%1» (%2). Se han guardado en «%3»; se sigue con el resto.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%1&quot; could not be read wholly (%2). New answers are still added to it.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>No se pudo leer entero tu historial de respuestas en «%1» (%2). Las respuestas nuevas se siguen añadiendo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%1&quot; holds %2 lines, but the list needs exactly %3 names in the built-in order. The built-in country names are used instead.</source>
        <extracomment>%1: the file, %2: its number of lines, %3: the number of countries</extracomment>
        <translation>Líneas del archivo de nombres de países «%1»: %2. Pero la lista necesita exactamente %3 nombres en el orden previsto, así que se usan los nombres integrados.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Explore Europe</source>
        <translation>Explorar Europa</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Encontrar países</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Identificar países</translation>
    </message>
    <message>
        <source>Help &amp; About</source>
        <translation>Ayuda e información</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>%1 encountered a problem on start-up: %2</source>
        <extracomment>%1: the program&apos;s name, %2: the problem</extracomment>
        <translation>%1 tuvo un problema al iniciarse: %2</translation>
    </message>
</context>
<context>
    <name>Orvanto</name>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Explore Europe</source>
        <translation>&amp;Explorar Europa</translation>
    </message>
    <message>
        <source>&amp;Find countries</source>
        <translation>E&amp;ncontrar países</translation>
    </message>
    <message>
        <source>&amp;Identify countries</source>
        <translation>&amp;Identificar países</translation>
    </message>
    <message>
        <source>Practise my &amp;mistakes</source>
        <translation>Repasar mis &amp;fallos</translation>
    </message>
    <message>
        <source>Practise &amp;due countries</source>
        <translation>Repasar países &amp;pendientes</translation>
    </message>
    <message>
        <source>&amp;Show me the right country after a miss</source>
        <translation>&amp;Mostrar el país correcto tras un fallo</translation>
    </message>
    <message>
        <source>Show each finished &amp;round on the map</source>
        <translation>Mostrar cada &amp;ronda terminada en el mapa</translation>
    </message>
    <message>
        <source>E&amp;xport results...</source>
        <translation>E&amp;xportar resultados...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>I&amp;nstrucciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Blue right, orange wrong.</source>
        <translation>Azul: bien, naranja: mal.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 yet: play a round first.</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>Todavía no hay ningún país para repasar en «%1»: juega primero una ronda.</translation>
    </message>
    <message>
        <source>No country is due for practice in %1 now. The next one is due on %2.</source>
        <extracomment>%1: the quiz kind, %2: the date</extracomment>
        <translation>Ahora no hay ningún país para repasar en «%1». El próximo toca el %2.</translation>
    </message>
    <message>
        <source>dddd d MMMM yyyy</source>
        <translation>dddd d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Find countries</source>
        <translation>Encontrar países</translation>
    </message>
    <message>
        <source>Identify countries</source>
        <translation>Identificar países</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the quiz kind</extracomment>
        <translation>%1 (práctica)</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file has been kept as &quot;%3&quot;, and what could be read goes on from here.</source>
        <extracomment>%1: the file, %2: the problem, %3: the name the file was kept under</extracomment>
        <translation>No se pudo leer tu progreso en «%1» (%2). El archivo se ha guardado como «%3» y se sigue con lo que se pudo leer.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%1&quot; could not be read (%2). The file is left as it is, and progress made now will not be kept.</source>
        <extracomment>%1: the file, %2: the problem</extracomment>
        <translation>No se pudo leer tu progreso en «%1» (%2). El archivo se queda como está, y lo que avances ahora no se guardará.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %1. It will be tried again after every answer.</source>
        <extracomment>%1: the problem</extracomment>
        <translation>No se pudo guardar tu progreso: %1. Se volverá a intentar después de cada respuesta.</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>orvanto-results-%1.csv</source>
        <extracomment>%1: the date</extracomment>
        <translation>orvanto-resultados-%1.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <extracomment>%1: the problem (it names the file)</extracomment>
        <translation>No se pudieron exportar los resultados: %1</translation>
    </message>
    <message>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Map of Europe</source>
        <translation>Mapa de Europa</translation>
    </message>
    <message>
        <source>The arrow keys move to the nearest country in their direction; Enter or Space answers with it.</source>
        <translation>Las flechas van al país más cercano en esa dirección; Intro o Espacio responde con ese país.</translation>
    </message>
    <message>
        <source>&amp;Language: %1</source>
        <extracomment>%1: the language in use, in itself</extracomment>
        <translation>&amp;Idioma: %1</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%1)</source>
        <extracomment>%1: the computer&apos;s language, in itself</extracomment>
        <translation>Idioma del ordenador (%1)</translation>
    </message>
    <message>
        <source>Orvanto will speak %1 from the next time it starts.</source>
        <extracomment>%1: the language chosen, in itself</extracomment>
        <translation>Idioma de Orvanto a partir del próximo inicio: %1.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%1&quot; cannot be written.</source>
        <extracomment>%1: the settings file</extracomment>
        <translation>No se pudo guardar el idioma: no se puede escribir el archivo de ajustes «%1».</translation>
    </message>
    <message>
        <source>Takes effect the next time Orvanto starts</source>
        <translation>Se aplica la próxima vez que se inicie Orvanto</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>%n turn(s)</source>
        <comment>score line: the turns taken</comment>
        <translation>
            <numerusform>%n turno</numerusform>
            <numerusform>%n turnos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turn(s) to go</source>
        <comment>score line: the turns left</comment>
        <translation>
            <numerusform>queda %n turno</numerusform>
            <numerusform>quedan %n turnos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right out of %1, %2</source>
        <comment>score line: the right answers; %1: the turns taken, %2: the turns left</comment>
        <translation>
            <numerusform>%n acierto en %1, %2</numerusform>
            <numerusform>%n aciertos en %1, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResText</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Este juego no se puede jugar en una pantalla monocroma.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Este juego está pensado para una pantalla de al menos 256 colores. Tu pantalla solo muestra 16, así que las imágenes del juego se verán peor. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>¡Lo sentimos! No encontramos el archivo necesario «%1».</translation>
    </message>
    <message>
        <source>Explore the map with your mouse, or click country names in the list.
Click &quot;Find countries&quot; or &quot;Identify countries&quot; to start a quiz.</source>
        <translation>Explora el mapa con el ratón o haz clic en un nombre de la lista.
Haz clic en «Encontrar países» o «Identificar países» para jugar.</translation>
    </message>
    <message>
        <source>%d. Click %s on the map.</source>
        <extracomment>%1: the question&apos;s number, %2: the country to find</extracomment>
        <translation>%1. Busca en el mapa: %2</translation>
    </message>
    <message>
        <source>%d. Identify the highlighted country by clicking its name in the list.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. ¿Qué país está resaltado? Haz clic en su nombre en la lista.</translation>
    </message>
    <message>
        <source>Yes! You identified %s correctly.</source>
        <extracomment>%1: the country found</extracomment>
        <translation>¡Sí! Lo has encontrado: %1.</translation>
    </message>
    <message>
        <source>Sorry - you clicked %s instead of %s.</source>
        <extracomment>%1: the country clicked, %2: the country asked</extracomment>
        <translation>¡Vaya! Eso es %1; buscabas %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Countries quiz.</source>
        <translation>Has terminado el juego «Encontrar países».</translation>
    </message>
    <message>
        <source>Yes! The country was %s.</source>
        <extracomment>%1: the country</extracomment>
        <translation>¡Sí! El país era %1.</translation>
    </message>
    <message>
        <source>Sorry - the country was %s, not %s.</source>
        <extracomment>%1: the country asked, %2: the country picked</extracomment>
        <translation>¡Vaya! El país era %1, no %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Countries quiz.</source>
        <translation>Has terminado el juego «Identificar países».</translation>
    </message>
</context>
<context>
    <name>Subjects</name>
    <message>
        <source>&amp;Countries</source>
        <translation>P&amp;aíses</translation>
    </message>
    <message>
        <source>C&amp;apitals</source>
        <translation>&amp;Capitales</translation>
    </message>
    <message>
        <source>Fla&amp;gs</source>
        <translation>&amp;Banderas</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its capital, or click a capital in the list.</source>
        <translation>Señala un país en el mapa para ver su capital o haz clic en una capital de la lista.</translation>
    </message>
    <message>
        <source>The capital of %1 is %2.</source>
        <translation>%1: la capital es %2.</translation>
    </message>
    <message>
        <source>%1. Click the country whose capital is %2.</source>
        <translation>%1. Haz clic en el país cuya capital es %2.</translation>
    </message>
    <message>
        <source>Yes! %2 is the capital of %1.</source>
        <translation>¡Sí! %1: la capital es %2.</translation>
    </message>
    <message>
        <source>Sorry - %2 is the capital of %1.</source>
        <translation>¡Vaya! %1: la capital es %2.</translation>
    </message>
    <message>
        <source>You have finished the Find Capitals quiz.</source>
        <translation>Has terminado el juego «Encontrar capitales».</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s capital in the list.</source>
        <translation>%1. Elige en la lista la capital del país resaltado.</translation>
    </message>
    <message>
        <source>Yes! The capital of %1 is %2.</source>
        <translation>¡Sí! %1: la capital es %2.</translation>
    </message>
    <message>
        <source>Sorry - the capital of %1 is %2.</source>
        <translation>¡Vaya! %1: la capital es %2.</translation>
    </message>
    <message>
        <source>You have finished the Identify Capitals quiz.</source>
        <translation>Has terminado el juego «Identificar capitales».</translation>
    </message>
    <message>
        <source>Point at a country on the map to see its flag, or click a flag in the list.</source>
        <translation>Señala un país en el mapa para ver su bandera o haz clic en una bandera de la lista.</translation>
    </message>
    <message>
        <source>The flag of %1.</source>
        <translation>Bandera: %1.</translation>
    </message>
    <message>
        <source>%1. Click the country of this flag.</source>
        <translation>%1. Haz clic en el país de esta bandera.</translation>
    </message>
    <message>
        <source>Yes! That was the flag of %1.</source>
        <translation>¡Sí! Era la bandera de %1.</translation>
    </message>
    <message>
        <source>Sorry - that was the flag of %1.</source>
        <translation>¡Vaya! Era la bandera de %1.</translation>
    </message>
    <message>
        <source>You have finished the Find Flags quiz.</source>
        <translation>Has terminado el juego «Encontrar banderas».</translation>
    </message>
    <message>
        <source>%1. Pick the highlighted country&apos;s flag in the list.</source>
        <translation>%1. Elige en la lista la bandera del país resaltado.</translation>
    </message>
    <message>
        <source>Yes! That is the flag of %1.</source>
        <translation>¡Sí! Es la bandera de %1.</translation>
    </message>
    <message>
        <source>Sorry - you picked the flag of %3.</source>
        <translation>¡Vaya! Esa es la bandera de %3.</translation>
    </message>
    <message>
        <source>You have finished the Identify Flags quiz.</source>
        <translation>Has terminado el juego «Identificar banderas».</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>&amp;Listen and find</source>
        <translation>Esc&amp;uchar y encontrar</translation>
    </message>
    <message>
        <source>Sa&amp;y it again</source>
        <translation>&amp;Decirlo otra vez</translation>
    </message>
    <message>
        <source>Spea&amp;k names</source>
        <translation>Pr&amp;onunciar los nombres</translation>
    </message>
    <message>
        <source>%1. Listen and click the country you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Escucha y haz clic en el país que oyes.</translation>
    </message>
    <message>
        <source>%1. Listen and click the country whose capital you hear.</source>
        <extracomment>%1: the question&apos;s number</extracomment>
        <translation>%1. Escucha y haz clic en el país cuya capital oyes.</translation>
    </message>
    <message>
        <source>You have finished the Listen and Find quiz.</source>
        <translation>Has terminado el juego «Escuchar y encontrar».</translation>
    </message>
    <message>
        <source>Listen and find</source>
        <translation>Escuchar y encontrar</translation>
    </message>
    <message>
        <source>Speech needs the speech service (speech-dispatcher), which is not installed or does not answer.</source>
        <translation>La voz necesita el servicio de voz (speech-dispatcher), que no está instalado o no responde.</translation>
    </message>
    <message>
        <source>The speech service has no voice for %1.</source>
        <extracomment>%1: the language, in itself</extracomment>
        <translation>El servicio de voz no tiene ninguna voz para %1.</translation>
    </message>
    <message>
        <source>Speech needs a sound output, and none was found.</source>
        <translation>La voz necesita una salida de sonido y no se ha encontrado ninguna.</translation>
    </message>
</context>
<context>
    <name>Rounds</name>
    <message>
        <source>&amp;Play again</source>
        <translation>&amp;Jugar otra vez</translation>
    </message>
    <message>
        <source>Careful a&amp;nswers</source>
        <translation>Respues&amp;tas cuidadosas</translation>
    </message>
    <message>
        <source>Using the &amp;Quiz menu</source>
        <translation>Cómo usar el menú &amp;Juego</translation>
    </message>
    <message>
        <source>Round finished</source>
        <translation>Ronda terminada</translation>
    </message>
    <message>
        <source>%1 right out of %2 (%3%)</source>
        <translation>Aciertos: %1 de %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Tiempo empleado: %1</translation>
    </message>
    <message>
        <source>Countries missed:</source>
        <translation>Países fallados:</translation>
    </message>
    <message>
        <source>No country missed.</source>
        <translation>Ningún país fallado.</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Practise these %1</source>
        <translation>Repasar estos %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Using the Quiz menu</source>
        <translation>Cómo usar el menú Juego</translation>
    </message>
    <message>
        <source>The Quiz menu</source>
        <translation>El menú Juego</translation>
    </message>
    <message>
        <source>Explore Europe, Find countries and Identify countries (Ctrl+1, Ctrl+2, Ctrl+3) choose the mode, as the buttons below the map do. Play again (Ctrl+N) starts a new round of the kind just finished; after a practice round it asks the same countries again.</source>
        <translation>Explorar Europa, Encontrar países e Identificar países (Ctrl+1, Ctrl+2, Ctrl+3) eligen el modo, como los botones bajo el mapa. Jugar otra vez (Ctrl+N) empieza una nueva ronda del tipo que acaba de terminar; tras una ronda de práctica vuelve a preguntar los mismos países.</translation>
    </message>
    <message>
        <source>Practise my mistakes (Ctrl+R) asks again the countries shown in bold. Practise due countries (Ctrl+D) asks up to ten countries that are due: a right answer moves a country up one of five boxes, and it comes back after a longer wait; a wrong one puts it back in the first box.</source>
        <translation>Repasar mis fallos (Ctrl+R) vuelve a preguntar los países en negrita. Repasar países pendientes (Ctrl+D) pregunta hasta diez países pendientes: un acierto sube el país una de cinco cajas y vuelve tras una espera más larga; un fallo lo devuelve a la primera caja.</translation>
    </message>
    <message>
        <source>Show me (Ctrl+H) brings the right country into view after a miss. Show each finished round on the map (Ctrl+B) colours its countries blue (right) or orange (wrong). With Careful answers, moving through the list answers nothing (Enter, Space or a click does), and a click on the sea is no answer. Show what I know colours the map by box.</source>
        <translation>Mostrar el país correcto (Ctrl+H) lo muestra en el mapa tras un fallo. Mostrar cada ronda terminada en el mapa (Ctrl+B) colorea sus países de azul (bien) o naranja (mal). Con Respuestas cuidadosas, moverse por la lista no responde (sí lo hacen Intro, Espacio o un clic), y un clic en el mar no es una respuesta. Mostrar lo que sé colorea el mapa según las cajas.</translation>
    </message>
    <message>
        <source>At the end of a round a summary shows the right answers, the time taken and the countries missed, with buttons to play again or to practise those countries. Esc or Enter closes it.</source>
        <translation>Al final de una ronda, un resumen muestra los aciertos, el tiempo empleado y los países fallados, con botones para jugar otra vez o repasar esos países. Esc o Intro lo cierra.</translation>
    </message>
    <message>
        <source>Keyboard play</source>
        <translation>Jugar con el teclado</translation>
    </message>
    <message>
        <source>Tab or Ctrl+M gives the map the keyboard: the arrow keys move to the nearest country in their direction, and Enter or Space answers with it. In the list, the arrow keys and the first letters of a name move to a country. F1 opens the Instructions, F2 this help.</source>
        <translation>Tab o Ctrl+M da el teclado al mapa: las flechas van al país más cercano en su dirección, e Intro o Espacio responde con él. En la lista, las flechas y las primeras letras de un nombre llevan a un país. F1 abre las instrucciones, F2 esta ayuda.</translation>
    </message>
    <message>
        <source>Your progress and history</source>
        <translation>Tu progreso y tu historial</translation>
    </message>
    <message>
        <source>Your progress is kept in progress.json and every answer in history.jsonl, both in the folder %1. File &gt; Export results saves the history as a CSV file; orvanto --export-results FILE does the same without opening a window.</source>
        <translation>Tu progreso se guarda en progress.json y cada respuesta en history.jsonl, ambos en la carpeta %1. Archivo &gt; Exportar resultados guarda el historial como archivo CSV; orvanto --export-results ARCHIVO hace lo mismo sin abrir ninguna ventana.</translation>
    </message>
</context>
</TS>

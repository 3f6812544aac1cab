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
        <source>Show what I &amp;know</source>
        <translation>&amp;Ver lo que sé</translation>
    </message>
    <message>
        <source>What I know: %s</source>
        <translation>Lo que sé: %s</translation>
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
        <source>Box %s</source>
        <translation>Caja %s</translation>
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
        <source>Your answer history could not be saved: %s. It will be tried again after every answer.</source>
        <translation>No se pudo guardar tu historial de respuestas: %s. Se volverá a intentar después de cada respuesta.</translation>
    </message>
    <message>
        <source>Some lines of your answer history in &quot;%s&quot; could not be read (%s). They have been kept in &quot;%s&quot;; the rest goes on from here.</source>
        <translation>No se pudieron leer algunas líneas de tu historial de respuestas en «%s» (%s). Se han guardado en «%s»; se sigue con el resto.</translation>
    </message>
    <message>
        <source>Your answer history in &quot;%s&quot; could not be read wholly (%s). New answers are still added to it.</source>
        <translation>No se pudo leer entero tu historial de respuestas en «%s» (%s). Las respuestas nuevas se siguen añadiendo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The country names file &quot;%s&quot; holds %d lines, but the list needs exactly %d names in the built-in order. The built-in country names are used instead.</source>
        <translation>Líneas del archivo de nombres de países «%s»: %d. Pero la lista necesita exactamente %d nombres en el orden previsto, así que se usan los nombres integrados.</translation>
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
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s tuvo un problema al iniciarse: %s</translation>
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
        <source>No country is due for practice in %s yet: play a round first.</source>
        <translation>Todavía no hay ningún país para repasar en «%s»: juega primero una ronda.</translation>
    </message>
    <message>
        <source>No country is due for practice in %s now. The next one is due on %s.</source>
        <translation>Ahora no hay ningún país para repasar en «%s». El próximo toca el %s.</translation>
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
        <source>Your learning progress in &quot;%s&quot; could not be read (%s). The file has been kept as &quot;%s&quot;, and what could be read goes on from here.</source>
        <translation>No se pudo leer tu progreso en «%s» (%s). El archivo se ha guardado como «%s» y se sigue con lo que se pudo leer.</translation>
    </message>
    <message>
        <source>Your learning progress in &quot;%s&quot; could not be read (%s). The file is left as it is, and progress made now will not be kept.</source>
        <translation>No se pudo leer tu progreso en «%s» (%s). El archivo se queda como está, y lo que avances ahora no se guardará.</translation>
    </message>
    <message>
        <source>Your learning progress could not be saved: %s. It will be tried again after every answer.</source>
        <translation>No se pudo guardar tu progreso: %s. Se volverá a intentar después de cada respuesta.</translation>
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
        <source>orvanto-results-%s.csv</source>
        <translation>orvanto-resultados-%s.csv</translation>
    </message>
    <message>
        <source>The results could not be exported: %s</source>
        <translation>No se pudieron exportar los resultados: %s</translation>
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
        <source>&amp;Language: %s</source>
        <translation>&amp;Idioma: %s</translation>
    </message>
    <message>
        <source>The computer&apos;s language (%s)</source>
        <translation>Idioma del ordenador (%s)</translation>
    </message>
    <message>
        <source>Orvanto will speak %s from the next time it starts.</source>
        <translation>Idioma de Orvanto a partir del próximo inicio: %s.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file &quot;%s&quot; cannot be written.</source>
        <translation>No se pudo guardar el idioma: no se puede escribir el archivo de ajustes «%s».</translation>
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
</TS>

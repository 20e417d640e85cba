<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Beadmere %1</source>
        <translation>Acerca de Beadmere %1</translation>
    </message>
    <message>
        <source>Beadmere is free!  Share it with anyone who prays the rosary.</source>
        <translation>¡Beadmere es gratuito!  Compártalo con cualquier persona que rece el rosario.</translation>
    </message>
    <message>
        <source>Beadmere %1. The verses come from the World English Bible and the Reina-Valera 1909 (public domain); the pictures were made for Beadmere.</source>
        <translation>Beadmere %1. Los versículos proceden de la World English Bible y de la Reina-Valera 1909 (de dominio público); las imágenes se hicieron para Beadmere.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3 or later.</source>
        <translation>Software libre: GNU GPL 3 o posterior.</translation>
    </message>
</context>
<context>
    <name>BibleDialog</name>
    <message>
        <source>Verses from an Installed Bible</source>
        <translation>Versículos de una Biblia instalada</translation>
    </message>
    <message>
        <source>Choose a Bible: Beadmere makes a verse module of it and goes on with its verses.</source>
        <translation>Elija una Biblia: Beadmere crea con ella un módulo de versículos y continúa con sus versículos.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search the Bibles</source>
        <translation>Buscar en las Biblias</translation>
    </message>
    <message>
        <source>Installed Bibles</source>
        <translation>Biblias instaladas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Making the verse module</source>
        <translation>Creando el módulo de versículos</translation>
    </message>
    <message>
        <source>&amp;Make and Open</source>
        <translation>&amp;Crear y abrir</translation>
    </message>
    <message>
        <source>Looking for the installed Bibles…</source>
        <translation>Buscando las Biblias instaladas…</translation>
    </message>
    <message>
        <source>No SWORD Bible is installed. On Debian or Ubuntu, install one as a package, such as sword-text-kjv (King James Version) or sword-text-web (World English Bible): sudo apt install sword-text-kjv. Hundreds more, in about a hundred languages, come with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>No hay ninguna Biblia de SWORD instalada. En Debian o Ubuntu, instale una como paquete, por ejemplo sword-text-kjv (King James Version) o sword-text-web (World English Bible): sudo apt install sword-text-kjv. Cientos más, en unos cien idiomas, se obtienen con el instalador de módulos de un programa de Biblia como Xiphos o BibleTime.</translation>
    </message>
    <message>
        <source>The verse module could not be made: the folder %1 could not be made.</source>
        <translation>No se pudo crear el módulo de versículos: no se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Making a verse module from %1…</source>
        <translation>Creando un módulo de versículos a partir de %1…</translation>
    </message>
    <message numerus="yes">
        <source>The verse module is made and in use. This Bible lacks the verses of %n line(s): their references stand there without a verse.</source>
        <translation>
            <numerusform>El módulo de versículos está creado y en uso. A esta Biblia le faltan los versículos de %n línea: su referencia aparece sin versículo.</numerusform>
            <numerusform>El módulo de versículos está creado y en uso. A esta Biblia le faltan los versículos de %n líneas: sus referencias aparecen sin versículo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The verse module could not be made: %1.</source>
        <translation>No se pudo crear el módulo de versículos: %1.</translation>
    </message>
    <message>
        <source>The installed Bibles could not be listed: %1.</source>
        <translation>No se pudo obtener la lista de Biblias instaladas: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Making the verse module was cancelled.</source>
        <translation>Se ha cancelado la creación del módulo de versículos.</translation>
    </message>
</context>
<context>
    <name>BibleMaking</name>
    <message>
        <source>the program could not start its reader of Bibles (%1)</source>
        <translation>el programa no pudo iniciar su lector de Biblias (%1)</translation>
    </message>
    <message>
        <source>the reader of Bibles said more than any Bible could need</source>
        <translation>el lector de Biblias devolvió más datos de los que cualquier Biblia podría necesitar</translation>
    </message>
    <message>
        <source>the reader of Bibles stopped unexpectedly; the Bible&apos;s files may be damaged</source>
        <translation>el lector de Biblias se detuvo de forma inesperada; puede que los archivos de la Biblia estén dañados</translation>
    </message>
    <message>
        <source>the reader of Bibles failed</source>
        <translation>el lector de Biblias falló</translation>
    </message>
    <message>
        <source>looking for Bibles did not end; a file among SWORD&apos;s modules may never end (a named pipe or a device) or be far too large</source>
        <translation>la búsqueda de Biblias no terminó; puede que un archivo de los módulos de SWORD no termine nunca (una tubería con nombre o un dispositivo) o sea demasiado grande</translation>
    </message>
    <message>
        <source>reading the Bible did not end; one of its files may never end (a named pipe or a device) or be far too large</source>
        <translation>la lectura de la Biblia no terminó; puede que uno de sus archivos no termine nunca (una tubería con nombre o un dispositivo) o sea demasiado grande</translation>
    </message>
</context>
<context>
    <name>BibleSourceLoader</name>
    <message>
        <source>the SWORD module could not be loaded (%1)</source>
        <translation>no se pudo cargar el módulo de SWORD (%1)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misterios Gozosos</translation>
    </message>
    <message>
        <source>Joyful</source>
        <translation>Gozosos</translation>
    </message>
    <message>
        <source>The Annunciation</source>
        <translation>La Anunciación</translation>
    </message>
    <message>
        <source>The Visitation</source>
        <translation>La Visitación</translation>
    </message>
    <message>
        <source>The Nativity</source>
        <translation>El Nacimiento de Jesús</translation>
    </message>
    <message>
        <source>The Presentation</source>
        <translation>La Presentación en el Templo</translation>
    </message>
    <message>
        <source>The Finding in the Temple</source>
        <translation>El Niño perdido y hallado en el Templo</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misterios Dolorosos</translation>
    </message>
    <message>
        <source>Sorrowful</source>
        <translation>Dolorosos</translation>
    </message>
    <message>
        <source>The Agony in the Garden</source>
        <translation>La Oración en el Huerto</translation>
    </message>
    <message>
        <source>The Scourging at the Pillar</source>
        <translation>La Flagelación</translation>
    </message>
    <message>
        <source>The Crowning with Thorns</source>
        <translation>La Coronación de espinas</translation>
    </message>
    <message>
        <source>The Carrying of the Cross</source>
        <translation>Jesús con la Cruz a cuestas</translation>
    </message>
    <message>
        <source>The Crucifixion</source>
        <translation>La Crucifixión y muerte de Jesús</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misterios Gloriosos</translation>
    </message>
    <message>
        <source>Glorious</source>
        <translation>Gloriosos</translation>
    </message>
    <message>
        <source>The Resurrection</source>
        <translation>La Resurrección del Señor</translation>
    </message>
    <message>
        <source>The Ascension</source>
        <translation>La Ascensión del Señor</translation>
    </message>
    <message>
        <source>The Descent of the Holy Spirit</source>
        <translation>La Venida del Espíritu Santo</translation>
    </message>
    <message>
        <source>The Assumption of Mary</source>
        <translation>La Asunción de María</translation>
    </message>
    <message>
        <source>The Coronation of Mary</source>
        <translation>La Coronación de María</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misterios Luminosos</translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation>Luminosos</translation>
    </message>
    <message>
        <source>The Baptism of Jesus</source>
        <translation>El Bautismo de Jesús</translation>
    </message>
    <message>
        <source>The Wedding at Cana</source>
        <translation>Las Bodas de Caná</translation>
    </message>
    <message>
        <source>The Proclamation of the Kingdom</source>
        <translation>El Anuncio del Reino de Dios</translation>
    </message>
    <message>
        <source>The Transfiguration</source>
        <translation>La Transfiguración</translation>
    </message>
    <message>
        <source>The Institution of the Eucharist</source>
        <translation>La Institución de la Eucaristía</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Avemaría</translation>
    </message>
    <message>
        <source>Apostles&apos; Creed</source>
        <translation>Credo</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Padrenuestro</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Gloria</translation>
    </message>
    <message>
        <source>Fatima Prayer</source>
        <translation>Oración de Fátima</translation>
    </message>
    <message>
        <source>Hail Holy Queen</source>
        <translation>Salve</translation>
    </message>
    <message>
        <source>Sign of the Cross</source>
        <translation>Señal de la Cruz</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Padre Eterno</translation>
    </message>
    <message>
        <source>Sorrowful Passion</source>
        <translation>Dolorosa Pasión</translation>
    </message>
    <message>
        <source>Holy God</source>
        <translation>Santo Dios</translation>
    </message>
    <message>
        <source>The Divine Mercy</source>
        <translation>La Divina Misericordia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Beadmere leads one person through the rosary, one prayer per press of a single button.</source>
        <translation>Beadmere guía a una persona a lo largo del rosario, una oración con cada pulsación de un único botón.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>beadmere: --make-module needs a Bible and a file, as in: beadmere --make-module engKJV2006eb kjv.bsm
</source>
        <translation>beadmere: --make-module necesita una Biblia y un archivo, por ejemplo: beadmere --make-module engKJV2006eb kjv.bsm
</translation>
    </message>
    <message numerus="yes">
        <source>%n verse line(s) left empty: the Bible lacks their verses.
</source>
        <translation>
            <numerusform>%n línea de versículo quedó vacía: a la Biblia le falta su versículo.
</numerusform>
            <numerusform>%n líneas de versículos quedaron vacías: a la Biblia le faltan sus versículos.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Makes a verse module from the installed SWORD Bible NAME (its name or abbreviation, in any case) into FILE, and ends.</source>
        <translation>Crea un módulo de versículos en FILE a partir de la Biblia NOMBRE instalada para SWORD (su nombre o su abreviatura, en mayúsculas o minúsculas) y termina.</translation>
    </message>
    <message>
        <source>Lists the installed SWORD Bibles, one a line: name, description and language, separated by tabs, and ends.</source>
        <translation>Enumera las Biblias instaladas para SWORD, una por línea: nombre, descripción e idioma, separados por tabuladores, y termina.</translation>
    </message>
    <message>
        <source>The verse module --make-module writes.</source>
        <translation>El módulo de versículos que escribe --make-module.</translation>
    </message>
    <message>
        <source>No Bible is installed for SWORD.
</source>
        <translation>No hay ninguna Biblia instalada para SWORD.
</translation>
    </message>
    <message>
        <source>The installed Bibles:
</source>
        <translation>Las Biblias instaladas:
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one installed Bible; give its name exactly</source>
        <translation>«%1» designa más de una Biblia instalada; indique su nombre exacto</translation>
    </message>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>no hay instalada ninguna Biblia llamada «%1»</translation>
    </message>
    <message>
        <source>Making the module from %1, %2.
</source>
        <translation>Se crea el módulo a partir de %1, %2.
</translation>
    </message>
</context>
<context>
    <name>CupsPrinterSystem</name>
    <message>
        <source>it does not answer</source>
        <translation>no responde</translation>
    </message>
    <message>
        <source>the printing system could not be loaded</source>
        <translation>no se pudo cargar el sistema de impresión</translation>
    </message>
    <message>
        <source>the printing system cannot be reached (%1)</source>
        <translation>no se puede contactar con el sistema de impresión (%1)</translation>
    </message>
    <message>
        <source>the printing system does not answer</source>
        <translation>el sistema de impresión no responde</translation>
    </message>
    <message>
        <source>the printing system does not know it (%1)</source>
        <translation>el sistema de impresión no la conoce (%1)</translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation>no acepta trabajos</translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation>está detenida</translation>
    </message>
    <message>
        <source>the printing system gave no reason</source>
        <translation>el sistema de impresión no dio ningún motivo</translation>
    </message>
</context>
<context>
    <name>Devotions</name>
    <message>
        <source>All the Mysteries</source>
        <translation>Todos los misterios</translation>
    </message>
    <message>
        <source>The Divine Mercy Chaplet</source>
        <translation>La Coronilla de la Divina Misericordia</translation>
    </message>
    <message>
        <source>The Rosary</source>
        <translation>El Rosario</translation>
    </message>
    <message>
        <source>Continue All the Mysteries at %1?</source>
        <comment>where in them</comment>
        <translation>¿Desea continuar todos los misterios donde lo dejó (%1)?</translation>
    </message>
    <message>
        <source>Continue the Divine Mercy Chaplet at %1?</source>
        <comment>where in it</comment>
        <translation>¿Desea continuar la Coronilla de la Divina Misericordia donde lo dejó (%1)?</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than it can be</source>
        <translation>es más grande de lo permitido</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Beadmere Help</source>
        <translation>Ayuda de Beadmere</translation>
    </message>
    <message>
        <source>&amp;Interface</source>
        <translation>&amp;Interfaz</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>Lu&amp;minous, Season</source>
        <translation>Lu&amp;minosos, tiempo</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Leer en voz alta</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Back, Continue</source>
        <translation>Volver, &amp;continuar</translation>
    </message>
    <message>
        <source>&amp;Verse Modules</source>
        <translation>&amp;Versículos</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Imp&amp;rimir</translation>
    </message>
    <message>
        <source>O&amp;kay, It all makes sense now!</source>
        <translation>&amp;Aceptar, ¡ya lo entiendo todo!</translation>
    </message>
    <message>
        <source>Interface Help</source>
        <translation>Ayuda sobre la interfaz</translation>
    </message>
    <message>
        <source>Printing Help</source>
        <translation>Ayuda sobre la impresión</translation>
    </message>
    <message>
        <source>Preferences Help</source>
        <translation>Ayuda sobre las preferencias</translation>
    </message>
    <message>
        <source>Click the button that answers your questions about the program.</source>
        <translation>Haga clic en el botón que responda a sus preguntas sobre el programa.</translation>
    </message>
    <message>
        <source>Beadmere keeps its window as simple as it can while still showing a great deal at once. When the program starts, pick the day of the week and, on a Sunday, the season of the church year, then press Okay. From then on the Amen button is the only real command: each press leads you one step further, through every prayer of the rosary in turn. The two small icons at the top right switch between the slim window and the full window that shows every display. In the full window the box at the top names the set of mysteries and the mystery you are praying, the prayer itself stands below it, and below that the picture of the mystery sits beside a verse of scripture. The decade tracker shows where you are in the whole rosary, the current-prayer label names the prayer you are saying, and the bead tracker along the bottom of the window shows how far through the present decade you have come, bead by bead.</source>
        <translation>Beadmere mantiene su ventana tan sencilla como puede, sin dejar de mostrar mucho a la vez. Cuando se inicia el programa, elija el día de la semana y, en domingo, el tiempo del año litúrgico; luego pulse Aceptar. A partir de ahí, el botón Amén es la única orden de verdad: cada pulsación le lleva un paso más allá, por todas las oraciones del rosario, una tras otra. Los dos iconos pequeños de arriba a la derecha alternan entre la ventana compacta y la ventana ampliada, que muestra todos los elementos. En la ventana ampliada, el recuadro de arriba indica el grupo de misterios y el misterio que está rezando, la oración aparece debajo, y más abajo la imagen del misterio está junto a un versículo de la Escritura. El indicador de decenas muestra en qué punto del rosario se encuentra, la etiqueta Oración actual nombra la oración que está rezando, y el indicador de cuentas, en la parte inferior de la ventana, muestra, cuenta a cuenta, cuánto ha avanzado en la decena actual.</translation>
    </message>
    <message>
        <source>You have included the Luminous Mysteries in the first window, so the days follow the custom of the four sets: the Joyful Mysteries on Monday and Saturday, the Sorrowful on Tuesday and Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday the season the date falls in is shown in bold; the choice stays yours.</source>
        <translation>Ha incluido los Misterios Luminosos en la primera ventana, así que los días siguen la costumbre de los cuatro grupos: los Misterios Gozosos el lunes y el sábado, los Dolorosos el martes y el viernes, los Gloriosos el miércoles y los Luminosos el jueves. En domingo, el tiempo litúrgico en que cae la fecha aparece en negrita; la elección sigue siendo suya.</translation>
    </message>
    <message>
        <source>Printing is a new feature of Beadmere. The File menu offers three items that you can print. Current Prayer prints the prayer now on show in all three languages, English, Latin and Spanish, one after the other. Current Verse prints the scripture verse now on show, in the single language of the verses you are reading. All Prayers prints every prayer of the rosary in the language you are praying in now. Each item goes straight to your default printer, without a print dialog, so a printer is needed for these commands; when none is set up, Beadmere offers to save the page as a PDF file.</source>
        <translation>La impresión es una función nueva de Beadmere. El menú Archivo ofrece tres elementos que se pueden imprimir. La orden Imprimir oración actual imprime la oración que se muestra en los tres idiomas, inglés, latín y español, una tras otra. Imprimir versículo actual imprime el versículo de la Escritura que se muestra, en el único idioma de los versículos que está leyendo. Imprimir todas las oraciones imprime todas las oraciones del rosario en el idioma en que está rezando ahora. Cada elemento va directamente a su impresora predeterminada, sin cuadro de diálogo de impresión, así que estas órdenes necesitan una impresora; si no hay ninguna configurada, Beadmere ofrece guardar la página como archivo PDF.</translation>
    </message>
    <message>
        <source>The most important new preference is the language of the prayers: English, Latin or Spanish. Your choice takes effect the next time you press the Amen button, so the prayer now on show stays as it is until then. A further option decides whether the decade tracker is visible at all. Some people find the tracker a great help, while others find that it distracts them from their prayer, so you may hide it, or show it again, whenever you like, at any point of the rosary.</source>
        <translation>La nueva preferencia más importante es el idioma de las oraciones: inglés, latín o español. Su elección se aplica la próxima vez que pulse el botón Amén, así que la oración que se muestra no cambia hasta entonces. Otra opción decide si el indicador de decenas se ve o no. A algunas personas el indicador les ayuda mucho, mientras que a otras las distrae de su oración, así que puede ocultarlo, o volver a mostrarlo, cuando quiera, en cualquier momento del rosario.</translation>
    </message>
    <message>
        <source>The prayers can be shown in English, Latin or Spanish. With the mouse, open the Options menu, point to Prayer Language and click the language you want. With the keyboard, press Alt+O, then L for Prayer Language, then E for English, L for Latin or S for Spanish. The language in use is greyed in the menu. The prayer now on show stays as it is; the next press of the Amen button shows the next prayer in the new language, and Read Aloud speaks it in that language too. Beadmere remembers your choice for an unfinished rosary.</source>
        <translation>Las oraciones pueden mostrarse en inglés, latín o español. Con el ratón, abra el menú Opciones, señale Idioma de las oraciones y haga clic en el idioma que desee. Con el teclado, pulse Alt+O, luego I para Idioma de las oraciones y después I para inglés, L para latín o E para español. El idioma en uso aparece en gris en el menú. La oración que se muestra no cambia; la siguiente pulsación del botón Amén muestra la oración siguiente en el nuevo idioma, y Leer en voz alta también la lee en ese idioma. Beadmere recuerda su elección para un rosario sin terminar.</translation>
    </message>
    <message>
        <source>When Beadmere starts, the first window asks which mysteries to pray and selects those of today. Below the days is the box Include the Luminous Mysteries: click it, or press Alt+L, to tick or untick it. Beadmere remembers it from one start to the next. While it is not ticked, the window offers three sets, as it always has: the Joyful Mysteries on Monday or Thursday, the Sorrowful on Tuesday or Friday and the Glorious on Wednesday or Saturday. While it is ticked, the days follow the custom of the four sets: the Joyful Mysteries on Monday or Saturday, the Sorrowful on Tuesday or Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday, choose the season of the church year: Advent to Lent brings the Joyful Mysteries, Lent the Sorrowful and Easter to Advent the Glorious. Beadmere works the season out from the date and shows it in bold, but the choice stays yours. Click a day or a season, or move to it with Tab and the arrow keys, then press Okay or Alt+K.</source>
        <translation>Cuando Beadmere se inicia, la primera ventana pregunta qué misterios rezar y selecciona los de hoy. Debajo de los días está la casilla Incluir los Misterios Luminosos: haga clic en ella, o pulse Alt+L, para marcarla o desmarcarla. Beadmere la recuerda de una vez para otra. Mientras no está marcada, la ventana ofrece tres grupos, como siempre: los Misterios Gozosos el lunes o el jueves, los Dolorosos el martes o el viernes y los Gloriosos el miércoles o el sábado. Mientras está marcada, los días siguen la costumbre de los cuatro grupos: los Misterios Gozosos el lunes o el sábado, los Dolorosos el martes o el viernes, los Gloriosos el miércoles y los Luminosos el jueves. En domingo, elija el tiempo del año litúrgico: de Adviento a Cuaresma corresponden los Misterios Gozosos; en Cuaresma, los Dolorosos; y de Pascua a Adviento, los Gloriosos. Beadmere calcula el tiempo a partir de la fecha y lo muestra en negrita, pero la elección sigue siendo suya. Haga clic en un día o en un tiempo, o llegue a él con Tab y las teclas de flecha, y luego pulse Aceptar o Alt+A.</translation>
    </message>
    <message>
        <source>Read Aloud speaks each prayer after you press the Amen button, in the language it is shown in, and then the verse, in the language of the verse module. With the mouse, open the Options menu and click Read Aloud; with the keyboard, press Alt+O and then A. Do the same again to stop it. Hands-Free, just below it (Alt+O and then H), needs Read Aloud: about a second after a prayer and its verse have been read, the next prayer comes by itself, through the whole rosary, and it stops at the last prayer. Any press, key, click or menu pauses it until you choose it again. When the computer has no speech, both items are greyed; rest the pointer on them to see why. Speaking Rate, below them (Alt+O, then R), reads Slower, Normal or Faster. Beadmere remembers whether Read Aloud is on, and the rate.</source>
        <translation>Leer en voz alta lee cada oración después de que pulse el botón Amén, en el idioma en que se muestra, y luego el versículo, en el idioma del módulo de versículos. Con el ratón, abra el menú Opciones y haga clic en Leer en voz alta; con el teclado, pulse Alt+O y luego L. Haga lo mismo otra vez para desactivarlo. Manos libres, justo debajo (Alt+O y luego M), necesita Leer en voz alta: alrededor de un segundo después de leerse una oración y su versículo, la oración siguiente llega sola, a lo largo de todo el rosario, y se detiene en la última oración. Cualquier pulsación, tecla, clic o menú lo pone en pausa hasta que vuelva a elegirlo. Cuando el ordenador no dispone de voz, ambos elementos aparecen en gris; deje el puntero sobre ellos para ver por qué. Velocidad de voz, debajo de ellos (Alt+O y luego V), ofrece Lenta, Normal o Rápida. Beadmere recuerda si Leer en voz alta está activado, y la velocidad.</translation>
    </message>
    <message>
        <source>Zoom makes the whole window larger, with its text, its buttons and its pictures, for eyes that find the letters small. Open the Window menu and click Zoom In, Zoom Out or Actual Size, or use the keys: Ctrl and + (or Ctrl and =) zooms in, Ctrl and - zooms out, and Ctrl and 0 goes back to the usual size. From the keyboard the menu opens with Alt+W, and then I, O or A chooses. Each step adds a quarter, up to twice the usual size. Beadmere remembers the zoom, so the first window, this help and the About box open at it too.</source>
        <translation>El zoom agranda toda la ventana, con su texto, sus botones y sus imágenes, para quien ve pequeñas las letras. Abra el menú Ventana y haga clic en Aumentar, Disminuir o Tamaño real, o use las teclas: Ctrl y + (o Ctrl y =) aumenta, Ctrl y - disminuye, y Ctrl y 0 vuelve al tamaño habitual. Desde el teclado, el menú se abre con Alt+V, y luego se elige con A, D o R. Cada paso añade una cuarta parte, hasta el doble del tamaño habitual. Beadmere recuerda el zoom, así que la primera ventana, esta ayuda y la ventana Acerca de también se abren con él.</translation>
    </message>
    <message>
        <source>If you pressed the Amen button once too often, go back one prayer: open the File menu and click Back One Prayer, or press the Backspace key (from the menus: Alt+F and then B). The window shows the prayer before exactly as it was, with its picture, its verse and both trackers, and you can go back one prayer at a time as far as the start. Beadmere keeps your place after every press. If you close it before the rosary is finished, the next time it starts within a day it asks whether to continue where you stopped. Click Yes, or press Enter, to carry on with the same language, view and verses; click No, or press Escape, to start afresh with the first window. Closing the question with its close box ends Beadmere and keeps your place for the next time. Beadmere opens once at a time: starting it again brings its window to the front.</source>
        <translation>Si ha pulsado el botón Amén una vez de más, vuelva una oración atrás: abra el menú Archivo y haga clic en Volver a la oración anterior, o pulse la tecla Retroceso (desde los menús: Alt+A y luego V). La ventana muestra la oración anterior exactamente como estaba, con su imagen, su versículo y ambos indicadores, y puede volver atrás de oración en oración hasta el principio. Beadmere guarda el punto en que va después de cada pulsación. Si lo cierra antes de terminar el rosario, la próxima vez que se inicie, si no ha pasado un día, le preguntará si desea continuar donde lo dejó. Haga clic en Sí, o pulse Intro, para seguir con el mismo idioma, la misma vista y los mismos versículos; haga clic en No, o pulse Esc, para empezar de nuevo con la primera ventana. Cerrar la pregunta con su botón de cierre termina Beadmere y guarda el punto para la próxima vez. Solo puede haber un Beadmere abierto: si lo inicia de nuevo, su ventana pasa al frente.</translation>
    </message>
    <message>
        <source>The menus, windows and Help can be in English, Spanish, Portuguese, French, Italian, German or Polish. Open the Options menu and point to Interface Language: Follow the System, the first choice, uses the language of your computer; or click a language, each shown in its own name. The windows change at once, and Beadmere remembers your choice.</source>
        <translation>Los menús, las ventanas y la Ayuda pueden estar en inglés, español, portugués, francés, italiano, alemán o polaco. Abra el menú Opciones y señale Idioma de la interfaz: Según el sistema, la primera opción, usa el idioma de su ordenador; o haga clic en un idioma, cada uno escrito con su propio nombre. Las ventanas cambian de inmediato y Beadmere recuerda su elección.</translation>
    </message>
    <message>
        <source>A verse of scripture comes with each press, read from a verse module: a plain text file whose name ends in bsm. Beadmere comes with the World English Bible and, in Spanish, the Reina-Valera 1909. To read from another module, open the Modules menu and click Open, or press Alt+M and then Enter, and type the path of the file. The verses go on from the same place of the rosary. Modules and then Default (Alt+M, the Down arrow key and Enter) goes back to the module Beadmere comes with. A file that cannot be opened is named in a message, and the verses go on from the module in use.

Verses from another Bible: open the Modules menu and click From an Installed Bible… (Alt+M, then B). The window lists every Bible installed for SWORD, the library the desktop&apos;s Bible programs share, with its name, description and language; type in the search field to find one. Choose a Bible and click Make and Open: Beadmere makes a verse module from it, with a bar that shows how far it has got (Cancel stops it), and goes on with its verses from the same place. Where the Bible lacks a verse, its reference stands alone, and the window says how many. The Bibles made this way are listed at the foot of the Modules menu by name, one click each. With no Bible installed, the window says how to get one: on Debian or Ubuntu as a package, such as sword-text-kjv, or with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Con cada pulsación llega un versículo de la Escritura, leído de un módulo de versículos: un archivo de texto sin formato cuyo nombre termina en bsm. Beadmere incluye la World English Bible y, en español, la Reina-Valera 1909. Para leer de otro módulo, abra el menú Módulos y haga clic en Abrir, o pulse Alt+M y luego Intro, y escriba la ruta del archivo. Los versículos continúan desde el mismo punto del rosario. Módulos y luego Predeterminado (Alt+M, la tecla de flecha abajo e Intro) vuelve al módulo que incluye Beadmere. Si un archivo no se puede abrir, un mensaje indica su nombre, y los versículos continúan desde el módulo en uso.

Versículos de otra Biblia: abra el menú Módulos y haga clic en De una Biblia instalada… (Alt+M y luego B). La ventana muestra todas las Biblias instaladas para SWORD, la biblioteca que comparten los programas de Biblia del escritorio, con su nombre, su descripción y su idioma; escriba en el campo de búsqueda para encontrar una. Elija una Biblia y haga clic en Crear y abrir: Beadmere crea con ella un módulo de versículos, con una barra que muestra cuánto ha avanzado (Cancelar lo detiene), y continúa con sus versículos desde el mismo punto. Donde a la Biblia le falta un versículo, su referencia aparece sola, y la ventana indica cuántos faltan. Las Biblias convertidas así aparecen por su nombre al pie del menú Módulos, a un clic cada una. Si no hay ninguna Biblia instalada, la ventana explica cómo conseguir una: en Debian o Ubuntu como paquete, por ejemplo sword-text-kjv, o con el instalador de módulos de un programa de Biblia como Xiphos o BibleTime.</translation>
    </message>
    <message>
        <source>Below the box, Pray (Alt+P) offers three devotions: The Rosary, as above; All the Mysteries, every set in one sitting, with the Luminous when the box is ticked; and The Divine Mercy Chaplet, prayed on the same beads, which needs no day. Beadmere remembers your choice.</source>
        <translation>Debajo de la casilla, Rezar (Alt+R) ofrece tres devociones: El Rosario, como arriba; Todos los misterios, todos los grupos en una sola vez, con los Luminosos cuando la casilla está marcada; y La Coronilla de la Divina Misericordia, rezada con las mismas cuentas, que no necesita día. Beadmere recuerda su elección.</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal</source>
        <translation>Diario de &amp;oración</translation>
    </message>
    <message>
        <source>You may pray for someone or something. Open the File menu and click Intentions… (Alt+F, I, or Ctrl+I), or click the Intentions button of the first window, and write what the whole rosary is prayed for and, if you like, an intention for each decade. During a decade its own intention, or the whole prayer&apos;s, is shown below the prayer, and Read Aloud says it as the decade begins. Beadmere offers the same intentions again the next time. The prayer journal keeps each rosary that reaches its first decade: when it began and ended, the mysteries, the language, how far you prayed and your intentions. File and then Prayer Journal… (Alt+F, J) shows a calendar with the days you prayed in bold; click a day to see its prayers. Delete Entry removes the one chosen, and Forget Everything removes them all after asking. Print Month prints the month shown, and Export Month saves it as a CSV file for a spreadsheet. The journal is yours alone: nothing of it leaves this computer, and only you can read its file, %1, and %2 beside it, where a rosary waits until the journal is next opened. To delete the journal, click Forget Everything, or close Beadmere and delete those files.</source>
        <translation>Puede rezar por alguien o por algo. Abra el menú Archivo y haga clic en Intenciones… (Alt+A, I, o Ctrl+I), o haga clic en el botón Intenciones de la primera ventana, y escriba por qué intención reza todo el rosario y, si lo desea, una intención para cada decena. Durante una decena, su propia intención, o la de todo el rosario, aparece debajo de la oración, y Leer en voz alta la lee al comenzar la decena. Beadmere le ofrece las mismas intenciones la próxima vez. El diario de oración guarda cada rosario que llega a su primera decena: cuándo empezó y terminó, los misterios, el idioma, hasta dónde rezó y sus intenciones. Archivo y luego Diario de oración… (Alt+A, D) muestra un calendario con los días en que rezó en negrita; haga clic en un día para ver sus oraciones. Borrar entrada elimina la entrada elegida, y Borrar todo las elimina todas después de preguntar. Imprimir mes imprime el mes que se muestra, y Exportar mes lo guarda como archivo CSV para una hoja de cálculo. El diario es solo suyo: nada de él sale de este ordenador, y solo usted puede leer su archivo, %1, y %2 a su lado, donde un rosario espera hasta que el diario se abra de nuevo. Para eliminar el diario, haga clic en Borrar todo, o cierre Beadmere y elimine esos archivos.</translation>
    </message>
    <message>
        <source>Until you choose a prayer language, the prayers are in the language of the menus when Beadmere has them in it, and in English otherwise.</source>
        <translation>Mientras no elija un idioma de las oraciones, estas aparecen en el idioma de los menús si Beadmere las tiene en él, y si no, en inglés.</translation>
    </message>
    <message>
        <source>For the Divine Mercy Chaplet, All Prayers prints its prayers in the order they are prayed, each with how many times it is said. It has no verses, so Current Verse cannot be chosen there.</source>
        <translation>En la Coronilla de la Divina Misericordia, Imprimir todas las oraciones imprime sus oraciones en el orden en que se rezan, cada una con las veces que se dice. Como no tiene versículos, allí no se puede elegir Imprimir versículo actual.</translation>
    </message>
</context>
<context>
    <name>IntentionsDialog</name>
    <message>
        <source>Intentions</source>
        <translation>Intenciones</translation>
    </message>
    <message>
        <source>What do you pray for? A decade without an intention of its own prays for the whole prayer&apos;s. Leave them all empty to pray without.</source>
        <translation>¿Por qué intención reza? Una decena sin intención propia se reza por la de todo el rosario. Déjelas todas vacías para rezar sin intenciones.</translation>
    </message>
    <message>
        <source>The &amp;whole prayer:</source>
        <translation>Todo el &amp;rosario:</translation>
    </message>
    <message>
        <source>&amp;First decade:</source>
        <translation>&amp;Primera decena:</translation>
    </message>
    <message>
        <source>&amp;Second decade:</source>
        <translation>&amp;Segunda decena:</translation>
    </message>
    <message>
        <source>&amp;Third decade:</source>
        <translation>&amp;Tercera decena:</translation>
    </message>
    <message>
        <source>F&amp;ourth decade:</source>
        <translation>C&amp;uarta decena:</translation>
    </message>
    <message>
        <source>Fift&amp;h decade:</source>
        <translation>&amp;Quinta decena:</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>&amp;Limpiar todo</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the journal module could not be loaded (%1)</source>
        <translation>no se pudo cargar el módulo del diario (%1)</translation>
    </message>
    <message>
        <source>the file where rosaries wait for the journal cannot be read (%1)</source>
        <translation>no se puede leer el archivo donde los rosarios esperan al diario (%1)</translation>
    </message>
    <message>
        <source>too many rosaries are waiting beside the journal</source>
        <translation>hay demasiados rosarios esperando junto al diario</translation>
    </message>
    <message>
        <source>The latest progress of a rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>No se pudo escribir el último avance de un rosario en el diario de oración: %1. Se guarda junto al diario, que lo incorporará la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>No se pudo escribir un rosario en el diario de oración: %1. Se guarda junto al diario, que lo incorporará la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>A rosary could not be kept beside the prayer journal until it is next opened: %1.</source>
        <translation>No se pudo guardar un rosario junto al diario de oración hasta que se vuelva a abrir: %1.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal (%1), nor kept beside it (%2).</source>
        <translation>No se pudo escribir un rosario en el diario de oración (%1), ni guardarlo junto a él (%2).</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Without mysteries</source>
        <translation>Sin misterios</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminado</translation>
    </message>
    <message numerus="yes">
        <source>%n prayers</source>
        <translation>
            <numerusform>%n oración</numerusform>
            <numerusform>%n oraciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 75 prayers</source>
        <translation>
            <numerusform>%n de 75 oraciones</numerusform>
            <numerusform>%n de 75 oraciones</numerusform>
        </translation>
    </message>
    <message>
        <source>For the whole prayer: %1</source>
        <translation>Por todo el rosario: %1</translation>
    </message>
    <message>
        <source>Decade %1: %2</source>
        <translation>Decena %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n recitation in %1</source>
        <translation>
            <numerusform>%n rosario en %1</numerusform>
            <numerusform>%n rosarios en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recitations in %1</source>
        <translation>
            <numerusform>%n rosario en %1</numerusform>
            <numerusform>%n rosarios en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>idioma desconocido</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Borrar entrada</translation>
    </message>
    <message>
        <source>&amp;Forget Everything…</source>
        <translation>Borrar &amp;todo…</translation>
    </message>
    <message>
        <source>&amp;Print Month</source>
        <translation>&amp;Imprimir mes</translation>
    </message>
    <message>
        <source>&amp;Export Month…</source>
        <translation>&amp;Exportar mes…</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diario de oración</translation>
    </message>
    <message>
        <source>Recitations of the chosen day</source>
        <translation>Rosarios del día elegido</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No recitation recorded on this day.</source>
        <translation>No hay ningún rosario registrado en este día.</translation>
    </message>
    <message>
        <source>The prayer journal cannot be used: %1.
%2
The prayers go on without it.</source>
        <translation>No se puede usar el diario de oración: %1.
%2
Las oraciones continúan sin él.</translation>
    </message>
    <message>
        <source>Delete this entry from the journal?

%1</source>
        <translation>¿Desea borrar esta entrada del diario?

%1</translation>
    </message>
    <message>
        <source>the entry could not be deleted</source>
        <translation>no se pudo borrar la entrada</translation>
    </message>
    <message>
        <source>Delete every entry of the journal, and the intentions kept for next time?

This cannot be undone.</source>
        <translation>¿Desea borrar todas las entradas del diario, y las intenciones guardadas para la próxima vez?

Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>the journal could not be emptied</source>
        <translation>no se pudo vaciar el diario</translation>
    </message>
    <message>
        <source>Prayer Journal, %1 %2</source>
        <translation>Diario de oración, %1 de %2</translation>
    </message>
    <message>
        <source>Prayer Journal %1.csv</source>
        <translation>Diario de oración %1.csv</translation>
    </message>
    <message>
        <source>Export Month</source>
        <translation>Exportar mes</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The month could not be saved in &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar el mes en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Back One Prayer</source>
        <translation>&amp;Volver a la oración anterior</translation>
    </message>
    <message>
        <source>Print Current Prayer</source>
        <translation>Imprimir oración actual</translation>
    </message>
    <message>
        <source>Print All Prayers</source>
        <translation>Imprimir todas las oraciones</translation>
    </message>
    <message>
        <source>Print Current Verse</source>
        <translation>Imprimir versículo actual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Modules</source>
        <translation>&amp;Módulos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Expanded View</source>
        <translation>&amp;Vista ampliada</translation>
    </message>
    <message>
        <source>&amp;Small View</source>
        <translation>Vista &amp;compacta</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Disminuir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamaño &amp;real</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>&amp;Idioma de las oraciones</translation>
    </message>
    <message>
        <source>&amp;DecadeTracker</source>
        <translation>Indicador de &amp;decenas</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Activo</translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation>&amp;Inactivo</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Leer en voz alta</translation>
    </message>
    <message>
        <source>&amp;Hands-Free</source>
        <translation>&amp;Manos libres</translation>
    </message>
    <message>
        <source>Speaking &amp;Rate</source>
        <translation>&amp;Velocidad de voz</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Interface Language</source>
        <translation>Idioma de la int&amp;erfaz</translation>
    </message>
    <message>
        <source>Follow the System</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>From an Installed &amp;Bible…</source>
        <translation>De una &amp;Biblia instalada…</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intenciones…</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal…</source>
        <translation>&amp;Diario de oración…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Beadmere %1</source>
        <translation>Beadmere %1</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation>No se pudo abrir el módulo de versículos «%1»: %2.</translation>
    </message>
    <message>
        <source>The prayers will be shown without verses.</source>
        <translation>Las oraciones se mostrarán sin versículos.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be read: %2.</source>
        <translation>No se pudo leer el módulo de versículos «%1»: %2.</translation>
    </message>
    <message>
        <source>The prayers go on without verses from it.</source>
        <translation>Las oraciones continúan sin versículos de ese módulo.</translation>
    </message>
    <message>
        <source>Begins the rosary</source>
        <translation>Comienza el rosario</translation>
    </message>
    <message>
        <source>%1. The next press ends the rosary and closes Beadmere</source>
        <translation>%1. La próxima pulsación termina el rosario y cierra Beadmere</translation>
    </message>
    <message>
        <source>Praying for: %1</source>
        <translation>Rezando por: %1</translation>
    </message>
</context>
<context>
    <name>ModuleCommands</name>
    <message>
        <source>Open Scripture Module</source>
        <translation>Abrir módulo de versículos</translation>
    </message>
    <message>
        <source>Please enter the hard drive path to the scripture verse module.</source>
        <translation>Por favor, escriba la ruta en el disco del módulo de versículos.</translation>
    </message>
    <message>
        <source>The verses go on from the module in use.</source>
        <translation>Los versículos continúan desde el módulo en uso.</translation>
    </message>
    <message>
        <source>The verses stay off.</source>
        <translation>Los versículos siguen desactivados.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation>No se pudo abrir el módulo de versículos «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 is of another version of Beadmere (%2, where %3 is wanted)</source>
        <translation>%1 es de otra versión de Beadmere (%2, cuando se necesita %3)</translation>
    </message>
</context>
<context>
    <name>PlaceDescription</name>
    <message>
        <source>Not started</source>
        <translation>Sin empezar</translation>
    </message>
    <message>
        <source>Introduction, %1</source>
        <translation>Introducción, %1</translation>
    </message>
    <message>
        <source>Decade %1, %2</source>
        <translation>Decena %1, %2</translation>
    </message>
    <message>
        <source>Closing, %1</source>
        <translation>Conclusión, %1</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Decade %1 of 5</source>
        <translation>Decena %1 de 5</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Conclusión</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <comment>a prayer&apos;s name, its bead and the beads of its kind</comment>
        <translation>%1 %2 de %3</translation>
    </message>
</context>
<context>
    <name>PrayerLanguages</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglés</translation>
    </message>
    <message>
        <source>&amp;Latin</source>
        <translation>&amp;Latín</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Español</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>latín</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Prayer</source>
        <translation>Oración</translation>
    </message>
    <message>
        <source>All Prayers</source>
        <translation>Todas las oraciones</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>There is no current verse</source>
        <translation>No hay ningún versículo en pantalla</translation>
    </message>
    <message>
        <source>Bible Verse</source>
        <translation>Versículo bíblico</translation>
    </message>
    <message>
        <source>The printing system could not name its default printer: %1.</source>
        <translation>El sistema de impresión no pudo indicar su impresora predeterminada: %1.</translation>
    </message>
    <message>
        <source>The printer %1 cannot take it: %2.</source>
        <translation>La impresora %1 no puede recibirlo: %2.</translation>
    </message>
    <message>
        <source>No room could be made for it: %1.</source>
        <translation>No se pudo reservar espacio para el documento: %1.</translation>
    </message>
    <message>
        <source>It could not be made for the printer %1: %2.</source>
        <translation>No se pudo prepararlo para la impresora %1: %2.</translation>
    </message>
    <message>
        <source>no print job was created</source>
        <translation>no se creó ningún trabajo de impresión</translation>
    </message>
    <message>
        <source>The printer %1 did not take it: %2.</source>
        <translation>La impresora %1 no lo aceptó: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>No se pudo escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>There is no default printer, so Beadmere cannot print this.

Would you like to save it as a PDF file instead?</source>
        <translation>No hay ninguna impresora predeterminada, así que Beadmere no puede imprimir esto.

¿Desea guardarlo como archivo PDF?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>No se pudo imprimir el documento.</translation>
    </message>
</context>
<context>
    <name>PrintDocuments</name>
    <message>
        <source>Bible Verse</source>
        <translation>Versículo bíblico</translation>
    </message>
    <message>
        <source>Beadmere Help</source>
        <translation>Ayuda de Beadmere</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>how many times a prayer is said, the prayer</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × Decade</source>
        <comment>how many decades are prayed alike</comment>
        <translation>%1 × Decena</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the document could not be finished</source>
        <translation>no se pudo terminar el documento</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>no se pudo iniciar el documento</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>no se pudo iniciar una página nueva</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speech has stopped: %1. Read Aloud is off; choose it again in the Options menu to try again.</source>
        <translation>La voz se ha detenido: %1. Leer en voz alta está desactivado; vuelva a elegirlo en el menú Opciones para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Speech is not available: %1.</source>
        <translation>La voz no está disponible: %1.</translation>
    </message>
    <message>
        <source>Speaks each prayer after its press, and then its verse.</source>
        <translation>Lee en voz alta cada oración al pulsar el botón, y después su versículo.</translation>
    </message>
    <message>
        <source>Hands-free mode needs Read Aloud.</source>
        <translation>El modo manos libres necesita Leer en voz alta.</translation>
    </message>
    <message>
        <source>Goes on to the next prayer a moment after each has been read; any key, click or menu pauses it.</source>
        <translation>Pasa a la oración siguiente un momento después de leer cada una; cualquier tecla, clic o menú lo pone en pausa.</translation>
    </message>
</context>
<context>
    <name>RecitationView</name>
    <message>
        <source>Current Prayer:</source>
        <translation>Oración actual:</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Decena 0</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Misterio actual</translation>
    </message>
    <message>
        <source>A picture of Mary</source>
        <translation>Una imagen de María</translation>
    </message>
    <message>
        <source>Expanded view</source>
        <translation>Vista ampliada</translation>
    </message>
    <message>
        <source>Makes the window tall again, with the pictures and the scripture verse</source>
        <translation>Devuelve a la ventana su altura completa, con las imágenes y el versículo de la Escritura</translation>
    </message>
    <message>
        <source>Small view</source>
        <translation>Vista compacta</translation>
    </message>
    <message>
        <source>Makes the window short, with only the prayer and the trackers</source>
        <translation>Reduce la altura de la ventana y deja solo la oración y los indicadores</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Oración</translation>
    </message>
    <message>
        <source>Current mystery</source>
        <translation>Misterio actual</translation>
    </message>
    <message>
        <source>Scripture verse</source>
        <translation>Versículo de la Escritura</translation>
    </message>
    <message>
        <source>Bead tracker</source>
        <translation>Indicador de cuentas</translation>
    </message>
    <message>
        <source>Decade tracker</source>
        <translation>Indicador de decenas</translation>
    </message>
</context>
<context>
    <name>Sequencer</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Decena 0</translation>
    </message>
    <message>
        <source>&amp;Amen</source>
        <translation>Amé&amp;n</translation>
    </message>
    <message>
        <source>Decade %1</source>
        <translation>Decena %1</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Misterio actual</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Continue the %1 at %2?</source>
        <translation>¿Desea continuar los %1 donde lo dejó (%2)?</translation>
    </message>
    <message>
        <source>Beadmere is already open. Its window has been brought to the front.</source>
        <translation>Beadmere ya está abierto. Su ventana ha pasado al frente.</translation>
    </message>
    <message>
        <source>Beadmere is already open, but its window does not answer.

Open another Beadmere without keeping your place in it?</source>
        <translation>Beadmere ya está abierto, pero su ventana no responde.

¿Desea abrir otro Beadmere, sin que guarde el punto del rosario en que va?</translation>
    </message>
    <message>
        <source>Your place in the rosary could not be saved (%1). The prayers go on; if Beadmere is closed, the place will be lost.</source>
        <translation>No se pudo guardar el punto del rosario en que va (%1). Las oraciones continúan; si se cierra Beadmere, ese punto se perderá.</translation>
    </message>
    <message>
        <source>Your choices could not be saved (%1). They hold until Beadmere is closed.</source>
        <translation>No se pudieron guardar sus opciones (%1). Se mantienen hasta que se cierre Beadmere.</translation>
    </message>
    <message>
        <source>%1 The prayers go on.</source>
        <translation>%1 Las oraciones continúan.</translation>
    </message>
    <message>
        <source>Beadmere is already open. Choose its window among your open windows.</source>
        <translation>Beadmere ya está abierto. Elija su ventana entre las ventanas abiertas.</translation>
    </message>
</context>
<context>
    <name>SpeechWorker</name>
    <message>
        <source>the speech engine gave no reason</source>
        <translation>el motor de voz no dio ningún motivo</translation>
    </message>
    <message>
        <source>the speech server takes texts but does not say them; the sound device may not be working</source>
        <translation>el servidor de voz recibe los textos pero no los pronuncia; puede que el dispositivo de sonido no funcione</translation>
    </message>
    <message>
        <source>the speech server has stopped</source>
        <translation>el servidor de voz se ha detenido</translation>
    </message>
</context>
<context>
    <name>SqliteJournal</name>
    <message>
        <source>its folder could not be made</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <source>it is a link, and the journal is never written through a link</source>
        <translation>es un enlace, y el diario nunca se escribe a través de un enlace</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>a file beside it is a link or not a regular file</source>
        <translation>un archivo junto a él es un enlace o no es un archivo normal</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>el controlador SQLite de Qt no está instalado</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>pertenece a otro programa</translation>
    </message>
    <message>
        <source>a newer Beadmere wrote it</source>
        <translation>lo escribió una versión más reciente de Beadmere</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>otro programa lo está usando</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk could not read or write it (%1)</source>
        <translation>el disco no pudo leerlo ni escribirlo (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>no se pudo abrir (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 is missing</source>
        <translation>está dañado: falta su tabla %1</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 has no column %2</source>
        <translation>está dañado: su tabla %1 no tiene la columna %2</translation>
    </message>
</context>
<context>
    <name>SwordBibleSource</name>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>no hay instalada ninguna Biblia llamada «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not arranged by verses</source>
        <translation>«%1» no está organizada por versículos</translation>
    </message>
</context>
<context>
    <name>TitleBox</name>
    <message>
        <source>Beadmere     Version %1</source>
        <translation>Beadmere     Versión %1</translation>
    </message>
    <message>
        <source>O&amp;kay</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Please Choose Day</source>
        <translation>Elija el día</translation>
    </message>
    <message>
        <source>Monday or Thursday</source>
        <translation>Lunes o jueves</translation>
    </message>
    <message>
        <source>Tuesday or Friday</source>
        <translation>Martes o viernes</translation>
    </message>
    <message>
        <source>Wednesday or Saturday</source>
        <translation>Miércoles o sábado</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Liturgical Season</source>
        <translation>Tiempo litúrgico</translation>
    </message>
    <message>
        <source>Advent to Lent</source>
        <translation>Adviento–Cuaresma</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Cuaresma</translation>
    </message>
    <message>
        <source>Easter to Advent</source>
        <translation>Pascua–Adviento</translation>
    </message>
    <message>
        <source>Include the &amp;Luminous Mysteries</source>
        <translation>Incluir los Misterios &amp;Luminosos</translation>
    </message>
    <message>
        <source>Today&apos;s Mysteries:</source>
        <translation>Misterios de hoy:</translation>
    </message>
    <message>
        <source>Choose Season</source>
        <translation>Elija el tiempo</translation>
    </message>
    <message>
        <source>Today&apos;s season</source>
        <translation>Tiempo litúrgico de hoy</translation>
    </message>
    <message>
        <source>Today&apos;s season, worked out from the date</source>
        <translation>Tiempo litúrgico de hoy, calculado a partir de la fecha</translation>
    </message>
    <message>
        <source>Monday or Saturday</source>
        <translation>Lunes o sábado</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>&amp;Pray:</source>
        <translation>&amp;Rezar:</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intenciones…</translation>
    </message>
    <message>
        <source>Prayed on any day</source>
        <translation>Para cualquier día</translation>
    </message>
    <message>
        <source>In any season</source>
        <translation>En cualquier tiempo</translation>
    </message>
</context>
<context>
    <name>TtsEngine</name>
    <message>
        <source>no text-to-speech engine is installed</source>
        <translation>no hay ningún motor de síntesis de voz instalado</translation>
    </message>
    <message>
        <source>the speech server still does not answer</source>
        <translation>el servidor de voz sigue sin responder</translation>
    </message>
    <message>
        <source>the speech server does not answer</source>
        <translation>el servidor de voz no responde</translation>
    </message>
</context>
<context>
    <name>TtsSpeaker</name>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation>no se pudo cargar el módulo de voz (%1)</translation>
    </message>
</context>
<context>
    <name>VerseLabel</name>
    <message>
        <source>Scroll the verse</source>
        <translation>Desplazar el versículo</translation>
    </message>
</context>
<context>
    <name>VerseModule</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is %1, more than a verse module can be (%2 at most)</source>
        <translation>ocupa %1, más de lo que puede ocupar un módulo de versículos (%2 como máximo)</translation>
    </message>
    <message>
        <source>nothing to read</source>
        <translation>no hay nada que leer</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
</context>
<context>
    <name>VerseModuleMaker</name>
    <message>
        <source>not one of its verses could be read; its files may be damaged or missing</source>
        <translation>no se pudo leer ni uno solo de sus versículos; puede que sus archivos estén dañados o falten</translation>
    </message>
</context>
</TS>

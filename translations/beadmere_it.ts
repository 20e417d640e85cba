<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Beadmere %1</source>
        <translation>Informazioni su Beadmere %1</translation>
    </message>
    <message>
        <source>Beadmere is free!  Share it with anyone who prays the rosary.</source>
        <translation>Beadmere è gratuito! Lo condivida con chiunque preghi il rosario.</translation>
    </message>
    <message>
        <source>Beadmere %1. The verses come from the World English Bible and the Reina-Valera 1909 (public domain); the pictures were made for Beadmere.</source>
        <translation>Beadmere %1. I versetti provengono dalla World English Bible e dalla Reina-Valera 1909 (di pubblico dominio); le immagini sono state realizzate per Beadmere.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3 or later.</source>
        <translation>Software libero: GNU GPL 3 o successiva.</translation>
    </message>
</context>
<context>
    <name>BibleDialog</name>
    <message>
        <source>Verses from an Installed Bible</source>
        <translation>Versetti da una Bibbia installata</translation>
    </message>
    <message>
        <source>Choose a Bible: Beadmere makes a verse module of it and goes on with its verses.</source>
        <translation>Scelga una Bibbia: Beadmere ne crea un modulo di versetti e prosegue con i suoi versetti.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search the Bibles</source>
        <translation>Cerca tra le Bibbie</translation>
    </message>
    <message>
        <source>Installed Bibles</source>
        <translation>Bibbie installate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Making the verse module</source>
        <translation>Creazione del modulo di versetti</translation>
    </message>
    <message>
        <source>&amp;Make and Open</source>
        <translation>&amp;Crea e apri</translation>
    </message>
    <message>
        <source>Looking for the installed Bibles…</source>
        <translation>Ricerca delle Bibbie installate…</translation>
    </message>
    <message>
        <source>No SWORD Bible is installed. On Debian or Ubuntu, install one as a package, such as sword-text-kjv (King James Version) or sword-text-web (World English Bible): sudo apt install sword-text-kjv. Hundreds more, in about a hundred languages, come with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Non è installata alcuna Bibbia SWORD. Su Debian o Ubuntu, ne installi una come pacchetto, per esempio sword-text-kjv (King James Version) o sword-text-web (World English Bible): sudo apt install sword-text-kjv. Centinaia di altre, in circa cento lingue, si ottengono con l&apos;installatore di moduli di un programma biblico come Xiphos o BibleTime.</translation>
    </message>
    <message>
        <source>The verse module could not be made: the folder %1 could not be made.</source>
        <translation>Non è stato possibile creare il modulo di versetti: non è stato possibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Making a verse module from %1…</source>
        <translation>Creazione di un modulo di versetti da %1…</translation>
    </message>
    <message numerus="yes">
        <source>The verse module is made and in use. This Bible lacks the verses of %n line(s): their references stand there without a verse.</source>
        <translation>
            <numerusform>Il modulo di versetti è stato creato ed è in uso. In questa Bibbia manca il versetto di %n riga: il suo riferimento compare senza versetto.</numerusform>
            <numerusform>Il modulo di versetti è stato creato ed è in uso. In questa Bibbia mancano i versetti di %n righe: i loro riferimenti compaiono senza versetto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The verse module could not be made: %1.</source>
        <translation>Non è stato possibile creare il modulo di versetti: %1.</translation>
    </message>
    <message>
        <source>The installed Bibles could not be listed: %1.</source>
        <translation>Non è stato possibile elencare le Bibbie installate: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Making the verse module was cancelled.</source>
        <translation>La creazione del modulo di versetti è stata annullata.</translation>
    </message>
</context>
<context>
    <name>BibleMaking</name>
    <message>
        <source>the program could not start its reader of Bibles (%1)</source>
        <translation>il programma non è riuscito ad avviare il suo lettore di Bibbie (%1)</translation>
    </message>
    <message>
        <source>the reader of Bibles said more than any Bible could need</source>
        <translation>il lettore di Bibbie ha restituito più testo di quanto possa contenerne una Bibbia</translation>
    </message>
    <message>
        <source>the reader of Bibles stopped unexpectedly; the Bible&apos;s files may be damaged</source>
        <translation>il lettore di Bibbie si è fermato inaspettatamente; i file della Bibbia potrebbero essere danneggiati</translation>
    </message>
    <message>
        <source>the reader of Bibles failed</source>
        <translation>il lettore di Bibbie ha avuto un errore</translation>
    </message>
    <message>
        <source>looking for Bibles did not end; a file among SWORD&apos;s modules may never end (a named pipe or a device) or be far too large</source>
        <translation>la ricerca delle Bibbie non è terminata; un file tra i moduli SWORD potrebbe non finire mai (una pipe con nome o un dispositivo) o essere troppo grande</translation>
    </message>
    <message>
        <source>reading the Bible did not end; one of its files may never end (a named pipe or a device) or be far too large</source>
        <translation>la lettura della Bibbia non è terminata; uno dei suoi file potrebbe non finire mai (una pipe con nome o un dispositivo) o essere troppo grande</translation>
    </message>
</context>
<context>
    <name>BibleSourceLoader</name>
    <message>
        <source>the SWORD module could not be loaded (%1)</source>
        <translation>non è stato possibile caricare il modulo SWORD (%1)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Misteri gaudiosi</translation>
    </message>
    <message>
        <source>Joyful</source>
        <translation>Gaudiosi</translation>
    </message>
    <message>
        <source>The Annunciation</source>
        <translation>L&apos;Annunciazione</translation>
    </message>
    <message>
        <source>The Visitation</source>
        <translation>La Visitazione</translation>
    </message>
    <message>
        <source>The Nativity</source>
        <translation>La Natività</translation>
    </message>
    <message>
        <source>The Presentation</source>
        <translation>La Presentazione al Tempio</translation>
    </message>
    <message>
        <source>The Finding in the Temple</source>
        <translation>Il Ritrovamento di Gesù nel Tempio</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Misteri dolorosi</translation>
    </message>
    <message>
        <source>Sorrowful</source>
        <translation>Dolorosi</translation>
    </message>
    <message>
        <source>The Agony in the Garden</source>
        <translation>L&apos;Agonia nell&apos;Orto degli Ulivi</translation>
    </message>
    <message>
        <source>The Scourging at the Pillar</source>
        <translation>La Flagellazione</translation>
    </message>
    <message>
        <source>The Crowning with Thorns</source>
        <translation>La Coronazione di spine</translation>
    </message>
    <message>
        <source>The Carrying of the Cross</source>
        <translation>La Salita al Calvario</translation>
    </message>
    <message>
        <source>The Crucifixion</source>
        <translation>La Crocifissione</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Misteri gloriosi</translation>
    </message>
    <message>
        <source>Glorious</source>
        <translation>Gloriosi</translation>
    </message>
    <message>
        <source>The Resurrection</source>
        <translation>La Risurrezione</translation>
    </message>
    <message>
        <source>The Ascension</source>
        <translation>L&apos;Ascensione</translation>
    </message>
    <message>
        <source>The Descent of the Holy Spirit</source>
        <translation>La Discesa dello Spirito Santo</translation>
    </message>
    <message>
        <source>The Assumption of Mary</source>
        <translation>L&apos;Assunzione di Maria</translation>
    </message>
    <message>
        <source>The Coronation of Mary</source>
        <translation>L&apos;Incoronazione di Maria</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Misteri luminosi</translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation>Luminosi</translation>
    </message>
    <message>
        <source>The Baptism of Jesus</source>
        <translation>Il Battesimo di Gesù</translation>
    </message>
    <message>
        <source>The Wedding at Cana</source>
        <translation>Le Nozze di Cana</translation>
    </message>
    <message>
        <source>The Proclamation of the Kingdom</source>
        <translation>L&apos;Annuncio del Regno</translation>
    </message>
    <message>
        <source>The Transfiguration</source>
        <translation>La Trasfigurazione</translation>
    </message>
    <message>
        <source>The Institution of the Eucharist</source>
        <translation>L&apos;Istituzione dell&apos;Eucaristia</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Ave Maria</translation>
    </message>
    <message>
        <source>Apostles&apos; Creed</source>
        <translation>Simbolo degli Apostoli</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Padre nostro</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Gloria al Padre</translation>
    </message>
    <message>
        <source>Fatima Prayer</source>
        <translation>Preghiera di Fatima</translation>
    </message>
    <message>
        <source>Hail Holy Queen</source>
        <translation>Salve Regina</translation>
    </message>
    <message>
        <source>Sign of the Cross</source>
        <translation>Segno della croce</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Eterno Padre</translation>
    </message>
    <message>
        <source>Sorrowful Passion</source>
        <translation>Dolorosa Passione</translation>
    </message>
    <message>
        <source>Holy God</source>
        <translation>Santo Dio</translation>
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
        <translation>Beadmere accompagna una persona nella preghiera del rosario, una preghiera per ogni pressione di un unico pulsante.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>beadmere: --make-module needs a Bible and a file, as in: beadmere --make-module engKJV2006eb kjv.bsm
</source>
        <translation>beadmere: --make-module richiede una Bibbia e un file, per esempio: beadmere --make-module engKJV2006eb kjv.bsm
</translation>
    </message>
    <message numerus="yes">
        <source>%n verse line(s) left empty: the Bible lacks their verses.
</source>
        <translation>
            <numerusform>%n riga di versetto lasciata vuota: nella Bibbia manca il versetto.
</numerusform>
            <numerusform>%n righe di versetti lasciate vuote: nella Bibbia mancano i versetti.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Makes a verse module from the installed SWORD Bible NAME (its name or abbreviation, in any case) into FILE, and ends.</source>
        <translation>Crea un modulo di versetti in FILE dalla Bibbia SWORD installata NOME (il suo nome o la sua abbreviazione, in maiuscolo o minuscolo) e termina.</translation>
    </message>
    <message>
        <source>Lists the installed SWORD Bibles, one a line: name, description and language, separated by tabs, and ends.</source>
        <translation>Elenca le Bibbie SWORD installate, una per riga: nome, descrizione e lingua, separati da tabulazioni, e termina.</translation>
    </message>
    <message>
        <source>The verse module --make-module writes.</source>
        <translation>Il modulo di versetti che --make-module scrive.</translation>
    </message>
    <message>
        <source>No Bible is installed for SWORD.
</source>
        <translation>Non è installata alcuna Bibbia per SWORD.
</translation>
    </message>
    <message>
        <source>The installed Bibles:
</source>
        <translation>Le Bibbie installate:
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one installed Bible; give its name exactly</source>
        <translation>«%1» indica più di una Bibbia installata; indicane il nome esatto</translation>
    </message>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>non è installata alcuna Bibbia di nome «%1»</translation>
    </message>
    <message>
        <source>Making the module from %1, %2.
</source>
        <translation>Creazione del modulo da %1, %2.
</translation>
    </message>
</context>
<context>
    <name>CupsPrinterSystem</name>
    <message>
        <source>it does not answer</source>
        <translation>non risponde</translation>
    </message>
    <message>
        <source>the printing system could not be loaded</source>
        <translation>non è stato possibile caricare il sistema di stampa</translation>
    </message>
    <message>
        <source>the printing system cannot be reached (%1)</source>
        <translation>il sistema di stampa non è raggiungibile (%1)</translation>
    </message>
    <message>
        <source>the printing system does not answer</source>
        <translation>il sistema di stampa non risponde</translation>
    </message>
    <message>
        <source>the printing system does not know it (%1)</source>
        <translation>il sistema di stampa non la conosce (%1)</translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation>non accetta lavori di stampa</translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation>è ferma</translation>
    </message>
    <message>
        <source>the printing system gave no reason</source>
        <translation>il sistema di stampa non ha indicato alcun motivo</translation>
    </message>
</context>
<context>
    <name>Devotions</name>
    <message>
        <source>All the Mysteries</source>
        <translation>Tutti i misteri</translation>
    </message>
    <message>
        <source>The Divine Mercy Chaplet</source>
        <translation>La Coroncina della Divina Misericordia</translation>
    </message>
    <message>
        <source>The Rosary</source>
        <translation>Il Rosario</translation>
    </message>
    <message>
        <source>Continue All the Mysteries at %1?</source>
        <comment>where in them</comment>
        <translation>Continuare tutti i misteri da questo punto: %1?</translation>
    </message>
    <message>
        <source>Continue the Divine Mercy Chaplet at %1?</source>
        <comment>where in it</comment>
        <translation>Continuare la Coroncina della Divina Misericordia da questo punto: %1?</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than it can be</source>
        <translation>supera le dimensioni consentite</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>non è stato possibile creare la sua cartella</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Beadmere Help</source>
        <translation>Guida di Beadmere</translation>
    </message>
    <message>
        <source>&amp;Interface</source>
        <translation>&amp;Interfaccia</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Come stampare</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>&amp;Lingua preghiere</translation>
    </message>
    <message>
        <source>Lu&amp;minous, Season</source>
        <translation>Lu&amp;minosi, tempo</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Ad &amp;alta voce</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Back, Continue</source>
        <translation>Indietro, &amp;riprendi</translation>
    </message>
    <message>
        <source>&amp;Verse Modules</source>
        <translation>&amp;Versetti</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>O&amp;kay, It all makes sense now!</source>
        <translation>O&amp;K, ora è tutto chiaro!</translation>
    </message>
    <message>
        <source>Interface Help</source>
        <translation>Guida all&apos;interfaccia</translation>
    </message>
    <message>
        <source>Printing Help</source>
        <translation>Guida alla stampa</translation>
    </message>
    <message>
        <source>Preferences Help</source>
        <translation>Guida alle preferenze</translation>
    </message>
    <message>
        <source>Click the button that answers your questions about the program.</source>
        <translation>Faccia clic sul pulsante che risponde alle Sue domande sul programma.</translation>
    </message>
    <message>
        <source>Beadmere keeps its window as simple as it can while still showing a great deal at once. When the program starts, pick the day of the week and, on a Sunday, the season of the church year, then press Okay. From then on the Amen button is the only real command: each press leads you one step further, through every prayer of the rosary in turn. The two small icons at the top right switch between the slim window and the full window that shows every display. In the full window the box at the top names the set of mysteries and the mystery you are praying, the prayer itself stands below it, and below that the picture of the mystery sits beside a verse of scripture. The decade tracker shows where you are in the whole rosary, the current-prayer label names the prayer you are saying, and the bead tracker along the bottom of the window shows how far through the present decade you have come, bead by bead.</source>
        <translation>Beadmere mantiene la sua finestra il più semplice possibile, pur mostrando molte cose insieme. All&apos;avvio del programma, scelga il giorno della settimana e, la domenica, il tempo dell&apos;anno liturgico, poi prema OK. Da quel momento il pulsante Amen è l&apos;unico vero comando: ogni pressione La porta un passo avanti, attraverso tutte le preghiere del rosario, una dopo l&apos;altra. Le due piccole icone in alto a destra permettono di passare dalla finestra ridotta a quella completa, che mostra tutti i riquadri. Nella finestra completa il riquadro in alto indica la serie di misteri e il mistero che sta pregando, sotto c&apos;è la preghiera stessa, e più in basso l&apos;immagine del mistero è accanto a un versetto della Scrittura. L&apos;indicatore delle decine mostra a che punto è dell&apos;intero rosario, l&apos;etichetta «Preghiera» indica la preghiera che sta recitando, e l&apos;indicatore dei grani in fondo alla finestra mostra, grano per grano, a che punto è della decina in corso.</translation>
    </message>
    <message>
        <source>You have included the Luminous Mysteries in the first window, so the days follow the custom of the four sets: the Joyful Mysteries on Monday and Saturday, the Sorrowful on Tuesday and Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday the season the date falls in is shown in bold; the choice stays yours.</source>
        <translation>Ha incluso i misteri luminosi nella prima finestra, perciò i giorni seguono l&apos;uso delle quattro serie: i misteri gaudiosi il lunedì e il sabato, i dolorosi il martedì e il venerdì, i gloriosi il mercoledì e i luminosi il giovedì. La domenica il tempo liturgico in cui cade la data è mostrato in grassetto; la scelta resta Sua.</translation>
    </message>
    <message>
        <source>Printing is a new feature of Beadmere. The File menu offers three items that you can print. Current Prayer prints the prayer now on show in all three languages, English, Latin and Spanish, one after the other. Current Verse prints the scripture verse now on show, in the single language of the verses you are reading. All Prayers prints every prayer of the rosary in the language you are praying in now. Each item goes straight to your default printer, without a print dialog, so a printer is needed for these commands; when none is set up, Beadmere offers to save the page as a PDF file.</source>
        <translation>La stampa è una novità di Beadmere. Il menu File offre tre voci da stampare. «Stampa preghiera corrente» stampa la preghiera ora visualizzata in tutte e tre le lingue, inglese, latino e spagnolo, una dopo l&apos;altra. «Stampa versetto corrente» stampa il versetto della Scrittura ora visualizzato, nell&apos;unica lingua dei versetti che sta leggendo. «Stampa tutte le preghiere» stampa tutte le preghiere del rosario nella lingua in cui sta pregando ora. Ogni voce va direttamente alla stampante predefinita, senza finestra di stampa, quindi per questi comandi serve una stampante; se non ne è configurata nessuna, Beadmere propone di salvare la pagina come file PDF.</translation>
    </message>
    <message>
        <source>The most important new preference is the language of the prayers: English, Latin or Spanish. Your choice takes effect the next time you press the Amen button, so the prayer now on show stays as it is until then. A further option decides whether the decade tracker is visible at all. Some people find the tracker a great help, while others find that it distracts them from their prayer, so you may hide it, or show it again, whenever you like, at any point of the rosary.</source>
        <translation>La nuova preferenza più importante è la lingua delle preghiere: inglese, latino o spagnolo. La scelta ha effetto la prossima volta che preme il pulsante Amen, quindi la preghiera ora visualizzata resta com&apos;è fino ad allora. Un&apos;altra opzione stabilisce se l&apos;indicatore delle decine è visibile o no. Alcune persone trovano l&apos;indicatore di grande aiuto, altre trovano che le distragga dalla preghiera: può quindi nasconderlo, o mostrarlo di nuovo, quando vuole, in qualsiasi momento del rosario.</translation>
    </message>
    <message>
        <source>The prayers can be shown in English, Latin or Spanish. With the mouse, open the Options menu, point to Prayer Language and click the language you want. With the keyboard, press Alt+O, then L for Prayer Language, then E for English, L for Latin or S for Spanish. The language in use is greyed in the menu. The prayer now on show stays as it is; the next press of the Amen button shows the next prayer in the new language, and Read Aloud speaks it in that language too. Beadmere remembers your choice for an unfinished rosary.</source>
        <translation>Le preghiere possono essere mostrate in inglese, latino o spagnolo. Con il mouse, apra il menu Opzioni, punti su Lingua delle preghiere e faccia clic sulla lingua desiderata. Con la tastiera, prema Alt+O, poi L per Lingua delle preghiere, poi I per inglese, L per latino o S per spagnolo. La lingua in uso è in grigio nel menu. La preghiera ora visualizzata resta com&apos;è; la pressione successiva del pulsante Amen mostra la preghiera seguente nella nuova lingua, e anche la Lettura ad alta voce la pronuncia in quella lingua. Beadmere ricorda la Sua scelta per un rosario non terminato.</translation>
    </message>
    <message>
        <source>When Beadmere starts, the first window asks which mysteries to pray and selects those of today. Below the days is the box Include the Luminous Mysteries: click it, or press Alt+L, to tick or untick it. Beadmere remembers it from one start to the next. While it is not ticked, the window offers three sets, as it always has: the Joyful Mysteries on Monday or Thursday, the Sorrowful on Tuesday or Friday and the Glorious on Wednesday or Saturday. While it is ticked, the days follow the custom of the four sets: the Joyful Mysteries on Monday or Saturday, the Sorrowful on Tuesday or Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday, choose the season of the church year: Advent to Lent brings the Joyful Mysteries, Lent the Sorrowful and Easter to Advent the Glorious. Beadmere works the season out from the date and shows it in bold, but the choice stays yours. Click a day or a season, or move to it with Tab and the arrow keys, then press Okay or Alt+K.</source>
        <translation>All&apos;avvio di Beadmere, la prima finestra chiede quali misteri pregare e seleziona quelli del giorno. Sotto i giorni c&apos;è la casella «Includi i misteri luminosi»: faccia clic su di essa, o prema Alt+L, per selezionarla o deselezionarla. Beadmere la ricorda da un avvio all&apos;altro. Finché non è selezionata, la finestra propone tre serie, come ha sempre fatto: i misteri gaudiosi il lunedì o il giovedì, i dolorosi il martedì o il venerdì e i gloriosi il mercoledì o il sabato. Quando è selezionata, i giorni seguono l&apos;uso delle quattro serie: i misteri gaudiosi il lunedì o il sabato, i dolorosi il martedì o il venerdì, i gloriosi il mercoledì e i luminosi il giovedì. La domenica, scelga il tempo dell&apos;anno liturgico: «Avvento-Quaresima» (dall&apos;Avvento alla Quaresima) porta i misteri gaudiosi, «Quaresima» i dolorosi e «Pasqua-Avvento» (da Pasqua all&apos;Avvento) i gloriosi. Beadmere ricava il tempo liturgico dalla data e lo mostra in grassetto, ma la scelta resta Sua. Faccia clic su un giorno o su un tempo, oppure ci arrivi con il tasto Tab e i tasti freccia, poi prema OK o Alt+K.</translation>
    </message>
    <message>
        <source>Read Aloud speaks each prayer after you press the Amen button, in the language it is shown in, and then the verse, in the language of the verse module. With the mouse, open the Options menu and click Read Aloud; with the keyboard, press Alt+O and then A. Do the same again to stop it. Hands-Free, just below it (Alt+O and then H), needs Read Aloud: about a second after a prayer and its verse have been read, the next prayer comes by itself, through the whole rosary, and it stops at the last prayer. Any press, key, click or menu pauses it until you choose it again. When the computer has no speech, both items are greyed; rest the pointer on them to see why. Speaking Rate, below them (Alt+O, then R), reads Slower, Normal or Faster. Beadmere remembers whether Read Aloud is on, and the rate.</source>
        <translation>La Lettura ad alta voce pronuncia ogni preghiera dopo che ha premuto il pulsante Amen, nella lingua in cui è mostrata, e poi il versetto, nella lingua del modulo di versetti. Con il mouse, apra il menu Opzioni e faccia clic su Lettura ad alta voce; con la tastiera, prema Alt+O e poi A. Faccia lo stesso per fermarla. La modalità Mani libere, subito sotto (Alt+O e poi M), richiede la Lettura ad alta voce: circa un secondo dopo la lettura di una preghiera e del suo versetto, la preghiera successiva arriva da sola, per tutto il rosario, e la modalità si ferma all&apos;ultima preghiera. Qualsiasi pressione, tasto, clic o menu la mette in pausa finché non la sceglie di nuovo. Se il computer non dispone della sintesi vocale, entrambe le voci sono in grigio; tenga il puntatore su di esse per vederne il motivo. Velocità di lettura, sotto di esse (Alt+O, poi V), offre Più lento, Normale o Più veloce. Beadmere ricorda se la Lettura ad alta voce è attiva, e la velocità.</translation>
    </message>
    <message>
        <source>Zoom makes the whole window larger, with its text, its buttons and its pictures, for eyes that find the letters small. Open the Window menu and click Zoom In, Zoom Out or Actual Size, or use the keys: Ctrl and + (or Ctrl and =) zooms in, Ctrl and - zooms out, and Ctrl and 0 goes back to the usual size. From the keyboard the menu opens with Alt+W, and then I, O or A chooses. Each step adds a quarter, up to twice the usual size. Beadmere remembers the zoom, so the first window, this help and the About box open at it too.</source>
        <translation>Lo zoom ingrandisce tutta la finestra, con il testo, i pulsanti e le immagini, per gli occhi che trovano piccole le lettere. Apra il menu Finestra e faccia clic su Ingrandisci, Rimpicciolisci o Dimensioni reali, oppure usi i tasti: Ctrl e + (o Ctrl e =) ingrandisce, Ctrl e - rimpicciolisce, e Ctrl e 0 torna alle dimensioni normali. Da tastiera il menu si apre con Alt+N; poi si sceglie con I, P o D. Ogni passo aggiunge un quarto, fino al doppio delle dimensioni normali. Beadmere ricorda lo zoom, quindi anche la prima finestra, questa guida e la finestra Informazioni si aprono con lo stesso ingrandimento.</translation>
    </message>
    <message>
        <source>If you pressed the Amen button once too often, go back one prayer: open the File menu and click Back One Prayer, or press the Backspace key (from the menus: Alt+F and then B). The window shows the prayer before exactly as it was, with its picture, its verse and both trackers, and you can go back one prayer at a time as far as the start. Beadmere keeps your place after every press. If you close it before the rosary is finished, the next time it starts within a day it asks whether to continue where you stopped. Click Yes, or press Enter, to carry on with the same language, view and verses; click No, or press Escape, to start afresh with the first window. Closing the question with its close box ends Beadmere and keeps your place for the next time. Beadmere opens once at a time: starting it again brings its window to the front.</source>
        <translation>Se ha premuto il pulsante Amen una volta di troppo, torni indietro di una preghiera: apra il menu File e faccia clic su Preghiera precedente, oppure prema il tasto Backspace (dai menu: Alt+F e poi P). La finestra mostra la preghiera precedente esattamente com&apos;era, con la sua immagine, il suo versetto ed entrambi gli indicatori, e può tornare indietro di una preghiera alla volta fino all&apos;inizio. Beadmere conserva la Sua posizione dopo ogni pressione. Se lo chiude prima della fine del rosario, al successivo avvio entro un giorno chiede se riprendere dal punto in cui aveva interrotto. Faccia clic su Sì, o prema Invio, per proseguire con la stessa lingua, la stessa vista e gli stessi versetti; faccia clic su No, o prema Esc, per ricominciare dalla prima finestra. Chiudere la domanda con il pulsante di chiusura termina Beadmere e conserva la Sua posizione per la volta successiva. Beadmere non si apre due volte: avviarlo di nuovo porta la sua finestra in primo piano.</translation>
    </message>
    <message>
        <source>The menus, windows and Help can be in English, Spanish, Portuguese, French, Italian, German or Polish. Open the Options menu and point to Interface Language: Follow the System, the first choice, uses the language of your computer; or click a language, each shown in its own name. The windows change at once, and Beadmere remembers your choice.</source>
        <translation>I menu, le finestre e la Guida possono essere in inglese, spagnolo, portoghese, francese, italiano, tedesco o polacco. Apra il menu Opzioni e scelga Lingua dell&apos;interfaccia: Come il sistema, la prima voce, usa la lingua del computer; oppure faccia clic su una lingua, ciascuna scritta con il proprio nome. Le finestre cambiano subito e Beadmere ricorda la scelta.</translation>
    </message>
    <message>
        <source>A verse of scripture comes with each press, read from a verse module: a plain text file whose name ends in bsm. Beadmere comes with the World English Bible and, in Spanish, the Reina-Valera 1909. To read from another module, open the Modules menu and click Open, or press Alt+M and then Enter, and type the path of the file. The verses go on from the same place of the rosary. Modules and then Default (Alt+M, the Down arrow key and Enter) goes back to the module Beadmere comes with. A file that cannot be opened is named in a message, and the verses go on from the module in use.

Verses from another Bible: open the Modules menu and click From an Installed Bible… (Alt+M, then B). The window lists every Bible installed for SWORD, the library the desktop&apos;s Bible programs share, with its name, description and language; type in the search field to find one. Choose a Bible and click Make and Open: Beadmere makes a verse module from it, with a bar that shows how far it has got (Cancel stops it), and goes on with its verses from the same place. Where the Bible lacks a verse, its reference stands alone, and the window says how many. The Bibles made this way are listed at the foot of the Modules menu by name, one click each. With no Bible installed, the window says how to get one: on Debian or Ubuntu as a package, such as sword-text-kjv, or with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Un versetto della Scrittura accompagna ogni pressione, letto da un modulo di versetti: un semplice file di testo il cui nome termina in bsm. Beadmere include la World English Bible e, in spagnolo, la Reina-Valera 1909. Per leggere da un altro modulo, apra il menu Moduli e faccia clic su Apri, oppure prema Alt+M e poi Invio, e digiti il percorso del file. I versetti proseguono dallo stesso punto del rosario. Moduli e poi Predefinito (Alt+M, il tasto Freccia giù e Invio) torna al modulo incluso in Beadmere. Un file che non si può aprire viene indicato in un messaggio, e i versetti proseguono dal modulo in uso.

Versetti da un&apos;altra Bibbia: apra il menu Moduli e faccia clic su Da una Bibbia installata… (Alt+M, poi B). La finestra elenca tutte le Bibbie installate per SWORD, la libreria condivisa dai programmi biblici del computer, con nome, descrizione e lingua; digiti nel campo di ricerca per trovarne una. Scelga una Bibbia e faccia clic su Crea e apri: Beadmere ne crea un modulo di versetti, con una barra che mostra l&apos;avanzamento (Annulla lo interrompe), e prosegue con i suoi versetti dallo stesso punto. Dove alla Bibbia manca un versetto, resta solo il suo riferimento, e la finestra dice quanti versetti mancano. Le Bibbie preparate in questo modo compaiono per nome in fondo al menu Moduli, a un clic di distanza. Se non è installata alcuna Bibbia, la finestra spiega come ottenerne una: su Debian o Ubuntu come pacchetto, per esempio sword-text-kjv, oppure con l&apos;installatore di moduli di un programma biblico come Xiphos o BibleTime.</translation>
    </message>
    <message>
        <source>Below the box, Pray (Alt+P) offers three devotions: The Rosary, as above; All the Mysteries, every set in one sitting, with the Luminous when the box is ticked; and The Divine Mercy Chaplet, prayed on the same beads, which needs no day. Beadmere remembers your choice.</source>
        <translation>Sotto la casella, Pregare (Alt+P) offre tre devozioni: Il Rosario, come sopra; Tutti i misteri, tutte le serie in una volta, con i misteri luminosi quando la casella è spuntata; e La Coroncina della Divina Misericordia, pregata sugli stessi grani, che non richiede un giorno. Beadmere ricorda la Sua scelta.</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal</source>
        <translation>&amp;Diario preghiere</translation>
    </message>
    <message>
        <source>You may pray for someone or something. Open the File menu and click Intentions… (Alt+F, I, or Ctrl+I), or click the Intentions button of the first window, and write what the whole rosary is prayed for and, if you like, an intention for each decade. During a decade its own intention, or the whole prayer&apos;s, is shown below the prayer, and Read Aloud says it as the decade begins. Beadmere offers the same intentions again the next time. The prayer journal keeps each rosary that reaches its first decade: when it began and ended, the mysteries, the language, how far you prayed and your intentions. File and then Prayer Journal… (Alt+F, J) shows a calendar with the days you prayed in bold; click a day to see its prayers. Delete Entry removes the one chosen, and Forget Everything removes them all after asking. Print Month prints the month shown, and Export Month saves it as a CSV file for a spreadsheet. The journal is yours alone: nothing of it leaves this computer, and only you can read its file, %1, and %2 beside it, where a rosary waits until the journal is next opened. To delete the journal, click Forget Everything, or close Beadmere and delete those files.</source>
        <translation>Può pregare per qualcuno o per qualcosa. Apra il menu File e faccia clic su Intenzioni… (Alt+F, I, oppure Ctrl+I), oppure faccia clic sul pulsante Intenzioni della prima finestra, e scriva l&apos;intenzione di tutto il rosario e, se vuole, un&apos;intenzione per ogni decina. Durante una decina la sua intenzione, o quella di tutto il rosario, compare sotto la preghiera, e la Lettura ad alta voce la pronuncia all&apos;inizio della decina. Beadmere propone di nuovo le stesse intenzioni la volta successiva. Il diario di preghiera conserva ogni rosario che arriva alla prima decina: quando è iniziato e finito, i misteri, la lingua, fin dove ha pregato e le Sue intenzioni. File e poi Diario di preghiera… (Alt+F, D) mostra un calendario con i giorni in cui ha pregato in grassetto; faccia clic su un giorno per vederne le preghiere. Elimina voce elimina quella scelta, e Dimentica tutto le elimina tutte dopo aver chiesto conferma. Stampa mese stampa il mese mostrato, ed Esporta mese lo salva come file CSV per un foglio di calcolo. Il diario è solo Suo: nulla di esso lascia questo computer, e solo Lei può leggerne il file, %1, e %2 accanto a esso, dove un rosario attende la prossima apertura del diario. Per eliminare il diario, faccia clic su Dimentica tutto, oppure chiuda Beadmere ed elimini quei file.</translation>
    </message>
    <message>
        <source>Until you choose a prayer language, the prayers are in the language of the menus when Beadmere has them in it, and in English otherwise.</source>
        <translation>Finché non sceglie una lingua delle preghiere, queste compaiono nella lingua dei menu quando Beadmere le ha in quella lingua, altrimenti in inglese.</translation>
    </message>
    <message>
        <source>For the Divine Mercy Chaplet, All Prayers prints its prayers in the order they are prayed, each with how many times it is said. It has no verses, so Current Verse cannot be chosen there.</source>
        <translation>Per la Coroncina della Divina Misericordia, «Stampa tutte le preghiere» stampa le sue preghiere nell&apos;ordine in cui si recitano, ciascuna con quante volte va detta. Poiché non ha versetti, lì non si può scegliere «Stampa versetto corrente».</translation>
    </message>
</context>
<context>
    <name>IntentionsDialog</name>
    <message>
        <source>Intentions</source>
        <translation>Intenzioni</translation>
    </message>
    <message>
        <source>What do you pray for? A decade without an intention of its own prays for the whole prayer&apos;s. Leave them all empty to pray without.</source>
        <translation>Per quale intenzione prega? Una decina senza un&apos;intenzione propria riprende quella di tutto il rosario. Lasci tutto vuoto per pregare senza intenzioni.</translation>
    </message>
    <message>
        <source>The &amp;whole prayer:</source>
        <translation>Tutto il &amp;rosario:</translation>
    </message>
    <message>
        <source>&amp;First decade:</source>
        <translation>&amp;Prima decina:</translation>
    </message>
    <message>
        <source>&amp;Second decade:</source>
        <translation>&amp;Seconda decina:</translation>
    </message>
    <message>
        <source>&amp;Third decade:</source>
        <translation>&amp;Terza decina:</translation>
    </message>
    <message>
        <source>F&amp;ourth decade:</source>
        <translation>&amp;Quarta decina:</translation>
    </message>
    <message>
        <source>Fift&amp;h decade:</source>
        <translation>Q&amp;uinta decina:</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>&amp;Cancella tutto</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the journal module could not be loaded (%1)</source>
        <translation>non è stato possibile caricare il modulo del diario (%1)</translation>
    </message>
    <message>
        <source>the file where rosaries wait for the journal cannot be read (%1)</source>
        <translation>non è possibile leggere il file in cui i rosari attendono il diario (%1)</translation>
    </message>
    <message>
        <source>too many rosaries are waiting beside the journal</source>
        <translation>troppi rosari attendono accanto al diario</translation>
    </message>
    <message>
        <source>The latest progress of a rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Non è stato possibile scrivere nel diario di preghiera l&apos;ultimo avanzamento di un rosario: %1. È conservato accanto al diario, che lo accoglierà alla prossima apertura.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Non è stato possibile scrivere un rosario nel diario di preghiera: %1. È conservato accanto al diario, che lo accoglierà alla prossima apertura.</translation>
    </message>
    <message>
        <source>A rosary could not be kept beside the prayer journal until it is next opened: %1.</source>
        <translation>Non è stato possibile conservare un rosario accanto al diario di preghiera fino alla sua prossima apertura: %1.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal (%1), nor kept beside it (%2).</source>
        <translation>Non è stato possibile scrivere un rosario nel diario di preghiera (%1), né conservarlo accanto a esso (%2).</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Without mysteries</source>
        <translation>Senza misteri</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>completato</translation>
    </message>
    <message numerus="yes">
        <source>%n prayers</source>
        <translation>
            <numerusform>%n preghiera</numerusform>
            <numerusform>%n preghiere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 75 prayers</source>
        <translation>
            <numerusform>%n di 75 preghiere</numerusform>
            <numerusform>%n di 75 preghiere</numerusform>
        </translation>
    </message>
    <message>
        <source>For the whole prayer: %1</source>
        <translation>Per tutto il rosario: %1</translation>
    </message>
    <message>
        <source>Decade %1: %2</source>
        <translation>Decina %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n recitation in %1</source>
        <translation>
            <numerusform>%n recita a %1</numerusform>
            <numerusform>%n recite a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recitations in %1</source>
        <translation>
            <numerusform>%n recita a %1</numerusform>
            <numerusform>%n recite a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>lingua sconosciuta</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Elimina voce</translation>
    </message>
    <message>
        <source>&amp;Forget Everything…</source>
        <translation>&amp;Dimentica tutto…</translation>
    </message>
    <message>
        <source>&amp;Print Month</source>
        <translation>&amp;Stampa mese</translation>
    </message>
    <message>
        <source>&amp;Export Month…</source>
        <translation>Es&amp;porta mese…</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diario di preghiera</translation>
    </message>
    <message>
        <source>Recitations of the chosen day</source>
        <translation>Recite del giorno scelto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>No recitation recorded on this day.</source>
        <translation>Nessuna recita registrata in questo giorno.</translation>
    </message>
    <message>
        <source>The prayer journal cannot be used: %1.
%2
The prayers go on without it.</source>
        <translation>Non è possibile usare il diario di preghiera: %1.
%2
Le preghiere proseguono senza il diario.</translation>
    </message>
    <message>
        <source>Delete this entry from the journal?

%1</source>
        <translation>Eliminare questa voce dal diario?

%1</translation>
    </message>
    <message>
        <source>the entry could not be deleted</source>
        <translation>non è stato possibile eliminare la voce</translation>
    </message>
    <message>
        <source>Delete every entry of the journal, and the intentions kept for next time?

This cannot be undone.</source>
        <translation>Eliminare tutte le voci del diario e le intenzioni conservate per la prossima volta?

L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>the journal could not be emptied</source>
        <translation>non è stato possibile svuotare il diario</translation>
    </message>
    <message>
        <source>Prayer Journal, %1 %2</source>
        <translation>Diario di preghiera, %1 %2</translation>
    </message>
    <message>
        <source>Prayer Journal %1.csv</source>
        <translation>Diario di preghiera %1.csv</translation>
    </message>
    <message>
        <source>Export Month</source>
        <translation>Esporta mese</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The month could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Non è stato possibile salvare il mese in «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Back One Prayer</source>
        <translation>&amp;Preghiera precedente</translation>
    </message>
    <message>
        <source>Print Current Prayer</source>
        <translation>Stampa preghiera corrente</translation>
    </message>
    <message>
        <source>Print All Prayers</source>
        <translation>Stampa tutte le preghiere</translation>
    </message>
    <message>
        <source>Print Current Verse</source>
        <translation>Stampa versetto corrente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Modules</source>
        <translation>&amp;Moduli</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>&amp;Expanded View</source>
        <translation>Vista &amp;estesa</translation>
    </message>
    <message>
        <source>&amp;Small View</source>
        <translation>Vista &amp;ridotta</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Rim&amp;picciolisci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Dimensioni reali</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>&amp;Lingua delle preghiere</translation>
    </message>
    <message>
        <source>&amp;DecadeTracker</source>
        <translation>Indicatore delle &amp;decine</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Attivo</translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation>&amp;Inattivo</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Lettura ad &amp;alta voce</translation>
    </message>
    <message>
        <source>&amp;Hands-Free</source>
        <translation>&amp;Mani libere</translation>
    </message>
    <message>
        <source>Speaking &amp;Rate</source>
        <translation>&amp;Velocità di lettura</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Più &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Più &amp;veloce</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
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
        <source>&amp;Interface Language</source>
        <translation>Lingua dell&apos;&amp;interfaccia</translation>
    </message>
    <message>
        <source>Follow the System</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>From an Installed &amp;Bible…</source>
        <translation>Da una &amp;Bibbia installata…</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intenzioni…</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal…</source>
        <translation>&amp;Diario di preghiera…</translation>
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
        <translation>Non è stato possibile aprire il modulo di versetti «%1»: %2.</translation>
    </message>
    <message>
        <source>The prayers will be shown without verses.</source>
        <translation>Le preghiere saranno mostrate senza versetti.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be read: %2.</source>
        <translation>Non è stato possibile leggere il modulo di versetti «%1»: %2.</translation>
    </message>
    <message>
        <source>The prayers go on without verses from it.</source>
        <translation>Le preghiere proseguono senza i versetti di questo modulo.</translation>
    </message>
    <message>
        <source>Begins the rosary</source>
        <translation>Inizia il rosario</translation>
    </message>
    <message>
        <source>%1. The next press ends the rosary and closes Beadmere</source>
        <translation>%1. La prossima pressione conclude il rosario e chiude Beadmere</translation>
    </message>
    <message>
        <source>Praying for: %1</source>
        <translation>Intenzione: %1</translation>
    </message>
</context>
<context>
    <name>ModuleCommands</name>
    <message>
        <source>Open Scripture Module</source>
        <translation>Apri modulo di versetti</translation>
    </message>
    <message>
        <source>Please enter the hard drive path to the scripture verse module.</source>
        <translation>Inserisca il percorso del modulo di versetti sul disco rigido.</translation>
    </message>
    <message>
        <source>The verses go on from the module in use.</source>
        <translation>I versetti proseguono dal modulo in uso.</translation>
    </message>
    <message>
        <source>The verses stay off.</source>
        <translation>I versetti restano disattivati.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation>Non è stato possibile aprire il modulo di versetti «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 is of another version of Beadmere (%2, where %3 is wanted)</source>
        <translation>%1 appartiene a un’altra versione di Beadmere (%2, mentre serve %3)</translation>
    </message>
</context>
<context>
    <name>PlaceDescription</name>
    <message>
        <source>Not started</source>
        <translation>Non iniziato</translation>
    </message>
    <message>
        <source>Introduction, %1</source>
        <translation>Introduzione, %1</translation>
    </message>
    <message>
        <source>Decade %1, %2</source>
        <translation>Decina %1, %2</translation>
    </message>
    <message>
        <source>Closing, %1</source>
        <translation>Conclusione, %1</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>Decade %1 of 5</source>
        <translation>Decina %1 di 5</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Conclusione</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <comment>a prayer&apos;s name, its bead and the beads of its kind</comment>
        <translation>%1 %2 di %3</translation>
    </message>
</context>
<context>
    <name>PrayerLanguages</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglese</translation>
    </message>
    <message>
        <source>&amp;Latin</source>
        <translation>&amp;Latino</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spagnolo</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglese</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>latino</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>spagnolo</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Prayer</source>
        <translation>Preghiera</translation>
    </message>
    <message>
        <source>All Prayers</source>
        <translation>Tutte le preghiere</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>There is no current verse</source>
        <translation>Non c&apos;è nessun versetto visualizzato</translation>
    </message>
    <message>
        <source>Bible Verse</source>
        <translation>Versetto biblico</translation>
    </message>
    <message>
        <source>The printing system could not name its default printer: %1.</source>
        <translation>Il sistema di stampa non ha potuto indicare la stampante predefinita: %1.</translation>
    </message>
    <message>
        <source>The printer %1 cannot take it: %2.</source>
        <translation>La stampante %1 non può accettare il documento: %2.</translation>
    </message>
    <message>
        <source>No room could be made for it: %1.</source>
        <translation>Non è stato possibile fare spazio per il documento: %1.</translation>
    </message>
    <message>
        <source>It could not be made for the printer %1: %2.</source>
        <translation>Non è stato possibile preparare il documento per la stampante %1: %2.</translation>
    </message>
    <message>
        <source>no print job was created</source>
        <translation>non è stato creato alcun lavoro di stampa</translation>
    </message>
    <message>
        <source>The printer %1 did not take it: %2.</source>
        <translation>La stampante %1 non ha accettato il documento: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Non è stato possibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>There is no default printer, so Beadmere cannot print this.

Would you like to save it as a PDF file instead?</source>
        <translation>Non c&apos;è una stampante predefinita, quindi Beadmere non può stampare questo documento.

Vuole invece salvarlo come file PDF?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Non è stato possibile stampare il documento.</translation>
    </message>
</context>
<context>
    <name>PrintDocuments</name>
    <message>
        <source>Bible Verse</source>
        <translation>Versetto biblico</translation>
    </message>
    <message>
        <source>Beadmere Help</source>
        <translation>Guida di Beadmere</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>how many times a prayer is said, the prayer</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × Decade</source>
        <comment>how many decades are prayed alike</comment>
        <translation>%1 × Decina</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the document could not be finished</source>
        <translation>non è stato possibile completare il documento</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>non è stato possibile iniziare il documento</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>non è stato possibile iniziare una nuova pagina</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speech has stopped: %1. Read Aloud is off; choose it again in the Options menu to try again.</source>
        <translation>La sintesi vocale si è fermata: %1. La Lettura ad alta voce è disattivata; la scelga di nuovo nel menu Opzioni per riprovare.</translation>
    </message>
    <message>
        <source>Speech is not available: %1.</source>
        <translation>La sintesi vocale non è disponibile: %1.</translation>
    </message>
    <message>
        <source>Speaks each prayer after its press, and then its verse.</source>
        <translation>Pronuncia ogni preghiera dopo la pressione del pulsante, e poi il suo versetto.</translation>
    </message>
    <message>
        <source>Hands-free mode needs Read Aloud.</source>
        <translation>La modalità Mani libere richiede la Lettura ad alta voce.</translation>
    </message>
    <message>
        <source>Goes on to the next prayer a moment after each has been read; any key, click or menu pauses it.</source>
        <translation>Passa alla preghiera successiva poco dopo la lettura di ciascuna; qualsiasi tasto, clic o menu mette in pausa la modalità.</translation>
    </message>
</context>
<context>
    <name>RecitationView</name>
    <message>
        <source>Current Prayer:</source>
        <translation>Preghiera:</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Decina 0</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Mistero corrente</translation>
    </message>
    <message>
        <source>A picture of Mary</source>
        <translation>Un&apos;immagine di Maria</translation>
    </message>
    <message>
        <source>Expanded view</source>
        <translation>Vista estesa</translation>
    </message>
    <message>
        <source>Makes the window tall again, with the pictures and the scripture verse</source>
        <translation>Rende di nuovo alta la finestra, con le immagini e il versetto della Scrittura</translation>
    </message>
    <message>
        <source>Small view</source>
        <translation>Vista ridotta</translation>
    </message>
    <message>
        <source>Makes the window short, with only the prayer and the trackers</source>
        <translation>Rende bassa la finestra, con solo la preghiera e gli indicatori</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Preghiera</translation>
    </message>
    <message>
        <source>Current mystery</source>
        <translation>Mistero corrente</translation>
    </message>
    <message>
        <source>Scripture verse</source>
        <translation>Versetto della Scrittura</translation>
    </message>
    <message>
        <source>Bead tracker</source>
        <translation>Indicatore dei grani</translation>
    </message>
    <message>
        <source>Decade tracker</source>
        <translation>Indicatore delle decine</translation>
    </message>
</context>
<context>
    <name>Sequencer</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Decina 0</translation>
    </message>
    <message>
        <source>&amp;Amen</source>
        <translation>Am&amp;en</translation>
    </message>
    <message>
        <source>Decade %1</source>
        <translation>Decina %1</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Mistero corrente</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Continue the %1 at %2?</source>
        <translation>Continuare i %1 da questo punto: %2?</translation>
    </message>
    <message>
        <source>Beadmere is already open. Its window has been brought to the front.</source>
        <translation>Beadmere è già aperto. La sua finestra è stata portata in primo piano.</translation>
    </message>
    <message>
        <source>Beadmere is already open, but its window does not answer.

Open another Beadmere without keeping your place in it?</source>
        <translation>Beadmere è già aperto, ma la sua finestra non risponde.

Aprire un altro Beadmere senza conservare la Sua posizione?</translation>
    </message>
    <message>
        <source>Your place in the rosary could not be saved (%1). The prayers go on; if Beadmere is closed, the place will be lost.</source>
        <translation>Non è stato possibile salvare la Sua posizione nel rosario (%1). Le preghiere proseguono; se Beadmere viene chiuso, la posizione andrà persa.</translation>
    </message>
    <message>
        <source>Your choices could not be saved (%1). They hold until Beadmere is closed.</source>
        <translation>Non è stato possibile salvare le Sue scelte (%1). Restano valide finché Beadmere non viene chiuso.</translation>
    </message>
    <message>
        <source>%1 The prayers go on.</source>
        <translation>%1 Le preghiere proseguono.</translation>
    </message>
    <message>
        <source>Beadmere is already open. Choose its window among your open windows.</source>
        <translation>Beadmere è già aperto. Scelga la sua finestra tra le finestre aperte.</translation>
    </message>
</context>
<context>
    <name>SpeechWorker</name>
    <message>
        <source>the speech engine gave no reason</source>
        <translation>il motore vocale non ha indicato alcun motivo</translation>
    </message>
    <message>
        <source>the speech server takes texts but does not say them; the sound device may not be working</source>
        <translation>il server vocale riceve i testi ma non li pronuncia; il dispositivo audio potrebbe non funzionare</translation>
    </message>
    <message>
        <source>the speech server has stopped</source>
        <translation>il server vocale si è fermato</translation>
    </message>
</context>
<context>
    <name>SqliteJournal</name>
    <message>
        <source>its folder could not be made</source>
        <translation>non è stato possibile creare la sua cartella</translation>
    </message>
    <message>
        <source>it is a link, and the journal is never written through a link</source>
        <translation>è un collegamento, e il diario non viene mai scritto attraverso un collegamento</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>è di sola lettura</translation>
    </message>
    <message>
        <source>a file beside it is a link or not a regular file</source>
        <translation>un file accanto al diario è un collegamento o non è un file normale</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>il driver SQLite di Qt non è installato</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>appartiene a un altro programma</translation>
    </message>
    <message>
        <source>a newer Beadmere wrote it</source>
        <translation>l&apos;ha scritto una versione più recente di Beadmere</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>un altro programma lo sta usando</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk could not read or write it (%1)</source>
        <translation>il disco non è riuscito a leggerlo o a scriverlo (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>non è stato possibile aprirlo (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 is missing</source>
        <translation>è danneggiato: manca la sua tabella %1</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 has no column %2</source>
        <translation>è danneggiato: la sua tabella %1 non ha la colonna %2</translation>
    </message>
</context>
<context>
    <name>SwordBibleSource</name>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>non è installata alcuna Bibbia di nome «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not arranged by verses</source>
        <translation>«%1» non è suddivisa in versetti</translation>
    </message>
</context>
<context>
    <name>TitleBox</name>
    <message>
        <source>Beadmere     Version %1</source>
        <translation>Beadmere     Versione %1</translation>
    </message>
    <message>
        <source>O&amp;kay</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Please Choose Day</source>
        <translation>Scelga il giorno</translation>
    </message>
    <message>
        <source>Monday or Thursday</source>
        <translation>Lunedì o giovedì</translation>
    </message>
    <message>
        <source>Tuesday or Friday</source>
        <translation>Martedì o venerdì</translation>
    </message>
    <message>
        <source>Wednesday or Saturday</source>
        <translation>Mercoledì o sabato</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Liturgical Season</source>
        <translation>Tempo liturgico</translation>
    </message>
    <message>
        <source>Advent to Lent</source>
        <translation>Avvento-Quaresima</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Quaresima</translation>
    </message>
    <message>
        <source>Easter to Advent</source>
        <translation>Pasqua-Avvento</translation>
    </message>
    <message>
        <source>Include the &amp;Luminous Mysteries</source>
        <translation>Includi i misteri &amp;luminosi</translation>
    </message>
    <message>
        <source>Today&apos;s Mysteries:</source>
        <translation>Misteri di oggi:</translation>
    </message>
    <message>
        <source>Choose Season</source>
        <translation>Scelga il tempo</translation>
    </message>
    <message>
        <source>Today&apos;s season</source>
        <translation>Tempo liturgico di oggi</translation>
    </message>
    <message>
        <source>Today&apos;s season, worked out from the date</source>
        <translation>Tempo liturgico di oggi, ricavato dalla data</translation>
    </message>
    <message>
        <source>Monday or Saturday</source>
        <translation>Lunedì o sabato</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>&amp;Pray:</source>
        <translation>&amp;Pregare:</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intenzioni…</translation>
    </message>
    <message>
        <source>Prayed on any day</source>
        <translation>Per qualsiasi giorno</translation>
    </message>
    <message>
        <source>In any season</source>
        <translation>In ogni tempo</translation>
    </message>
</context>
<context>
    <name>TtsEngine</name>
    <message>
        <source>no text-to-speech engine is installed</source>
        <translation>non è installato alcun motore di sintesi vocale</translation>
    </message>
    <message>
        <source>the speech server still does not answer</source>
        <translation>il server vocale ancora non risponde</translation>
    </message>
    <message>
        <source>the speech server does not answer</source>
        <translation>il server vocale non risponde</translation>
    </message>
</context>
<context>
    <name>TtsSpeaker</name>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation>non è stato possibile caricare il modulo vocale (%1)</translation>
    </message>
</context>
<context>
    <name>VerseLabel</name>
    <message>
        <source>Scroll the verse</source>
        <translation>Scorri il versetto</translation>
    </message>
</context>
<context>
    <name>VerseModule</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>è una pipe, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is %1, more than a verse module can be (%2 at most)</source>
        <translation>è di %1, più di quanto possa essere un modulo di versetti (al massimo %2)</translation>
    </message>
    <message>
        <source>nothing to read</source>
        <translation>non c&apos;è nulla da leggere</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
</context>
<context>
    <name>VerseModuleMaker</name>
    <message>
        <source>not one of its verses could be read; its files may be damaged or missing</source>
        <translation>non è stato possibile leggere nessuno dei suoi versetti; i suoi file potrebbero essere danneggiati o mancanti</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Beadmere %1</source>
        <translation>Über Beadmere %1</translation>
    </message>
    <message>
        <source>Beadmere is free!  Share it with anyone who prays the rosary.</source>
        <translation>Beadmere ist kostenlos!  Geben Sie es gern an alle weiter, die den Rosenkranz beten.</translation>
    </message>
    <message>
        <source>Beadmere %1. The verses come from the World English Bible and the Reina-Valera 1909 (public domain); the pictures were made for Beadmere.</source>
        <translation>Beadmere %1. Die Verse stammen aus der World English Bible und der Reina-Valera 1909 (gemeinfrei); die Bilder wurden für Beadmere gestaltet.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3 or later.</source>
        <translation>Freie Software: GNU GPL 3 oder neuer.</translation>
    </message>
</context>
<context>
    <name>BibleDialog</name>
    <message>
        <source>Verses from an Installed Bible</source>
        <translation>Verse aus einer installierten Bibel</translation>
    </message>
    <message>
        <source>Choose a Bible: Beadmere makes a verse module of it and goes on with its verses.</source>
        <translation>Wählen Sie eine Bibel: Beadmere erstellt daraus ein Versmodul und nimmt die weiteren Verse aus ihr.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search the Bibles</source>
        <translation>Bibeln durchsuchen</translation>
    </message>
    <message>
        <source>Installed Bibles</source>
        <translation>Installierte Bibeln</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Making the verse module</source>
        <translation>Versmodul wird erstellt</translation>
    </message>
    <message>
        <source>&amp;Make and Open</source>
        <translation>&amp;Erstellen und öffnen</translation>
    </message>
    <message>
        <source>Looking for the installed Bibles…</source>
        <translation>Die installierten Bibeln werden gesucht…</translation>
    </message>
    <message>
        <source>No SWORD Bible is installed. On Debian or Ubuntu, install one as a package, such as sword-text-kjv (King James Version) or sword-text-web (World English Bible): sudo apt install sword-text-kjv. Hundreds more, in about a hundred languages, come with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Es ist keine SWORD-Bibel installiert. Unter Debian oder Ubuntu installieren Sie eine als Paket, etwa sword-text-kjv (King James Version) oder sword-text-web (World English Bible): sudo apt install sword-text-kjv. Hunderte weitere in etwa hundert Sprachen erhalten Sie über die Modulverwaltung eines Bibelprogramms wie Xiphos oder BibleTime.</translation>
    </message>
    <message>
        <source>The verse module could not be made: the folder %1 could not be made.</source>
        <translation>Das Versmodul konnte nicht erstellt werden: Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Making a verse module from %1…</source>
        <translation>Ein Versmodul wird aus %1 erstellt…</translation>
    </message>
    <message numerus="yes">
        <source>The verse module is made and in use. This Bible lacks the verses of %n line(s): their references stand there without a verse.</source>
        <translation>
            <numerusform>Das Versmodul ist erstellt und in Gebrauch. In dieser Bibel fehlt der Vers für %n Zeile: Dort steht die Bibelstelle ohne Vers.</numerusform>
            <numerusform>Das Versmodul ist erstellt und in Gebrauch. In dieser Bibel fehlen die Verse für %n Zeilen: Dort stehen die Bibelstellen ohne Vers.</numerusform>
        </translation>
    </message>
    <message>
        <source>The verse module could not be made: %1.</source>
        <translation>Das Versmodul konnte nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>The installed Bibles could not be listed: %1.</source>
        <translation>Die installierten Bibeln konnten nicht aufgelistet werden: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Making the verse module was cancelled.</source>
        <translation>Das Erstellen des Versmoduls wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>BibleMaking</name>
    <message>
        <source>the program could not start its reader of Bibles (%1)</source>
        <translation>das Programm konnte seinen Bibelleser nicht starten (%1)</translation>
    </message>
    <message>
        <source>the reader of Bibles said more than any Bible could need</source>
        <translation>der Bibelleser lieferte mehr, als eine Bibel je brauchen könnte</translation>
    </message>
    <message>
        <source>the reader of Bibles stopped unexpectedly; the Bible&apos;s files may be damaged</source>
        <translation>der Bibelleser wurde unerwartet beendet; vielleicht sind die Dateien der Bibel beschädigt</translation>
    </message>
    <message>
        <source>the reader of Bibles failed</source>
        <translation>der Bibelleser ist gescheitert</translation>
    </message>
    <message>
        <source>looking for Bibles did not end; a file among SWORD&apos;s modules may never end (a named pipe or a device) or be far too large</source>
        <translation>die Suche nach Bibeln endete nicht; vielleicht endet eine Datei unter den SWORD-Modulen nie (eine benannte Pipe oder ein Gerät) oder ist viel zu groß</translation>
    </message>
    <message>
        <source>reading the Bible did not end; one of its files may never end (a named pipe or a device) or be far too large</source>
        <translation>das Lesen der Bibel endete nicht; vielleicht endet eine ihrer Dateien nie (eine benannte Pipe oder ein Gerät) oder ist viel zu groß</translation>
    </message>
</context>
<context>
    <name>BibleSourceLoader</name>
    <message>
        <source>the SWORD module could not be loaded (%1)</source>
        <translation>das SWORD-Modul konnte nicht geladen werden (%1)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Freudenreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Joyful</source>
        <translation>Freudenreiche</translation>
    </message>
    <message>
        <source>The Annunciation</source>
        <translation>Die Verkündigung</translation>
    </message>
    <message>
        <source>The Visitation</source>
        <translation>Der Besuch bei Elisabet</translation>
    </message>
    <message>
        <source>The Nativity</source>
        <translation>Die Geburt Jesu</translation>
    </message>
    <message>
        <source>The Presentation</source>
        <translation>Die Darstellung im Tempel</translation>
    </message>
    <message>
        <source>The Finding in the Temple</source>
        <translation>Das Wiederfinden im Tempel</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Schmerzhafte Geheimnisse</translation>
    </message>
    <message>
        <source>Sorrowful</source>
        <translation>Schmerzhafte</translation>
    </message>
    <message>
        <source>The Agony in the Garden</source>
        <translation>Die Todesangst am Ölberg</translation>
    </message>
    <message>
        <source>The Scourging at the Pillar</source>
        <translation>Die Geißelung</translation>
    </message>
    <message>
        <source>The Crowning with Thorns</source>
        <translation>Die Dornenkrönung</translation>
    </message>
    <message>
        <source>The Carrying of the Cross</source>
        <translation>Die Kreuztragung</translation>
    </message>
    <message>
        <source>The Crucifixion</source>
        <translation>Die Kreuzigung</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Glorreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Glorious</source>
        <translation>Glorreiche</translation>
    </message>
    <message>
        <source>The Resurrection</source>
        <translation>Die Auferstehung</translation>
    </message>
    <message>
        <source>The Ascension</source>
        <translation>Die Himmelfahrt</translation>
    </message>
    <message>
        <source>The Descent of the Holy Spirit</source>
        <translation>Die Sendung des Heiligen Geistes</translation>
    </message>
    <message>
        <source>The Assumption of Mary</source>
        <translation>Die Aufnahme Mariens in den Himmel</translation>
    </message>
    <message>
        <source>The Coronation of Mary</source>
        <translation>Die Krönung Mariens</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Lichtreiche Geheimnisse</translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation>Lichtreiche</translation>
    </message>
    <message>
        <source>The Baptism of Jesus</source>
        <translation>Die Taufe Jesu</translation>
    </message>
    <message>
        <source>The Wedding at Cana</source>
        <translation>Die Hochzeit zu Kana</translation>
    </message>
    <message>
        <source>The Proclamation of the Kingdom</source>
        <translation>Die Verkündigung des Reiches Gottes</translation>
    </message>
    <message>
        <source>The Transfiguration</source>
        <translation>Die Verklärung</translation>
    </message>
    <message>
        <source>The Institution of the Eucharist</source>
        <translation>Die Einsetzung der Eucharistie</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Ave Maria</translation>
    </message>
    <message>
        <source>Apostles&apos; Creed</source>
        <translation>Glaubensbekenntnis</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Vaterunser</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Ehre sei dem Vater</translation>
    </message>
    <message>
        <source>Fatima Prayer</source>
        <translation>Fatima-Gebet</translation>
    </message>
    <message>
        <source>Hail Holy Queen</source>
        <translation>Salve Regina</translation>
    </message>
    <message>
        <source>Sign of the Cross</source>
        <translation>Kreuzzeichen</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Ewiger Vater</translation>
    </message>
    <message>
        <source>Sorrowful Passion</source>
        <translation>Schmerzhaftes Leiden</translation>
    </message>
    <message>
        <source>Holy God</source>
        <translation>Heiliger Gott</translation>
    </message>
    <message>
        <source>The Divine Mercy</source>
        <translation>Die Göttliche Barmherzigkeit</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Beadmere leads one person through the rosary, one prayer per press of a single button.</source>
        <translation>Beadmere führt einen Menschen durch den Rosenkranz, ein Gebet bei jedem Druck auf eine einzige Schaltfläche.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>beadmere: --make-module needs a Bible and a file, as in: beadmere --make-module engKJV2006eb kjv.bsm
</source>
        <translation>beadmere: --make-module braucht eine Bibel und eine Datei, zum Beispiel: beadmere --make-module engKJV2006eb kjv.bsm
</translation>
    </message>
    <message numerus="yes">
        <source>%n verse line(s) left empty: the Bible lacks their verses.
</source>
        <translation>
            <numerusform>%n Verszeile blieb leer: Der Bibel fehlt ihr Vers.
</numerusform>
            <numerusform>%n Verszeilen blieben leer: Der Bibel fehlen ihre Verse.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Makes a verse module from the installed SWORD Bible NAME (its name or abbreviation, in any case) into FILE, and ends.</source>
        <translation>Erstellt aus der installierten SWORD-Bibel NAME (ihrem Namen oder ihrer Abkürzung, in beliebiger Schreibweise) ein Versmodul in FILE und beendet sich.</translation>
    </message>
    <message>
        <source>Lists the installed SWORD Bibles, one a line: name, description and language, separated by tabs, and ends.</source>
        <translation>Listet die installierten SWORD-Bibeln auf, eine je Zeile: Name, Beschreibung und Sprache, durch Tabulatoren getrennt, und beendet sich.</translation>
    </message>
    <message>
        <source>The verse module --make-module writes.</source>
        <translation>Das Versmodul, das --make-module schreibt.</translation>
    </message>
    <message>
        <source>No Bible is installed for SWORD.
</source>
        <translation>Für SWORD ist keine Bibel installiert.
</translation>
    </message>
    <message>
        <source>The installed Bibles:
</source>
        <translation>Die installierten Bibeln:
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one installed Bible; give its name exactly</source>
        <translation>„%1“ bezeichnet mehr als eine installierte Bibel; geben Sie ihren Namen genau an</translation>
    </message>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>es ist keine Bibel namens „%1“ installiert</translation>
    </message>
    <message>
        <source>Making the module from %1, %2.
</source>
        <translation>Das Modul wird aus %1 erstellt, %2.
</translation>
    </message>
</context>
<context>
    <name>CupsPrinterSystem</name>
    <message>
        <source>it does not answer</source>
        <translation>es antwortet nicht</translation>
    </message>
    <message>
        <source>the printing system could not be loaded</source>
        <translation>das Drucksystem konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>the printing system cannot be reached (%1)</source>
        <translation>das Drucksystem ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>the printing system does not answer</source>
        <translation>das Drucksystem antwortet nicht</translation>
    </message>
    <message>
        <source>the printing system does not know it (%1)</source>
        <translation>das Drucksystem kennt ihn nicht (%1)</translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation>er nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation>er ist angehalten</translation>
    </message>
    <message>
        <source>the printing system gave no reason</source>
        <translation>das Drucksystem hat keinen Grund genannt</translation>
    </message>
</context>
<context>
    <name>Devotions</name>
    <message>
        <source>All the Mysteries</source>
        <translation>Alle Geheimnisse</translation>
    </message>
    <message>
        <source>The Divine Mercy Chaplet</source>
        <translation>Der Barmherzigkeitsrosenkranz</translation>
    </message>
    <message>
        <source>The Rosary</source>
        <translation>Der Rosenkranz</translation>
    </message>
    <message>
        <source>Continue All the Mysteries at %1?</source>
        <comment>where in them</comment>
        <translation>Alle Geheimnisse bei %1 weiterbeten?</translation>
    </message>
    <message>
        <source>Continue the Divine Mercy Chaplet at %1?</source>
        <comment>where in it</comment>
        <translation>Den Barmherzigkeitsrosenkranz bei %1 weiterbeten?</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than it can be</source>
        <translation>die Datei ist größer als erlaubt</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>sein Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Beadmere Help</source>
        <translation>Beadmere-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Interface</source>
        <translation>&amp;Oberfläche</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>Gebets&amp;sprache</translation>
    </message>
    <message>
        <source>Lu&amp;minous, Season</source>
        <translation>&amp;Lichtreiche, Zeit</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Back, Continue</source>
        <translation>Zu&amp;rück, Weiter</translation>
    </message>
    <message>
        <source>&amp;Verse Modules</source>
        <translation>Vers&amp;module</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Text &amp;drucken</translation>
    </message>
    <message>
        <source>O&amp;kay, It all makes sense now!</source>
        <translation>O&amp;K, jetzt ist alles klar!</translation>
    </message>
    <message>
        <source>Interface Help</source>
        <translation>Hilfe zur Oberfläche</translation>
    </message>
    <message>
        <source>Printing Help</source>
        <translation>Hilfe zum Drucken</translation>
    </message>
    <message>
        <source>Preferences Help</source>
        <translation>Hilfe zu den Einstellungen</translation>
    </message>
    <message>
        <source>Click the button that answers your questions about the program.</source>
        <translation>Klicken Sie auf die Schaltfläche, die Ihre Fragen zum Programm beantwortet.</translation>
    </message>
    <message>
        <source>Beadmere keeps its window as simple as it can while still showing a great deal at once. When the program starts, pick the day of the week and, on a Sunday, the season of the church year, then press Okay. From then on the Amen button is the only real command: each press leads you one step further, through every prayer of the rosary in turn. The two small icons at the top right switch between the slim window and the full window that shows every display. In the full window the box at the top names the set of mysteries and the mystery you are praying, the prayer itself stands below it, and below that the picture of the mystery sits beside a verse of scripture. The decade tracker shows where you are in the whole rosary, the current-prayer label names the prayer you are saying, and the bead tracker along the bottom of the window shows how far through the present decade you have come, bead by bead.</source>
        <translation>Beadmere hält sein Fenster so einfach wie möglich und zeigt trotzdem vieles auf einmal. Wählen Sie beim Start des Programms den Wochentag und an einem Sonntag die Zeit im Kirchenjahr, und drücken Sie dann auf „OK“. Von da an ist die Schaltfläche „Amen“ der einzige eigentliche Befehl: Jeder Druck führt Sie einen Schritt weiter, der Reihe nach durch jedes Gebet des Rosenkranzes. Die beiden kleinen Symbole oben rechts wechseln zwischen dem kleinen Fenster und dem vollen Fenster, das alle Anzeigen zeigt. Im vollen Fenster nennt das Feld oben, welche Geheimnisse Sie beten und bei welchem Geheimnis Sie gerade sind; darunter steht das Gebet selbst, und darunter steht das Bild des Geheimnisses neben einem Bibelvers. Die Gesätzanzeige zeigt, wo Sie sich im ganzen Rosenkranz befinden, die Beschriftung „Gebet:“ nennt das Gebet, das Sie gerade sprechen, und die Perlenanzeige am unteren Rand des Fensters zeigt Perle für Perle, wie weit Sie im laufenden Gesätz gekommen sind.</translation>
    </message>
    <message>
        <source>You have included the Luminous Mysteries in the first window, so the days follow the custom of the four sets: the Joyful Mysteries on Monday and Saturday, the Sorrowful on Tuesday and Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday the season the date falls in is shown in bold; the choice stays yours.</source>
        <translation>Sie haben im ersten Fenster die lichtreichen Geheimnisse einbezogen; daher folgen die Tage dem Brauch mit den lichtreichen Geheimnissen: die freudenreichen Geheimnisse am Montag und Samstag, die schmerzhaften am Dienstag und Freitag, die glorreichen am Mittwoch und die lichtreichen am Donnerstag. An einem Sonntag ist die Zeit im Kirchenjahr, in die das Datum fällt, fett hervorgehoben; die Wahl bleibt Ihnen überlassen.</translation>
    </message>
    <message>
        <source>Printing is a new feature of Beadmere. The File menu offers three items that you can print. Current Prayer prints the prayer now on show in all three languages, English, Latin and Spanish, one after the other. Current Verse prints the scripture verse now on show, in the single language of the verses you are reading. All Prayers prints every prayer of the rosary in the language you are praying in now. Each item goes straight to your default printer, without a print dialog, so a printer is needed for these commands; when none is set up, Beadmere offers to save the page as a PDF file.</source>
        <translation>Das Drucken ist neu in Beadmere. Das Menü „Datei“ bietet drei Dinge an, die Sie drucken können. „Aktuelles Gebet drucken“ druckt das gerade angezeigte Gebet in allen drei Sprachen, Englisch, Latein und Spanisch, nacheinander. „Aktuellen Vers drucken“ druckt den gerade angezeigten Bibelvers, in der einen Sprache der Verse, die Sie lesen. „Alle Gebete drucken“ druckt alle Gebete des Rosenkranzes in der Sprache, in der Sie gerade beten. Jeder dieser Befehle geht direkt an Ihren Standarddrucker, ohne Druckdialog; daher ist für sie ein Drucker nötig. Ist keiner eingerichtet, bietet Beadmere an, die Seite als PDF-Datei zu speichern.</translation>
    </message>
    <message>
        <source>The most important new preference is the language of the prayers: English, Latin or Spanish. Your choice takes effect the next time you press the Amen button, so the prayer now on show stays as it is until then. A further option decides whether the decade tracker is visible at all. Some people find the tracker a great help, while others find that it distracts them from their prayer, so you may hide it, or show it again, whenever you like, at any point of the rosary.</source>
        <translation>Die wichtigste neue Einstellung ist die Sprache der Gebete: Englisch, Latein oder Spanisch. Ihre Wahl gilt ab dem nächsten Druck auf die Schaltfläche „Amen“; das gerade angezeigte Gebet bleibt bis dahin, wie es ist. Eine weitere Option bestimmt, ob die Gesätzanzeige überhaupt zu sehen ist. Manchen hilft die Anzeige sehr, andere lenkt sie vom Gebet ab; deshalb können Sie sie jederzeit und an jeder Stelle des Rosenkranzes ausblenden oder wieder einblenden.</translation>
    </message>
    <message>
        <source>The prayers can be shown in English, Latin or Spanish. With the mouse, open the Options menu, point to Prayer Language and click the language you want. With the keyboard, press Alt+O, then L for Prayer Language, then E for English, L for Latin or S for Spanish. The language in use is greyed in the menu. The prayer now on show stays as it is; the next press of the Amen button shows the next prayer in the new language, and Read Aloud speaks it in that language too. Beadmere remembers your choice for an unfinished rosary.</source>
        <translation>Die Gebete können auf Englisch, Latein oder Spanisch angezeigt werden. Öffnen Sie mit der Maus das Menü „Optionen“, zeigen Sie auf „Gebetssprache“ und klicken Sie auf die gewünschte Sprache. Drücken Sie mit der Tastatur Alt+O, dann S für „Gebetssprache“, dann E für Englisch, L für Latein oder S für Spanisch. Die verwendete Sprache ist im Menü ausgegraut. Das gerade angezeigte Gebet bleibt, wie es ist; der nächste Druck auf die Schaltfläche „Amen“ zeigt das nächste Gebet in der neuen Sprache, und „Vorlesen“ spricht es ebenfalls in dieser Sprache. Beadmere merkt sich Ihre Wahl für einen nicht beendeten Rosenkranz.</translation>
    </message>
    <message>
        <source>When Beadmere starts, the first window asks which mysteries to pray and selects those of today. Below the days is the box Include the Luminous Mysteries: click it, or press Alt+L, to tick or untick it. Beadmere remembers it from one start to the next. While it is not ticked, the window offers three sets, as it always has: the Joyful Mysteries on Monday or Thursday, the Sorrowful on Tuesday or Friday and the Glorious on Wednesday or Saturday. While it is ticked, the days follow the custom of the four sets: the Joyful Mysteries on Monday or Saturday, the Sorrowful on Tuesday or Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday, choose the season of the church year: Advent to Lent brings the Joyful Mysteries, Lent the Sorrowful and Easter to Advent the Glorious. Beadmere works the season out from the date and shows it in bold, but the choice stays yours. Click a day or a season, or move to it with Tab and the arrow keys, then press Okay or Alt+K.</source>
        <translation>Wenn Beadmere startet, fragt das erste Fenster, welche Geheimnisse Sie beten möchten, und wählt die des heutigen Tages vor. Unter den Tagen steht das Kästchen „Lichtreiche Geheimnisse einbeziehen“: Klicken Sie darauf oder drücken Sie Alt+L, um das Häkchen zu setzen oder zu entfernen. Beadmere merkt es sich von einem Start zum nächsten. Solange es kein Häkchen hat, bietet das Fenster wie bisher drei Rosenkränze an: die freudenreichen Geheimnisse am Montag oder Donnerstag, die schmerzhaften am Dienstag oder Freitag und die glorreichen am Mittwoch oder Samstag. Hat es ein Häkchen, folgen die Tage dem Brauch mit den lichtreichen Geheimnissen: die freudenreichen Geheimnisse am Montag oder Samstag, die schmerzhaften am Dienstag oder Freitag, die glorreichen am Mittwoch und die lichtreichen am Donnerstag. Wählen Sie an einem Sonntag die Zeit im Kirchenjahr: „Advent–Fastenzeit“ bringt die freudenreichen Geheimnisse, „Fastenzeit“ die schmerzhaften und „Ostern–Advent“ die glorreichen. Beadmere ermittelt die Zeit aus dem Datum und hebt sie fett hervor, aber die Wahl bleibt Ihnen überlassen. Klicken Sie auf einen Tag oder eine Zeit, oder gehen Sie mit der Tabulatortaste und den Pfeiltasten dorthin, und drücken Sie dann „OK“ oder Alt+K.</translation>
    </message>
    <message>
        <source>Read Aloud speaks each prayer after you press the Amen button, in the language it is shown in, and then the verse, in the language of the verse module. With the mouse, open the Options menu and click Read Aloud; with the keyboard, press Alt+O and then A. Do the same again to stop it. Hands-Free, just below it (Alt+O and then H), needs Read Aloud: about a second after a prayer and its verse have been read, the next prayer comes by itself, through the whole rosary, and it stops at the last prayer. Any press, key, click or menu pauses it until you choose it again. When the computer has no speech, both items are greyed; rest the pointer on them to see why. Speaking Rate, below them (Alt+O, then R), reads Slower, Normal or Faster. Beadmere remembers whether Read Aloud is on, and the rate.</source>
        <translation>„Vorlesen“ spricht jedes Gebet, nachdem Sie auf „Amen“ gedrückt haben, in der Sprache, in der es angezeigt wird, und danach den Vers in der Sprache des Versmoduls. Öffnen Sie mit der Maus das Menü „Optionen“ und klicken Sie auf „Vorlesen“; drücken Sie mit der Tastatur Alt+O und dann V. Wiederholen Sie dies, um es auszuschalten. „Automatisch weiter“ direkt darunter (Alt+O und dann A) braucht „Vorlesen“: Etwa eine Sekunde, nachdem ein Gebet und sein Vers vorgelesen wurden, kommt das nächste Gebet von selbst, durch den ganzen Rosenkranz, und beim letzten Gebet hört es auf. Jeder Druck, jede Taste, jeder Klick und jedes Menü hält es an, bis Sie es wieder wählen. Hat der Computer keine Sprachausgabe, sind beide Punkte ausgegraut; lassen Sie den Mauszeiger darauf ruhen, um den Grund zu sehen. „Sprechtempo“ darunter (Alt+O, dann T) liest langsamer, normal oder schneller. Beadmere merkt sich, ob „Vorlesen“ eingeschaltet ist, und das Tempo.</translation>
    </message>
    <message>
        <source>Zoom makes the whole window larger, with its text, its buttons and its pictures, for eyes that find the letters small. Open the Window menu and click Zoom In, Zoom Out or Actual Size, or use the keys: Ctrl and + (or Ctrl and =) zooms in, Ctrl and - zooms out, and Ctrl and 0 goes back to the usual size. From the keyboard the menu opens with Alt+W, and then I, O or A chooses. Each step adds a quarter, up to twice the usual size. Beadmere remembers the zoom, so the first window, this help and the About box open at it too.</source>
        <translation>Der Zoom vergrößert das ganze Fenster mit Text, Schaltflächen und Bildern, für Augen, denen die Schrift zu klein ist. Öffnen Sie das Menü „Fenster“ und klicken Sie auf „Vergrößern“, „Verkleinern“ oder „Originalgröße“, oder verwenden Sie die Tasten: Strg und + (oder Strg und =) vergrößert, Strg und - verkleinert, und Strg und 0 kehrt zur üblichen Größe zurück. Mit der Tastatur öffnet Alt+F das Menü, und dann wählt G, V oder O. Jeder Schritt fügt ein Viertel hinzu, bis zur doppelten üblichen Größe. Beadmere merkt sich den Zoom, sodass auch das erste Fenster, diese Hilfe und das Fenster „Über Beadmere“ in dieser Größe erscheinen.</translation>
    </message>
    <message>
        <source>If you pressed the Amen button once too often, go back one prayer: open the File menu and click Back One Prayer, or press the Backspace key (from the menus: Alt+F and then B). The window shows the prayer before exactly as it was, with its picture, its verse and both trackers, and you can go back one prayer at a time as far as the start. Beadmere keeps your place after every press. If you close it before the rosary is finished, the next time it starts within a day it asks whether to continue where you stopped. Click Yes, or press Enter, to carry on with the same language, view and verses; click No, or press Escape, to start afresh with the first window. Closing the question with its close box ends Beadmere and keeps your place for the next time. Beadmere opens once at a time: starting it again brings its window to the front.</source>
        <translation>Wenn Sie einmal zu oft auf „Amen“ gedrückt haben, gehen Sie ein Gebet zurück: Öffnen Sie das Menü „Datei“ und klicken Sie auf „Ein Gebet zurück“, oder drücken Sie die Rücktaste (über die Menüs: Alt+D und dann Z). Das Fenster zeigt das vorige Gebet genau so, wie es war, mit seinem Bild, seinem Vers und beiden Anzeigen, und Sie können Gebet für Gebet bis zum Anfang zurückgehen. Beadmere merkt sich Ihre Stelle nach jedem Druck. Wenn Sie es schließen, bevor der Rosenkranz beendet ist, fragt es beim nächsten Start innerhalb eines Tages, ob Sie dort weiterbeten möchten, wo Sie aufgehört haben. Klicken Sie auf „Ja“ oder drücken Sie die Eingabetaste, um mit derselben Sprache, Ansicht und denselben Versen weiterzubeten; klicken Sie auf „Nein“ oder drücken Sie Esc, um mit dem ersten Fenster neu zu beginnen. Wird die Frage mit ihrem Schließfeld geschlossen, endet Beadmere und behält Ihre Stelle für das nächste Mal. Beadmere ist immer nur einmal geöffnet: Wird es erneut gestartet, kommt sein Fenster in den Vordergrund.</translation>
    </message>
    <message>
        <source>The menus, windows and Help can be in English, Spanish, Portuguese, French, Italian, German or Polish. Open the Options menu and point to Interface Language: Follow the System, the first choice, uses the language of your computer; or click a language, each shown in its own name. The windows change at once, and Beadmere remembers your choice.</source>
        <translation>Menüs, Fenster und Hilfe können auf Englisch, Spanisch, Portugiesisch, Französisch, Italienisch, Deutsch oder Polnisch sein. Öffnen Sie das Menü Optionen und zeigen Sie auf Sprache der Oberfläche: Wie das System, der erste Eintrag, verwendet die Sprache Ihres Computers; oder klicken Sie auf eine Sprache, jede mit ihrem eigenen Namen. Die Fenster wechseln sofort, und Beadmere merkt sich Ihre Wahl.</translation>
    </message>
    <message>
        <source>A verse of scripture comes with each press, read from a verse module: a plain text file whose name ends in bsm. Beadmere comes with the World English Bible and, in Spanish, the Reina-Valera 1909. To read from another module, open the Modules menu and click Open, or press Alt+M and then Enter, and type the path of the file. The verses go on from the same place of the rosary. Modules and then Default (Alt+M, the Down arrow key and Enter) goes back to the module Beadmere comes with. A file that cannot be opened is named in a message, and the verses go on from the module in use.

Verses from another Bible: open the Modules menu and click From an Installed Bible… (Alt+M, then B). The window lists every Bible installed for SWORD, the library the desktop&apos;s Bible programs share, with its name, description and language; type in the search field to find one. Choose a Bible and click Make and Open: Beadmere makes a verse module from it, with a bar that shows how far it has got (Cancel stops it), and goes on with its verses from the same place. Where the Bible lacks a verse, its reference stands alone, and the window says how many. The Bibles made this way are listed at the foot of the Modules menu by name, one click each. With no Bible installed, the window says how to get one: on Debian or Ubuntu as a package, such as sword-text-kjv, or with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Zu jedem Druck kommt ein Bibelvers, gelesen aus einem Versmodul: einer einfachen Textdatei, deren Name auf bsm endet. Beadmere bringt die World English Bible und, auf Spanisch, die Reina-Valera 1909 mit. Um aus einem anderen Modul zu lesen, öffnen Sie das Menü „Module“ und klicken Sie auf „Öffnen“, oder drücken Sie Alt+M und dann die Eingabetaste, und geben Sie den Pfad der Datei ein. Die Verse gehen an derselben Stelle des Rosenkranzes weiter. „Module“ und dann „Standard“ (Alt+M, die Pfeiltaste nach unten und die Eingabetaste) kehrt zu dem Modul zurück, das Beadmere mitbringt. Eine Datei, die sich nicht öffnen lässt, wird in einer Meldung genannt, und die Verse kommen weiter aus dem bisherigen Modul.

Verse aus einer anderen Bibel: Öffnen Sie das Menü „Module“ und klicken Sie auf „Aus installierter Bibel…“ (Alt+M, dann B). Das Fenster listet jede für SWORD installierte Bibel mit Name, Beschreibung und Sprache auf (SWORD ist die Bibliothek, die sich die Bibelprogramme des Desktops teilen); tippen Sie in das Suchfeld, um eine zu finden. Wählen Sie eine Bibel und klicken Sie auf „Erstellen und öffnen“: Beadmere erstellt daraus ein Versmodul, mit einem Balken, der den Fortschritt zeigt („Abbrechen“ beendet den Vorgang), und nimmt die Verse dann an derselben Stelle aus dieser Bibel. Wo der Bibel ein Vers fehlt, steht die Bibelstelle allein, und das Fenster nennt die Anzahl. Die so erstellten Bibeln stehen mit ihrem Namen unten im Menü „Module“, jede mit einem Klick wählbar. Ist keine Bibel installiert, sagt das Fenster, wie Sie eine bekommen: unter Debian oder Ubuntu als Paket, etwa sword-text-kjv, oder über die Modulverwaltung eines Bibelprogramms wie Xiphos oder BibleTime.</translation>
    </message>
    <message>
        <source>Below the box, Pray (Alt+P) offers three devotions: The Rosary, as above; All the Mysteries, every set in one sitting, with the Luminous when the box is ticked; and The Divine Mercy Chaplet, prayed on the same beads, which needs no day. Beadmere remembers your choice.</source>
        <translation>Unter dem Kästchen bietet Andacht (Alt+D) drei Andachten: Der Rosenkranz, wie oben; Alle Geheimnisse, alle Rosenkränze in einem Gebet, mit den lichtreichen, wenn das Kästchen angekreuzt ist; und Der Barmherzigkeitsrosenkranz, an denselben Perlen gebetet, der keinen Tag braucht. Beadmere merkt sich Ihre Wahl.</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal</source>
        <translation>&amp;Gebetstagebuch</translation>
    </message>
    <message>
        <source>You may pray for someone or something. Open the File menu and click Intentions… (Alt+F, I, or Ctrl+I), or click the Intentions button of the first window, and write what the whole rosary is prayed for and, if you like, an intention for each decade. During a decade its own intention, or the whole prayer&apos;s, is shown below the prayer, and Read Aloud says it as the decade begins. Beadmere offers the same intentions again the next time. The prayer journal keeps each rosary that reaches its first decade: when it began and ended, the mysteries, the language, how far you prayed and your intentions. File and then Prayer Journal… (Alt+F, J) shows a calendar with the days you prayed in bold; click a day to see its prayers. Delete Entry removes the one chosen, and Forget Everything removes them all after asking. Print Month prints the month shown, and Export Month saves it as a CSV file for a spreadsheet. The journal is yours alone: nothing of it leaves this computer, and only you can read its file, %1, and %2 beside it, where a rosary waits until the journal is next opened. To delete the journal, click Forget Everything, or close Beadmere and delete those files.</source>
        <translation>Sie können für einen Menschen oder in einem Anliegen beten. Öffnen Sie das Menü „Datei“ und klicken Sie auf „Anliegen…“ (Alt+D, A oder Strg+I), oder klicken Sie im ersten Fenster auf die Schaltfläche „Anliegen…“, und schreiben Sie, wofür der ganze Rosenkranz gebetet wird, und wenn Sie möchten, ein Anliegen für jedes Gesätz. Während eines Gesätzes steht sein eigenes Anliegen oder das des ganzen Rosenkranzes unter dem Gebet, und „Vorlesen“ spricht es, wenn das Gesätz beginnt. Beadmere bietet Ihnen beim nächsten Mal dieselben Anliegen wieder an. Das Gebetstagebuch bewahrt jeden Rosenkranz auf, der bis zum ersten Gesätz kommt: wann er begann und endete, die Geheimnisse, die Sprache, wie weit Sie gebetet haben, und Ihre Anliegen. „Datei“ und dann „Gebetstagebuch…“ (Alt+D, G) zeigt einen Kalender, in dem die Tage, an denen Sie gebetet haben, fett sind; klicken Sie auf einen Tag, um seine Gebete zu sehen. „Eintrag löschen“ entfernt den gewählten Eintrag, und „Alles löschen“ entfernt nach einer Rückfrage alle. „Monat drucken“ druckt den angezeigten Monat, und „Monat exportieren“ speichert ihn als CSV-Datei für eine Tabellenkalkulation. Das Tagebuch gehört nur Ihnen: Nichts davon verlässt diesen Computer, und nur Sie können seine Datei lesen, %1, und %2 daneben, in der ein Rosenkranz wartet, bis das Tagebuch das nächste Mal geöffnet wird. Um das Tagebuch zu löschen, klicken Sie auf „Alles löschen“, oder schließen Sie Beadmere und löschen Sie diese Dateien.</translation>
    </message>
    <message>
        <source>Until you choose a prayer language, the prayers are in the language of the menus when Beadmere has them in it, and in English otherwise.</source>
        <translation>Solange Sie keine Gebetssprache gewählt haben, erscheinen die Gebete in der Sprache der Menüs, wenn Beadmere sie in dieser Sprache hat, sonst auf Englisch.</translation>
    </message>
    <message>
        <source>For the Divine Mercy Chaplet, All Prayers prints its prayers in the order they are prayed, each with how many times it is said. It has no verses, so Current Verse cannot be chosen there.</source>
        <translation>Beim Barmherzigkeitsrosenkranz druckt „Alle Gebete drucken“ seine Gebete in der Reihenfolge, in der sie gebetet werden, jedes mit der Angabe, wie oft es gesprochen wird. Da er keine Verse hat, lässt sich „Aktuellen Vers drucken“ dort nicht wählen.</translation>
    </message>
</context>
<context>
    <name>IntentionsDialog</name>
    <message>
        <source>Intentions</source>
        <translation>Anliegen</translation>
    </message>
    <message>
        <source>What do you pray for? A decade without an intention of its own prays for the whole prayer&apos;s. Leave them all empty to pray without.</source>
        <translation>Wofür möchten Sie beten? Ein Gesätz ohne eigenes Anliegen wird im Anliegen des ganzen Rosenkranzes gebetet. Lassen Sie alle Felder leer, um ohne Anliegen zu beten.</translation>
    </message>
    <message>
        <source>The &amp;whole prayer:</source>
        <translation>&amp;Ganzer Rosenkranz:</translation>
    </message>
    <message>
        <source>&amp;First decade:</source>
        <translation>&amp;Erstes Gesätz:</translation>
    </message>
    <message>
        <source>&amp;Second decade:</source>
        <translation>&amp;Zweites Gesätz:</translation>
    </message>
    <message>
        <source>&amp;Third decade:</source>
        <translation>&amp;Drittes Gesätz:</translation>
    </message>
    <message>
        <source>F&amp;ourth decade:</source>
        <translation>&amp;Viertes Gesätz:</translation>
    </message>
    <message>
        <source>Fift&amp;h decade:</source>
        <translation>&amp;Fünftes Gesätz:</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>Alle &amp;leeren</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the journal module could not be loaded (%1)</source>
        <translation>das Tagebuchmodul konnte nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>the file where rosaries wait for the journal cannot be read (%1)</source>
        <translation>die Datei, in der Rosenkränze auf das Tagebuch warten, kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>too many rosaries are waiting beside the journal</source>
        <translation>zu viele Rosenkränze warten neben dem Tagebuch</translation>
    </message>
    <message>
        <source>The latest progress of a rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Der neueste Stand eines Rosenkranzes konnte nicht in das Gebetstagebuch geschrieben werden: %1. Er wird neben dem Tagebuch aufbewahrt, das ihn beim nächsten Öffnen übernimmt.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Ein Rosenkranz konnte nicht in das Gebetstagebuch geschrieben werden: %1. Er wird neben dem Tagebuch aufbewahrt, das ihn beim nächsten Öffnen übernimmt.</translation>
    </message>
    <message>
        <source>A rosary could not be kept beside the prayer journal until it is next opened: %1.</source>
        <translation>Ein Rosenkranz konnte bis zum nächsten Öffnen nicht neben dem Gebetstagebuch aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal (%1), nor kept beside it (%2).</source>
        <translation>Ein Rosenkranz konnte weder in das Gebetstagebuch geschrieben (%1) noch neben ihm aufbewahrt werden (%2).</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Without mysteries</source>
        <translation>Ohne Geheimnisse</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>vollständig</translation>
    </message>
    <message numerus="yes">
        <source>%n prayers</source>
        <translation>
            <numerusform>%n Gebet</numerusform>
            <numerusform>%n Gebete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 75 prayers</source>
        <translation>
            <numerusform>%n von 75 Gebeten</numerusform>
            <numerusform>%n von 75 Gebeten</numerusform>
        </translation>
    </message>
    <message>
        <source>For the whole prayer: %1</source>
        <translation>Für den ganzen Rosenkranz: %1</translation>
    </message>
    <message>
        <source>Decade %1: %2</source>
        <translation>Gesätz %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n recitation in %1</source>
        <translation>
            <numerusform>%n Rosenkranz im %1</numerusform>
            <numerusform>%n Rosenkränze im %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recitations in %1</source>
        <translation>
            <numerusform>%n Rosenkranz im %1</numerusform>
            <numerusform>%n Rosenkränze im %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>unbekannte Sprache</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Eintrag &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Forget Everything…</source>
        <translation>&amp;Alles löschen…</translation>
    </message>
    <message>
        <source>&amp;Print Month</source>
        <translation>Monat &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Export Month…</source>
        <translation>Monat &amp;exportieren…</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Gebetstagebuch</translation>
    </message>
    <message>
        <source>Recitations of the chosen day</source>
        <translation>Rosenkränze des gewählten Tages</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No recitation recorded on this day.</source>
        <translation>An diesem Tag ist kein Rosenkranz eingetragen.</translation>
    </message>
    <message>
        <source>The prayer journal cannot be used: %1.
%2
The prayers go on without it.</source>
        <translation>Das Gebetstagebuch kann nicht verwendet werden: %1.
%2
Die Gebete gehen ohne Tagebuch weiter.</translation>
    </message>
    <message>
        <source>Delete this entry from the journal?

%1</source>
        <translation>Diesen Eintrag aus dem Tagebuch löschen?

%1</translation>
    </message>
    <message>
        <source>the entry could not be deleted</source>
        <translation>der Eintrag konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete every entry of the journal, and the intentions kept for next time?

This cannot be undone.</source>
        <translation>Alle Einträge des Tagebuchs löschen, auch die für das nächste Mal aufbewahrten Anliegen?

Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>the journal could not be emptied</source>
        <translation>das Tagebuch konnte nicht geleert werden</translation>
    </message>
    <message>
        <source>Prayer Journal, %1 %2</source>
        <translation>Gebetstagebuch, %1 %2</translation>
    </message>
    <message>
        <source>Prayer Journal %1.csv</source>
        <translation>Gebetstagebuch %1.csv</translation>
    </message>
    <message>
        <source>Export Month</source>
        <translation>Monat exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The month could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Der Monat konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Back One Prayer</source>
        <translation>Ein Gebet &amp;zurück</translation>
    </message>
    <message>
        <source>Print Current Prayer</source>
        <translation>Aktuelles Gebet drucken</translation>
    </message>
    <message>
        <source>Print All Prayers</source>
        <translation>Alle Gebete drucken</translation>
    </message>
    <message>
        <source>Print Current Verse</source>
        <translation>Aktuellen Vers drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Modules</source>
        <translation>&amp;Module</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Expanded View</source>
        <translation>&amp;Erweiterte Ansicht</translation>
    </message>
    <message>
        <source>&amp;Small View</source>
        <translation>&amp;Kleine Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>Gebets&amp;sprache</translation>
    </message>
    <message>
        <source>&amp;DecadeTracker</source>
        <translation>&amp;Gesätzanzeige</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Aktiv</translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation>&amp;Inaktiv</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>&amp;Hands-Free</source>
        <translation>&amp;Automatisch weiter</translation>
    </message>
    <message>
        <source>Speaking &amp;Rate</source>
        <translation>Sprech&amp;tempo</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Schneller</translation>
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
        <translation>Ü&amp;ber Beadmere</translation>
    </message>
    <message>
        <source>&amp;Interface Language</source>
        <translation>Sprache der &amp;Oberfläche</translation>
    </message>
    <message>
        <source>Follow the System</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>From an Installed &amp;Bible…</source>
        <translation>Aus installierter &amp;Bibel…</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Anliegen…</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal…</source>
        <translation>&amp;Gebetstagebuch…</translation>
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
        <translation>Das Versmodul „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The prayers will be shown without verses.</source>
        <translation>Die Gebete werden ohne Verse angezeigt.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be read: %2.</source>
        <translation>Das Versmodul „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The prayers go on without verses from it.</source>
        <translation>Die Gebete gehen ohne Verse daraus weiter.</translation>
    </message>
    <message>
        <source>Begins the rosary</source>
        <translation>Beginnt den Rosenkranz</translation>
    </message>
    <message>
        <source>%1. The next press ends the rosary and closes Beadmere</source>
        <translation>%1. Der nächste Druck beendet den Rosenkranz und schließt Beadmere</translation>
    </message>
    <message>
        <source>Praying for: %1</source>
        <translation>Anliegen: %1</translation>
    </message>
</context>
<context>
    <name>ModuleCommands</name>
    <message>
        <source>Open Scripture Module</source>
        <translation>Versmodul öffnen</translation>
    </message>
    <message>
        <source>Please enter the hard drive path to the scripture verse module.</source>
        <translation>Bitte geben Sie den Pfad zum Versmodul auf der Festplatte ein.</translation>
    </message>
    <message>
        <source>The verses go on from the module in use.</source>
        <translation>Die Verse kommen weiter aus dem bisherigen Modul.</translation>
    </message>
    <message>
        <source>The verses stay off.</source>
        <translation>Es werden weiterhin keine Verse angezeigt.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation>Das Versmodul „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 is of another version of Beadmere (%2, where %3 is wanted)</source>
        <translation>%1 stammt von einer anderen Version von Beadmere (%2, benötigt wird %3)</translation>
    </message>
</context>
<context>
    <name>PlaceDescription</name>
    <message>
        <source>Not started</source>
        <translation>Nicht begonnen</translation>
    </message>
    <message>
        <source>Introduction, %1</source>
        <translation>Eröffnung, %1</translation>
    </message>
    <message>
        <source>Decade %1, %2</source>
        <translation>Gesätz %1, %2</translation>
    </message>
    <message>
        <source>Closing, %1</source>
        <translation>Abschluss, %1</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Eröffnung</translation>
    </message>
    <message>
        <source>Decade %1 of 5</source>
        <translation>Gesätz %1 von 5</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <comment>a prayer&apos;s name, its bead and the beads of its kind</comment>
        <translation>%1 %2 von %3</translation>
    </message>
</context>
<context>
    <name>PrayerLanguages</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>&amp;Latin</source>
        <translation>&amp;Latein</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spanisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latein</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Prayer</source>
        <translation>Gebet</translation>
    </message>
    <message>
        <source>All Prayers</source>
        <translation>Alle Gebete</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>There is no current verse</source>
        <translation>Es wird gerade kein Vers angezeigt</translation>
    </message>
    <message>
        <source>Bible Verse</source>
        <translation>Bibelvers</translation>
    </message>
    <message>
        <source>The printing system could not name its default printer: %1.</source>
        <translation>Das Drucksystem konnte keinen Standarddrucker angeben: %1.</translation>
    </message>
    <message>
        <source>The printer %1 cannot take it: %2.</source>
        <translation>Der Drucker %1 kann den Auftrag nicht annehmen: %2.</translation>
    </message>
    <message>
        <source>No room could be made for it: %1.</source>
        <translation>Für den Druck konnte kein Platz geschaffen werden: %1.</translation>
    </message>
    <message>
        <source>It could not be made for the printer %1: %2.</source>
        <translation>Der Druck für den Drucker %1 konnte nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <source>no print job was created</source>
        <translation>es wurde kein Druckauftrag angelegt</translation>
    </message>
    <message>
        <source>The printer %1 did not take it: %2.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>There is no default printer, so Beadmere cannot print this.

Would you like to save it as a PDF file instead?</source>
        <translation>Es ist kein Standarddrucker eingerichtet, daher kann Beadmere dies nicht drucken.

Möchten Sie es stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>PrintDocuments</name>
    <message>
        <source>Bible Verse</source>
        <translation>Bibelvers</translation>
    </message>
    <message>
        <source>Beadmere Help</source>
        <translation>Beadmere-Hilfe</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>how many times a prayer is said, the prayer</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × Decade</source>
        <comment>how many decades are prayed alike</comment>
        <translation>%1 × Gesätz</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the document could not be finished</source>
        <translation>das Dokument konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>das Dokument konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>eine neue Seite konnte nicht begonnen werden</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speech has stopped: %1. Read Aloud is off; choose it again in the Options menu to try again.</source>
        <translation>Die Sprachausgabe ist ausgefallen: %1. „Vorlesen“ ist ausgeschaltet; wählen Sie es im Menü „Optionen“ erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Speech is not available: %1.</source>
        <translation>Die Sprachausgabe ist nicht verfügbar: %1.</translation>
    </message>
    <message>
        <source>Speaks each prayer after its press, and then its verse.</source>
        <translation>Spricht jedes Gebet nach dem Drücken, danach seinen Vers.</translation>
    </message>
    <message>
        <source>Hands-free mode needs Read Aloud.</source>
        <translation>„Automatisch weiter“ braucht „Vorlesen“.</translation>
    </message>
    <message>
        <source>Goes on to the next prayer a moment after each has been read; any key, click or menu pauses it.</source>
        <translation>Geht kurz nach dem Vorlesen zum nächsten Gebet weiter; jede Taste, jeder Klick und jedes Menü hält es an.</translation>
    </message>
</context>
<context>
    <name>RecitationView</name>
    <message>
        <source>Current Prayer:</source>
        <translation>Gebet:</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Gesätz 0</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Aktuelles Geheimnis</translation>
    </message>
    <message>
        <source>A picture of Mary</source>
        <translation>Ein Bild der Gottesmutter</translation>
    </message>
    <message>
        <source>Expanded view</source>
        <translation>Erweiterte Ansicht</translation>
    </message>
    <message>
        <source>Makes the window tall again, with the pictures and the scripture verse</source>
        <translation>Macht das Fenster wieder hoch, mit den Bildern und dem Bibelvers</translation>
    </message>
    <message>
        <source>Small view</source>
        <translation>Kleine Ansicht</translation>
    </message>
    <message>
        <source>Makes the window short, with only the prayer and the trackers</source>
        <translation>Macht das Fenster niedrig, nur mit dem Gebet und den Anzeigen</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Gebet</translation>
    </message>
    <message>
        <source>Current mystery</source>
        <translation>Aktuelles Geheimnis</translation>
    </message>
    <message>
        <source>Scripture verse</source>
        <translation>Bibelvers</translation>
    </message>
    <message>
        <source>Bead tracker</source>
        <translation>Perlenanzeige</translation>
    </message>
    <message>
        <source>Decade tracker</source>
        <translation>Gesätzanzeige</translation>
    </message>
</context>
<context>
    <name>Sequencer</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Gesätz 0</translation>
    </message>
    <message>
        <source>&amp;Amen</source>
        <translation>&amp;Amen</translation>
    </message>
    <message>
        <source>Decade %1</source>
        <translation>Gesätz %1</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Aktuelles Geheimnis</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Continue the %1 at %2?</source>
        <translation>%1: bei %2 weiterbeten?</translation>
    </message>
    <message>
        <source>Beadmere is already open. Its window has been brought to the front.</source>
        <translation>Beadmere ist bereits geöffnet. Sein Fenster wurde in den Vordergrund geholt.</translation>
    </message>
    <message>
        <source>Beadmere is already open, but its window does not answer.

Open another Beadmere without keeping your place in it?</source>
        <translation>Beadmere ist bereits geöffnet, aber sein Fenster reagiert nicht.

Ein weiteres Beadmere öffnen, ohne Ihre Stelle darin zu behalten?</translation>
    </message>
    <message>
        <source>Your place in the rosary could not be saved (%1). The prayers go on; if Beadmere is closed, the place will be lost.</source>
        <translation>Ihre Stelle im Rosenkranz konnte nicht gespeichert werden (%1). Die Gebete gehen weiter; wenn Beadmere geschlossen wird, geht die Stelle verloren.</translation>
    </message>
    <message>
        <source>Your choices could not be saved (%1). They hold until Beadmere is closed.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden (%1). Sie gelten, bis Beadmere geschlossen wird.</translation>
    </message>
    <message>
        <source>%1 The prayers go on.</source>
        <translation>%1 Die Gebete gehen weiter.</translation>
    </message>
    <message>
        <source>Beadmere is already open. Choose its window among your open windows.</source>
        <translation>Beadmere ist bereits geöffnet. Wählen Sie sein Fenster unter Ihren geöffneten Fenstern.</translation>
    </message>
</context>
<context>
    <name>SpeechWorker</name>
    <message>
        <source>the speech engine gave no reason</source>
        <translation>die Sprachausgabe hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>the speech server takes texts but does not say them; the sound device may not be working</source>
        <translation>der Sprachserver nimmt Texte an, spricht sie aber nicht; vielleicht funktioniert das Audiogerät nicht</translation>
    </message>
    <message>
        <source>the speech server has stopped</source>
        <translation>der Sprachserver wurde beendet</translation>
    </message>
</context>
<context>
    <name>SqliteJournal</name>
    <message>
        <source>its folder could not be made</source>
        <translation>sein Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a link, and the journal is never written through a link</source>
        <translation>es ist eine Verknüpfung, und das Tagebuch wird nie über eine Verknüpfung geschrieben</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es ist schreibgeschützt</translation>
    </message>
    <message>
        <source>a file beside it is a link or not a regular file</source>
        <translation>eine Datei daneben ist eine Verknüpfung oder keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>es gehört zu einem anderen Programm</translation>
    </message>
    <message>
        <source>a newer Beadmere wrote it</source>
        <translation>eine neuere Version von Beadmere hat es geschrieben</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>ein anderes Programm verwendet es</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk could not read or write it (%1)</source>
        <translation>der Datenträger konnte es nicht lesen oder schreiben (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>es konnte nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 is missing</source>
        <translation>es ist beschädigt: seine Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 has no column %2</source>
        <translation>es ist beschädigt: seiner Tabelle %1 fehlt die Spalte %2</translation>
    </message>
</context>
<context>
    <name>SwordBibleSource</name>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>es ist keine Bibel namens „%1“ installiert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not arranged by verses</source>
        <translation>„%1“ ist nicht in Verse gegliedert</translation>
    </message>
</context>
<context>
    <name>TitleBox</name>
    <message>
        <source>Beadmere     Version %1</source>
        <translation>Beadmere     Version %1</translation>
    </message>
    <message>
        <source>O&amp;kay</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Please Choose Day</source>
        <translation>Bitte Tag wählen</translation>
    </message>
    <message>
        <source>Monday or Thursday</source>
        <translation>Montag, Donnerstag</translation>
    </message>
    <message>
        <source>Tuesday or Friday</source>
        <translation>Dienstag, Freitag</translation>
    </message>
    <message>
        <source>Wednesday or Saturday</source>
        <translation>Mittwoch, Samstag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Liturgical Season</source>
        <translation>Zeit im Kirchenjahr</translation>
    </message>
    <message>
        <source>Advent to Lent</source>
        <translation>Advent–Fastenzeit</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Fastenzeit</translation>
    </message>
    <message>
        <source>Easter to Advent</source>
        <translation>Ostern–Advent</translation>
    </message>
    <message>
        <source>Include the &amp;Luminous Mysteries</source>
        <translation>&amp;Lichtreiche Geheimnisse einbeziehen</translation>
    </message>
    <message>
        <source>Today&apos;s Mysteries:</source>
        <translation>Heutige Geheimnisse:</translation>
    </message>
    <message>
        <source>Choose Season</source>
        <translation>Zeit wählen</translation>
    </message>
    <message>
        <source>Today&apos;s season</source>
        <translation>Heutige Zeit im Kirchenjahr</translation>
    </message>
    <message>
        <source>Today&apos;s season, worked out from the date</source>
        <translation>Heutige Zeit im Kirchenjahr, aus dem Datum ermittelt</translation>
    </message>
    <message>
        <source>Monday or Saturday</source>
        <translation>Montag, Samstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>&amp;Pray:</source>
        <translation>An&amp;dacht:</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Anliegen…</translation>
    </message>
    <message>
        <source>Prayed on any day</source>
        <translation>Für jeden Tag</translation>
    </message>
    <message>
        <source>In any season</source>
        <translation>In jeder Zeit</translation>
    </message>
</context>
<context>
    <name>TtsEngine</name>
    <message>
        <source>no text-to-speech engine is installed</source>
        <translation>es ist keine Sprachausgabe installiert</translation>
    </message>
    <message>
        <source>the speech server still does not answer</source>
        <translation>der Sprachserver antwortet immer noch nicht</translation>
    </message>
    <message>
        <source>the speech server does not answer</source>
        <translation>der Sprachserver antwortet nicht</translation>
    </message>
</context>
<context>
    <name>TtsSpeaker</name>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation>das Sprachmodul konnte nicht geladen werden (%1)</translation>
    </message>
</context>
<context>
    <name>VerseLabel</name>
    <message>
        <source>Scroll the verse</source>
        <translation>Vers scrollen</translation>
    </message>
</context>
<context>
    <name>VerseModule</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is %1, more than a verse module can be (%2 at most)</source>
        <translation>es ist %1 groß, mehr als ein Versmodul sein darf (höchstens %2)</translation>
    </message>
    <message>
        <source>nothing to read</source>
        <translation>nichts zu lesen</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>es konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>VerseModuleMaker</name>
    <message>
        <source>not one of its verses could be read; its files may be damaged or missing</source>
        <translation>keiner ihrer Verse konnte gelesen werden; vielleicht sind ihre Dateien beschädigt oder fehlen</translation>
    </message>
</context>
</TS>

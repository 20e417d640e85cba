<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Beadmere %1</source>
        <translation>O programie Beadmere %1</translation>
    </message>
    <message>
        <source>Beadmere is free!  Share it with anyone who prays the rosary.</source>
        <translation>Beadmere jest bezpłatny!  Warto przekazać go każdemu, kto odmawia różaniec.</translation>
    </message>
    <message>
        <source>Beadmere %1. The verses come from the World English Bible and the Reina-Valera 1909 (public domain); the pictures were made for Beadmere.</source>
        <translation>Beadmere %1. Wersety pochodzą z World English Bible i Reina-Valera 1909 (domena publiczna); obrazy powstały specjalnie dla Beadmere.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3 or later.</source>
        <translation>Wolne oprogramowanie: GPL 3 lub nowsza.</translation>
    </message>
</context>
<context>
    <name>BibleDialog</name>
    <message>
        <source>Verses from an Installed Bible</source>
        <translation>Wersety z zainstalowanej Biblii</translation>
    </message>
    <message>
        <source>Choose a Bible: Beadmere makes a verse module of it and goes on with its verses.</source>
        <translation>Wybierz Biblię: Beadmere utworzy z niej moduł wersetów i będzie dalej pokazywać jej wersety.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search the Bibles</source>
        <translation>Szukaj Biblii</translation>
    </message>
    <message>
        <source>Installed Bibles</source>
        <translation>Zainstalowane Biblie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Making the verse module</source>
        <translation>Tworzenie modułu wersetów</translation>
    </message>
    <message>
        <source>&amp;Make and Open</source>
        <translation>&amp;Utwórz i otwórz</translation>
    </message>
    <message>
        <source>Looking for the installed Bibles…</source>
        <translation>Wyszukiwanie zainstalowanych Biblii…</translation>
    </message>
    <message>
        <source>No SWORD Bible is installed. On Debian or Ubuntu, install one as a package, such as sword-text-kjv (King James Version) or sword-text-web (World English Bible): sudo apt install sword-text-kjv. Hundreds more, in about a hundred languages, come with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Nie zainstalowano żadnej Biblii SWORD. W systemie Debian lub Ubuntu można ją zainstalować jako pakiet, np. sword-text-kjv (King James Version) lub sword-text-web (World English Bible): sudo apt install sword-text-kjv. Setki innych, w około stu językach, są dostępne w instalatorze modułów programu biblijnego, takiego jak Xiphos czy BibleTime.</translation>
    </message>
    <message>
        <source>The verse module could not be made: the folder %1 could not be made.</source>
        <translation>Nie udało się utworzyć modułu wersetów: nie udało się utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Making a verse module from %1…</source>
        <translation>Tworzenie modułu wersetów: %1…</translation>
    </message>
    <message numerus="yes">
        <source>The verse module is made and in use. This Bible lacks the verses of %n line(s): their references stand there without a verse.</source>
        <translation>
            <numerusform>Moduł wersetów został utworzony i jest używany. W tej Biblii brakuje wersetu dla %n wiersza: stoi tam sam odnośnik, bez wersetu.</numerusform>
            <numerusform>Moduł wersetów został utworzony i jest używany. W tej Biblii brakuje wersetów dla %n wierszy: stoją tam same odnośniki, bez wersetów.</numerusform>
            <numerusform>Moduł wersetów został utworzony i jest używany. W tej Biblii brakuje wersetów dla %n wierszy: stoją tam same odnośniki, bez wersetów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The verse module could not be made: %1.</source>
        <translation>Nie udało się utworzyć modułu wersetów: %1.</translation>
    </message>
    <message>
        <source>The installed Bibles could not be listed: %1.</source>
        <translation>Nie udało się wyświetlić listy zainstalowanych Biblii: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Making the verse module was cancelled.</source>
        <translation>Tworzenie modułu wersetów zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>BibleMaking</name>
    <message>
        <source>the program could not start its reader of Bibles (%1)</source>
        <translation>program nie mógł uruchomić czytnika Biblii (%1)</translation>
    </message>
    <message>
        <source>the reader of Bibles said more than any Bible could need</source>
        <translation>czytnik Biblii przekazał więcej danych, niż mogłaby zawierać jakakolwiek Biblia</translation>
    </message>
    <message>
        <source>the reader of Bibles stopped unexpectedly; the Bible&apos;s files may be damaged</source>
        <translation>czytnik Biblii nieoczekiwanie przerwał pracę; pliki Biblii mogą być uszkodzone</translation>
    </message>
    <message>
        <source>the reader of Bibles failed</source>
        <translation>wystąpił błąd czytnika Biblii</translation>
    </message>
    <message>
        <source>looking for Bibles did not end; a file among SWORD&apos;s modules may never end (a named pipe or a device) or be far too large</source>
        <translation>wyszukiwanie Biblii nie zakończyło się; któryś plik wśród modułów SWORD może nie mieć końca (nazwany potok lub urządzenie) albo być o wiele za duży</translation>
    </message>
    <message>
        <source>reading the Bible did not end; one of its files may never end (a named pipe or a device) or be far too large</source>
        <translation>odczyt Biblii nie zakończył się; któryś z jej plików może nie mieć końca (nazwany potok lub urządzenie) albo być o wiele za duży</translation>
    </message>
</context>
<context>
    <name>BibleSourceLoader</name>
    <message>
        <source>the SWORD module could not be loaded (%1)</source>
        <translation>nie udało się wczytać modułu SWORD (%1)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Tajemnice radosne</translation>
    </message>
    <message>
        <source>Joyful</source>
        <translation>Radosne</translation>
    </message>
    <message>
        <source>The Annunciation</source>
        <translation>Zwiastowanie Pańskie</translation>
    </message>
    <message>
        <source>The Visitation</source>
        <translation>Nawiedzenie świętej Elżbiety</translation>
    </message>
    <message>
        <source>The Nativity</source>
        <translation>Narodzenie Pana Jezusa</translation>
    </message>
    <message>
        <source>The Presentation</source>
        <translation>Ofiarowanie Pana Jezusa w świątyni</translation>
    </message>
    <message>
        <source>The Finding in the Temple</source>
        <translation>Znalezienie Pana Jezusa w świątyni</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Tajemnice bolesne</translation>
    </message>
    <message>
        <source>Sorrowful</source>
        <translation>Bolesne</translation>
    </message>
    <message>
        <source>The Agony in the Garden</source>
        <translation>Modlitwa Pana Jezusa w Ogrójcu</translation>
    </message>
    <message>
        <source>The Scourging at the Pillar</source>
        <translation>Biczowanie Pana Jezusa</translation>
    </message>
    <message>
        <source>The Crowning with Thorns</source>
        <translation>Cierniem ukoronowanie</translation>
    </message>
    <message>
        <source>The Carrying of the Cross</source>
        <translation>Dźwiganie krzyża</translation>
    </message>
    <message>
        <source>The Crucifixion</source>
        <translation>Ukrzyżowanie i śmierć Pana Jezusa</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Tajemnice chwalebne</translation>
    </message>
    <message>
        <source>Glorious</source>
        <translation>Chwalebne</translation>
    </message>
    <message>
        <source>The Resurrection</source>
        <translation>Zmartwychwstanie Pana Jezusa</translation>
    </message>
    <message>
        <source>The Ascension</source>
        <translation>Wniebowstąpienie Pana Jezusa</translation>
    </message>
    <message>
        <source>The Descent of the Holy Spirit</source>
        <translation>Zesłanie Ducha Świętego</translation>
    </message>
    <message>
        <source>The Assumption of Mary</source>
        <translation>Wniebowzięcie Maryi Panny</translation>
    </message>
    <message>
        <source>The Coronation of Mary</source>
        <translation>Ukoronowanie Maryi</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Tajemnice światła</translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation>Światła</translation>
    </message>
    <message>
        <source>The Baptism of Jesus</source>
        <translation>Chrzest Pana Jezusa w Jordanie</translation>
    </message>
    <message>
        <source>The Wedding at Cana</source>
        <translation>Wesele w Kanie Galilejskiej</translation>
    </message>
    <message>
        <source>The Proclamation of the Kingdom</source>
        <translation>Głoszenie Królestwa Bożego</translation>
    </message>
    <message>
        <source>The Transfiguration</source>
        <translation>Przemienienie Pańskie</translation>
    </message>
    <message>
        <source>The Institution of the Eucharist</source>
        <translation>Ustanowienie Eucharystii</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Zdrowaś Maryjo</translation>
    </message>
    <message>
        <source>Apostles&apos; Creed</source>
        <translation>Wierzę w Boga</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Ojcze nasz</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Chwała Ojcu</translation>
    </message>
    <message>
        <source>Fatima Prayer</source>
        <translation>Modlitwa fatimska</translation>
    </message>
    <message>
        <source>Hail Holy Queen</source>
        <translation>Witaj, Królowo</translation>
    </message>
    <message>
        <source>Sign of the Cross</source>
        <translation>Znak krzyża</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Ojcze Przedwieczny</translation>
    </message>
    <message>
        <source>Sorrowful Passion</source>
        <translation>Bolesna Męka</translation>
    </message>
    <message>
        <source>Holy God</source>
        <translation>Święty Boże</translation>
    </message>
    <message>
        <source>The Divine Mercy</source>
        <translation>Jezus Miłosierny</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Beadmere leads one person through the rosary, one prayer per press of a single button.</source>
        <translation>Beadmere prowadzi jedną osobę przez różaniec: jedna modlitwa po każdym naciśnięciu jednego przycisku.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>beadmere: --make-module needs a Bible and a file, as in: beadmere --make-module engKJV2006eb kjv.bsm
</source>
        <translation>beadmere: --make-module wymaga Biblii i pliku, na przykład: beadmere --make-module engKJV2006eb kjv.bsm
</translation>
    </message>
    <message numerus="yes">
        <source>%n verse line(s) left empty: the Bible lacks their verses.
</source>
        <translation>
            <numerusform>%n wiersz wersetu pozostał pusty: w Biblii brakuje tego wersetu.
</numerusform>
            <numerusform>%n wiersze wersetów pozostały puste: w Biblii brakuje tych wersetów.
</numerusform>
            <numerusform>%n wierszy wersetów pozostało pustych: w Biblii brakuje tych wersetów.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Makes a verse module from the installed SWORD Bible NAME (its name or abbreviation, in any case) into FILE, and ends.</source>
        <translation>Tworzy moduł wersetów w FILE z zainstalowanej Biblii SWORD o nazwie NAZWA (jej nazwa lub skrót, wielkość liter bez znaczenia) i kończy działanie.</translation>
    </message>
    <message>
        <source>Lists the installed SWORD Bibles, one a line: name, description and language, separated by tabs, and ends.</source>
        <translation>Wypisuje zainstalowane Biblie SWORD, po jednej w wierszu: nazwę, opis i język, rozdzielone tabulatorami, i kończy działanie.</translation>
    </message>
    <message>
        <source>The verse module --make-module writes.</source>
        <translation>Moduł wersetów zapisywany przez --make-module.</translation>
    </message>
    <message>
        <source>No Bible is installed for SWORD.
</source>
        <translation>Nie zainstalowano żadnej Biblii dla SWORD.
</translation>
    </message>
    <message>
        <source>The installed Bibles:
</source>
        <translation>Zainstalowane Biblie:
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one installed Bible; give its name exactly</source>
        <translation>„%1” oznacza więcej niż jedną zainstalowaną Biblię; podaj dokładną nazwę</translation>
    </message>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>nie zainstalowano Biblii o nazwie „%1”</translation>
    </message>
    <message>
        <source>Making the module from %1, %2.
</source>
        <translation>Tworzenie modułu z %1, %2.
</translation>
    </message>
</context>
<context>
    <name>CupsPrinterSystem</name>
    <message>
        <source>it does not answer</source>
        <translation>nie odpowiada</translation>
    </message>
    <message>
        <source>the printing system could not be loaded</source>
        <translation>nie udało się wczytać systemu drukowania</translation>
    </message>
    <message>
        <source>the printing system cannot be reached (%1)</source>
        <translation>system drukowania jest nieosiągalny (%1)</translation>
    </message>
    <message>
        <source>the printing system does not answer</source>
        <translation>system drukowania nie odpowiada</translation>
    </message>
    <message>
        <source>the printing system does not know it (%1)</source>
        <translation>system drukowania jej nie zna (%1)</translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation>nie przyjmuje zadań</translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation>jest zatrzymana</translation>
    </message>
    <message>
        <source>the printing system gave no reason</source>
        <translation>system drukowania nie podał przyczyny</translation>
    </message>
</context>
<context>
    <name>Devotions</name>
    <message>
        <source>All the Mysteries</source>
        <translation>Wszystkie tajemnice</translation>
    </message>
    <message>
        <source>The Divine Mercy Chaplet</source>
        <translation>Koronka do Miłosierdzia Bożego</translation>
    </message>
    <message>
        <source>The Rosary</source>
        <translation>Różaniec</translation>
    </message>
    <message>
        <source>Continue All the Mysteries at %1?</source>
        <comment>where in them</comment>
        <translation>Wszystkie tajemnice: kontynuować od miejsca „%1”?</translation>
    </message>
    <message>
        <source>Continue the Divine Mercy Chaplet at %1?</source>
        <comment>where in it</comment>
        <translation>Koronka do Miłosierdzia Bożego: kontynuować od miejsca „%1”?</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than it can be</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>nie udało się utworzyć jego folderu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Beadmere Help</source>
        <translation>Beadmere – pomoc</translation>
    </message>
    <message>
        <source>&amp;Interface</source>
        <translation>&amp;Okno programu</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>&amp;Język modlitw</translation>
    </message>
    <message>
        <source>Lu&amp;minous, Season</source>
        <translation>&amp;Tajemnice, okresy</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Czytanie na głos</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Powiększenie</translation>
    </message>
    <message>
        <source>&amp;Back, Continue</source>
        <translation>&amp;Wstecz, dalej</translation>
    </message>
    <message>
        <source>&amp;Verse Modules</source>
        <translation>&amp;Moduły wersetów</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>O&amp;kay, It all makes sense now!</source>
        <translation>O&amp;K, teraz wszystko jasne!</translation>
    </message>
    <message>
        <source>Interface Help</source>
        <translation>Pomoc – okno programu</translation>
    </message>
    <message>
        <source>Printing Help</source>
        <translation>Pomoc – drukowanie</translation>
    </message>
    <message>
        <source>Preferences Help</source>
        <translation>Pomoc – ustawienia</translation>
    </message>
    <message>
        <source>Click the button that answers your questions about the program.</source>
        <translation>Kliknij przycisk, który odpowiada na pytania dotyczące programu.</translation>
    </message>
    <message>
        <source>Beadmere keeps its window as simple as it can while still showing a great deal at once. When the program starts, pick the day of the week and, on a Sunday, the season of the church year, then press Okay. From then on the Amen button is the only real command: each press leads you one step further, through every prayer of the rosary in turn. The two small icons at the top right switch between the slim window and the full window that shows every display. In the full window the box at the top names the set of mysteries and the mystery you are praying, the prayer itself stands below it, and below that the picture of the mystery sits beside a verse of scripture. The decade tracker shows where you are in the whole rosary, the current-prayer label names the prayer you are saying, and the bead tracker along the bottom of the window shows how far through the present decade you have come, bead by bead.</source>
        <translation>Okno Beadmere jest tak proste, jak to możliwe, a mimo to pokazuje wiele naraz. Po uruchomieniu programu wybierz dzień tygodnia, a w niedzielę także okres roku liturgicznego, i naciśnij OK. Od tej chwili jedynym właściwym poleceniem jest przycisk Amen: każde naciśnięcie prowadzi o krok dalej, kolejno przez wszystkie modlitwy różańca. Dwie małe ikony w prawym górnym rogu przełączają między skróconym oknem a pełnym oknem, które pokazuje wszystkie elementy. W pełnym oknie pole u góry podaje część różańca i rozważaną tajemnicę, pod nim widać samą modlitwę, a jeszcze niżej obraz tajemnicy obok wersetu Pisma Świętego. Wskaźnik dziesiątków pokazuje, w którym miejscu całego różańca jesteś, napis „Modlitwa:” podaje nazwę odmawianej modlitwy, a wskaźnik paciorków u dołu okna pokazuje, paciorek po paciorku, jak daleko w bieżącym dziesiątku już jesteś.</translation>
    </message>
    <message>
        <source>You have included the Luminous Mysteries in the first window, so the days follow the custom of the four sets: the Joyful Mysteries on Monday and Saturday, the Sorrowful on Tuesday and Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday the season the date falls in is shown in bold; the choice stays yours.</source>
        <translation>W pierwszym oknie uwzględniono tajemnice światła, więc dni są przypisane według zwyczaju z tajemnicami światła: tajemnice radosne w poniedziałek i sobotę, bolesne we wtorek i piątek, chwalebne w środę, a tajemnice światła w czwartek. W niedzielę okres, w który przypada data, jest wyróżniony pogrubieniem; wybór pozostaje dowolny.</translation>
    </message>
    <message>
        <source>Printing is a new feature of Beadmere. The File menu offers three items that you can print. Current Prayer prints the prayer now on show in all three languages, English, Latin and Spanish, one after the other. Current Verse prints the scripture verse now on show, in the single language of the verses you are reading. All Prayers prints every prayer of the rosary in the language you are praying in now. Each item goes straight to your default printer, without a print dialog, so a printer is needed for these commands; when none is set up, Beadmere offers to save the page as a PDF file.</source>
        <translation>Drukowanie to nowa funkcja programu Beadmere. Menu „Plik” zawiera trzy polecenia drukowania. „Drukuj bieżącą modlitwę” drukuje wyświetlaną modlitwę we wszystkich trzech językach – angielskim, łacińskim i hiszpańskim – jeden po drugim. „Drukuj bieżący werset” drukuje wyświetlany werset Pisma Świętego w tym jednym języku, w którym czytane są wersety. „Drukuj wszystkie modlitwy” drukuje wszystkie modlitwy różańca w języku, w którym są teraz odmawiane. Każde z tych poleceń trafia od razu do drukarki domyślnej, bez okna drukowania, dlatego potrzebna jest do nich drukarka; gdy żadna nie jest skonfigurowana, Beadmere proponuje zapisanie strony jako pliku PDF.</translation>
    </message>
    <message>
        <source>The most important new preference is the language of the prayers: English, Latin or Spanish. Your choice takes effect the next time you press the Amen button, so the prayer now on show stays as it is until then. A further option decides whether the decade tracker is visible at all. Some people find the tracker a great help, while others find that it distracts them from their prayer, so you may hide it, or show it again, whenever you like, at any point of the rosary.</source>
        <translation>Najważniejszym nowym ustawieniem jest język modlitw: angielski, łaciński lub hiszpański. Wybór zaczyna działać przy następnym naciśnięciu przycisku Amen, więc wyświetlana modlitwa pozostaje do tego czasu bez zmian. Kolejna opcja decyduje, czy wskaźnik dziesiątków jest w ogóle widoczny. Dla jednych wskaźnik jest wielką pomocą, innych odciąga od modlitwy, dlatego można go ukryć albo znowu pokazać w dowolnej chwili, w każdym miejscu różańca.</translation>
    </message>
    <message>
        <source>The prayers can be shown in English, Latin or Spanish. With the mouse, open the Options menu, point to Prayer Language and click the language you want. With the keyboard, press Alt+O, then L for Prayer Language, then E for English, L for Latin or S for Spanish. The language in use is greyed in the menu. The prayer now on show stays as it is; the next press of the Amen button shows the next prayer in the new language, and Read Aloud speaks it in that language too. Beadmere remembers your choice for an unfinished rosary.</source>
        <translation>Modlitwy mogą być wyświetlane po angielsku, po łacinie lub po hiszpańsku. Myszą: otwórz menu „Opcje”, wskaż „Język modlitw” i kliknij wybrany język. Klawiaturą: naciśnij Alt+O, potem J („Język modlitw”), a następnie A (angielski), C (łaciński) lub H (hiszpański). Używany język jest w menu wyszarzony. Wyświetlana modlitwa pozostaje bez zmian; następne naciśnięcie przycisku Amen pokazuje kolejną modlitwę w nowym języku i w tym języku odczytuje ją też „Czytanie na głos”. Beadmere zapamiętuje wybór dla nieukończonego różańca.</translation>
    </message>
    <message>
        <source>When Beadmere starts, the first window asks which mysteries to pray and selects those of today. Below the days is the box Include the Luminous Mysteries: click it, or press Alt+L, to tick or untick it. Beadmere remembers it from one start to the next. While it is not ticked, the window offers three sets, as it always has: the Joyful Mysteries on Monday or Thursday, the Sorrowful on Tuesday or Friday and the Glorious on Wednesday or Saturday. While it is ticked, the days follow the custom of the four sets: the Joyful Mysteries on Monday or Saturday, the Sorrowful on Tuesday or Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday, choose the season of the church year: Advent to Lent brings the Joyful Mysteries, Lent the Sorrowful and Easter to Advent the Glorious. Beadmere works the season out from the date and shows it in bold, but the choice stays yours. Click a day or a season, or move to it with Tab and the arrow keys, then press Okay or Alt+K.</source>
        <translation>Po uruchomieniu Beadmere pierwsze okno pyta, które tajemnice odmawiać, i zaznacza tajemnice na dzisiaj. Pod dniami znajduje się pole „Uwzględnij tajemnice światła”: kliknij je lub naciśnij Alt+U, aby je zaznaczyć albo odznaczyć. Beadmere pamięta to ustawienie przy kolejnych uruchomieniach. Gdy pole nie jest zaznaczone, okno jak dotąd proponuje trzy części różańca: tajemnice radosne w poniedziałek lub czwartek, bolesne we wtorek lub piątek i chwalebne w środę lub sobotę. Gdy jest zaznaczone, dni są przypisane według zwyczaju z tajemnicami światła: tajemnice radosne w poniedziałek lub sobotę, bolesne we wtorek lub piątek, chwalebne w środę, a tajemnice światła w czwartek. W niedzielę wybierz okres roku liturgicznego: „Adwent–Wielki Post” oznacza tajemnice radosne, „Wielki Post” bolesne, a „Wielkanoc–Adwent” chwalebne. Beadmere ustala okres na podstawie daty i wyróżnia go pogrubieniem, ale wybór pozostaje dowolny. Kliknij dzień lub okres albo przejdź do niego klawiszem Tab i strzałkami, a następnie naciśnij OK lub Alt+K.</translation>
    </message>
    <message>
        <source>Read Aloud speaks each prayer after you press the Amen button, in the language it is shown in, and then the verse, in the language of the verse module. With the mouse, open the Options menu and click Read Aloud; with the keyboard, press Alt+O and then A. Do the same again to stop it. Hands-Free, just below it (Alt+O and then H), needs Read Aloud: about a second after a prayer and its verse have been read, the next prayer comes by itself, through the whole rosary, and it stops at the last prayer. Any press, key, click or menu pauses it until you choose it again. When the computer has no speech, both items are greyed; rest the pointer on them to see why. Speaking Rate, below them (Alt+O, then R), reads Slower, Normal or Faster. Beadmere remembers whether Read Aloud is on, and the rate.</source>
        <translation>„Czytanie na głos” odczytuje każdą modlitwę po naciśnięciu przycisku Amen, w języku, w którym jest wyświetlana, a potem werset w języku modułu wersetów. Myszą: otwórz menu „Opcje” i kliknij „Czytanie na głos”; klawiaturą: naciśnij Alt+O, a potem C. Aby wyłączyć, zrób to samo jeszcze raz. „Automatycznie dalej”, tuż poniżej (Alt+O, a potem A), wymaga czytania na głos: mniej więcej sekundę po odczytaniu modlitwy i jej wersetu następna modlitwa pojawia się sama, przez cały różaniec, aż do ostatniej modlitwy. Każde naciśnięcie, klawisz, kliknięcie lub menu wstrzymuje tę opcję, dopóki nie zostanie wybrana ponownie. Gdy komputer nie ma syntezy mowy, oba polecenia są wyszarzone; po zatrzymaniu na nich wskaźnika myszy widać przyczynę. „Tempo mowy”, poniżej (Alt+O, potem T), ustawia czytanie wolniej, normalnie lub szybciej. Beadmere pamięta, czy czytanie na głos jest włączone, oraz tempo mowy.</translation>
    </message>
    <message>
        <source>Zoom makes the whole window larger, with its text, its buttons and its pictures, for eyes that find the letters small. Open the Window menu and click Zoom In, Zoom Out or Actual Size, or use the keys: Ctrl and + (or Ctrl and =) zooms in, Ctrl and - zooms out, and Ctrl and 0 goes back to the usual size. From the keyboard the menu opens with Alt+W, and then I, O or A chooses. Each step adds a quarter, up to twice the usual size. Beadmere remembers the zoom, so the first window, this help and the About box open at it too.</source>
        <translation>Powiększenie zwiększa całe okno – tekst, przyciski i obrazy – dla oczu, którym litery wydają się za małe. Otwórz menu „Widok” i kliknij „Powiększ”, „Pomniejsz” lub „Normalny rozmiar” albo użyj klawiszy: Ctrl i + (lub Ctrl i =) powiększa, Ctrl i - pomniejsza, a Ctrl i 0 przywraca zwykły rozmiar. Z klawiatury menu otwiera się skrótem Alt+W, a potem W, M lub N wybiera polecenie. Każdy krok dodaje jedną czwartą, aż do podwójnego zwykłego rozmiaru. Beadmere pamięta powiększenie, więc pierwsze okno, ta pomoc i okno „O programie” także otwierają się w tym rozmiarze.</translation>
    </message>
    <message>
        <source>If you pressed the Amen button once too often, go back one prayer: open the File menu and click Back One Prayer, or press the Backspace key (from the menus: Alt+F and then B). The window shows the prayer before exactly as it was, with its picture, its verse and both trackers, and you can go back one prayer at a time as far as the start. Beadmere keeps your place after every press. If you close it before the rosary is finished, the next time it starts within a day it asks whether to continue where you stopped. Click Yes, or press Enter, to carry on with the same language, view and verses; click No, or press Escape, to start afresh with the first window. Closing the question with its close box ends Beadmere and keeps your place for the next time. Beadmere opens once at a time: starting it again brings its window to the front.</source>
        <translation>Jeśli przycisk Amen został naciśnięty o jeden raz za dużo, cofnij się o jedną modlitwę: otwórz menu „Plik” i kliknij „Poprzednia modlitwa” albo naciśnij klawisz Backspace (z menu: Alt+P, a potem P). Okno pokazuje poprzednią modlitwę dokładnie taką, jaka była, z obrazem, wersetem i obydwoma wskaźnikami; można tak cofać się po jednej modlitwie aż do początku. Beadmere zapamiętuje miejsce w różańcu po każdym naciśnięciu. Jeśli program zostanie zamknięty przed ukończeniem różańca, przy następnym uruchomieniu w ciągu doby zapyta, czy kontynuować od miejsca przerwania. Kliknij „Tak” lub naciśnij Enter, aby kontynuować w tym samym języku, widoku i z tymi samymi wersetami; kliknij „Nie” lub naciśnij Escape, aby zacząć od nowa od pierwszego okna. Zamknięcie pytania przyciskiem zamykania okna kończy Beadmere i zachowuje miejsce na następny raz. Beadmere może być otwarty tylko raz: ponowne uruchomienie przenosi jego okno na wierzch.</translation>
    </message>
    <message>
        <source>The menus, windows and Help can be in English, Spanish, Portuguese, French, Italian, German or Polish. Open the Options menu and point to Interface Language: Follow the System, the first choice, uses the language of your computer; or click a language, each shown in its own name. The windows change at once, and Beadmere remembers your choice.</source>
        <translation>Menu, okna i pomoc mogą być po angielsku, hiszpańsku, portugalsku, francusku, włosku, niemiecku lub polsku. Otwórz menu Opcje i wskaż Język interfejsu: Jak w systemie, pierwsza pozycja, używa języka komputera; można też kliknąć język, każdy zapisany własną nazwą. Okna zmieniają się od razu, a Beadmere zapamiętuje wybór.</translation>
    </message>
    <message>
        <source>A verse of scripture comes with each press, read from a verse module: a plain text file whose name ends in bsm. Beadmere comes with the World English Bible and, in Spanish, the Reina-Valera 1909. To read from another module, open the Modules menu and click Open, or press Alt+M and then Enter, and type the path of the file. The verses go on from the same place of the rosary. Modules and then Default (Alt+M, the Down arrow key and Enter) goes back to the module Beadmere comes with. A file that cannot be opened is named in a message, and the verses go on from the module in use.

Verses from another Bible: open the Modules menu and click From an Installed Bible… (Alt+M, then B). The window lists every Bible installed for SWORD, the library the desktop&apos;s Bible programs share, with its name, description and language; type in the search field to find one. Choose a Bible and click Make and Open: Beadmere makes a verse module from it, with a bar that shows how far it has got (Cancel stops it), and goes on with its verses from the same place. Where the Bible lacks a verse, its reference stands alone, and the window says how many. The Bibles made this way are listed at the foot of the Modules menu by name, one click each. With no Bible installed, the window says how to get one: on Debian or Ubuntu as a package, such as sword-text-kjv, or with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Każdemu naciśnięciu towarzyszy werset Pisma Świętego, odczytany z modułu wersetów: zwykłego pliku tekstowego, którego nazwa kończy się na bsm. Beadmere zawiera World English Bible oraz, po hiszpańsku, Reina-Valera 1909. Aby czytać z innego modułu, otwórz menu „Moduły” i kliknij „Otwórz” albo naciśnij Alt+M, a potem Enter, i wpisz ścieżkę do pliku. Wersety są dalej czytane od tego samego miejsca różańca. „Moduły”, a potem „Domyślny” (Alt+M, strzałka w dół i Enter) przywraca moduł dołączony do Beadmere. Plik, którego nie można otworzyć, zostaje wymieniony w komunikacie, a wersety są dalej czytane z używanego modułu.

Wersety z innej Biblii: otwórz menu „Moduły” i kliknij „Z zainstalowanej Biblii…” (Alt+M, potem B). Okno pokazuje wszystkie Biblie zainstalowane dla SWORD – biblioteki, z której wspólnie korzystają programy biblijne na komputerze – z nazwą, opisem i językiem; aby znaleźć Biblię, wpisz tekst w polu wyszukiwania. Wybierz Biblię i kliknij „Utwórz i otwórz”: Beadmere utworzy z niej moduł wersetów, a pasek pokaże postęp („Anuluj” przerywa tworzenie), po czym wersety będą dalej czytane z tej Biblii od tego samego miejsca. Gdy w Biblii brakuje wersetu, zostaje sam odnośnik, a okno podaje, ilu wersetów brakuje. Biblie utworzone w ten sposób są wymienione z nazwy u dołu menu „Moduły” i każdą można wybrać jednym kliknięciem. Gdy nie jest zainstalowana żadna Biblia, okno wyjaśnia, jak ją zdobyć: w systemie Debian lub Ubuntu jako pakiet, np. sword-text-kjv, albo przez instalator modułów programu biblijnego, takiego jak Xiphos czy BibleTime.</translation>
    </message>
    <message>
        <source>Below the box, Pray (Alt+P) offers three devotions: The Rosary, as above; All the Mysteries, every set in one sitting, with the Luminous when the box is ticked; and The Divine Mercy Chaplet, prayed on the same beads, which needs no day. Beadmere remembers your choice.</source>
        <translation>Pod polem wyboru lista Nabożeństwo (Alt+N) oferuje trzy nabożeństwa: Różaniec, jak wyżej; Wszystkie tajemnice, wszystkie części za jednym razem, z tajemnicami światła, gdy pole jest zaznaczone; oraz Koronkę do Miłosierdzia Bożego, odmawianą na tych samych paciorkach, która nie wymaga wyboru dnia. Beadmere zapamiętuje Twój wybór.</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal</source>
        <translation>D&amp;ziennik modlitw</translation>
    </message>
    <message>
        <source>You may pray for someone or something. Open the File menu and click Intentions… (Alt+F, I, or Ctrl+I), or click the Intentions button of the first window, and write what the whole rosary is prayed for and, if you like, an intention for each decade. During a decade its own intention, or the whole prayer&apos;s, is shown below the prayer, and Read Aloud says it as the decade begins. Beadmere offers the same intentions again the next time. The prayer journal keeps each rosary that reaches its first decade: when it began and ended, the mysteries, the language, how far you prayed and your intentions. File and then Prayer Journal… (Alt+F, J) shows a calendar with the days you prayed in bold; click a day to see its prayers. Delete Entry removes the one chosen, and Forget Everything removes them all after asking. Print Month prints the month shown, and Export Month saves it as a CSV file for a spreadsheet. The journal is yours alone: nothing of it leaves this computer, and only you can read its file, %1, and %2 beside it, where a rosary waits until the journal is next opened. To delete the journal, click Forget Everything, or close Beadmere and delete those files.</source>
        <translation>Można modlić się za kogoś lub w jakiejś sprawie. Otwórz menu „Plik” i kliknij „Intencje…” (Alt+P, I lub Ctrl+I) albo kliknij przycisk „Intencje…” w pierwszym oknie i wpisz intencję całego różańca oraz, w razie potrzeby, intencję każdego dziesiątka. Podczas dziesiątka pod modlitwą widać jego własną intencję albo intencję całego różańca, a „Czytanie na głos” odczytuje ją na początku dziesiątka. Następnym razem Beadmere proponuje te same intencje. Dziennik modlitw zapisuje każdy różaniec, który dojdzie do pierwszego dziesiątka: kiedy się zaczął i skończył, tajemnice, język, ile modlitw odmówiono oraz intencje. „Plik”, a potem „Dziennik modlitw…” (Alt+P, D) pokazuje kalendarz, w którym dni modlitwy są pogrubione; kliknij dzień, aby zobaczyć jego modlitwy. „Usuń wpis” usuwa wybrany wpis, a „Usuń wszystko” po potwierdzeniu usuwa wszystkie. „Drukuj miesiąc” drukuje wyświetlany miesiąc, a „Eksportuj miesiąc” zapisuje go jako plik CSV do arkusza kalkulacyjnego. Dziennik jest prywatny: nic z niego nie opuszcza tego komputera, a jego plik, %1, oraz %2 obok niego, w którym różaniec czeka na następne otwarcie dziennika, może odczytać tylko bieżący użytkownik. Aby usunąć dziennik, kliknij „Usuń wszystko” albo zamknij Beadmere i usuń te pliki.</translation>
    </message>
    <message>
        <source>Until you choose a prayer language, the prayers are in the language of the menus when Beadmere has them in it, and in English otherwise.</source>
        <translation>Dopóki nie zostanie wybrany język modlitw, modlitwy są wyświetlane w języku menu, jeśli Beadmere ma je w tym języku, a w przeciwnym razie po angielsku.</translation>
    </message>
    <message>
        <source>For the Divine Mercy Chaplet, All Prayers prints its prayers in the order they are prayed, each with how many times it is said. It has no verses, so Current Verse cannot be chosen there.</source>
        <translation>Dla Koronki do Miłosierdzia Bożego „Drukuj wszystkie modlitwy” drukuje jej modlitwy w kolejności, w jakiej są odmawiane, każdą z liczbą powtórzeń. Ponieważ nie ma ona wersetów, „Drukuj bieżący werset” nie można wtedy wybrać.</translation>
    </message>
</context>
<context>
    <name>IntentionsDialog</name>
    <message>
        <source>Intentions</source>
        <translation>Intencje</translation>
    </message>
    <message>
        <source>What do you pray for? A decade without an intention of its own prays for the whole prayer&apos;s. Leave them all empty to pray without.</source>
        <translation>W jakiej intencji się modlić? Dziesiątek bez własnej intencji jest odmawiany w intencji całego różańca. Aby modlić się bez intencji, zostaw wszystkie pola puste.</translation>
    </message>
    <message>
        <source>The &amp;whole prayer:</source>
        <translation>&amp;Cały różaniec:</translation>
    </message>
    <message>
        <source>&amp;First decade:</source>
        <translation>&amp;Pierwszy dziesiątek:</translation>
    </message>
    <message>
        <source>&amp;Second decade:</source>
        <translation>&amp;Drugi dziesiątek:</translation>
    </message>
    <message>
        <source>&amp;Third decade:</source>
        <translation>&amp;Trzeci dziesiątek:</translation>
    </message>
    <message>
        <source>F&amp;ourth decade:</source>
        <translation>C&amp;zwarty dziesiątek:</translation>
    </message>
    <message>
        <source>Fift&amp;h decade:</source>
        <translation>P&amp;iąty dziesiątek:</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>&amp;Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the journal module could not be loaded (%1)</source>
        <translation>nie udało się wczytać modułu dziennika (%1)</translation>
    </message>
    <message>
        <source>the file where rosaries wait for the journal cannot be read (%1)</source>
        <translation>nie można odczytać pliku, w którym różańce czekają na dziennik (%1)</translation>
    </message>
    <message>
        <source>too many rosaries are waiting beside the journal</source>
        <translation>zbyt wiele różańców czeka obok dziennika</translation>
    </message>
    <message>
        <source>The latest progress of a rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Nie udało się zapisać w dzienniku modlitw ostatnich postępów różańca: %1. Są przechowywane obok dziennika, który przejmie je przy następnym otwarciu.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Nie udało się zapisać różańca w dzienniku modlitw: %1. Jest przechowywany obok dziennika, który przejmie go przy następnym otwarciu.</translation>
    </message>
    <message>
        <source>A rosary could not be kept beside the prayer journal until it is next opened: %1.</source>
        <translation>Nie udało się przechować różańca obok dziennika modlitw do jego następnego otwarcia: %1.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal (%1), nor kept beside it (%2).</source>
        <translation>Nie udało się zapisać różańca w dzienniku modlitw (%1) ani przechować go obok niego (%2).</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Without mysteries</source>
        <translation>Bez tajemnic</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>ukończony</translation>
    </message>
    <message numerus="yes">
        <source>%n prayers</source>
        <translation>
            <numerusform>%n modlitwa</numerusform>
            <numerusform>%n modlitwy</numerusform>
            <numerusform>%n modlitw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 75 prayers</source>
        <translation>
            <numerusform>%n z 75 modlitw</numerusform>
            <numerusform>%n z 75 modlitw</numerusform>
            <numerusform>%n z 75 modlitw</numerusform>
        </translation>
    </message>
    <message>
        <source>For the whole prayer: %1</source>
        <translation>Cały różaniec: %1</translation>
    </message>
    <message>
        <source>Decade %1: %2</source>
        <translation>Dziesiątek %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n recitation in %1</source>
        <translation>
            <numerusform>%1 – %n różaniec</numerusform>
            <numerusform>%1 – %n różańce</numerusform>
            <numerusform>%1 – %n różańców</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recitations in %1</source>
        <translation>
            <numerusform>%1 – %n różaniec</numerusform>
            <numerusform>%1 – %n różańce</numerusform>
            <numerusform>%1 – %n różańców</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>w nieznanym języku</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Usuń wpis</translation>
    </message>
    <message>
        <source>&amp;Forget Everything…</source>
        <translation>Usuń &amp;wszystko…</translation>
    </message>
    <message>
        <source>&amp;Print Month</source>
        <translation>&amp;Drukuj miesiąc</translation>
    </message>
    <message>
        <source>&amp;Export Month…</source>
        <translation>&amp;Eksportuj miesiąc…</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Dziennik modlitw</translation>
    </message>
    <message>
        <source>Recitations of the chosen day</source>
        <translation>Różańce z wybranego dnia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>No recitation recorded on this day.</source>
        <translation>Tego dnia nie zapisano żadnego różańca.</translation>
    </message>
    <message>
        <source>The prayer journal cannot be used: %1.
%2
The prayers go on without it.</source>
        <translation>Nie można używać dziennika modlitw: %1.
%2
Modlitwa trwa dalej bez dziennika.</translation>
    </message>
    <message>
        <source>Delete this entry from the journal?

%1</source>
        <translation>Czy usunąć ten wpis z dziennika?

%1</translation>
    </message>
    <message>
        <source>the entry could not be deleted</source>
        <translation>nie udało się usunąć wpisu</translation>
    </message>
    <message>
        <source>Delete every entry of the journal, and the intentions kept for next time?

This cannot be undone.</source>
        <translation>Czy usunąć wszystkie wpisy z dziennika oraz intencje zachowane na następny raz?

Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>the journal could not be emptied</source>
        <translation>nie udało się opróżnić dziennika</translation>
    </message>
    <message>
        <source>Prayer Journal, %1 %2</source>
        <translation>Dziennik modlitw, %1 %2</translation>
    </message>
    <message>
        <source>Prayer Journal %1.csv</source>
        <translation>Dziennik modlitw %1.csv</translation>
    </message>
    <message>
        <source>Export Month</source>
        <translation>Eksportuj miesiąc</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The month could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Nie udało się zapisać miesiąca w pliku „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Back One Prayer</source>
        <translation>&amp;Poprzednia modlitwa</translation>
    </message>
    <message>
        <source>Print Current Prayer</source>
        <translation>Drukuj bieżącą modlitwę</translation>
    </message>
    <message>
        <source>Print All Prayers</source>
        <translation>Drukuj wszystkie modlitwy</translation>
    </message>
    <message>
        <source>Print Current Verse</source>
        <translation>Drukuj bieżący werset</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Modules</source>
        <translation>&amp;Moduły</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Expanded View</source>
        <translation>&amp;Pełny widok</translation>
    </message>
    <message>
        <source>&amp;Small View</source>
        <translation>&amp;Skrócony widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Normalny rozmiar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>&amp;Język modlitw</translation>
    </message>
    <message>
        <source>&amp;DecadeTracker</source>
        <translation>&amp;Wskaźnik dziesiątków</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Aktywny</translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation>&amp;Nieaktywny</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Czytanie na głos</translation>
    </message>
    <message>
        <source>&amp;Hands-Free</source>
        <translation>&amp;Automatycznie dalej</translation>
    </message>
    <message>
        <source>Speaking &amp;Rate</source>
        <translation>&amp;Tempo mowy</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Wolniej</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalnie</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Szybciej</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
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
        <source>&amp;Interface Language</source>
        <translation>Język &amp;interfejsu</translation>
    </message>
    <message>
        <source>Follow the System</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>From an Installed &amp;Bible…</source>
        <translation>Z zainstalowanej &amp;Biblii…</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intencje…</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal…</source>
        <translation>&amp;Dziennik modlitw…</translation>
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
        <translation>Nie udało się otworzyć modułu wersetów „%1”: %2.</translation>
    </message>
    <message>
        <source>The prayers will be shown without verses.</source>
        <translation>Modlitwy będą wyświetlane bez wersetów.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be read: %2.</source>
        <translation>Nie udało się odczytać modułu wersetów „%1”: %2.</translation>
    </message>
    <message>
        <source>The prayers go on without verses from it.</source>
        <translation>Modlitwy są dalej wyświetlane bez wersetów z tego modułu.</translation>
    </message>
    <message>
        <source>Begins the rosary</source>
        <translation>Rozpoczyna różaniec</translation>
    </message>
    <message>
        <source>%1. The next press ends the rosary and closes Beadmere</source>
        <translation>%1. Następne naciśnięcie kończy różaniec i zamyka Beadmere</translation>
    </message>
    <message>
        <source>Praying for: %1</source>
        <translation>Intencja: %1</translation>
    </message>
</context>
<context>
    <name>ModuleCommands</name>
    <message>
        <source>Open Scripture Module</source>
        <translation>Otwórz moduł wersetów</translation>
    </message>
    <message>
        <source>Please enter the hard drive path to the scripture verse module.</source>
        <translation>Proszę wpisać ścieżkę do modułu wersetów na dysku.</translation>
    </message>
    <message>
        <source>The verses go on from the module in use.</source>
        <translation>Wersety są dalej czytane z używanego modułu.</translation>
    </message>
    <message>
        <source>The verses stay off.</source>
        <translation>Wersety pozostają wyłączone.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation>Nie udało się otworzyć modułu wersetów „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 is of another version of Beadmere (%2, where %3 is wanted)</source>
        <translation>%1 pochodzi z innej wersji Beadmere (%2, a potrzebny jest %3)</translation>
    </message>
</context>
<context>
    <name>PlaceDescription</name>
    <message>
        <source>Not started</source>
        <translation>Nie rozpoczęto</translation>
    </message>
    <message>
        <source>Introduction, %1</source>
        <translation>Wstęp, %1</translation>
    </message>
    <message>
        <source>Decade %1, %2</source>
        <translation>Dziesiątek %1, %2</translation>
    </message>
    <message>
        <source>Closing, %1</source>
        <translation>Zakończenie, %1</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Wstęp</translation>
    </message>
    <message>
        <source>Decade %1 of 5</source>
        <translation>Dziesiątek %1 z 5</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Zakończenie</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <comment>a prayer&apos;s name, its bead and the beads of its kind</comment>
        <translation>%1 %2 z %3</translation>
    </message>
</context>
<context>
    <name>PrayerLanguages</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Angielski</translation>
    </message>
    <message>
        <source>&amp;Latin</source>
        <translation>Ła&amp;ciński</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Hiszpański</translation>
    </message>
    <message>
        <source>English</source>
        <translation>po angielsku</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>po łacinie</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>po hiszpańsku</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Prayer</source>
        <translation>Modlitwa</translation>
    </message>
    <message>
        <source>All Prayers</source>
        <translation>Wszystkie modlitwy</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>There is no current verse</source>
        <translation>Nie jest wyświetlany żaden werset</translation>
    </message>
    <message>
        <source>Bible Verse</source>
        <translation>Werset biblijny</translation>
    </message>
    <message>
        <source>The printing system could not name its default printer: %1.</source>
        <translation>System drukowania nie mógł wskazać drukarki domyślnej: %1.</translation>
    </message>
    <message>
        <source>The printer %1 cannot take it: %2.</source>
        <translation>Drukarka %1 nie może przyjąć wydruku: %2.</translation>
    </message>
    <message>
        <source>No room could be made for it: %1.</source>
        <translation>Nie udało się przygotować miejsca na wydruk: %1.</translation>
    </message>
    <message>
        <source>It could not be made for the printer %1: %2.</source>
        <translation>Nie udało się przygotować wydruku dla drukarki %1: %2.</translation>
    </message>
    <message>
        <source>no print job was created</source>
        <translation>nie utworzono zadania drukowania</translation>
    </message>
    <message>
        <source>The printer %1 did not take it: %2.</source>
        <translation>Drukarka %1 nie przyjęła wydruku: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Nie udało się zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>There is no default printer, so Beadmere cannot print this.

Would you like to save it as a PDF file instead?</source>
        <translation>Nie ustawiono drukarki domyślnej, więc Beadmere nie może tego wydrukować.

Czy zamiast tego zapisać to jako plik PDF?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Nie udało się wydrukować dokumentu.</translation>
    </message>
</context>
<context>
    <name>PrintDocuments</name>
    <message>
        <source>Bible Verse</source>
        <translation>Werset biblijny</translation>
    </message>
    <message>
        <source>Beadmere Help</source>
        <translation>Beadmere – pomoc</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>how many times a prayer is said, the prayer</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × Decade</source>
        <comment>how many decades are prayed alike</comment>
        <translation>%1 × Dziesiątek</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the document could not be finished</source>
        <translation>nie udało się zakończyć dokumentu</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>nie udało się rozpocząć dokumentu</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>nie udało się rozpocząć nowej strony</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speech has stopped: %1. Read Aloud is off; choose it again in the Options menu to try again.</source>
        <translation>Mowa została przerwana: %1. „Czytanie na głos” jest wyłączone; aby spróbować ponownie, wybierz je znowu w menu „Opcje”.</translation>
    </message>
    <message>
        <source>Speech is not available: %1.</source>
        <translation>Synteza mowy jest niedostępna: %1.</translation>
    </message>
    <message>
        <source>Speaks each prayer after its press, and then its verse.</source>
        <translation>Odczytuje każdą modlitwę po naciśnięciu przycisku, a potem jej werset.</translation>
    </message>
    <message>
        <source>Hands-free mode needs Read Aloud.</source>
        <translation>„Automatycznie dalej” wymaga „Czytania na głos”.</translation>
    </message>
    <message>
        <source>Goes on to the next prayer a moment after each has been read; any key, click or menu pauses it.</source>
        <translation>Przechodzi do następnej modlitwy chwilę po odczytaniu poprzedniej; każdy klawisz, kliknięcie lub menu wstrzymuje przechodzenie.</translation>
    </message>
</context>
<context>
    <name>RecitationView</name>
    <message>
        <source>Current Prayer:</source>
        <translation>Modlitwa:</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Dziesiątek 0</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Zacznij</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Bieżąca tajemnica</translation>
    </message>
    <message>
        <source>A picture of Mary</source>
        <translation>Obraz Matki Bożej</translation>
    </message>
    <message>
        <source>Expanded view</source>
        <translation>Pełny widok</translation>
    </message>
    <message>
        <source>Makes the window tall again, with the pictures and the scripture verse</source>
        <translation>Przywraca wysokie okno z obrazami i wersetem Pisma Świętego</translation>
    </message>
    <message>
        <source>Small view</source>
        <translation>Skrócony widok</translation>
    </message>
    <message>
        <source>Makes the window short, with only the prayer and the trackers</source>
        <translation>Zmniejsza wysokość okna: zostają tylko modlitwa i wskaźniki</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Modlitwa</translation>
    </message>
    <message>
        <source>Current mystery</source>
        <translation>Bieżąca tajemnica</translation>
    </message>
    <message>
        <source>Scripture verse</source>
        <translation>Werset Pisma Świętego</translation>
    </message>
    <message>
        <source>Bead tracker</source>
        <translation>Wskaźnik paciorków</translation>
    </message>
    <message>
        <source>Decade tracker</source>
        <translation>Wskaźnik dziesiątków</translation>
    </message>
</context>
<context>
    <name>Sequencer</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Zacznij</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Dziesiątek 0</translation>
    </message>
    <message>
        <source>&amp;Amen</source>
        <translation>&amp;Amen</translation>
    </message>
    <message>
        <source>Decade %1</source>
        <translation>Dziesiątek %1</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Bieżąca tajemnica</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Continue the %1 at %2?</source>
        <translation>%1: kontynuować od miejsca „%2”?</translation>
    </message>
    <message>
        <source>Beadmere is already open. Its window has been brought to the front.</source>
        <translation>Beadmere jest już otwarty. Jego okno zostało przeniesione na wierzch.</translation>
    </message>
    <message>
        <source>Beadmere is already open, but its window does not answer.

Open another Beadmere without keeping your place in it?</source>
        <translation>Beadmere jest już otwarty, ale jego okno nie odpowiada.

Czy otworzyć kolejny Beadmere bez zachowania miejsca w różańcu?</translation>
    </message>
    <message>
        <source>Your place in the rosary could not be saved (%1). The prayers go on; if Beadmere is closed, the place will be lost.</source>
        <translation>Nie udało się zapisać miejsca w różańcu (%1). Modlitwa trwa dalej; po zamknięciu Beadmere to miejsce zostanie utracone.</translation>
    </message>
    <message>
        <source>Your choices could not be saved (%1). They hold until Beadmere is closed.</source>
        <translation>Nie udało się zapisać ustawień (%1). Obowiązują do zamknięcia Beadmere.</translation>
    </message>
    <message>
        <source>%1 The prayers go on.</source>
        <translation>%1 Modlitwa trwa dalej.</translation>
    </message>
    <message>
        <source>Beadmere is already open. Choose its window among your open windows.</source>
        <translation>Beadmere jest już otwarty. Wybierz jego okno spośród otwartych okien.</translation>
    </message>
</context>
<context>
    <name>SpeechWorker</name>
    <message>
        <source>the speech engine gave no reason</source>
        <translation>syntezator mowy nie podał przyczyny</translation>
    </message>
    <message>
        <source>the speech server takes texts but does not say them; the sound device may not be working</source>
        <translation>serwer mowy przyjmuje teksty, ale ich nie wypowiada; być może urządzenie dźwiękowe nie działa</translation>
    </message>
    <message>
        <source>the speech server has stopped</source>
        <translation>serwer mowy zatrzymał się</translation>
    </message>
</context>
<context>
    <name>SqliteJournal</name>
    <message>
        <source>its folder could not be made</source>
        <translation>nie udało się utworzyć jego folderu</translation>
    </message>
    <message>
        <source>it is a link, and the journal is never written through a link</source>
        <translation>jest dowiązaniem, a dziennik nigdy nie jest zapisywany przez dowiązanie</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>jest tylko do odczytu</translation>
    </message>
    <message>
        <source>a file beside it is a link or not a regular file</source>
        <translation>plik obok niego jest dowiązaniem lub nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>sterownik SQLite biblioteki Qt nie jest zainstalowany</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>należy do innego programu</translation>
    </message>
    <message>
        <source>a newer Beadmere wrote it</source>
        <translation>zapisała go nowsza wersja programu Beadmere</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>używa go inny program</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk could not read or write it (%1)</source>
        <translation>dysk nie mógł go odczytać ani zapisać (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>nie udało się go otworzyć (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 is missing</source>
        <translation>jest uszkodzony: brak jego tabeli %1</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 has no column %2</source>
        <translation>jest uszkodzony: jego tabela %1 nie ma kolumny %2</translation>
    </message>
</context>
<context>
    <name>SwordBibleSource</name>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>nie zainstalowano Biblii o nazwie „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not arranged by verses</source>
        <translation>moduł „%1” nie jest podzielony na wersety</translation>
    </message>
</context>
<context>
    <name>TitleBox</name>
    <message>
        <source>Beadmere     Version %1</source>
        <translation>Beadmere     Wersja %1</translation>
    </message>
    <message>
        <source>O&amp;kay</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Please Choose Day</source>
        <translation>Wybierz dzień</translation>
    </message>
    <message>
        <source>Monday or Thursday</source>
        <translation>Poniedziałek, czwartek</translation>
    </message>
    <message>
        <source>Tuesday or Friday</source>
        <translation>Wtorek, piątek</translation>
    </message>
    <message>
        <source>Wednesday or Saturday</source>
        <translation>Środa, sobota</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Liturgical Season</source>
        <translation>Okres liturgiczny</translation>
    </message>
    <message>
        <source>Advent to Lent</source>
        <translation>Adwent–Wielki Post</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Wielki Post</translation>
    </message>
    <message>
        <source>Easter to Advent</source>
        <translation>Wielkanoc–Adwent</translation>
    </message>
    <message>
        <source>Include the &amp;Luminous Mysteries</source>
        <translation>&amp;Uwzględnij tajemnice światła</translation>
    </message>
    <message>
        <source>Today&apos;s Mysteries:</source>
        <translation>Dzisiejsze tajemnice:</translation>
    </message>
    <message>
        <source>Choose Season</source>
        <translation>Wybierz okres</translation>
    </message>
    <message>
        <source>Today&apos;s season</source>
        <translation>Dzisiejszy okres liturgiczny</translation>
    </message>
    <message>
        <source>Today&apos;s season, worked out from the date</source>
        <translation>Dzisiejszy okres liturgiczny, ustalony na podstawie daty</translation>
    </message>
    <message>
        <source>Monday or Saturday</source>
        <translation>Poniedziałek, sobota</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>&amp;Pray:</source>
        <translation>&amp;Nabożeństwo:</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intencje…</translation>
    </message>
    <message>
        <source>Prayed on any day</source>
        <translation>Na dowolny dzień</translation>
    </message>
    <message>
        <source>In any season</source>
        <translation>W każdym okresie</translation>
    </message>
</context>
<context>
    <name>TtsEngine</name>
    <message>
        <source>no text-to-speech engine is installed</source>
        <translation>nie zainstalowano syntezatora mowy</translation>
    </message>
    <message>
        <source>the speech server still does not answer</source>
        <translation>serwer mowy nadal nie odpowiada</translation>
    </message>
    <message>
        <source>the speech server does not answer</source>
        <translation>serwer mowy nie odpowiada</translation>
    </message>
</context>
<context>
    <name>TtsSpeaker</name>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation>nie udało się wczytać modułu mowy (%1)</translation>
    </message>
</context>
<context>
    <name>VerseLabel</name>
    <message>
        <source>Scroll the verse</source>
        <translation>Przewiń werset</translation>
    </message>
</context>
<context>
    <name>VerseModule</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>to potok, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is %1, more than a verse module can be (%2 at most)</source>
        <translation>ma rozmiar %1, więcej niż może mieć moduł wersetów (najwyżej %2)</translation>
    </message>
    <message>
        <source>nothing to read</source>
        <translation>nie ma nic do odczytania</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>nie udało się go odczytać</translation>
    </message>
</context>
<context>
    <name>VerseModuleMaker</name>
    <message>
        <source>not one of its verses could be read; its files may be damaged or missing</source>
        <translation>nie udało się odczytać żadnego z jej wersetów; jej pliki mogą być uszkodzone lub ich brakuje</translation>
    </message>
</context>
</TS>

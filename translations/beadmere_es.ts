<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Beadmere %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beadmere is free!  Share it with anyone who prays the rosary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beadmere %1. The verses come from the World English Bible and the Reina-Valera 1909 (public domain); the pictures were made for Beadmere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Joyful Mysteries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joyful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Annunciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Visitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Nativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Finding in the Temple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorrowful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Agony in the Garden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Scourging at the Pillar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Crowning with Thorns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Carrying of the Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Crucifixion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glorious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Resurrection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ascension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Descent of the Holy Spirit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Assumption of Mary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Coronation of Mary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Baptism of Jesus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wedding at Cana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Proclamation of the Kingdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Transfiguration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Institution of the Eucharist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Beadmere leads one person through the rosary, one prayer per press of a single button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CupsPrinterSystem</name>
    <message>
        <source>it does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printing system could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printing system cannot be reached (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printing system does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printing system does not know it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printing system gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than it can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Beadmere Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lu&amp;minous, Season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back, Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verse Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;kay, It all makes sense now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the button that answers your questions about the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beadmere keeps its window as simple as it can while still showing a great deal at once. When the program starts, pick the day of the week and, on a Sunday, the season of the church year, then press Okay. From then on the Amen button is the only real command: each press leads you one step further, through every prayer of the rosary in turn. The two small icons at the top right switch between the slim window and the full window that shows every display. In the full window the box at the top names the set of mysteries and the mystery you are praying, the prayer itself stands below it, and below that the picture of the mystery sits beside a verse of scripture. The decade tracker shows where you are in the whole rosary, the current-prayer label names the prayer you are saying, and the bead tracker along the bottom of the window shows how far through the present decade you have come, bead by bead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have included the Luminous Mysteries in the first window, so the days follow the custom of the five sets: the Joyful Mysteries on Monday and Saturday, the Sorrowful on Tuesday and Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday the season the date falls in is shown in bold; the choice stays yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is a new feature of Beadmere. The File menu offers three items that you can print. Current Prayer prints the prayer now on show in all three languages, English, Latin and Spanish, one after the other. Current Verse prints the scripture verse now on show, in the single language of the verses you are reading. All Prayers prints every prayer of the rosary in the language you are praying in now. Each item goes straight to your default printer, without a print dialog, so a printer is needed for these commands; when none is set up, Beadmere offers to save the page as a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most important new preference is the language of the prayers: English, Latin or Spanish. Your choice takes effect the next time you press the Amen button, so the prayer now on show stays as it is until then. A further option decides whether the decade tracker is visible at all. Some people find the tracker a great help, while others find that it distracts them from their prayer, so you may hide it, or show it again, whenever you like, at any point of the rosary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prayers can be shown in English, Latin or Spanish. With the mouse, open the Options menu, point to Prayer Language and click the language you want. With the keyboard, press Alt+O, then L for Prayer Language, then E for English, L for Latin or S for Spanish. The language in use is greyed in the menu. The prayer now on show stays as it is; the next press of the Amen button shows the next prayer in the new language, and Read Aloud speaks it in that language too. Beadmere remembers your choice for an unfinished rosary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Beadmere starts, the first window asks which mysteries to pray and selects those of today. Below the days is the box Include the Luminous Mysteries: click it, or press Alt+L, to tick or untick it. Beadmere remembers it from one start to the next. While it is not ticked, the window offers three sets, as it always has: the Joyful Mysteries on Monday or Thursday, the Sorrowful on Tuesday or Friday and the Glorious on Wednesday or Saturday. While it is ticked, the days follow the custom of the five sets: the Joyful Mysteries on Monday or Saturday, the Sorrowful on Tuesday or Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday, choose the season of the church year: Advent to Lent brings the Joyful Mysteries, Lent the Sorrowful and Easter to Advent the Glorious. Beadmere works the season out from the date and shows it in bold, but the choice stays yours. Click a day or a season, or move to it with Tab and the arrow keys, then press Okay or Alt+K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Aloud speaks each prayer after you press the Amen button, in the language it is shown in, and then the verse, in the language of the verse module. With the mouse, open the Options menu and click Read Aloud; with the keyboard, press Alt+O and then A. Do the same again to stop it. Hands-Free, just below it (Alt+O and then H), needs Read Aloud: about a second after a prayer and its verse have been read, the next prayer comes by itself, through the whole rosary, and it stops at the last prayer. Any press, key, click or menu pauses it until you choose it again. When the computer has no speech, both items are greyed; rest the pointer on them to see why. Speaking Rate, below them (Alt+O, then R), reads Slower, Normal or Faster. Beadmere remembers whether Read Aloud is on, and the rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom makes the whole window larger, with its text, its buttons and its pictures, for eyes that find the letters small. Open the Window menu and click Zoom In, Zoom Out or Actual Size, or use the keys: Ctrl and + (or Ctrl and =) zooms in, Ctrl and - zooms out, and Ctrl and 0 goes back to the usual size. From the keyboard the menu opens with Alt+W, and then I, O or A chooses. Each step adds a quarter, up to twice the usual size. Beadmere remembers the zoom, so the first window, this help and the About box open at it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you pressed the Amen button once too often, go back one prayer: open the File menu and click Back One Prayer, or press the Backspace key (from the menus: Alt+F and then B). The window shows the prayer before exactly as it was, with its picture, its verse and both trackers, and you can go back one prayer at a time as far as the start. Beadmere keeps your place after every press. If you close it before the rosary is finished, the next time it starts within a day it asks whether to continue where you stopped. Click Yes, or press Enter, to carry on with the same language, view and verses; click No, or press Escape, to start afresh with the first window. Closing the question with its close box ends Beadmere and keeps your place for the next time. Beadmere opens once at a time: starting it again brings its window to the front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A verse of scripture comes with each press, read from a verse module: a plain text file whose name ends in bsm. Beadmere comes with the World English Bible and, in Spanish, the Reina-Valera 1909. To read from another module, open the Modules menu and click Open, or press Alt+M and then Enter, and type the path of the file. The verses go on from the same place of the rosary. Modules and then Default (Alt+M, the Down arrow key and Enter) goes back to the module Beadmere comes with. A file that cannot be opened is named in a message, and the verses go on from the module in use.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back One Prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Current Prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print All Prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Current Verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expanded View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Small View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Latin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DecadeTracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hands-Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaking &amp;Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Beadmere %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prayers will be shown without verses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prayers go on without verses from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begins the rosary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. The next press ends the rosary and closes Beadmere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleCommands</name>
    <message>
        <source>Open Scripture Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the hard drive path to the scripture verse module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verses go on from the module in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verses stay off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceDescription</name>
    <message>
        <source>Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade %1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <comment>a prayer&apos;s name, its bead and the beads of its kind</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Prayers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no current verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible Verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing system could not name its default printer: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 cannot take it: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No room could be made for it: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be made for the printer %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no print job was created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 did not take it: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer, so Beadmere cannot print this.

Would you like to save it as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDocuments</name>
    <message>
        <source>Bible Verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beadmere Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the document could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speech has stopped: %1. Read Aloud is off; choose it again in the Options menu to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech is not available: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaks each prayer after its press, and then its verse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands-free mode needs Read Aloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes on to the next prayer a moment after each has been read; any key, click or menu pauses it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecitationView</name>
    <message>
        <source>Current Prayer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture of Mary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the window tall again, with the pictures and the scripture verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the window short, with only the prayer and the trackers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current mystery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripture verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bead tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade tracker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sequencer</name>
    <message>
        <source>&amp;Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Continue the %1 at %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beadmere is already open. Its window has been brought to the front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beadmere is already open, but its window does not answer.

Open another Beadmere without keeping your place in it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your place in the rosary could not be saved (%1). The prayers go on; if Beadmere is closed, the place will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your choices could not be saved (%1). They hold until Beadmere is closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeechServer</name>
    <message>
        <source>the speech server does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech server has stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeechWorker</name>
    <message>
        <source>the speech engine gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech server takes texts but does not say them; the sound device may not be working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBox</name>
    <message>
        <source>Beadmere     Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;kay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Choose Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday or Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday or Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday or Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liturgical Season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advent to Lent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easter to Advent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include the &amp;Luminous Mysteries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Mysteries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s season, worked out from the date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday or Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TtsEngine</name>
    <message>
        <source>no text-to-speech engine is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech server still does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech server does not answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TtsSpeaker</name>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerseModule</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, more than a verse module can be (%2 at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

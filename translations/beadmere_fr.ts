<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Beadmere %1</source>
        <translation>À propos de Beadmere %1</translation>
    </message>
    <message>
        <source>Beadmere is free!  Share it with anyone who prays the rosary.</source>
        <translation>Beadmere est gratuit&#xa0;! Partagez-le avec tous ceux qui prient le chapelet.</translation>
    </message>
    <message>
        <source>Beadmere %1. The verses come from the World English Bible and the Reina-Valera 1909 (public domain); the pictures were made for Beadmere.</source>
        <translation>Beadmere %1. Les versets proviennent de la World English Bible et de la Reina-Valera 1909 (domaine public)&#xa0;; les images ont été réalisées pour Beadmere.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3 or later.</source>
        <translation>Logiciel libre&#xa0;: GNU GPL 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>BibleDialog</name>
    <message>
        <source>Verses from an Installed Bible</source>
        <translation>Versets d&apos;une Bible installée</translation>
    </message>
    <message>
        <source>Choose a Bible: Beadmere makes a verse module of it and goes on with its verses.</source>
        <translation>Choisissez une Bible&#xa0;: Beadmere en fait un module de versets et continue avec ses versets.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search the Bibles</source>
        <translation>Rechercher dans les Bibles</translation>
    </message>
    <message>
        <source>Installed Bibles</source>
        <translation>Bibles installées</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Making the verse module</source>
        <translation>Création du module de versets</translation>
    </message>
    <message>
        <source>&amp;Make and Open</source>
        <translation>&amp;Créer et ouvrir</translation>
    </message>
    <message>
        <source>Looking for the installed Bibles…</source>
        <translation>Recherche des Bibles installées…</translation>
    </message>
    <message>
        <source>No SWORD Bible is installed. On Debian or Ubuntu, install one as a package, such as sword-text-kjv (King James Version) or sword-text-web (World English Bible): sudo apt install sword-text-kjv. Hundreds more, in about a hundred languages, come with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Aucune Bible SWORD n&apos;est installée. Sous Debian ou Ubuntu, installez-en une sous forme de paquet, par exemple sword-text-kjv (King James Version) ou sword-text-web (World English Bible)&#xa0;: sudo apt install sword-text-kjv. Des centaines d&apos;autres, dans une centaine de langues, s&apos;obtiennent avec l&apos;installateur de modules d&apos;un logiciel biblique comme Xiphos ou BibleTime.</translation>
    </message>
    <message>
        <source>The verse module could not be made: the folder %1 could not be made.</source>
        <translation>Le module de versets n&apos;a pas pu être créé&#xa0;: le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Making a verse module from %1…</source>
        <translation>Création d&apos;un module de versets à partir de %1…</translation>
    </message>
    <message numerus="yes">
        <source>The verse module is made and in use. This Bible lacks the verses of %n line(s): their references stand there without a verse.</source>
        <translation>
            <numerusform>Le module de versets est créé et utilisé. Il manque à cette Bible le verset de %n ligne&#xa0;: sa référence y figure sans verset.</numerusform>
            <numerusform>Le module de versets est créé et utilisé. Il manque à cette Bible les versets de %n lignes&#xa0;: leurs références y figurent sans verset.</numerusform>
        </translation>
    </message>
    <message>
        <source>The verse module could not be made: %1.</source>
        <translation>Le module de versets n&apos;a pas pu être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The installed Bibles could not be listed: %1.</source>
        <translation>La liste des Bibles installées n&apos;a pas pu être établie&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Making the verse module was cancelled.</source>
        <translation>La création du module de versets a été annulée.</translation>
    </message>
</context>
<context>
    <name>BibleMaking</name>
    <message>
        <source>the program could not start its reader of Bibles (%1)</source>
        <translation>le programme n&apos;a pas pu démarrer son lecteur de Bibles (%1)</translation>
    </message>
    <message>
        <source>the reader of Bibles said more than any Bible could need</source>
        <translation>le lecteur de Bibles a renvoyé plus de texte qu&apos;aucune Bible ne peut en contenir</translation>
    </message>
    <message>
        <source>the reader of Bibles stopped unexpectedly; the Bible&apos;s files may be damaged</source>
        <translation>le lecteur de Bibles s&apos;est arrêté de façon inattendue&#xa0;; les fichiers de la Bible sont peut-être endommagés</translation>
    </message>
    <message>
        <source>the reader of Bibles failed</source>
        <translation>le lecteur de Bibles a échoué</translation>
    </message>
    <message>
        <source>looking for Bibles did not end; a file among SWORD&apos;s modules may never end (a named pipe or a device) or be far too large</source>
        <translation>la recherche des Bibles ne s&apos;est pas terminée&#xa0;; un fichier parmi les modules SWORD est peut-être sans fin (un tube nommé ou un périphérique) ou beaucoup trop volumineux</translation>
    </message>
    <message>
        <source>reading the Bible did not end; one of its files may never end (a named pipe or a device) or be far too large</source>
        <translation>la lecture de la Bible ne s&apos;est pas terminée&#xa0;; l&apos;un de ses fichiers est peut-être sans fin (un tube nommé ou un périphérique) ou beaucoup trop volumineux</translation>
    </message>
</context>
<context>
    <name>BibleSourceLoader</name>
    <message>
        <source>the SWORD module could not be loaded (%1)</source>
        <translation>le module SWORD n&apos;a pas pu être chargé (%1)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mystères joyeux</translation>
    </message>
    <message>
        <source>Joyful</source>
        <translation>Joyeux</translation>
    </message>
    <message>
        <source>The Annunciation</source>
        <translation>L&apos;Annonciation</translation>
    </message>
    <message>
        <source>The Visitation</source>
        <translation>La Visitation</translation>
    </message>
    <message>
        <source>The Nativity</source>
        <translation>La Nativité</translation>
    </message>
    <message>
        <source>The Presentation</source>
        <translation>La Présentation au Temple</translation>
    </message>
    <message>
        <source>The Finding in the Temple</source>
        <translation>Le Recouvrement de Jésus au Temple</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mystères douloureux</translation>
    </message>
    <message>
        <source>Sorrowful</source>
        <translation>Douloureux</translation>
    </message>
    <message>
        <source>The Agony in the Garden</source>
        <translation>L&apos;Agonie au jardin des Oliviers</translation>
    </message>
    <message>
        <source>The Scourging at the Pillar</source>
        <translation>La Flagellation</translation>
    </message>
    <message>
        <source>The Crowning with Thorns</source>
        <translation>Le Couronnement d&apos;épines</translation>
    </message>
    <message>
        <source>The Carrying of the Cross</source>
        <translation>Le Portement de la Croix</translation>
    </message>
    <message>
        <source>The Crucifixion</source>
        <translation>La Crucifixion</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mystères glorieux</translation>
    </message>
    <message>
        <source>Glorious</source>
        <translation>Glorieux</translation>
    </message>
    <message>
        <source>The Resurrection</source>
        <translation>La Résurrection</translation>
    </message>
    <message>
        <source>The Ascension</source>
        <translation>L&apos;Ascension</translation>
    </message>
    <message>
        <source>The Descent of the Holy Spirit</source>
        <translation>La Descente du Saint-Esprit</translation>
    </message>
    <message>
        <source>The Assumption of Mary</source>
        <translation>L&apos;Assomption de Marie</translation>
    </message>
    <message>
        <source>The Coronation of Mary</source>
        <translation>Le Couronnement de Marie</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mystères lumineux</translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation>Lumineux</translation>
    </message>
    <message>
        <source>The Baptism of Jesus</source>
        <translation>Le Baptême de Jésus</translation>
    </message>
    <message>
        <source>The Wedding at Cana</source>
        <translation>Les Noces de Cana</translation>
    </message>
    <message>
        <source>The Proclamation of the Kingdom</source>
        <translation>L&apos;Annonce du Royaume</translation>
    </message>
    <message>
        <source>The Transfiguration</source>
        <translation>La Transfiguration</translation>
    </message>
    <message>
        <source>The Institution of the Eucharist</source>
        <translation>L&apos;Institution de l&apos;Eucharistie</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Je vous salue Marie</translation>
    </message>
    <message>
        <source>Apostles&apos; Creed</source>
        <translation>Symbole des Apôtres</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Notre Père</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Gloire au Père</translation>
    </message>
    <message>
        <source>Fatima Prayer</source>
        <translation>Prière de Fatima</translation>
    </message>
    <message>
        <source>Hail Holy Queen</source>
        <translation>Salve Regina</translation>
    </message>
    <message>
        <source>Sign of the Cross</source>
        <translation>Signe de la croix</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Père éternel</translation>
    </message>
    <message>
        <source>Sorrowful Passion</source>
        <translation>Douloureuse Passion</translation>
    </message>
    <message>
        <source>Holy God</source>
        <translation>Dieu saint</translation>
    </message>
    <message>
        <source>The Divine Mercy</source>
        <translation>La Divine Miséricorde</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Beadmere leads one person through the rosary, one prayer per press of a single button.</source>
        <translation>Beadmere guide une personne tout au long du chapelet, une prière à chaque pression d&apos;un bouton unique.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>beadmere: --make-module needs a Bible and a file, as in: beadmere --make-module engKJV2006eb kjv.bsm
</source>
        <translation>beadmere: --make-module demande une Bible et un fichier, par exemple&#xa0;: beadmere --make-module engKJV2006eb kjv.bsm
</translation>
    </message>
    <message numerus="yes">
        <source>%n verse line(s) left empty: the Bible lacks their verses.
</source>
        <translation>
            <numerusform>%n ligne de verset laissée vide&#xa0;: la Bible ne contient pas ce verset.
</numerusform>
            <numerusform>%n lignes de versets laissées vides&#xa0;: la Bible ne contient pas ces versets.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Makes a verse module from the installed SWORD Bible NAME (its name or abbreviation, in any case) into FILE, and ends.</source>
        <translation>Crée un module de versets dans FILE à partir de la Bible SWORD installée NOM (son nom ou son abréviation, en majuscules ou minuscules), puis se termine.</translation>
    </message>
    <message>
        <source>Lists the installed SWORD Bibles, one a line: name, description and language, separated by tabs, and ends.</source>
        <translation>Liste les Bibles SWORD installées, une par ligne&#xa0;: nom, description et langue, séparés par des tabulations, puis se termine.</translation>
    </message>
    <message>
        <source>The verse module --make-module writes.</source>
        <translation>Le module de versets qu&apos;écrit --make-module.</translation>
    </message>
    <message>
        <source>No Bible is installed for SWORD.
</source>
        <translation>Aucune Bible n&apos;est installée pour SWORD.
</translation>
    </message>
    <message>
        <source>The installed Bibles:
</source>
        <translation>Les Bibles installées&#xa0;:
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one installed Bible; give its name exactly</source>
        <translation>«&#xa0;%1&#xa0;» désigne plus d&apos;une Bible installée&#xa0;; indiquez son nom exact</translation>
    </message>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>aucune Bible nommée «&#xa0;%1&#xa0;» n&apos;est installée</translation>
    </message>
    <message>
        <source>Making the module from %1, %2.
</source>
        <translation>Création du module à partir de %1, %2.
</translation>
    </message>
</context>
<context>
    <name>CupsPrinterSystem</name>
    <message>
        <source>it does not answer</source>
        <translation>il ne répond pas</translation>
    </message>
    <message>
        <source>the printing system could not be loaded</source>
        <translation>le système d&apos;impression n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>the printing system cannot be reached (%1)</source>
        <translation>le système d&apos;impression est injoignable (%1)</translation>
    </message>
    <message>
        <source>the printing system does not answer</source>
        <translation>le système d&apos;impression ne répond pas</translation>
    </message>
    <message>
        <source>the printing system does not know it (%1)</source>
        <translation>le système d&apos;impression ne la connaît pas (%1)</translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation>elle n&apos;accepte pas de travaux d&apos;impression</translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation>elle est arrêtée</translation>
    </message>
    <message>
        <source>the printing system gave no reason</source>
        <translation>le système d&apos;impression n&apos;a donné aucune raison</translation>
    </message>
</context>
<context>
    <name>Devotions</name>
    <message>
        <source>All the Mysteries</source>
        <translation>Tous les mystères</translation>
    </message>
    <message>
        <source>The Divine Mercy Chaplet</source>
        <translation>Le Chapelet de la Divine Miséricorde</translation>
    </message>
    <message>
        <source>The Rosary</source>
        <translation>Le Chapelet</translation>
    </message>
    <message>
        <source>Continue All the Mysteries at %1?</source>
        <comment>where in them</comment>
        <translation>Reprendre tous les mystères à cet endroit&#xa0;: %1&#xa0;?</translation>
    </message>
    <message>
        <source>Continue the Divine Mercy Chaplet at %1?</source>
        <comment>where in it</comment>
        <translation>Reprendre le Chapelet de la Divine Miséricorde à cet endroit&#xa0;: %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than it can be</source>
        <translation>il dépasse la taille permise</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Beadmere Help</source>
        <translation>Aide de Beadmere</translation>
    </message>
    <message>
        <source>&amp;Interface</source>
        <translation>&amp;Interface</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>&amp;Langue de prière</translation>
    </message>
    <message>
        <source>Lu&amp;minous, Season</source>
        <translation>Lu&amp;mineux, temps</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Lire à voix &amp;haute</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Back, Continue</source>
        <translation>&amp;Retour, reprise</translation>
    </message>
    <message>
        <source>&amp;Verse Modules</source>
        <translation>&amp;Versets</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Imprim&amp;er</translation>
    </message>
    <message>
        <source>O&amp;kay, It all makes sense now!</source>
        <translation>O&amp;K, tout est clair&#xa0;!</translation>
    </message>
    <message>
        <source>Interface Help</source>
        <translation>Aide sur l&apos;interface</translation>
    </message>
    <message>
        <source>Printing Help</source>
        <translation>Aide sur l&apos;impression</translation>
    </message>
    <message>
        <source>Preferences Help</source>
        <translation>Aide sur les préférences</translation>
    </message>
    <message>
        <source>Click the button that answers your questions about the program.</source>
        <translation>Cliquez sur le bouton qui répond à vos questions sur le programme.</translation>
    </message>
    <message>
        <source>Beadmere keeps its window as simple as it can while still showing a great deal at once. When the program starts, pick the day of the week and, on a Sunday, the season of the church year, then press Okay. From then on the Amen button is the only real command: each press leads you one step further, through every prayer of the rosary in turn. The two small icons at the top right switch between the slim window and the full window that shows every display. In the full window the box at the top names the set of mysteries and the mystery you are praying, the prayer itself stands below it, and below that the picture of the mystery sits beside a verse of scripture. The decade tracker shows where you are in the whole rosary, the current-prayer label names the prayer you are saying, and the bead tracker along the bottom of the window shows how far through the present decade you have come, bead by bead.</source>
        <translation>Beadmere garde sa fenêtre aussi simple que possible tout en montrant beaucoup de choses à la fois. Au démarrage du programme, choisissez le jour de la semaine et, le dimanche, le temps de l&apos;année liturgique, puis appuyez sur OK. Ensuite, le bouton Amen est la seule vraie commande&#xa0;: chaque pression vous fait avancer d&apos;une étape, à travers chacune des prières du chapelet, l&apos;une après l&apos;autre. Les deux petites icônes en haut à droite font passer de la fenêtre réduite à la fenêtre complète, qui montre tous les affichages. Dans la fenêtre complète, le cadre du haut indique la série de mystères et le mystère que vous priez, la prière elle-même se trouve en dessous, et plus bas l&apos;image du mystère est placée à côté d&apos;un verset de l&apos;Écriture. Le suivi des dizaines montre où vous en êtes dans l&apos;ensemble du chapelet, l&apos;étiquette «&#xa0;Prière actuelle&#xa0;» nomme la prière que vous dites, et le suivi des grains, en bas de la fenêtre, montre grain par grain où vous en êtes dans la dizaine.</translation>
    </message>
    <message>
        <source>You have included the Luminous Mysteries in the first window, so the days follow the custom of the four sets: the Joyful Mysteries on Monday and Saturday, the Sorrowful on Tuesday and Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday the season the date falls in is shown in bold; the choice stays yours.</source>
        <translation>Vous avez inclus les mystères lumineux dans la première fenêtre&#xa0;; les jours suivent donc l&apos;usage des quatre séries&#xa0;: les mystères joyeux le lundi et le samedi, les douloureux le mardi et le vendredi, les glorieux le mercredi et les lumineux le jeudi. Le dimanche, le temps liturgique de la date est affiché en gras&#xa0;; le choix vous appartient.</translation>
    </message>
    <message>
        <source>Printing is a new feature of Beadmere. The File menu offers three items that you can print. Current Prayer prints the prayer now on show in all three languages, English, Latin and Spanish, one after the other. Current Verse prints the scripture verse now on show, in the single language of the verses you are reading. All Prayers prints every prayer of the rosary in the language you are praying in now. Each item goes straight to your default printer, without a print dialog, so a printer is needed for these commands; when none is set up, Beadmere offers to save the page as a PDF file.</source>
        <translation>L&apos;impression est une nouveauté de Beadmere. Le menu Fichier propose trois éléments à imprimer. «&#xa0;Imprimer la prière actuelle&#xa0;» imprime la prière affichée dans les trois langues, anglais, latin et espagnol, l&apos;une après l&apos;autre. «&#xa0;Imprimer le verset actuel&#xa0;» imprime le verset de l&apos;Écriture affiché, dans la seule langue des versets que vous lisez. «&#xa0;Imprimer toutes les prières&#xa0;» imprime toutes les prières du chapelet dans la langue dans laquelle vous priez en ce moment. Chaque élément part directement vers votre imprimante par défaut, sans boîte de dialogue d&apos;impression&#xa0;: une imprimante est donc nécessaire pour ces commandes&#xa0;; si aucune n&apos;est configurée, Beadmere propose d&apos;enregistrer la page en fichier PDF.</translation>
    </message>
    <message>
        <source>The most important new preference is the language of the prayers: English, Latin or Spanish. Your choice takes effect the next time you press the Amen button, so the prayer now on show stays as it is until then. A further option decides whether the decade tracker is visible at all. Some people find the tracker a great help, while others find that it distracts them from their prayer, so you may hide it, or show it again, whenever you like, at any point of the rosary.</source>
        <translation>La nouvelle préférence la plus importante est la langue de prière&#xa0;: anglais, latin ou espagnol. Votre choix prend effet la prochaine fois que vous appuyez sur le bouton Amen&#xa0;; la prière affichée reste donc telle quelle jusque-là. Une autre option décide si le suivi des dizaines est visible ou non. Certaines personnes trouvent le suivi très utile, d&apos;autres trouvent qu&apos;il les distrait de leur prière&#xa0;: vous pouvez donc le masquer, ou l&apos;afficher de nouveau, quand vous le souhaitez, à tout moment du chapelet.</translation>
    </message>
    <message>
        <source>The prayers can be shown in English, Latin or Spanish. With the mouse, open the Options menu, point to Prayer Language and click the language you want. With the keyboard, press Alt+O, then L for Prayer Language, then E for English, L for Latin or S for Spanish. The language in use is greyed in the menu. The prayer now on show stays as it is; the next press of the Amen button shows the next prayer in the new language, and Read Aloud speaks it in that language too. Beadmere remembers your choice for an unfinished rosary.</source>
        <translation>Les prières peuvent être affichées en anglais, en latin ou en espagnol. Avec la souris, ouvrez le menu Options, placez le pointeur sur Langue de prière et cliquez sur la langue voulue. Au clavier, appuyez sur Alt+O, puis L pour Langue de prière, puis A pour anglais, L pour latin ou E pour espagnol. La langue utilisée est grisée dans le menu. La prière affichée reste telle quelle&#xa0;; la pression suivante sur le bouton Amen affiche la prière suivante dans la nouvelle langue, et la fonction Lire à voix haute la prononce aussi dans cette langue. Beadmere retient votre choix pour un chapelet non terminé.</translation>
    </message>
    <message>
        <source>When Beadmere starts, the first window asks which mysteries to pray and selects those of today. Below the days is the box Include the Luminous Mysteries: click it, or press Alt+L, to tick or untick it. Beadmere remembers it from one start to the next. While it is not ticked, the window offers three sets, as it always has: the Joyful Mysteries on Monday or Thursday, the Sorrowful on Tuesday or Friday and the Glorious on Wednesday or Saturday. While it is ticked, the days follow the custom of the four sets: the Joyful Mysteries on Monday or Saturday, the Sorrowful on Tuesday or Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday, choose the season of the church year: Advent to Lent brings the Joyful Mysteries, Lent the Sorrowful and Easter to Advent the Glorious. Beadmere works the season out from the date and shows it in bold, but the choice stays yours. Click a day or a season, or move to it with Tab and the arrow keys, then press Okay or Alt+K.</source>
        <translation>Au démarrage de Beadmere, la première fenêtre demande quels mystères prier et sélectionne ceux du jour. Sous les jours se trouve la case «&#xa0;Inclure les mystères lumineux&#xa0;»&#xa0;: cliquez dessus, ou appuyez sur Alt+L, pour la cocher ou la décocher. Beadmere s&apos;en souvient d&apos;un démarrage à l&apos;autre. Tant qu&apos;elle n&apos;est pas cochée, la fenêtre propose trois séries, comme toujours&#xa0;: les mystères joyeux le lundi ou le jeudi, les douloureux le mardi ou le vendredi et les glorieux le mercredi ou le samedi. Quand elle est cochée, les jours suivent l&apos;usage des quatre séries&#xa0;: les mystères joyeux le lundi ou le samedi, les douloureux le mardi ou le vendredi, les glorieux le mercredi et les lumineux le jeudi. Le dimanche, choisissez le temps de l&apos;année liturgique&#xa0;: «&#xa0;Avent–Carême&#xa0;» donne les mystères joyeux, «&#xa0;Carême&#xa0;» les douloureux et «&#xa0;Pâques–Avent&#xa0;» les glorieux. Beadmere déduit le temps liturgique de la date et l&apos;affiche en gras, mais le choix vous appartient. Cliquez sur un jour ou un temps, ou placez-vous dessus avec Tab et les touches fléchées, puis appuyez sur OK ou Alt+K.</translation>
    </message>
    <message>
        <source>Read Aloud speaks each prayer after you press the Amen button, in the language it is shown in, and then the verse, in the language of the verse module. With the mouse, open the Options menu and click Read Aloud; with the keyboard, press Alt+O and then A. Do the same again to stop it. Hands-Free, just below it (Alt+O and then H), needs Read Aloud: about a second after a prayer and its verse have been read, the next prayer comes by itself, through the whole rosary, and it stops at the last prayer. Any press, key, click or menu pauses it until you choose it again. When the computer has no speech, both items are greyed; rest the pointer on them to see why. Speaking Rate, below them (Alt+O, then R), reads Slower, Normal or Faster. Beadmere remembers whether Read Aloud is on, and the rate.</source>
        <translation>La fonction Lire à voix haute prononce chaque prière après que vous avez appuyé sur le bouton Amen, dans la langue où elle est affichée, puis le verset, dans la langue du module de versets. Avec la souris, ouvrez le menu Options et cliquez sur Lire à voix haute&#xa0;; au clavier, appuyez sur Alt+O puis H. Faites de même pour l&apos;arrêter. Le mode Mains libres, juste en dessous (Alt+O puis M), nécessite la fonction Lire à voix haute&#xa0;: environ une seconde après la lecture d&apos;une prière et de son verset, la prière suivante vient d&apos;elle-même, tout au long du chapelet, et le mode s&apos;arrête à la dernière prière. Toute pression, touche, clic ou menu le met en pause jusqu&apos;à ce que vous le choisissiez de nouveau. Si l&apos;ordinateur n&apos;a pas de synthèse vocale, ces deux éléments sont grisés&#xa0;; laissez le pointeur dessus pour savoir pourquoi. Vitesse de lecture, en dessous (Alt+O, puis V), propose Plus lent, Normal ou Plus rapide. Beadmere retient si la fonction Lire à voix haute est activée, ainsi que la vitesse.</translation>
    </message>
    <message>
        <source>Zoom makes the whole window larger, with its text, its buttons and its pictures, for eyes that find the letters small. Open the Window menu and click Zoom In, Zoom Out or Actual Size, or use the keys: Ctrl and + (or Ctrl and =) zooms in, Ctrl and - zooms out, and Ctrl and 0 goes back to the usual size. From the keyboard the menu opens with Alt+W, and then I, O or A chooses. Each step adds a quarter, up to twice the usual size. Beadmere remembers the zoom, so the first window, this help and the About box open at it too.</source>
        <translation>Le zoom agrandit toute la fenêtre, avec son texte, ses boutons et ses images, pour les yeux qui trouvent les lettres trop petites. Ouvrez le menu Fenêtre et cliquez sur Zoom avant, Zoom arrière ou Taille réelle, ou utilisez les touches&#xa0;: Ctrl et + (ou Ctrl et =) agrandit, Ctrl et - réduit, et Ctrl et 0 revient à la taille habituelle. Au clavier, le menu s&apos;ouvre avec Alt+N, puis A, Z ou T fait le choix. Chaque étape ajoute un quart, jusqu&apos;au double de la taille habituelle. Beadmere retient le zoom&#xa0;: la première fenêtre, cette aide et la fenêtre À propos s&apos;ouvrent aussi à cette taille.</translation>
    </message>
    <message>
        <source>If you pressed the Amen button once too often, go back one prayer: open the File menu and click Back One Prayer, or press the Backspace key (from the menus: Alt+F and then B). The window shows the prayer before exactly as it was, with its picture, its verse and both trackers, and you can go back one prayer at a time as far as the start. Beadmere keeps your place after every press. If you close it before the rosary is finished, the next time it starts within a day it asks whether to continue where you stopped. Click Yes, or press Enter, to carry on with the same language, view and verses; click No, or press Escape, to start afresh with the first window. Closing the question with its close box ends Beadmere and keeps your place for the next time. Beadmere opens once at a time: starting it again brings its window to the front.</source>
        <translation>Si vous avez appuyé une fois de trop sur le bouton Amen, revenez d&apos;une prière en arrière&#xa0;: ouvrez le menu Fichier et cliquez sur Prière précédente, ou appuyez sur la touche Retour arrière (depuis les menus&#xa0;: Alt+F puis P). La fenêtre affiche la prière précédente exactement comme elle était, avec son image, son verset et les deux suivis, et vous pouvez reculer d&apos;une prière à la fois jusqu&apos;au début. Beadmere garde votre position après chaque pression. Si vous le fermez avant la fin du chapelet, au prochain démarrage dans les vingt-quatre heures il vous demande s&apos;il faut reprendre là où vous en étiez. Cliquez sur Oui, ou appuyez sur Entrée, pour continuer avec la même langue, la même vue et les mêmes versets&#xa0;; cliquez sur Non, ou appuyez sur Échap, pour recommencer depuis la première fenêtre. Fermer la question avec sa case de fermeture quitte Beadmere et garde votre position pour la prochaine fois. Beadmere ne s&apos;ouvre pas deux fois&#xa0;: le lancer de nouveau ramène sa fenêtre au premier plan.</translation>
    </message>
    <message>
        <source>The menus, windows and Help can be in English, Spanish, Portuguese, French, Italian, German or Polish. Open the Options menu and point to Interface Language: Follow the System, the first choice, uses the language of your computer; or click a language, each shown in its own name. The windows change at once, and Beadmere remembers your choice.</source>
        <translation>Les menus, les fenêtres et l&apos;Aide peuvent être en anglais, espagnol, portugais, français, italien, allemand ou polonais. Ouvrez le menu Options et pointez sur Langue de l&apos;interface&#xa0;: Suivre le système, le premier choix, utilise la langue de votre ordinateur ; ou cliquez sur une langue, chacune écrite sous son propre nom. Les fenêtres changent aussitôt, et Beadmere retient votre choix.</translation>
    </message>
    <message>
        <source>A verse of scripture comes with each press, read from a verse module: a plain text file whose name ends in bsm. Beadmere comes with the World English Bible and, in Spanish, the Reina-Valera 1909. To read from another module, open the Modules menu and click Open, or press Alt+M and then Enter, and type the path of the file. The verses go on from the same place of the rosary. Modules and then Default (Alt+M, the Down arrow key and Enter) goes back to the module Beadmere comes with. A file that cannot be opened is named in a message, and the verses go on from the module in use.

Verses from another Bible: open the Modules menu and click From an Installed Bible… (Alt+M, then B). The window lists every Bible installed for SWORD, the library the desktop&apos;s Bible programs share, with its name, description and language; type in the search field to find one. Choose a Bible and click Make and Open: Beadmere makes a verse module from it, with a bar that shows how far it has got (Cancel stops it), and goes on with its verses from the same place. Where the Bible lacks a verse, its reference stands alone, and the window says how many. The Bibles made this way are listed at the foot of the Modules menu by name, one click each. With no Bible installed, the window says how to get one: on Debian or Ubuntu as a package, such as sword-text-kjv, or with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Un verset de l&apos;Écriture accompagne chaque pression&#xa0;; il est lu dans un module de versets&#xa0;: un simple fichier texte dont le nom se termine par bsm. Beadmere est fourni avec la World English Bible et, en espagnol, la Reina-Valera 1909. Pour lire un autre module, ouvrez le menu Modules et cliquez sur Ouvrir, ou appuyez sur Alt+M puis Entrée, et tapez le chemin du fichier. Les versets reprennent au même endroit du chapelet. Modules puis Par défaut (Alt+M, la touche flèche vers le bas et Entrée) revient au module fourni avec Beadmere. Un fichier qui ne peut pas être ouvert est nommé dans un message, et les versets continuent depuis le module utilisé.

Versets d&apos;une autre Bible&#xa0;: ouvrez le menu Modules et cliquez sur Depuis une Bible installée… (Alt+M, puis B). La fenêtre liste toutes les Bibles installées pour SWORD, la bibliothèque que partagent les logiciels bibliques de l&apos;ordinateur, avec leur nom, leur description et leur langue&#xa0;; tapez dans le champ de recherche pour en trouver une. Choisissez une Bible et cliquez sur Créer et ouvrir&#xa0;: Beadmere en fait un module de versets, avec une barre qui montre l&apos;avancement (Annuler l&apos;arrête), et continue avec ses versets depuis le même endroit. Là où il manque un verset à la Bible, sa référence figure seule, et la fenêtre indique combien de versets manquent. Les Bibles ainsi préparées apparaissent sous leur nom au bas du menu Modules, accessibles d&apos;un seul clic. Si aucune Bible n&apos;est installée, la fenêtre indique comment en obtenir une&#xa0;: sous Debian ou Ubuntu sous forme de paquet, par exemple sword-text-kjv, ou avec l&apos;installateur de modules d&apos;un logiciel biblique comme Xiphos ou BibleTime.</translation>
    </message>
    <message>
        <source>Below the box, Pray (Alt+P) offers three devotions: The Rosary, as above; All the Mysteries, every set in one sitting, with the Luminous when the box is ticked; and The Divine Mercy Chaplet, prayed on the same beads, which needs no day. Beadmere remembers your choice.</source>
        <translation>Sous la case, Prier (Alt+P) propose trois dévotions&#xa0;: Le Chapelet, comme ci-dessus ; Tous les mystères, toutes les séries en une seule fois, avec les mystères lumineux quand la case est cochée ; et Le Chapelet de la Divine Miséricorde, prié sur les mêmes grains, qui ne demande pas de jour. Beadmere retient votre choix.</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal</source>
        <translation>&amp;Journal de prière</translation>
    </message>
    <message>
        <source>You may pray for someone or something. Open the File menu and click Intentions… (Alt+F, I, or Ctrl+I), or click the Intentions button of the first window, and write what the whole rosary is prayed for and, if you like, an intention for each decade. During a decade its own intention, or the whole prayer&apos;s, is shown below the prayer, and Read Aloud says it as the decade begins. Beadmere offers the same intentions again the next time. The prayer journal keeps each rosary that reaches its first decade: when it began and ended, the mysteries, the language, how far you prayed and your intentions. File and then Prayer Journal… (Alt+F, J) shows a calendar with the days you prayed in bold; click a day to see its prayers. Delete Entry removes the one chosen, and Forget Everything removes them all after asking. Print Month prints the month shown, and Export Month saves it as a CSV file for a spreadsheet. The journal is yours alone: nothing of it leaves this computer, and only you can read its file, %1, and %2 beside it, where a rosary waits until the journal is next opened. To delete the journal, click Forget Everything, or close Beadmere and delete those files.</source>
        <translation>Vous pouvez prier pour quelqu&apos;un ou pour quelque chose. Ouvrez le menu Fichier et cliquez sur Intentions… (Alt+F, I, ou Ctrl+I), ou cliquez sur le bouton Intentions de la première fenêtre, et écrivez l&apos;intention de tout le chapelet et, si vous le souhaitez, une intention pour chaque dizaine. Pendant une dizaine, son intention propre, ou celle de tout le chapelet, s&apos;affiche sous la prière, et la fonction Lire à voix haute la prononce au début de la dizaine. Beadmere vous propose les mêmes intentions la fois suivante. Le journal de prière garde chaque chapelet qui atteint sa première dizaine&#xa0;: l&apos;heure du début et de la fin, les mystères, la langue, jusqu&apos;où vous avez prié et vos intentions. Fichier puis Journal de prière… (Alt+F, J) affiche un calendrier où les jours de prière sont en gras&#xa0;; cliquez sur un jour pour voir ses prières. Supprimer l&apos;entrée supprime celle qui est choisie, et Tout oublier les supprime toutes après confirmation. Imprimer le mois imprime le mois affiché, et Exporter le mois l&apos;enregistre en fichier CSV pour un tableur. Le journal n&apos;appartient qu&apos;à vous&#xa0;: rien de son contenu ne quitte cet ordinateur, et son fichier, %1, ainsi que %2 à côté, où un chapelet attend la prochaine ouverture du journal, ne peuvent être lus que par vous. Pour supprimer le journal, cliquez sur Tout oublier, ou fermez Beadmere et supprimez ces fichiers.</translation>
    </message>
    <message>
        <source>Until you choose a prayer language, the prayers are in the language of the menus when Beadmere has them in it, and in English otherwise.</source>
        <translation>Tant que vous n&apos;avez pas choisi de langue des prières, elles s&apos;affichent dans la langue des menus lorsque Beadmere les possède dans cette langue, et sinon en anglais.</translation>
    </message>
    <message>
        <source>For the Divine Mercy Chaplet, All Prayers prints its prayers in the order they are prayed, each with how many times it is said. It has no verses, so Current Verse cannot be chosen there.</source>
        <translation>Pour le Chapelet de la Divine Miséricorde, «&#xa0;Imprimer toutes les prières&#xa0;» imprime ses prières dans l&apos;ordre où on les prie, chacune avec le nombre de fois qu&apos;elle est dite. Comme il n’a pas de versets, «&#xa0;Imprimer le verset actuel&#xa0;» ne peut pas y être choisi.</translation>
    </message>
</context>
<context>
    <name>IntentionsDialog</name>
    <message>
        <source>Intentions</source>
        <translation>Intentions</translation>
    </message>
    <message>
        <source>What do you pray for? A decade without an intention of its own prays for the whole prayer&apos;s. Leave them all empty to pray without.</source>
        <translation>À quelle intention priez-vous&#xa0;? Une dizaine sans intention propre reprend celle de tout le chapelet. Laissez tout vide pour prier sans intention.</translation>
    </message>
    <message>
        <source>The &amp;whole prayer:</source>
        <translation>Tout le &amp;chapelet&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;First decade:</source>
        <translation>&amp;Première dizaine&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Second decade:</source>
        <translation>&amp;Deuxième dizaine&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Third decade:</source>
        <translation>&amp;Troisième dizaine&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;ourth decade:</source>
        <translation>&amp;Quatrième dizaine&#xa0;:</translation>
    </message>
    <message>
        <source>Fift&amp;h decade:</source>
        <translation>C&amp;inquième dizaine&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>Tout &amp;effacer</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the journal module could not be loaded (%1)</source>
        <translation>le module du journal n&apos;a pas pu être chargé (%1)</translation>
    </message>
    <message>
        <source>the file where rosaries wait for the journal cannot be read (%1)</source>
        <translation>le fichier où les chapelets attendent le journal ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>too many rosaries are waiting beside the journal</source>
        <translation>trop de chapelets attendent à côté du journal</translation>
    </message>
    <message>
        <source>The latest progress of a rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>La dernière avancée d&apos;un chapelet n&apos;a pas pu être écrite dans le journal de prière&#xa0;: %1. Elle est gardée à côté du journal, qui l&apos;intégrera à sa prochaine ouverture.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Un chapelet n&apos;a pas pu être écrit dans le journal de prière&#xa0;: %1. Il est gardé à côté du journal, qui l&apos;intégrera à sa prochaine ouverture.</translation>
    </message>
    <message>
        <source>A rosary could not be kept beside the prayer journal until it is next opened: %1.</source>
        <translation>Un chapelet n&apos;a pas pu être gardé à côté du journal de prière jusqu&apos;à sa prochaine ouverture&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal (%1), nor kept beside it (%2).</source>
        <translation>Un chapelet n&apos;a pas pu être écrit dans le journal de prière (%1), ni gardé à côté de lui (%2).</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Without mysteries</source>
        <translation>Sans mystères</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n prayers</source>
        <translation>
            <numerusform>%n prière</numerusform>
            <numerusform>%n prières</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 75 prayers</source>
        <translation>
            <numerusform>%n sur 75 prières</numerusform>
            <numerusform>%n sur 75 prières</numerusform>
        </translation>
    </message>
    <message>
        <source>For the whole prayer: %1</source>
        <translation>Pour tout le chapelet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Decade %1: %2</source>
        <translation>Dizaine %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n recitation in %1</source>
        <translation>
            <numerusform>%n récitation en %1</numerusform>
            <numerusform>%n récitations en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recitations in %1</source>
        <translation>
            <numerusform>%n récitation en %1</numerusform>
            <numerusform>%n récitations en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>langue inconnue</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>&amp;Forget Everything…</source>
        <translation>&amp;Tout oublier…</translation>
    </message>
    <message>
        <source>&amp;Print Month</source>
        <translation>&amp;Imprimer le mois</translation>
    </message>
    <message>
        <source>&amp;Export Month…</source>
        <translation>&amp;Exporter le mois…</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Journal de prière</translation>
    </message>
    <message>
        <source>Recitations of the chosen day</source>
        <translation>Récitations du jour choisi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No recitation recorded on this day.</source>
        <translation>Aucune récitation enregistrée ce jour-là.</translation>
    </message>
    <message>
        <source>The prayer journal cannot be used: %1.
%2
The prayers go on without it.</source>
        <translation>Le journal de prière ne peut pas être utilisé&#xa0;: %1.
%2
Les prières continuent sans lui.</translation>
    </message>
    <message>
        <source>Delete this entry from the journal?

%1</source>
        <translation>Supprimer cette entrée du journal&#xa0;?

%1</translation>
    </message>
    <message>
        <source>the entry could not be deleted</source>
        <translation>l&apos;entrée n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>Delete every entry of the journal, and the intentions kept for next time?

This cannot be undone.</source>
        <translation>Supprimer toutes les entrées du journal, ainsi que les intentions gardées pour la prochaine fois&#xa0;?

Cette action est irréversible.</translation>
    </message>
    <message>
        <source>the journal could not be emptied</source>
        <translation>le journal n&apos;a pas pu être vidé</translation>
    </message>
    <message>
        <source>Prayer Journal, %1 %2</source>
        <translation>Journal de prière, %1 %2</translation>
    </message>
    <message>
        <source>Prayer Journal %1.csv</source>
        <translation>Journal de prière %1.csv</translation>
    </message>
    <message>
        <source>Export Month</source>
        <translation>Exporter le mois</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The month could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Le mois n&apos;a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Back One Prayer</source>
        <translation>&amp;Prière précédente</translation>
    </message>
    <message>
        <source>Print Current Prayer</source>
        <translation>Imprimer la prière actuelle</translation>
    </message>
    <message>
        <source>Print All Prayers</source>
        <translation>Imprimer toutes les prières</translation>
    </message>
    <message>
        <source>Print Current Verse</source>
        <translation>Imprimer le verset actuel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Modules</source>
        <translation>&amp;Modules</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Expanded View</source>
        <translation>&amp;Vue étendue</translation>
    </message>
    <message>
        <source>&amp;Small View</source>
        <translation>Vue &amp;réduite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>&amp;Langue de prière</translation>
    </message>
    <message>
        <source>&amp;DecadeTracker</source>
        <translation>Suivi des &amp;dizaines</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Activé</translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Lire à voix &amp;haute</translation>
    </message>
    <message>
        <source>&amp;Hands-Free</source>
        <translation>&amp;Mains libres</translation>
    </message>
    <message>
        <source>Speaking &amp;Rate</source>
        <translation>&amp;Vitesse de lecture</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Plus &amp;lent</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Plus &amp;rapide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Interface Language</source>
        <translation>Langue de l&apos;&amp;interface</translation>
    </message>
    <message>
        <source>Follow the System</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>From an Installed &amp;Bible…</source>
        <translation>Depuis une &amp;Bible installée…</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intentions…</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal…</source>
        <translation>&amp;Journal de prière…</translation>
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
        <translation>Le module de versets «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The prayers will be shown without verses.</source>
        <translation>Les prières seront affichées sans versets.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be read: %2.</source>
        <translation>Le module de versets «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The prayers go on without verses from it.</source>
        <translation>Les prières continuent sans les versets de ce module.</translation>
    </message>
    <message>
        <source>Begins the rosary</source>
        <translation>Commence le chapelet</translation>
    </message>
    <message>
        <source>%1. The next press ends the rosary and closes Beadmere</source>
        <translation>%1. La prochaine pression termine le chapelet et ferme Beadmere</translation>
    </message>
    <message>
        <source>Praying for: %1</source>
        <translation>Intention&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ModuleCommands</name>
    <message>
        <source>Open Scripture Module</source>
        <translation>Ouvrir un module de versets</translation>
    </message>
    <message>
        <source>Please enter the hard drive path to the scripture verse module.</source>
        <translation>Veuillez saisir le chemin du module de versets sur le disque dur.</translation>
    </message>
    <message>
        <source>The verses go on from the module in use.</source>
        <translation>Les versets continuent depuis le module utilisé.</translation>
    </message>
    <message>
        <source>The verses stay off.</source>
        <translation>Les versets restent désactivés.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation>Le module de versets «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 is of another version of Beadmere (%2, where %3 is wanted)</source>
        <translation>%1 provient d’une autre version de Beadmere (%2, alors que %3 est attendu)</translation>
    </message>
</context>
<context>
    <name>PlaceDescription</name>
    <message>
        <source>Not started</source>
        <translation>Non commencé</translation>
    </message>
    <message>
        <source>Introduction, %1</source>
        <translation>Introduction, %1</translation>
    </message>
    <message>
        <source>Decade %1, %2</source>
        <translation>Dizaine %1, %2</translation>
    </message>
    <message>
        <source>Closing, %1</source>
        <translation>Conclusion, %1</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Decade %1 of 5</source>
        <translation>Dizaine %1 sur 5</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <comment>a prayer&apos;s name, its bead and the beads of its kind</comment>
        <translation>%1 %2 sur %3</translation>
    </message>
</context>
<context>
    <name>PrayerLanguages</name>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Anglais</translation>
    </message>
    <message>
        <source>&amp;Latin</source>
        <translation>&amp;Latin</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Espagnol</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>latin</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Prayer</source>
        <translation>Prière</translation>
    </message>
    <message>
        <source>All Prayers</source>
        <translation>Toutes les prières</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Oups&#xa0;!</translation>
    </message>
    <message>
        <source>There is no current verse</source>
        <translation>Aucun verset n&apos;est affiché</translation>
    </message>
    <message>
        <source>Bible Verse</source>
        <translation>Verset biblique</translation>
    </message>
    <message>
        <source>The printing system could not name its default printer: %1.</source>
        <translation>Le système d&apos;impression n&apos;a pas pu indiquer son imprimante par défaut&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The printer %1 cannot take it: %2.</source>
        <translation>L&apos;imprimante %1 ne peut pas recevoir le document&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No room could be made for it: %1.</source>
        <translation>Impossible de faire de la place pour le document&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It could not be made for the printer %1: %2.</source>
        <translation>Le document n&apos;a pas pu être préparé pour l&apos;imprimante %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>no print job was created</source>
        <translation>aucun travail d&apos;impression n&apos;a été créé</translation>
    </message>
    <message>
        <source>The printer %1 did not take it: %2.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté le document&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>There is no default printer, so Beadmere cannot print this.

Would you like to save it as a PDF file instead?</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut&#xa0;; Beadmere ne peut donc pas imprimer ce document.

Voulez-vous plutôt l&apos;enregistrer en fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Le document n&apos;a pas pu être imprimé.</translation>
    </message>
</context>
<context>
    <name>PrintDocuments</name>
    <message>
        <source>Bible Verse</source>
        <translation>Verset biblique</translation>
    </message>
    <message>
        <source>Beadmere Help</source>
        <translation>Aide de Beadmere</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>how many times a prayer is said, the prayer</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × Decade</source>
        <comment>how many decades are prayed alike</comment>
        <translation>%1 × Dizaine</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the document could not be finished</source>
        <translation>le document n&apos;a pas pu être terminé</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>le document n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>une nouvelle page n&apos;a pas pu être commencée</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speech has stopped: %1. Read Aloud is off; choose it again in the Options menu to try again.</source>
        <translation>La synthèse vocale s&apos;est arrêtée&#xa0;: %1. La fonction Lire à voix haute est désactivée&#xa0;; choisissez-la de nouveau dans le menu Options pour réessayer.</translation>
    </message>
    <message>
        <source>Speech is not available: %1.</source>
        <translation>La synthèse vocale n&apos;est pas disponible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Speaks each prayer after its press, and then its verse.</source>
        <translation>Lit chaque prière à voix haute après chaque pression, puis son verset.</translation>
    </message>
    <message>
        <source>Hands-free mode needs Read Aloud.</source>
        <translation>Le mode Mains libres nécessite la fonction Lire à voix haute.</translation>
    </message>
    <message>
        <source>Goes on to the next prayer a moment after each has been read; any key, click or menu pauses it.</source>
        <translation>Passe à la prière suivante un instant après la lecture de chacune&#xa0;; toute touche, tout clic ou tout menu met le mode en pause.</translation>
    </message>
</context>
<context>
    <name>RecitationView</name>
    <message>
        <source>Current Prayer:</source>
        <translation>Prière actuelle&#x202f;:</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Dizaine 0</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Mystère actuel</translation>
    </message>
    <message>
        <source>A picture of Mary</source>
        <translation>Une image de Marie</translation>
    </message>
    <message>
        <source>Expanded view</source>
        <translation>Vue étendue</translation>
    </message>
    <message>
        <source>Makes the window tall again, with the pictures and the scripture verse</source>
        <translation>Agrandit de nouveau la fenêtre, avec les images et le verset de l&apos;Écriture</translation>
    </message>
    <message>
        <source>Small view</source>
        <translation>Vue réduite</translation>
    </message>
    <message>
        <source>Makes the window short, with only the prayer and the trackers</source>
        <translation>Réduit la hauteur de la fenêtre, avec seulement la prière et les suivis</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Prière</translation>
    </message>
    <message>
        <source>Current mystery</source>
        <translation>Mystère actuel</translation>
    </message>
    <message>
        <source>Scripture verse</source>
        <translation>Verset de l&apos;Écriture</translation>
    </message>
    <message>
        <source>Bead tracker</source>
        <translation>Suivi des grains</translation>
    </message>
    <message>
        <source>Decade tracker</source>
        <translation>Suivi des dizaines</translation>
    </message>
</context>
<context>
    <name>Sequencer</name>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Dizaine 0</translation>
    </message>
    <message>
        <source>&amp;Amen</source>
        <translation>&amp;Amen</translation>
    </message>
    <message>
        <source>Decade %1</source>
        <translation>Dizaine %1</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Mystère actuel</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Continue the %1 at %2?</source>
        <translation>Reprendre les %1 à cet endroit&#xa0;: %2&#xa0;?</translation>
    </message>
    <message>
        <source>Beadmere is already open. Its window has been brought to the front.</source>
        <translation>Beadmere est déjà ouvert. Sa fenêtre a été mise au premier plan.</translation>
    </message>
    <message>
        <source>Beadmere is already open, but its window does not answer.

Open another Beadmere without keeping your place in it?</source>
        <translation>Beadmere est déjà ouvert, mais sa fenêtre ne répond pas.

Ouvrir un autre Beadmere sans y garder votre position&#xa0;?</translation>
    </message>
    <message>
        <source>Your place in the rosary could not be saved (%1). The prayers go on; if Beadmere is closed, the place will be lost.</source>
        <translation>Votre position dans le chapelet n&apos;a pas pu être enregistrée (%1). Les prières continuent&#xa0;; si Beadmere est fermé, cette position sera perdue.</translation>
    </message>
    <message>
        <source>Your choices could not be saved (%1). They hold until Beadmere is closed.</source>
        <translation>Vos choix n&apos;ont pas pu être enregistrés (%1). Ils restent valables jusqu&apos;à la fermeture de Beadmere.</translation>
    </message>
    <message>
        <source>%1 The prayers go on.</source>
        <translation>%1 Les prières continuent.</translation>
    </message>
    <message>
        <source>Beadmere is already open. Choose its window among your open windows.</source>
        <translation>Beadmere est déjà ouvert. Choisissez sa fenêtre parmi vos fenêtres ouvertes.</translation>
    </message>
</context>
<context>
    <name>SpeechWorker</name>
    <message>
        <source>the speech engine gave no reason</source>
        <translation>le moteur vocal n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>the speech server takes texts but does not say them; the sound device may not be working</source>
        <translation>le serveur vocal reçoit les textes mais ne les prononce pas&#xa0;; le périphérique audio ne fonctionne peut-être pas</translation>
    </message>
    <message>
        <source>the speech server has stopped</source>
        <translation>le serveur vocal s&apos;est arrêté</translation>
    </message>
</context>
<context>
    <name>SqliteJournal</name>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>it is a link, and the journal is never written through a link</source>
        <translation>c&apos;est un lien, et le journal n&apos;est jamais écrit à travers un lien</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>a file beside it is a link or not a regular file</source>
        <translation>un fichier à côté de lui est un lien ou n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>le pilote SQLite de Qt n&apos;est pas installé</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>il appartient à un autre programme</translation>
    </message>
    <message>
        <source>a newer Beadmere wrote it</source>
        <translation>une version plus récente de Beadmere l&apos;a écrit</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>un autre programme l&apos;utilise</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk could not read or write it (%1)</source>
        <translation>le disque n&apos;a pas pu le lire ni l&apos;écrire (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>il n&apos;a pas pu être ouvert (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 is missing</source>
        <translation>il est endommagé&#xa0;: sa table %1 manque</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 has no column %2</source>
        <translation>il est endommagé&#xa0;: sa table %1 n&apos;a pas de colonne %2</translation>
    </message>
</context>
<context>
    <name>SwordBibleSource</name>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>aucune Bible nommée «&#xa0;%1&#xa0;» n&apos;est installée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not arranged by verses</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas divisée en versets</translation>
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
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Please Choose Day</source>
        <translation>Choisissez le jour</translation>
    </message>
    <message>
        <source>Monday or Thursday</source>
        <translation>Lundi ou jeudi</translation>
    </message>
    <message>
        <source>Tuesday or Friday</source>
        <translation>Mardi ou vendredi</translation>
    </message>
    <message>
        <source>Wednesday or Saturday</source>
        <translation>Mercredi ou samedi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Liturgical Season</source>
        <translation>Temps liturgique</translation>
    </message>
    <message>
        <source>Advent to Lent</source>
        <translation>Avent–Carême</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Carême</translation>
    </message>
    <message>
        <source>Easter to Advent</source>
        <translation>Pâques–Avent</translation>
    </message>
    <message>
        <source>Include the &amp;Luminous Mysteries</source>
        <translation>Inclure les mystères &amp;lumineux</translation>
    </message>
    <message>
        <source>Today&apos;s Mysteries:</source>
        <translation>Mystères du jour&#xa0;:</translation>
    </message>
    <message>
        <source>Choose Season</source>
        <translation>Choisissez le temps</translation>
    </message>
    <message>
        <source>Today&apos;s season</source>
        <translation>Temps liturgique du jour</translation>
    </message>
    <message>
        <source>Today&apos;s season, worked out from the date</source>
        <translation>Temps liturgique du jour, déduit de la date</translation>
    </message>
    <message>
        <source>Monday or Saturday</source>
        <translation>Lundi ou samedi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>&amp;Pray:</source>
        <translation>&amp;Prier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intentions…</translation>
    </message>
    <message>
        <source>Prayed on any day</source>
        <translation>N&apos;importe quel jour</translation>
    </message>
    <message>
        <source>In any season</source>
        <translation>En tout temps</translation>
    </message>
</context>
<context>
    <name>TtsEngine</name>
    <message>
        <source>no text-to-speech engine is installed</source>
        <translation>aucun moteur de synthèse vocale n&apos;est installé</translation>
    </message>
    <message>
        <source>the speech server still does not answer</source>
        <translation>le serveur vocal ne répond toujours pas</translation>
    </message>
    <message>
        <source>the speech server does not answer</source>
        <translation>le serveur vocal ne répond pas</translation>
    </message>
</context>
<context>
    <name>TtsSpeaker</name>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation>le module vocal n&apos;a pas pu être chargé (%1)</translation>
    </message>
</context>
<context>
    <name>VerseLabel</name>
    <message>
        <source>Scroll the verse</source>
        <translation>Faire défiler le verset</translation>
    </message>
</context>
<context>
    <name>VerseModule</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, more than a verse module can be (%2 at most)</source>
        <translation>il fait %1, plus que la taille permise pour un module de versets (%2 au maximum)</translation>
    </message>
    <message>
        <source>nothing to read</source>
        <translation>rien à lire</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>VerseModuleMaker</name>
    <message>
        <source>not one of its verses could be read; its files may be damaged or missing</source>
        <translation>aucun de ses versets n&apos;a pu être lu&#xa0;; ses fichiers sont peut-être endommagés ou manquants</translation>
    </message>
</context>
</TS>

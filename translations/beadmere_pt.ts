<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Beadmere %1</source>
        <translation>Sobre o Beadmere %1</translation>
    </message>
    <message>
        <source>Beadmere is free!  Share it with anyone who prays the rosary.</source>
        <translation>O Beadmere é gratuito!  Compartilhe-o com qualquer pessoa que reze o terço.</translation>
    </message>
    <message>
        <source>Beadmere %1. The verses come from the World English Bible and the Reina-Valera 1909 (public domain); the pictures were made for Beadmere.</source>
        <translation>Beadmere %1. Os versículos vêm da World English Bible e da Reina-Valera 1909 (domínio público); as imagens foram feitas para o Beadmere.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3 or later.</source>
        <translation>Software livre: GNU GPL 3 ou posterior.</translation>
    </message>
</context>
<context>
    <name>BibleDialog</name>
    <message>
        <source>Verses from an Installed Bible</source>
        <translation>Versículos de uma Bíblia instalada</translation>
    </message>
    <message>
        <source>Choose a Bible: Beadmere makes a verse module of it and goes on with its verses.</source>
        <translation>Escolha uma Bíblia: o Beadmere cria um módulo de versículos a partir dela e continua com os versículos dela.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search the Bibles</source>
        <translation>Pesquisar as Bíblias</translation>
    </message>
    <message>
        <source>Installed Bibles</source>
        <translation>Bíblias instaladas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Making the verse module</source>
        <translation>Criando o módulo de versículos</translation>
    </message>
    <message>
        <source>&amp;Make and Open</source>
        <translation>&amp;Criar e abrir</translation>
    </message>
    <message>
        <source>Looking for the installed Bibles…</source>
        <translation>Procurando as Bíblias instaladas…</translation>
    </message>
    <message>
        <source>No SWORD Bible is installed. On Debian or Ubuntu, install one as a package, such as sword-text-kjv (King James Version) or sword-text-web (World English Bible): sudo apt install sword-text-kjv. Hundreds more, in about a hundred languages, come with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Nenhuma Bíblia do SWORD está instalada. No Debian ou no Ubuntu, instale uma como pacote, por exemplo sword-text-kjv (King James Version) ou sword-text-web (World English Bible): sudo apt install sword-text-kjv. Centenas de outras, em cerca de cem idiomas, vêm com o instalador de módulos de um programa de Bíblia como o Xiphos ou o BibleTime.</translation>
    </message>
    <message>
        <source>The verse module could not be made: the folder %1 could not be made.</source>
        <translation>Não foi possível criar o módulo de versículos: não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Making a verse module from %1…</source>
        <translation>Criando um módulo de versículos a partir de %1…</translation>
    </message>
    <message numerus="yes">
        <source>The verse module is made and in use. This Bible lacks the verses of %n line(s): their references stand there without a verse.</source>
        <translation>
            <numerusform>O módulo de versículos foi criado e está em uso. Faltam nesta Bíblia os versículos de %n linha: a referência aparece ali sem versículo.</numerusform>
            <numerusform>O módulo de versículos foi criado e está em uso. Faltam nesta Bíblia os versículos de %n linhas: as referências aparecem ali sem versículo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The verse module could not be made: %1.</source>
        <translation>Não foi possível criar o módulo de versículos: %1.</translation>
    </message>
    <message>
        <source>The installed Bibles could not be listed: %1.</source>
        <translation>Não foi possível listar as Bíblias instaladas: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Making the verse module was cancelled.</source>
        <translation>A criação do módulo de versículos foi cancelada.</translation>
    </message>
</context>
<context>
    <name>BibleMaking</name>
    <message>
        <source>the program could not start its reader of Bibles (%1)</source>
        <translation>o programa não conseguiu iniciar o seu leitor de Bíblias (%1)</translation>
    </message>
    <message>
        <source>the reader of Bibles said more than any Bible could need</source>
        <translation>o leitor de Bíblias devolveu mais dados do que qualquer Bíblia poderia precisar</translation>
    </message>
    <message>
        <source>the reader of Bibles stopped unexpectedly; the Bible&apos;s files may be damaged</source>
        <translation>o leitor de Bíblias parou inesperadamente; talvez os arquivos da Bíblia estejam danificados</translation>
    </message>
    <message>
        <source>the reader of Bibles failed</source>
        <translation>o leitor de Bíblias falhou</translation>
    </message>
    <message>
        <source>looking for Bibles did not end; a file among SWORD&apos;s modules may never end (a named pipe or a device) or be far too large</source>
        <translation>a procura por Bíblias não terminou; talvez um arquivo entre os módulos do SWORD nunca termine (um pipe nomeado ou um dispositivo) ou seja grande demais</translation>
    </message>
    <message>
        <source>reading the Bible did not end; one of its files may never end (a named pipe or a device) or be far too large</source>
        <translation>a leitura da Bíblia não terminou; talvez um dos arquivos dela nunca termine (um pipe nomeado ou um dispositivo) ou seja grande demais</translation>
    </message>
</context>
<context>
    <name>BibleSourceLoader</name>
    <message>
        <source>the SWORD module could not be loaded (%1)</source>
        <translation>não foi possível carregar o módulo do SWORD (%1)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Joyful Mysteries</source>
        <translation>Mistérios Gozosos</translation>
    </message>
    <message>
        <source>Joyful</source>
        <translation>Gozosos</translation>
    </message>
    <message>
        <source>The Annunciation</source>
        <translation>A Anunciação</translation>
    </message>
    <message>
        <source>The Visitation</source>
        <translation>A Visitação</translation>
    </message>
    <message>
        <source>The Nativity</source>
        <translation>O Nascimento de Jesus</translation>
    </message>
    <message>
        <source>The Presentation</source>
        <translation>A Apresentação de Jesus no Templo</translation>
    </message>
    <message>
        <source>The Finding in the Temple</source>
        <translation>O Encontro de Jesus no Templo</translation>
    </message>
    <message>
        <source>Sorrowful Mysteries</source>
        <translation>Mistérios Dolorosos</translation>
    </message>
    <message>
        <source>Sorrowful</source>
        <translation>Dolorosos</translation>
    </message>
    <message>
        <source>The Agony in the Garden</source>
        <translation>A Agonia de Jesus no Horto</translation>
    </message>
    <message>
        <source>The Scourging at the Pillar</source>
        <translation>A Flagelação de Jesus</translation>
    </message>
    <message>
        <source>The Crowning with Thorns</source>
        <translation>A Coroação de espinhos</translation>
    </message>
    <message>
        <source>The Carrying of the Cross</source>
        <translation>Jesus carregando a Cruz</translation>
    </message>
    <message>
        <source>The Crucifixion</source>
        <translation>A Crucifixão e morte de Jesus</translation>
    </message>
    <message>
        <source>Glorious Mysteries</source>
        <translation>Mistérios Gloriosos</translation>
    </message>
    <message>
        <source>Glorious</source>
        <translation>Gloriosos</translation>
    </message>
    <message>
        <source>The Resurrection</source>
        <translation>A Ressurreição de Jesus</translation>
    </message>
    <message>
        <source>The Ascension</source>
        <translation>A Ascensão de Jesus</translation>
    </message>
    <message>
        <source>The Descent of the Holy Spirit</source>
        <translation>A Vinda do Espírito Santo</translation>
    </message>
    <message>
        <source>The Assumption of Mary</source>
        <translation>A Assunção de Maria</translation>
    </message>
    <message>
        <source>The Coronation of Mary</source>
        <translation>A Coroação de Maria</translation>
    </message>
    <message>
        <source>Luminous Mysteries</source>
        <translation>Mistérios Luminosos</translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation>Luminosos</translation>
    </message>
    <message>
        <source>The Baptism of Jesus</source>
        <translation>O Batismo de Jesus</translation>
    </message>
    <message>
        <source>The Wedding at Cana</source>
        <translation>As Bodas de Caná</translation>
    </message>
    <message>
        <source>The Proclamation of the Kingdom</source>
        <translation>O Anúncio do Reino de Deus</translation>
    </message>
    <message>
        <source>The Transfiguration</source>
        <translation>A Transfiguração</translation>
    </message>
    <message>
        <source>The Institution of the Eucharist</source>
        <translation>A Instituição da Eucaristia</translation>
    </message>
    <message>
        <source>Hail Mary</source>
        <translation>Ave-Maria</translation>
    </message>
    <message>
        <source>Apostles&apos; Creed</source>
        <translation>Creio</translation>
    </message>
    <message>
        <source>Our Father</source>
        <translation>Pai-Nosso</translation>
    </message>
    <message>
        <source>Glory Be</source>
        <translation>Glória ao Pai</translation>
    </message>
    <message>
        <source>Fatima Prayer</source>
        <translation>Oração de Fátima</translation>
    </message>
    <message>
        <source>Hail Holy Queen</source>
        <translation>Salve-Rainha</translation>
    </message>
    <message>
        <source>Sign of the Cross</source>
        <translation>Sinal da Cruz</translation>
    </message>
    <message>
        <source>Eternal Father</source>
        <translation>Eterno Pai</translation>
    </message>
    <message>
        <source>Sorrowful Passion</source>
        <translation>Dolorosa Paixão</translation>
    </message>
    <message>
        <source>Holy God</source>
        <translation>Deus Santo</translation>
    </message>
    <message>
        <source>The Divine Mercy</source>
        <translation>A Divina Misericórdia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Beadmere leads one person through the rosary, one prayer per press of a single button.</source>
        <translation>O Beadmere conduz uma pessoa pelo terço, uma oração cada vez que se aperta um único botão.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>beadmere: --make-module needs a Bible and a file, as in: beadmere --make-module engKJV2006eb kjv.bsm
</source>
        <translation>beadmere: --make-module precisa de uma Bíblia e de um arquivo, por exemplo: beadmere --make-module engKJV2006eb kjv.bsm
</translation>
    </message>
    <message numerus="yes">
        <source>%n verse line(s) left empty: the Bible lacks their verses.
</source>
        <translation>
            <numerusform>%n linha de versículo ficou vazia: falta o versículo dela na Bíblia.
</numerusform>
            <numerusform>%n linhas de versículos ficaram vazias: faltam os versículos delas na Bíblia.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Makes a verse module from the installed SWORD Bible NAME (its name or abbreviation, in any case) into FILE, and ends.</source>
        <translation>Cria um módulo de versículos em FILE a partir da Bíblia NOME instalada no SWORD (seu nome ou sua abreviatura, em maiúsculas ou minúsculas) e encerra.</translation>
    </message>
    <message>
        <source>Lists the installed SWORD Bibles, one a line: name, description and language, separated by tabs, and ends.</source>
        <translation>Lista as Bíblias instaladas no SWORD, uma por linha: nome, descrição e idioma, separados por tabulações, e encerra.</translation>
    </message>
    <message>
        <source>The verse module --make-module writes.</source>
        <translation>O módulo de versículos que --make-module grava.</translation>
    </message>
    <message>
        <source>No Bible is installed for SWORD.
</source>
        <translation>Nenhuma Bíblia está instalada no SWORD.
</translation>
    </message>
    <message>
        <source>The installed Bibles:
</source>
        <translation>As Bíblias instaladas:
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one installed Bible; give its name exactly</source>
        <translation>“%1” designa mais de uma Bíblia instalada; indique o nome exato</translation>
    </message>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>nenhuma Bíblia chamada “%1” está instalada</translation>
    </message>
    <message>
        <source>Making the module from %1, %2.
</source>
        <translation>Criando o módulo a partir de %1, %2.
</translation>
    </message>
</context>
<context>
    <name>CupsPrinterSystem</name>
    <message>
        <source>it does not answer</source>
        <translation>não responde</translation>
    </message>
    <message>
        <source>the printing system could not be loaded</source>
        <translation>não foi possível carregar o sistema de impressão</translation>
    </message>
    <message>
        <source>the printing system cannot be reached (%1)</source>
        <translation>não é possível contatar o sistema de impressão (%1)</translation>
    </message>
    <message>
        <source>the printing system does not answer</source>
        <translation>o sistema de impressão não responde</translation>
    </message>
    <message>
        <source>the printing system does not know it (%1)</source>
        <translation>o sistema de impressão não a conhece (%1)</translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation>não está aceitando trabalhos</translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation>está parada</translation>
    </message>
    <message>
        <source>the printing system gave no reason</source>
        <translation>o sistema de impressão não informou o motivo</translation>
    </message>
</context>
<context>
    <name>Devotions</name>
    <message>
        <source>All the Mysteries</source>
        <translation>Todos os mistérios</translation>
    </message>
    <message>
        <source>The Divine Mercy Chaplet</source>
        <translation>O Terço da Divina Misericórdia</translation>
    </message>
    <message>
        <source>The Rosary</source>
        <translation>O Terço</translation>
    </message>
    <message>
        <source>Continue All the Mysteries at %1?</source>
        <comment>where in them</comment>
        <translation>Deseja continuar todos os mistérios de onde parou (%1)?</translation>
    </message>
    <message>
        <source>Continue the Divine Mercy Chaplet at %1?</source>
        <comment>where in it</comment>
        <translation>Deseja continuar o Terço da Divina Misericórdia de onde parou (%1)?</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than it can be</source>
        <translation>é maior do que o permitido</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>não foi possível criar a pasta dele</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Beadmere Help</source>
        <translation>Ajuda do Beadmere</translation>
    </message>
    <message>
        <source>&amp;Interface</source>
        <translation>&amp;Interface</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>Lu&amp;minous, Season</source>
        <translation>Lu&amp;minosos, tempo</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Ler em voz alta</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Back, Continue</source>
        <translation>Voltar, &amp;continuar</translation>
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
        <translation>&amp;OK, agora tudo faz sentido!</translation>
    </message>
    <message>
        <source>Interface Help</source>
        <translation>Ajuda sobre a interface</translation>
    </message>
    <message>
        <source>Printing Help</source>
        <translation>Ajuda sobre a impressão</translation>
    </message>
    <message>
        <source>Preferences Help</source>
        <translation>Ajuda sobre as preferências</translation>
    </message>
    <message>
        <source>Click the button that answers your questions about the program.</source>
        <translation>Clique no botão que responde às suas perguntas sobre o programa.</translation>
    </message>
    <message>
        <source>Beadmere keeps its window as simple as it can while still showing a great deal at once. When the program starts, pick the day of the week and, on a Sunday, the season of the church year, then press Okay. From then on the Amen button is the only real command: each press leads you one step further, through every prayer of the rosary in turn. The two small icons at the top right switch between the slim window and the full window that shows every display. In the full window the box at the top names the set of mysteries and the mystery you are praying, the prayer itself stands below it, and below that the picture of the mystery sits beside a verse of scripture. The decade tracker shows where you are in the whole rosary, the current-prayer label names the prayer you are saying, and the bead tracker along the bottom of the window shows how far through the present decade you have come, bead by bead.</source>
        <translation>O Beadmere mantém sua janela tão simples quanto possível, mas mostrando muita coisa de uma só vez. Quando o programa começa, escolha o dia da semana e, no domingo, o tempo do ano litúrgico; depois pressione OK. A partir daí, o botão Amém é o único comando de verdade: cada vez que você o aperta, você avança um passo, passando por todas as orações do terço, uma após a outra. Os dois pequenos ícones no canto superior direito alternam entre a janela compacta e a janela expandida, que mostra todos os elementos. Na janela expandida, o quadro do alto indica o grupo de mistérios e o mistério que você está rezando, a oração aparece logo abaixo e, mais abaixo, a imagem do mistério fica ao lado de um versículo da Escritura. O indicador de dezenas mostra em que ponto do terço você está, o rótulo Oração atual diz o nome da oração que você está rezando, e o indicador de contas, na parte de baixo da janela, mostra, conta por conta, quanto você já avançou na dezena atual.</translation>
    </message>
    <message>
        <source>You have included the Luminous Mysteries in the first window, so the days follow the custom of the four sets: the Joyful Mysteries on Monday and Saturday, the Sorrowful on Tuesday and Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday the season the date falls in is shown in bold; the choice stays yours.</source>
        <translation>Você incluiu os Mistérios Luminosos na primeira janela, por isso os dias seguem o costume dos quatro grupos: os Mistérios Gozosos na segunda e no sábado, os Dolorosos na terça e na sexta, os Gloriosos na quarta e os Luminosos na quinta. No domingo, o tempo litúrgico em que cai a data aparece em negrito; a escolha continua sendo sua.</translation>
    </message>
    <message>
        <source>Printing is a new feature of Beadmere. The File menu offers three items that you can print. Current Prayer prints the prayer now on show in all three languages, English, Latin and Spanish, one after the other. Current Verse prints the scripture verse now on show, in the single language of the verses you are reading. All Prayers prints every prayer of the rosary in the language you are praying in now. Each item goes straight to your default printer, without a print dialog, so a printer is needed for these commands; when none is set up, Beadmere offers to save the page as a PDF file.</source>
        <translation>A impressão é um recurso novo do Beadmere. O menu Arquivo oferece três itens que você pode imprimir. O comando Imprimir oração atual imprime a oração que está na tela nos três idiomas, inglês, latim e espanhol, uma após a outra. Imprimir versículo atual imprime o versículo da Escritura que está na tela, no único idioma dos versículos que você está lendo. Imprimir todas as orações imprime todas as orações do terço no idioma em que você está rezando agora. Cada item vai direto para a sua impressora padrão, sem caixa de diálogo de impressão, por isso esses comandos precisam de uma impressora; quando não há nenhuma configurada, o Beadmere oferece salvar a página como arquivo PDF.</translation>
    </message>
    <message>
        <source>The most important new preference is the language of the prayers: English, Latin or Spanish. Your choice takes effect the next time you press the Amen button, so the prayer now on show stays as it is until then. A further option decides whether the decade tracker is visible at all. Some people find the tracker a great help, while others find that it distracts them from their prayer, so you may hide it, or show it again, whenever you like, at any point of the rosary.</source>
        <translation>A nova preferência mais importante é o idioma das orações: inglês, latim ou espanhol. Sua escolha vale a partir da próxima vez que você apertar o botão Amém, por isso a oração que está na tela continua como está até lá. Outra opção decide se o indicador de dezenas fica visível ou não. Algumas pessoas acham o indicador uma grande ajuda, enquanto outras acham que ele as distrai da oração, por isso você pode ocultá-lo, ou mostrá-lo de novo, quando quiser, em qualquer ponto do terço.</translation>
    </message>
    <message>
        <source>The prayers can be shown in English, Latin or Spanish. With the mouse, open the Options menu, point to Prayer Language and click the language you want. With the keyboard, press Alt+O, then L for Prayer Language, then E for English, L for Latin or S for Spanish. The language in use is greyed in the menu. The prayer now on show stays as it is; the next press of the Amen button shows the next prayer in the new language, and Read Aloud speaks it in that language too. Beadmere remembers your choice for an unfinished rosary.</source>
        <translation>As orações podem ser mostradas em inglês, latim ou espanhol. Com o mouse, abra o menu Opções, aponte para Idioma das orações e clique no idioma desejado. Com o teclado, pressione Alt+O, depois I para Idioma das orações e então I para inglês, L para latim ou E para espanhol. O idioma em uso aparece em cinza no menu. A oração que está na tela continua como está; da próxima vez que você apertar o botão Amém, a oração seguinte aparece no novo idioma, e Ler em voz alta também a lê nesse idioma. O Beadmere lembra sua escolha para um terço não terminado.</translation>
    </message>
    <message>
        <source>When Beadmere starts, the first window asks which mysteries to pray and selects those of today. Below the days is the box Include the Luminous Mysteries: click it, or press Alt+L, to tick or untick it. Beadmere remembers it from one start to the next. While it is not ticked, the window offers three sets, as it always has: the Joyful Mysteries on Monday or Thursday, the Sorrowful on Tuesday or Friday and the Glorious on Wednesday or Saturday. While it is ticked, the days follow the custom of the four sets: the Joyful Mysteries on Monday or Saturday, the Sorrowful on Tuesday or Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday, choose the season of the church year: Advent to Lent brings the Joyful Mysteries, Lent the Sorrowful and Easter to Advent the Glorious. Beadmere works the season out from the date and shows it in bold, but the choice stays yours. Click a day or a season, or move to it with Tab and the arrow keys, then press Okay or Alt+K.</source>
        <translation>Quando o Beadmere começa, a primeira janela pergunta quais mistérios rezar e seleciona os de hoje. Abaixo dos dias fica a caixa Incluir os Mistérios Luminosos: clique nela, ou pressione Alt+L, para marcá-la ou desmarcá-la. O Beadmere se lembra dela de uma vez para outra. Enquanto ela não está marcada, a janela oferece três grupos, como sempre: os Mistérios Gozosos na segunda ou na quinta, os Dolorosos na terça ou na sexta e os Gloriosos na quarta ou no sábado. Enquanto ela está marcada, os dias seguem o costume dos quatro grupos: os Mistérios Gozosos na segunda ou no sábado, os Dolorosos na terça ou na sexta, os Gloriosos na quarta e os Luminosos na quinta. No domingo, escolha o tempo do ano litúrgico: do Advento à Quaresma, os Mistérios Gozosos; na Quaresma, os Dolorosos; e da Páscoa ao Advento, os Gloriosos. O Beadmere calcula o tempo a partir da data e o mostra em negrito, mas a escolha continua sendo sua. Clique em um dia ou em um tempo, ou vá até ele com Tab e as teclas de seta, e depois pressione OK ou Alt+O.</translation>
    </message>
    <message>
        <source>Read Aloud speaks each prayer after you press the Amen button, in the language it is shown in, and then the verse, in the language of the verse module. With the mouse, open the Options menu and click Read Aloud; with the keyboard, press Alt+O and then A. Do the same again to stop it. Hands-Free, just below it (Alt+O and then H), needs Read Aloud: about a second after a prayer and its verse have been read, the next prayer comes by itself, through the whole rosary, and it stops at the last prayer. Any press, key, click or menu pauses it until you choose it again. When the computer has no speech, both items are greyed; rest the pointer on them to see why. Speaking Rate, below them (Alt+O, then R), reads Slower, Normal or Faster. Beadmere remembers whether Read Aloud is on, and the rate.</source>
        <translation>Ler em voz alta lê cada oração depois que você aperta o botão Amém, no idioma em que ela aparece, e depois o versículo, no idioma do módulo de versículos. Com o mouse, abra o menu Opções e clique em Ler em voz alta; com o teclado, pressione Alt+O e depois L. Faça o mesmo de novo para desligar. Mãos livres, logo abaixo (Alt+O e depois M), precisa de Ler em voz alta: cerca de um segundo depois que uma oração e seu versículo são lidos, a oração seguinte vem sozinha, por todo o terço, e para na última oração. Qualquer aperto no botão, tecla, clique ou menu interrompe o modo até que você o escolha de novo. Quando o computador não tem voz, os dois itens aparecem em cinza; deixe o ponteiro sobre eles para ver por quê. Velocidade da voz, logo abaixo deles (Alt+O e depois V), oferece Lenta, Normal ou Rápida. O Beadmere lembra se Ler em voz alta está ligado, e a velocidade.</translation>
    </message>
    <message>
        <source>Zoom makes the whole window larger, with its text, its buttons and its pictures, for eyes that find the letters small. Open the Window menu and click Zoom In, Zoom Out or Actual Size, or use the keys: Ctrl and + (or Ctrl and =) zooms in, Ctrl and - zooms out, and Ctrl and 0 goes back to the usual size. From the keyboard the menu opens with Alt+W, and then I, O or A chooses. Each step adds a quarter, up to twice the usual size. Beadmere remembers the zoom, so the first window, this help and the About box open at it too.</source>
        <translation>O zoom aumenta a janela inteira, com o texto, os botões e as imagens, para quem acha as letras pequenas. Abra o menu Janela e clique em Aumentar, Diminuir ou Tamanho real, ou use as teclas: Ctrl e + (ou Ctrl e =) aumenta, Ctrl e - diminui, e Ctrl e 0 volta ao tamanho normal. Pelo teclado, o menu abre com Alt+J, e então escolha com A, D ou R. Cada passo acrescenta um quarto, até o dobro do tamanho normal. O Beadmere lembra o zoom, por isso a primeira janela, esta ajuda e a janela Sobre também abrem com ele.</translation>
    </message>
    <message>
        <source>If you pressed the Amen button once too often, go back one prayer: open the File menu and click Back One Prayer, or press the Backspace key (from the menus: Alt+F and then B). The window shows the prayer before exactly as it was, with its picture, its verse and both trackers, and you can go back one prayer at a time as far as the start. Beadmere keeps your place after every press. If you close it before the rosary is finished, the next time it starts within a day it asks whether to continue where you stopped. Click Yes, or press Enter, to carry on with the same language, view and verses; click No, or press Escape, to start afresh with the first window. Closing the question with its close box ends Beadmere and keeps your place for the next time. Beadmere opens once at a time: starting it again brings its window to the front.</source>
        <translation>Se você apertou o botão Amém uma vez a mais, volte uma oração: abra o menu Arquivo e clique em Voltar uma oração, ou pressione a tecla Backspace (pelos menus: Alt+A e depois V). A janela mostra a oração anterior exatamente como estava, com sua imagem, seu versículo e os dois indicadores, e você pode voltar uma oração de cada vez até o início. O Beadmere guarda o ponto em que você está cada vez que você aperta o botão. Se você o fechar antes de terminar o terço, da próxima vez que ele começar, se não tiver passado um dia, ele perguntará se você quer continuar de onde parou. Clique em Sim, ou pressione Enter, para seguir com o mesmo idioma, o mesmo modo de exibição e os mesmos versículos; clique em Não, ou pressione Esc, para recomeçar pela primeira janela. Fechar a pergunta pelo botão de fechar encerra o Beadmere e guarda o ponto para a próxima vez. Só pode haver um Beadmere aberto: se você o iniciar de novo, a janela dele vem para a frente.</translation>
    </message>
    <message>
        <source>The menus, windows and Help can be in English, Spanish, Portuguese, French, Italian, German or Polish. Open the Options menu and point to Interface Language: Follow the System, the first choice, uses the language of your computer; or click a language, each shown in its own name. The windows change at once, and Beadmere remembers your choice.</source>
        <translation>Os menus, as janelas e a Ajuda podem estar em inglês, espanhol, português, francês, italiano, alemão ou polonês. Abra o menu Opções e aponte para Idioma da interface: Seguir o sistema, a primeira opção, usa o idioma do seu computador; ou clique em um idioma, cada um escrito com o próprio nome. As janelas mudam na hora, e o Beadmere lembra a sua escolha.</translation>
    </message>
    <message>
        <source>A verse of scripture comes with each press, read from a verse module: a plain text file whose name ends in bsm. Beadmere comes with the World English Bible and, in Spanish, the Reina-Valera 1909. To read from another module, open the Modules menu and click Open, or press Alt+M and then Enter, and type the path of the file. The verses go on from the same place of the rosary. Modules and then Default (Alt+M, the Down arrow key and Enter) goes back to the module Beadmere comes with. A file that cannot be opened is named in a message, and the verses go on from the module in use.

Verses from another Bible: open the Modules menu and click From an Installed Bible… (Alt+M, then B). The window lists every Bible installed for SWORD, the library the desktop&apos;s Bible programs share, with its name, description and language; type in the search field to find one. Choose a Bible and click Make and Open: Beadmere makes a verse module from it, with a bar that shows how far it has got (Cancel stops it), and goes on with its verses from the same place. Where the Bible lacks a verse, its reference stands alone, and the window says how many. The Bibles made this way are listed at the foot of the Modules menu by name, one click each. With no Bible installed, the window says how to get one: on Debian or Ubuntu as a package, such as sword-text-kjv, or with the module installer of a Bible program such as Xiphos or BibleTime.</source>
        <translation>Cada vez que você aperta o botão, vem um versículo da Escritura, lido de um módulo de versículos: um arquivo de texto simples cujo nome termina em bsm. O Beadmere vem com a World English Bible e, em espanhol, a Reina-Valera 1909. Para ler de outro módulo, abra o menu Módulos e clique em Abrir, ou pressione Alt+D e depois Enter, e digite o caminho do arquivo. Os versículos continuam do mesmo ponto do terço. Módulos e depois Padrão (Alt+D, a tecla de seta para baixo e Enter) volta ao módulo que vem com o Beadmere. Um arquivo que não pode ser aberto é indicado em uma mensagem, e os versículos continuam do módulo em uso.

Versículos de outra Bíblia: abra o menu Módulos e clique em De uma Bíblia instalada… (Alt+D e depois B). A janela lista todas as Bíblias instaladas para o SWORD, a biblioteca que os programas de Bíblia da área de trabalho compartilham, com nome, descrição e idioma; digite no campo de pesquisa para encontrar uma. Escolha uma Bíblia e clique em Criar e abrir: o Beadmere cria um módulo de versículos a partir dela, com uma barra que mostra quanto já avançou (Cancelar interrompe), e continua com os versículos dela do mesmo ponto. Onde falta um versículo na Bíblia, a referência aparece sozinha, e a janela diz quantos faltam. As Bíblias convertidas assim aparecem pelo nome no fim do menu Módulos, a um clique cada uma. Sem nenhuma Bíblia instalada, a janela explica como conseguir uma: no Debian ou no Ubuntu como pacote, por exemplo sword-text-kjv, ou com o instalador de módulos de um programa de Bíblia como o Xiphos ou o BibleTime.</translation>
    </message>
    <message>
        <source>Below the box, Pray (Alt+P) offers three devotions: The Rosary, as above; All the Mysteries, every set in one sitting, with the Luminous when the box is ticked; and The Divine Mercy Chaplet, prayed on the same beads, which needs no day. Beadmere remembers your choice.</source>
        <translation>Abaixo da caixa, Rezar (Alt+R) oferece três devoções: O Terço, como acima; Todos os mistérios, todos os grupos de uma só vez, com os Luminosos quando a caixa está marcada; e O Terço da Divina Misericórdia, rezado nas mesmas contas, que não precisa de dia. O Beadmere lembra a sua escolha.</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal</source>
        <translation>Diário de or&amp;ação</translation>
    </message>
    <message>
        <source>You may pray for someone or something. Open the File menu and click Intentions… (Alt+F, I, or Ctrl+I), or click the Intentions button of the first window, and write what the whole rosary is prayed for and, if you like, an intention for each decade. During a decade its own intention, or the whole prayer&apos;s, is shown below the prayer, and Read Aloud says it as the decade begins. Beadmere offers the same intentions again the next time. The prayer journal keeps each rosary that reaches its first decade: when it began and ended, the mysteries, the language, how far you prayed and your intentions. File and then Prayer Journal… (Alt+F, J) shows a calendar with the days you prayed in bold; click a day to see its prayers. Delete Entry removes the one chosen, and Forget Everything removes them all after asking. Print Month prints the month shown, and Export Month saves it as a CSV file for a spreadsheet. The journal is yours alone: nothing of it leaves this computer, and only you can read its file, %1, and %2 beside it, where a rosary waits until the journal is next opened. To delete the journal, click Forget Everything, or close Beadmere and delete those files.</source>
        <translation>Você pode rezar por alguém ou por alguma coisa. Abra o menu Arquivo e clique em Intenções… (Alt+A, I, ou Ctrl+I), ou clique no botão Intenções da primeira janela, e escreva por qual intenção o terço inteiro é rezado e, se quiser, uma intenção para cada dezena. Durante uma dezena, a intenção dela, ou a do terço inteiro, aparece abaixo da oração, e Ler em voz alta a lê quando a dezena começa. Da próxima vez, o Beadmere oferece as mesmas intenções. O diário de oração guarda cada terço que chega à primeira dezena: quando começou e terminou, os mistérios, o idioma, até onde você rezou e suas intenções. Arquivo e depois Diário de oração… (Alt+A, D) mostra um calendário com os dias em que você rezou em negrito; clique em um dia para ver as orações dele. Apagar entrada remove a entrada escolhida, e Apagar tudo remove todas depois de perguntar. Imprimir mês imprime o mês mostrado, e Exportar mês o salva como arquivo CSV para uma planilha. O diário é só seu: nada dele sai deste computador, e só você pode ler o arquivo dele, %1, e %2 ao lado dele, onde um terço espera até o diário ser aberto de novo. Para apagar o diário, clique em Apagar tudo, ou feche o Beadmere e apague esses arquivos.</translation>
    </message>
    <message>
        <source>Until you choose a prayer language, the prayers are in the language of the menus when Beadmere has them in it, and in English otherwise.</source>
        <translation>Enquanto você não escolher um idioma das orações, elas aparecem no idioma dos menus quando o Beadmere as tem nele, e em inglês nos outros casos.</translation>
    </message>
    <message>
        <source>For the Divine Mercy Chaplet, All Prayers prints its prayers in the order they are prayed, each with how many times it is said. It has no verses, so Current Verse cannot be chosen there.</source>
        <translation>Para o Terço da Divina Misericórdia, Imprimir todas as orações imprime as orações na ordem em que são rezadas, cada uma com quantas vezes é dita. Como ele não tem versículos, Imprimir versículo atual não pode ser escolhido ali.</translation>
    </message>
</context>
<context>
    <name>IntentionsDialog</name>
    <message>
        <source>Intentions</source>
        <translation>Intenções</translation>
    </message>
    <message>
        <source>What do you pray for? A decade without an intention of its own prays for the whole prayer&apos;s. Leave them all empty to pray without.</source>
        <translation>Por qual intenção você reza? Uma dezena sem intenção própria é rezada pela intenção do terço inteiro. Deixe tudo em branco para rezar sem intenções.</translation>
    </message>
    <message>
        <source>The &amp;whole prayer:</source>
        <translation>O terço &amp;inteiro:</translation>
    </message>
    <message>
        <source>&amp;First decade:</source>
        <translation>&amp;Primeira dezena:</translation>
    </message>
    <message>
        <source>&amp;Second decade:</source>
        <translation>&amp;Segunda dezena:</translation>
    </message>
    <message>
        <source>&amp;Third decade:</source>
        <translation>&amp;Terceira dezena:</translation>
    </message>
    <message>
        <source>F&amp;ourth decade:</source>
        <translation>&amp;Quarta dezena:</translation>
    </message>
    <message>
        <source>Fift&amp;h decade:</source>
        <translation>Q&amp;uinta dezena:</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>&amp;Limpar tudo</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the journal module could not be loaded (%1)</source>
        <translation>não foi possível carregar o módulo do diário (%1)</translation>
    </message>
    <message>
        <source>the file where rosaries wait for the journal cannot be read (%1)</source>
        <translation>não é possível ler o arquivo onde os terços aguardam o diário (%1)</translation>
    </message>
    <message>
        <source>too many rosaries are waiting beside the journal</source>
        <translation>há terços demais aguardando ao lado do diário</translation>
    </message>
    <message>
        <source>The latest progress of a rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Não foi possível escrever o último progresso de um terço no diário de oração: %1. Ele fica guardado ao lado do diário, que o incorporará na próxima vez que for aberto.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal: %1. It is kept beside the journal, which takes it in when it is next opened.</source>
        <translation>Não foi possível escrever um terço no diário de oração: %1. Ele fica guardado ao lado do diário, que o incorporará na próxima vez que for aberto.</translation>
    </message>
    <message>
        <source>A rosary could not be kept beside the prayer journal until it is next opened: %1.</source>
        <translation>Não foi possível guardar um terço ao lado do diário de oração até a próxima vez que for aberto: %1.</translation>
    </message>
    <message>
        <source>A rosary could not be written in the prayer journal (%1), nor kept beside it (%2).</source>
        <translation>Não foi possível escrever um terço no diário de oração (%1), nem guardá-lo ao lado dele (%2).</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Without mysteries</source>
        <translation>Sem mistérios</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>concluído</translation>
    </message>
    <message numerus="yes">
        <source>%n prayers</source>
        <translation>
            <numerusform>%n oração</numerusform>
            <numerusform>%n orações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 75 prayers</source>
        <translation>
            <numerusform>%n de 75 orações</numerusform>
            <numerusform>%n de 75 orações</numerusform>
        </translation>
    </message>
    <message>
        <source>For the whole prayer: %1</source>
        <translation>Pelo terço inteiro: %1</translation>
    </message>
    <message>
        <source>Decade %1: %2</source>
        <translation>Dezena %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n recitation in %1</source>
        <translation>
            <numerusform>%n terço em %1</numerusform>
            <numerusform>%n terços em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recitations in %1</source>
        <translation>
            <numerusform>%n terço em %1</numerusform>
            <numerusform>%n terços em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown language</source>
        <translation>idioma desconhecido</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Apagar entrada</translation>
    </message>
    <message>
        <source>&amp;Forget Everything…</source>
        <translation>Apagar &amp;tudo…</translation>
    </message>
    <message>
        <source>&amp;Print Month</source>
        <translation>&amp;Imprimir mês</translation>
    </message>
    <message>
        <source>&amp;Export Month…</source>
        <translation>&amp;Exportar mês…</translation>
    </message>
    <message>
        <source>Prayer Journal</source>
        <translation>Diário de oração</translation>
    </message>
    <message>
        <source>Recitations of the chosen day</source>
        <translation>Terços do dia escolhido</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>No recitation recorded on this day.</source>
        <translation>Nenhum terço registrado neste dia.</translation>
    </message>
    <message>
        <source>The prayer journal cannot be used: %1.
%2
The prayers go on without it.</source>
        <translation>Não é possível usar o diário de oração: %1.
%2
As orações continuam sem ele.</translation>
    </message>
    <message>
        <source>Delete this entry from the journal?

%1</source>
        <translation>Deseja apagar esta entrada do diário?

%1</translation>
    </message>
    <message>
        <source>the entry could not be deleted</source>
        <translation>não foi possível apagar a entrada</translation>
    </message>
    <message>
        <source>Delete every entry of the journal, and the intentions kept for next time?

This cannot be undone.</source>
        <translation>Deseja apagar todas as entradas do diário, e as intenções guardadas para a próxima vez?

Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>the journal could not be emptied</source>
        <translation>não foi possível esvaziar o diário</translation>
    </message>
    <message>
        <source>Prayer Journal, %1 %2</source>
        <translation>Diário de oração, %1 de %2</translation>
    </message>
    <message>
        <source>Prayer Journal %1.csv</source>
        <translation>Diário de oração %1.csv</translation>
    </message>
    <message>
        <source>Export Month</source>
        <translation>Exportar mês</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The month could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar o mês em “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Back One Prayer</source>
        <translation>&amp;Voltar uma oração</translation>
    </message>
    <message>
        <source>Print Current Prayer</source>
        <translation>Imprimir oração atual</translation>
    </message>
    <message>
        <source>Print All Prayers</source>
        <translation>Imprimir todas as orações</translation>
    </message>
    <message>
        <source>Print Current Verse</source>
        <translation>Imprimir versículo atual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Modules</source>
        <translation>Mó&amp;dulos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Expanded View</source>
        <translation>Modo &amp;expandido</translation>
    </message>
    <message>
        <source>&amp;Small View</source>
        <translation>Modo &amp;compacto</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Diminuir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamanho &amp;real</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Prayer &amp;Language</source>
        <translation>&amp;Idioma das orações</translation>
    </message>
    <message>
        <source>&amp;DecadeTracker</source>
        <translation>Indicador de &amp;dezenas</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Ativo</translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation>&amp;Inativo</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Ler em voz alta</translation>
    </message>
    <message>
        <source>&amp;Hands-Free</source>
        <translation>&amp;Mãos livres</translation>
    </message>
    <message>
        <source>Speaking &amp;Rate</source>
        <translation>&amp;Velocidade da voz</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Interface Language</source>
        <translation>Idioma da int&amp;erface</translation>
    </message>
    <message>
        <source>Follow the System</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>From an Installed &amp;Bible…</source>
        <translation>De uma &amp;Bíblia instalada…</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intenções…</translation>
    </message>
    <message>
        <source>Prayer &amp;Journal…</source>
        <translation>&amp;Diário de oração…</translation>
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
        <translation>Não foi possível abrir o módulo de versículos “%1”: %2.</translation>
    </message>
    <message>
        <source>The prayers will be shown without verses.</source>
        <translation>As orações serão mostradas sem versículos.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be read: %2.</source>
        <translation>Não foi possível ler o módulo de versículos “%1”: %2.</translation>
    </message>
    <message>
        <source>The prayers go on without verses from it.</source>
        <translation>As orações continuam sem os versículos desse módulo.</translation>
    </message>
    <message>
        <source>Begins the rosary</source>
        <translation>Começa o terço</translation>
    </message>
    <message>
        <source>%1. The next press ends the rosary and closes Beadmere</source>
        <translation>%1. Ao apertar de novo, o terço termina e o Beadmere se fecha</translation>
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
        <translation>Por favor, digite o caminho do módulo de versículos no disco rígido.</translation>
    </message>
    <message>
        <source>The verses go on from the module in use.</source>
        <translation>Os versículos continuam do módulo em uso.</translation>
    </message>
    <message>
        <source>The verses stay off.</source>
        <translation>Os versículos continuam desligados.</translation>
    </message>
    <message>
        <source>The scripture verse module &quot;%1&quot; could not be opened: %2.</source>
        <translation>Não foi possível abrir o módulo de versículos “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 is of another version of Beadmere (%2, where %3 is wanted)</source>
        <translation>%1 é de outra versão do Beadmere (%2, quando se precisa de %3)</translation>
    </message>
</context>
<context>
    <name>PlaceDescription</name>
    <message>
        <source>Not started</source>
        <translation>Não iniciado</translation>
    </message>
    <message>
        <source>Introduction, %1</source>
        <translation>Introdução, %1</translation>
    </message>
    <message>
        <source>Decade %1, %2</source>
        <translation>Dezena %1, %2</translation>
    </message>
    <message>
        <source>Closing, %1</source>
        <translation>Encerramento, %1</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Decade %1 of 5</source>
        <translation>Dezena %1 de 5</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Encerramento</translation>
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
        <translation>&amp;Inglês</translation>
    </message>
    <message>
        <source>&amp;Latin</source>
        <translation>&amp;Latim</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Espanhol</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglês</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>latim</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espanhol</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Prayer</source>
        <translation>Oração</translation>
    </message>
    <message>
        <source>All Prayers</source>
        <translation>Todas as orações</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>There is no current verse</source>
        <translation>Não há nenhum versículo na tela</translation>
    </message>
    <message>
        <source>Bible Verse</source>
        <translation>Versículo bíblico</translation>
    </message>
    <message>
        <source>The printing system could not name its default printer: %1.</source>
        <translation>O sistema de impressão não conseguiu indicar a impressora padrão: %1.</translation>
    </message>
    <message>
        <source>The printer %1 cannot take it: %2.</source>
        <translation>A impressora %1 não pode recebê-lo: %2.</translation>
    </message>
    <message>
        <source>No room could be made for it: %1.</source>
        <translation>Não foi possível reservar espaço para o documento: %1.</translation>
    </message>
    <message>
        <source>It could not be made for the printer %1: %2.</source>
        <translation>Não foi possível prepará-lo para a impressora %1: %2.</translation>
    </message>
    <message>
        <source>no print job was created</source>
        <translation>nenhum trabalho de impressão foi criado</translation>
    </message>
    <message>
        <source>The printer %1 did not take it: %2.</source>
        <translation>A impressora %1 não o aceitou: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Não foi possível gravar o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>There is no default printer, so Beadmere cannot print this.

Would you like to save it as a PDF file instead?</source>
        <translation>Não há impressora padrão, por isso o Beadmere não pode imprimir isto.

Deseja salvá-lo como arquivo PDF?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Não foi possível imprimir o documento.</translation>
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
        <translation>Ajuda do Beadmere</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>how many times a prayer is said, the prayer</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × Decade</source>
        <comment>how many decades are prayed alike</comment>
        <translation>%1 × Dezena</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the document could not be finished</source>
        <translation>não foi possível concluir o documento</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>não foi possível iniciar o documento</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>não foi possível iniciar uma nova página</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speech has stopped: %1. Read Aloud is off; choose it again in the Options menu to try again.</source>
        <translation>A voz parou: %1. Ler em voz alta está desligado; escolha-o de novo no menu Opções para tentar outra vez.</translation>
    </message>
    <message>
        <source>Speech is not available: %1.</source>
        <translation>A voz não está disponível: %1.</translation>
    </message>
    <message>
        <source>Speaks each prayer after its press, and then its verse.</source>
        <translation>Lê em voz alta cada oração depois que você aperta o botão, e em seguida o versículo.</translation>
    </message>
    <message>
        <source>Hands-free mode needs Read Aloud.</source>
        <translation>O modo mãos livres precisa de Ler em voz alta.</translation>
    </message>
    <message>
        <source>Goes on to the next prayer a moment after each has been read; any key, click or menu pauses it.</source>
        <translation>Passa para a oração seguinte um momento depois de cada uma ser lida; qualquer tecla, clique ou menu o interrompe.</translation>
    </message>
</context>
<context>
    <name>RecitationView</name>
    <message>
        <source>Current Prayer:</source>
        <translation>Oração atual:</translation>
    </message>
    <message>
        <source>Decade 0</source>
        <translation>Dezena 0</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Mistério atual</translation>
    </message>
    <message>
        <source>A picture of Mary</source>
        <translation>Uma imagem de Maria</translation>
    </message>
    <message>
        <source>Expanded view</source>
        <translation>Modo expandido</translation>
    </message>
    <message>
        <source>Makes the window tall again, with the pictures and the scripture verse</source>
        <translation>Deixa a janela alta de novo, com as imagens e o versículo da Escritura</translation>
    </message>
    <message>
        <source>Small view</source>
        <translation>Modo compacto</translation>
    </message>
    <message>
        <source>Makes the window short, with only the prayer and the trackers</source>
        <translation>Deixa a janela baixa, só com a oração e os indicadores</translation>
    </message>
    <message>
        <source>Prayer</source>
        <translation>Oração</translation>
    </message>
    <message>
        <source>Current mystery</source>
        <translation>Mistério atual</translation>
    </message>
    <message>
        <source>Scripture verse</source>
        <translation>Versículo da Escritura</translation>
    </message>
    <message>
        <source>Bead tracker</source>
        <translation>Indicador de contas</translation>
    </message>
    <message>
        <source>Decade tracker</source>
        <translation>Indicador de dezenas</translation>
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
        <translation>Dezena 0</translation>
    </message>
    <message>
        <source>&amp;Amen</source>
        <translation>A&amp;mém</translation>
    </message>
    <message>
        <source>Decade %1</source>
        <translation>Dezena %1</translation>
    </message>
    <message>
        <source>Current Mystery</source>
        <translation>Mistério atual</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Continue the %1 at %2?</source>
        <translation>Deseja continuar os %1 de onde parou (%2)?</translation>
    </message>
    <message>
        <source>Beadmere is already open. Its window has been brought to the front.</source>
        <translation>O Beadmere já está aberto. A janela dele foi trazida para a frente.</translation>
    </message>
    <message>
        <source>Beadmere is already open, but its window does not answer.

Open another Beadmere without keeping your place in it?</source>
        <translation>O Beadmere já está aberto, mas a janela dele não responde.

Deseja abrir outro Beadmere, sem que ele guarde o ponto do terço em que você está?</translation>
    </message>
    <message>
        <source>Your place in the rosary could not be saved (%1). The prayers go on; if Beadmere is closed, the place will be lost.</source>
        <translation>Não foi possível salvar o ponto do terço em que você está (%1). As orações continuam; se o Beadmere for fechado, esse ponto será perdido.</translation>
    </message>
    <message>
        <source>Your choices could not be saved (%1). They hold until Beadmere is closed.</source>
        <translation>Não foi possível salvar suas escolhas (%1). Elas valem até o Beadmere ser fechado.</translation>
    </message>
    <message>
        <source>%1 The prayers go on.</source>
        <translation>%1 As orações continuam.</translation>
    </message>
    <message>
        <source>Beadmere is already open. Choose its window among your open windows.</source>
        <translation>O Beadmere já está aberto. Escolha a janela dele entre as janelas abertas.</translation>
    </message>
</context>
<context>
    <name>SpeechWorker</name>
    <message>
        <source>the speech engine gave no reason</source>
        <translation>o mecanismo de voz não informou o motivo</translation>
    </message>
    <message>
        <source>the speech server takes texts but does not say them; the sound device may not be working</source>
        <translation>o servidor de voz recebe os textos mas não os fala; talvez o dispositivo de som não esteja funcionando</translation>
    </message>
    <message>
        <source>the speech server has stopped</source>
        <translation>o servidor de voz parou</translation>
    </message>
</context>
<context>
    <name>SqliteJournal</name>
    <message>
        <source>its folder could not be made</source>
        <translation>não foi possível criar a pasta dele</translation>
    </message>
    <message>
        <source>it is a link, and the journal is never written through a link</source>
        <translation>é um link, e o diário nunca é escrito através de um link</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>é somente leitura</translation>
    </message>
    <message>
        <source>a file beside it is a link or not a regular file</source>
        <translation>um arquivo ao lado dele é um link ou não é um arquivo comum</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>o driver SQLite do Qt não está instalado</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>pertence a outro programa</translation>
    </message>
    <message>
        <source>a newer Beadmere wrote it</source>
        <translation>uma versão mais recente do Beadmere o escreveu</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>outro programa o está usando</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk could not read or write it (%1)</source>
        <translation>o disco não conseguiu lê-lo nem gravá-lo (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>não foi possível abri-lo (%1)</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 is missing</source>
        <translation>está danificado: falta a sua tabela %1</translation>
    </message>
    <message>
        <source>it is damaged: its table %1 has no column %2</source>
        <translation>está danificado: a sua tabela %1 não tem a coluna %2</translation>
    </message>
</context>
<context>
    <name>SwordBibleSource</name>
    <message>
        <source>no Bible named &quot;%1&quot; is installed</source>
        <translation>nenhuma Bíblia chamada “%1” está instalada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not arranged by verses</source>
        <translation>“%1” não está organizada por versículos</translation>
    </message>
</context>
<context>
    <name>TitleBox</name>
    <message>
        <source>Beadmere     Version %1</source>
        <translation>Beadmere     Versão %1</translation>
    </message>
    <message>
        <source>O&amp;kay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Please Choose Day</source>
        <translation>Escolha o dia</translation>
    </message>
    <message>
        <source>Monday or Thursday</source>
        <translation>Segunda ou quinta</translation>
    </message>
    <message>
        <source>Tuesday or Friday</source>
        <translation>Terça ou sexta</translation>
    </message>
    <message>
        <source>Wednesday or Saturday</source>
        <translation>Quarta ou sábado</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Liturgical Season</source>
        <translation>Tempo litúrgico</translation>
    </message>
    <message>
        <source>Advent to Lent</source>
        <translation>Advento–Quaresma</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Quaresma</translation>
    </message>
    <message>
        <source>Easter to Advent</source>
        <translation>Páscoa–Advento</translation>
    </message>
    <message>
        <source>Include the &amp;Luminous Mysteries</source>
        <translation>Incluir os Mistérios &amp;Luminosos</translation>
    </message>
    <message>
        <source>Today&apos;s Mysteries:</source>
        <translation>Mistérios de hoje:</translation>
    </message>
    <message>
        <source>Choose Season</source>
        <translation>Escolha o tempo</translation>
    </message>
    <message>
        <source>Today&apos;s season</source>
        <translation>Tempo litúrgico de hoje</translation>
    </message>
    <message>
        <source>Today&apos;s season, worked out from the date</source>
        <translation>Tempo litúrgico de hoje, calculado a partir da data</translation>
    </message>
    <message>
        <source>Monday or Saturday</source>
        <translation>Segunda ou sábado</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>&amp;Pray:</source>
        <translation>&amp;Rezar:</translation>
    </message>
    <message>
        <source>&amp;Intentions…</source>
        <translation>&amp;Intenções…</translation>
    </message>
    <message>
        <source>Prayed on any day</source>
        <translation>Para qualquer dia</translation>
    </message>
    <message>
        <source>In any season</source>
        <translation>Em qualquer tempo</translation>
    </message>
</context>
<context>
    <name>TtsEngine</name>
    <message>
        <source>no text-to-speech engine is installed</source>
        <translation>nenhum mecanismo de conversão de texto em voz está instalado</translation>
    </message>
    <message>
        <source>the speech server still does not answer</source>
        <translation>o servidor de voz ainda não responde</translation>
    </message>
    <message>
        <source>the speech server does not answer</source>
        <translation>o servidor de voz não responde</translation>
    </message>
</context>
<context>
    <name>TtsSpeaker</name>
    <message>
        <source>the speech module could not be loaded (%1)</source>
        <translation>não foi possível carregar o módulo de voz (%1)</translation>
    </message>
</context>
<context>
    <name>VerseLabel</name>
    <message>
        <source>Scroll the verse</source>
        <translation>Rolar o versículo</translation>
    </message>
</context>
<context>
    <name>VerseModule</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is %1, more than a verse module can be (%2 at most)</source>
        <translation>tem %1, mais do que um módulo de versículos pode ter (%2 no máximo)</translation>
    </message>
    <message>
        <source>nothing to read</source>
        <translation>nada para ler</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>não foi possível lê-lo</translation>
    </message>
</context>
<context>
    <name>VerseModuleMaker</name>
    <message>
        <source>not one of its verses could be read; its files may be damaged or missing</source>
        <translation>nenhum dos versículos pôde ser lido; talvez os arquivos estejam danificados ou faltando</translation>
    </message>
</context>
</TS>

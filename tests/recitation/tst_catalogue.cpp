// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue against its texts written out a second time, here, apart from
// it: every prayer in every language to the last blank, every name, title,
// tag, caption and word, and the places of the sets' verses.

#include "recitation/catalogue.h"
#include "recitation/devotion.h"
#include "recitation/prayerlanguages.h"

#include <QTest>

namespace {

// One expected text for a language and slot. The u"" literal holds the accented letters as UTF-16,
// and prayers_data turns it into a QString with fromUtf16.
struct PrayerRow
{
    PrayerLanguage language;
    PrayerSlot slot;
    const char16_t *text;
};

// Three languages times seven slots gives 21 rows, each compared exactly. The trailing blanks on
// several Latin and Spanish texts, the double blank inside the English Glory Be and the Spanish
// Fatima prayer ending without a full stop are all part of what the catalogue must return.
const PrayerRow kPrayers[] = {
    {PrayerLanguage::English, PrayerSlot::HailMary,
     u"Hail Mary, full of grace. The Lord is with thee. Blessed art thou amongst women, And blessed is the fruit of thy womb, Jesus. Holy Mary, Mother of God, Pray for us sinners, Now and at the hour of our death."},
    {PrayerLanguage::English, PrayerSlot::Creed,
     u"I believe in God, the Father almighty creator of heaven and earth and in Jesus Christ, His only Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died, and was buried. He descended into hell. On the third day he rose again from the dead. He ascended into heaven and is seated at the right hand of God, the Father almighty. He will come again in glory to judge the living and the dead. I believe in the Holy Spirit, the Holy Catholic Church, the communion of saints, the forgiveness of sins, the resurrection of the body, and the life everlasting."},
    {PrayerLanguage::English, PrayerSlot::OurFather,
     u"Our Father, who art in heaven hallowed be thy name; thy kingdom come; thy will be done on earth as it is in heaven. Give us this day our daily bread and forgive us our trespasses as we forgive those who trespass against us; and lead us not into temptation, but deliver us from evil."},
    {PrayerLanguage::English, PrayerSlot::GloryBe,
     u"Glory be to the Father, and to the Son, and to the Holy Spirit.  As it was in the beginning, is now, and ever shall be, world without end."},
    {PrayerLanguage::English, PrayerSlot::Fatima,
     u"O my Jesus, forgive us of our sins. Save us from the fires of hell. Lead all souls into heaven, especially those in most need of thy mercy."},
    {PrayerLanguage::English, PrayerSlot::HolyQueen,
     u"Hail Holy Queen, Mother of Mercy, our Life, our Sweetness, and our hope. To thee we cry, poor banished children of Eve. To thee we send up our sighs, mourning and weeping in this valley of tears. Turn then most gracious advocate, Thine eyes of mercy toward us, and after this, our exile, show unto us, the blessed fruit of thy womb, Jesus. O clement, O loving, O sweet Virgin Mary. Pray for us O Holy Mother of God, That we may be worthy of the promises of Christ."},
    {PrayerLanguage::English, PrayerSlot::SignOfCross,
     u"In the name of the Father, and of the Son, and of the Holy Spirit."},
    {PrayerLanguage::Latin, PrayerSlot::HailMary,
     u"Ave María, grátia plena, Dóminus tecum. Benedícta tu in muliéribus, et benedíctus fructus ventris tui, Iesus. Sancta María, Mater Dei, ora pro nobis peccatóribus, nunc, et in hora mortis nostræ."},
    {PrayerLanguage::Latin, PrayerSlot::Creed,
     u"Credo in Deum Patrem omnipoténtem, Creatórem cæli et terræ. Et in Iesum Christum, Fílium eius únicum, Dóminum nostrum, qui concéptus est de Spíritu Sancto, natus ex María Vírgine, passus sub Póntio Piláto, crucifíxus, mórtuus, et sepúltus, descéndit ad ínfernos, tértia die resurréxit a mórtuis, ascéndit ad cælos, sedet ad déxteram Dei Patris omnipoténtis, inde ventúrus est iudicáre vivos et mórtuos. Credo in Spíritum Sanctum, sanctam Ecclésiam cathólicam, sanctórum communiónem, remissiónem peccatórum, carnis resurrectiónem, vitam ætérnam. "},
    {PrayerLanguage::Latin, PrayerSlot::OurFather,
     u"Pater noster, qui es in cælis, sanctificétur nomen tuum. Advéniat regnum tuum. Fiat volúntas tua, sicut in cælo, et in terra. Panem nostrum cotidiánum da nobis hódie, et dimítte nobis débita nostra sicut et nos dimíttimus debitóribus nostris. Et ne nos indúcas in tentatiónem, sed líbera nos a malo. "},
    {PrayerLanguage::Latin, PrayerSlot::GloryBe,
     u"Glória Patri, et Fílio, et Spirítui Sancto. Sicut erat in princípio, et nunc, et semper, et in sæcula sæculórum."},
    {PrayerLanguage::Latin, PrayerSlot::Fatima,
     u"Domine Iesu, dimitte nobis debita nostra, salva nos ab igne inferiori, perduc in cælum omnes animas, præsertim eas, quæ misericordiæ tuæ maxime indigent. "},
    {PrayerLanguage::Latin, PrayerSlot::HolyQueen,
     u"Salve Regína, Mater misericórdiæ; Vita dulcédo, et spes nostra, salve. Ad te Clamámus éxsules fílii Evæ; Ad te Suspirámus, geméntes et flentes in hac lacrimárum valle. Eia ergo, Advocáta nostra, Illos tuos misericórdes óculos ad nos convérte: Et Iesum, benedíctum fructum ventris tui, Nobis post hoc exsílium osténde. O clemens, o pia, o dulcis Virgo María. V/. Ora pro nobis, Sancta Dei Génetrix. R/. Ut digni efficiámur promissionibus Christi."},
    {PrayerLanguage::Latin, PrayerSlot::SignOfCross,
     u"In nómine Patris, et Fílii, et Spíritus Sancti."},
    {PrayerLanguage::Spanish, PrayerSlot::HailMary,
     u"Dios te salve, María. Llena eres de gracia: El Señor es contigo. Bendita tú eres entre todas las mujeres. Y bendito es el fruto de tu vientre: Jesús. Santa María, Madre de Dios, ruega por nosotros pecadores, ahora y en la hora de nuestra muerte. "},
    {PrayerLanguage::Spanish, PrayerSlot::Creed,
     u"Creo en Dios, Padre todopoderoso, creador del Cielo y de la Tierra. Creo en Jesucristo su único Hijo, Nuestro Señor, que fue concebido por obra y gracia del Espíritu Santo; nació de Santa María Virgen; padeció bajo el poder de Poncio Pilato; fue crucificado, muerto y sepultado; descendió a los infiernos; al tercer día resucitó de entre los muertos; subió a los cielos y está a la diestra de Dios Padre; desde allí ha de venir a juzgar a los vivos y a los muertos. Creo en el Espíritu Santo, en la Santa Iglesia Católica, la comunión de los Santos en el perdón de los pecados la resurrección de los muertos y la vida eterna. "},
    {PrayerLanguage::Spanish, PrayerSlot::OurFather,
     u"Padre nuestro, que estás en el cielo. Santificado sea tu nombre. Venga tu reino. Hágase tu voluntad en la tierra como en el cielo. Danos hoy nuestro pan de cada día. Perdona nuestras ofensas, como también nosotros perdonamos a los que nos ofenden. No nos dejes caer en tentación y líbranos del mal. "},
    {PrayerLanguage::Spanish, PrayerSlot::GloryBe,
     u"Gloria al Padre, al Hijo y al Espíritu Santo. Como era en el principio, ahora y siempre, por los siglos de los siglos. "},
    {PrayerLanguage::Spanish, PrayerSlot::Fatima,
     u"Oh mi Jesús, perdónanos nuestros pecados, líbranos del fuego del infierno, lleva todas las almas al cielo, especialmente las más necesitadas de tu misericordia"},
    {PrayerLanguage::Spanish, PrayerSlot::HolyQueen,
     u"Dios te salve, Reina y Madre de misericordia, vida, dulzura y esperanza nuestra, Dios te salve. A ti clamamos los desterrados hijos de Eva. A ti suspiramos gimiendo y llorando en este valle de lágrimas. Ea, pues, Señora, abogada nuestra: vuelve a nosotros esos tus ojos misericordiosos. Y después de este destierro, muéstranos a Jesús, fruto bendito de tu vientre. Oh clemente, oh piadosa, oh dulce Virgen María. Ruega por nosotros, Santa Madre de Dios, para que seamos dignos de las promesas de Cristo. "},
    {PrayerLanguage::Spanish, PrayerSlot::SignOfCross,
     u"En el nombre del Padre, y del Hijo, y del Espíritu Santo."},
};

// The expected display name of each slot. The same string names the data row, and fromLatin1 is
// enough because every name here is plain ASCII.
struct NameRow
{
    PrayerSlot slot;
    const char *name;
};

const NameRow kNames[] = {
    {PrayerSlot::HailMary, "Hail Mary"},         {PrayerSlot::Creed, "Apostles' Creed"},
    {PrayerSlot::OurFather, "Our Father"},       {PrayerSlot::GloryBe, "Glory Be"},
    {PrayerSlot::Fatima, "Fatima Prayer"},       {PrayerSlot::HolyQueen, "Hail Holy Queen"},
    {PrayerSlot::SignOfCross, "Sign of the Cross"},
};

// The expected facts of one mystery set. titles and pictures hold decades 1 to 5 at indexes 0 to
// 4. tag is the only one of the three strings that mysterySetByTag accepts; unknownTags shows that
// a caption or chooser word finds nothing.
struct SetRow
{
    MysterySet set;
    const char *tag;
    const char *frameCaption;
    const char *chooserWord;
    int verseOffset;
    const char *titles[5];
    const char *pictures[5];
};

// The verse offsets step by 68: 2, 70, 138, 206. No picture name repeats across the four rows, so
// the exact list compared in everyPictureOnce also shows that each picture appears once.
const SetRow kSets[] = {
    {MysterySet::Joyful, "joyful", "Joyful Mysteries", "Joyful", 2,
     {"The Annunciation", "The Visitation", "The Nativity", "The Presentation", "The Finding in the Temple"},
     {"imgAnnunciation", "imgVisitation", "imgNativity", "imgPresentation", "imgFinding"}},
    {MysterySet::Sorrowful, "sorrowful", "Sorrowful Mysteries", "Sorrowful", 70,
     {"The Agony in the Garden", "The Scourging at the Pillar", "The Crowning with Thorns",
      "The Carrying of the Cross", "The Crucifixion"},
     {"imgAgony", "imgScourging", "imgCrowning", "imgCarrying", "imgCrucifixion"}},
    {MysterySet::Glorious, "glorious", "Glorious Mysteries", "Glorious", 138,
     {"The Resurrection", "The Ascension", "The Descent of the Holy Spirit", "The Assumption of Mary",
      "The Coronation of Mary"},
     {"imgResurrection", "imgAscension", "imgHolyspirit", "imgAssumption", "imgCoronation"}},
    {MysterySet::Luminous, "luminous", "Luminous Mysteries", "Luminous", 206,
     {"The Baptism of Jesus", "The Wedding at Cana", "The Proclamation of the Kingdom", "The Transfiguration",
      "The Institution of the Eucharist"},
     {"imgBaptism", "imgCana", "imgProclamation", "imgTransfiguration", "imgEucharist"}},
};

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prayers_data();
    void prayers();
    void prayerNames_data();
    void prayerNames();
    void sets_data();
    void sets();
    void unknownTags_data();
    void unknownTags();
    void everyPictureOnce();
    void everyLanguageHasEveryPrayer_data();
    void everyLanguageHasEveryPrayer();
    void everyDevotionInEveryLanguage_data();
    void everyDevotionInEveryLanguage();
};

// Row names come from the catalogue's own displayName plus the language as a number, so a wrong
// name in the catalogue shows up in the row name as well as failing prayerNames.
void TestCatalogue::prayers_data()
{
    QTest::addColumn<PrayerLanguage>("language");
    QTest::addColumn<PrayerSlot>("slot");
    QTest::addColumn<QString>("text");
    for (const PrayerRow &row : kPrayers) {
        QTest::addRow("%s, language %d", qPrintable(Catalogue::displayName(row.slot)), int(row.language))
            << row.language << row.slot << QString::fromUtf16(row.text);
    }
}

void TestCatalogue::prayers()
{
    QFETCH(PrayerLanguage, language);
    QFETCH(PrayerSlot, slot);
    QFETCH(QString, text);

    // The single-slot lookup is checked first, then the same slot through the whole-language
    // PrayerTexts, so the two lookups cannot disagree. Loading twice must also compare equal with
    // PrayerTexts' operator==.
    QCOMPARE(Catalogue::prayerText(language, slot), text);
    // All seven of a language come together, the same every time.
    const PrayerTexts loaded = Catalogue::prayerTexts(language);
    QCOMPARE(loaded.text(slot), text);
    QVERIFY(Catalogue::prayerTexts(language) == loaded);
}

void TestCatalogue::prayerNames_data()
{
    QTest::addColumn<PrayerSlot>("slot");
    QTest::addColumn<QString>("name");
    for (const NameRow &row : kNames)
        QTest::newRow(row.name) << row.slot << QString::fromLatin1(row.name);
}

void TestCatalogue::prayerNames()
{
    QFETCH(PrayerSlot, slot);
    QFETCH(QString, name);
    // The name is compared exactly, blanks and apostrophe included.
    QCOMPARE(Catalogue::displayName(slot), name);
}

// Each row carries only an index into kSets, named by the set's tag, so the test reads the whole
// SetRow, arrays included, instead of passing each field as a column. std::size gives an unsigned
// count, and the cast keeps the comparison in int.
void TestCatalogue::sets_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kSets)); ++i)
        QTest::newRow(kSets[i].tag) << i;
}

void TestCatalogue::sets()
{
    QFETCH(int, row);
    const SetRow &expected = kSets[row];
    // The lookup by tag must return the very same pointer as the lookup by enum; QCOMPARE on
    // pointers compares addresses, not contents.
    const MysterySetInfo *set = Catalogue::mysterySet(expected.set);
    QVERIFY(set);
    QCOMPARE(Catalogue::mysterySetByTag(QString::fromLatin1(expected.tag)), set);
    QCOMPARE(set->set, expected.set);
    QCOMPARE(set->tag, QString::fromLatin1(expected.tag));
    QCOMPARE(set->frameCaption(), QString::fromLatin1(expected.frameCaption));
    QCOMPARE(set->chooserWord(), QString::fromLatin1(expected.chooserWord));
    QCOMPARE(set->verseOffset, expected.verseOffset);
    // Decades count from 1, so decade d is titles[d - 1]. titleOfPicture maps each picture name
    // back to its mystery's title, so the two lookups must agree for all five decades.
    for (int decade = 1; decade <= 5; ++decade) {
        const MysteryInfo *mystery = Catalogue::mystery(expected.set, decade);
        QVERIFY(mystery);
        QCOMPARE(mystery->title(), QString::fromLatin1(expected.titles[decade - 1]));
        QCOMPARE(mystery->pictureControl, QString::fromLatin1(expected.pictures[decade - 1]));
        QCOMPARE(Catalogue::titleOfPicture(mystery->pictureControl), mystery->title());
    }
    // Decades 0 and 6, just outside 1 to 5, must give null rather than a neighbouring mystery.
    QVERIFY(!Catalogue::mystery(expected.set, 0));
    QVERIFY(!Catalogue::mystery(expected.set, 6));
    // The set must also be listed by mysterySets(); everyPictureOnce checks that the list has
    // exactly as many sets as kSets.
    QVERIFY(Catalogue::mysterySets().contains(expected.set));
}

void TestCatalogue::unknownTags_data()
{
    QTest::addColumn<QString>("tag");
    // Compared exactly and case by case.
    QTest::newRow("capital") << "Joyful";
    QTest::newRow("blank after") << "joyful ";
    QTest::newRow("empty") << "";
    // A caption and a chooser word belong to a set too, but they are not its tag, so neither may
    // find it.
    QTest::newRow("a caption") << "Glorious Mysteries";
    QTest::newRow("a chooser word") << "Luminous";
}

void TestCatalogue::unknownTags()
{
    QFETCH(QString, tag);
    // An unknown tag gives null rather than any set.
    QVERIFY(!Catalogue::mysterySetByTag(tag));
}

void TestCatalogue::everyPictureOnce()
{
    // The expected list runs in kSets order: Joyful's five pictures, then Sorrowful's, Glorious's
    // and Luminous's, with decade 1 first in each, twenty in all.
    QStringList expected;
    for (const SetRow &row : kSets) {
        for (const char *picture : row.pictures)
            expected << QString::fromLatin1(picture);
    }
    QCOMPARE(Catalogue::pictureControls(), expected);
    QCOMPARE(Catalogue::mysterySets().size(), qsizetype(std::size(kSets)));
    // MysterySet::None names no set. walksTheOrder in the devotions test relies on this null to
    // tell the chaplet from a rosary.
    QVERIFY(!Catalogue::mysterySet(MysterySet::None));
}

void TestCatalogue::everyLanguageHasEveryPrayer_data()
{
    QTest::addColumn<PrayerLanguage>("language");
    QTest::addColumn<PrayerSlot>("slot");
    // The rows cover whatever allPrayerSlots returns, not only the seven slots of kPrayers, for
    // every language in the PrayerLanguages table. Rows are named by the language code.
    for (const PrayerLanguageInfo &info : PrayerLanguages::all()) {
        for (PrayerSlot slot : Catalogue::allPrayerSlots())
            QTest::addRow("%s, %s", qPrintable(info.code), qPrintable(Catalogue::displayName(slot))) << info.language << slot;
    }
}

// Every prayer of every devotion is there in every language of the table,
// with where its text comes from; one given in another language says which.
void TestCatalogue::everyLanguageHasEveryPrayer()
{
    QFETCH(PrayerLanguage, language);
    QFETCH(PrayerSlot, slot);
    // trimmed() runs first, so a text or source of blanks alone fails just as an empty one does.
    QVERIFY(!Catalogue::prayerText(language, slot).trimmed().isEmpty());
    QVERIFY(!PrayerLanguages::source(language, slot).trimmed().isEmpty());
    // textLanguage names the language the text is taken from, and it must be in the table itself.
    // When it differs from the requested language, both lookups must give the same string, so a
    // borrowed text is the other language's text unchanged.
    const PrayerLanguage textLanguage = PrayerLanguages::textLanguage(language, slot);
    QVERIFY(PrayerLanguages::find(textLanguage));
    if (textLanguage != language)
        QCOMPARE(Catalogue::prayerText(language, slot), Catalogue::prayerText(textLanguage, slot));
}

void TestCatalogue::everyDevotionInEveryLanguage_data()
{
    QTest::addColumn<PrayerLanguage>("language");
    QTest::addColumn<DevotionChoice>("choice");
    for (const PrayerLanguageInfo &info : PrayerLanguages::all()) {
        for (Devotion devotion : Devotions::all()) {
            QList<DevotionChoice> choices;
            // A rosary gets one row with no set plus one row per catalogue set. Every other
            // devotion gets one row without the Luminous mysteries and one with them.
            if (devotion == Devotion::Rosary) {
                choices << DevotionChoice{devotion, MysterySet::None, false};
                for (MysterySet set : Catalogue::mysterySets())
                    choices << DevotionChoice{devotion, set, false};
            } else {
                choices << DevotionChoice{devotion, MysterySet::None, false}
                        << DevotionChoice{devotion, MysterySet::None, true};
            }
            for (const DevotionChoice &choice : choices) {
                // The row name joins the language code, the devotion tag, the set as a number and
                // ", luminous" when that flag is set.
                QTest::addRow("%s, %s, set %d%s", qPrintable(info.code), qPrintable(Devotions::tag(devotion)),
                              int(choice.set), choice.luminous ? ", luminous" : "")
                    << info.language << choice;
            }
        }
    }
}

// Every devotion of the data in every language: each prayer it prints and
// says has its text, and each mystery its steps name is in the catalogue.
void TestCatalogue::everyDevotionInEveryLanguage()
{
    QFETCH(PrayerLanguage, language);
    QFETCH(DevotionChoice, choice);
    // Every prayer the devotion declares must have text in this language. Each step's prayer
    // action is then checked against that same list.
    for (PrayerSlot slot : Devotions::prayers(choice.devotion))
        QVERIFY(!Catalogue::prayerText(language, slot).trimmed().isEmpty());
    const QList<DevotionStep> &steps = Devotions::steps(choice);
    // With no steps the loop below would pass without checking anything, so an empty list fails
    // here.
    QVERIFY(!steps.isEmpty());
    for (const DevotionStep &step : steps) {
        for (const StepAction &action : step.actions) {
            // A Prayer action must use a slot from the devotion's own list and have text. A
            // MysteryTitle action needs a catalogue mystery for its set and decade. A FrameCaption
            // with no set is not looked up, while one with a set needs that set in the catalogue.
            if (action.kind == StepAction::Kind::Prayer) {
                QVERIFY(Devotions::prayers(choice.devotion).contains(action.prayer));
                QVERIFY(!Catalogue::prayerText(language, action.prayer).trimmed().isEmpty());
            } else if (action.kind == StepAction::Kind::MysteryTitle) {
                QVERIFY(Catalogue::mystery(action.set, action.decade));
            } else if (action.kind == StepAction::Kind::FrameCaption && action.set != MysterySet::None) {
                QVERIFY(Catalogue::mysterySet(action.set));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

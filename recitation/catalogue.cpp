#include "catalogue.h"

#include <QStringList>
#include <array>

namespace {

// The texts are compared exactly when the current prayer is printed, so every
// blank in them, the trailing ones included, is part of the text.
const PrayerTexts kEnglish = {
    QStringLiteral("Hail Mary, full of grace. The Lord is with thee. Blessed art thou amongst women, And blessed is the fruit of thy womb, Jesus. Holy Mary, Mother of God, Pray for us sinners, Now and at the hour of our death."),
    QStringLiteral("I believe in God, the Father almighty creator of heaven and earth and in Jesus Christ, His only Son, our Lord, who was conceived by the Holy Spirit, born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died, and was buried. He descended into hell. On the third day he rose again from the dead. He ascended into heaven and is seated at the right hand of God, the Father almighty. He will come again in glory to judge the living and the dead. I believe in the Holy Spirit, the Holy Catholic Church, the communion of saints, the forgiveness of sins, the resurrection of the body, and the life everlasting."),
    QStringLiteral("Our Father, who art in heaven hallowed be thy name; thy kingdom come; thy will be done on earth as it is in heaven. Give us this day our daily bread and forgive us our trespasses as we forgive those who trespass against us; and lead us not into temptation, but deliver us from evil."),
    QStringLiteral("Glory be to the Father, and to the Son, and to the Holy Spirit.  As it was in the beginning, is now, and ever shall be, world without end."),
    QStringLiteral("O my Jesus, forgive us of our sins. Save us from the fires of hell. Lead all souls into heaven, especially those in most need of thy mercy."),
    QStringLiteral("Hail Holy Queen, Mother of Mercy, our Life, our Sweetness, and our hope. To thee we cry, poor banished children of Eve. To thee we send up our sighs, mourning and weeping in this valley of tears. Turn then most gracious advocate, Thine eyes of mercy toward us, and after this, our exile, show unto us, the blessed fruit of thy womb, Jesus. O clement, O loving, O sweet Virgin Mary. Pray for us O Holy Mother of God, That we may be worthy of the promises of Christ."),
    QStringLiteral("In the name of the Father, and of the Son, and of the Holy Spirit."),
};

const PrayerTexts kLatin = {
    QStringLiteral("Ave María, grátia plena, Dóminus tecum. Benedícta tu in muliéribus, et benedíctus fructus ventris tui, Iesus. Sancta María, Mater Dei, ora pro nobis peccatóribus, nunc, et in hora mortis nostræ."),
    QStringLiteral("Credo in Deum Patrem omnipoténtem, Creatórem cæli et terræ. Et in Iesum Christum, Fílium eius únicum, Dóminum nostrum, qui concéptus est de Spíritu Sancto, natus ex María Vírgine, passus sub Póntio Piláto, crucifíxus, mórtuus, et sepúltus, descéndit ad ínfernos, tértia die resurréxit a mórtuis, ascéndit ad cælos, sedet ad déxteram Dei Patris omnipoténtis, inde ventúrus est iudicáre vivos et mórtuos. Credo in Spíritum Sanctum, sanctam Ecclésiam cathólicam, sanctórum communiónem, remissiónem peccatórum, carnis resurrectiónem, vitam ætérnam. "),
    QStringLiteral("Pater noster, qui es in cælis, sanctificétur nomen tuum. Advéniat regnum tuum. Fiat volúntas tua, sicut in cælo, et in terra. Panem nostrum cotidiánum da nobis hódie, et dimítte nobis débita nostra sicut et nos dimíttimus debitóribus nostris. Et ne nos indúcas in tentatiónem, sed líbera nos a malo. "),
    QStringLiteral("Glória Patri, et Fílio, et Spirítui Sancto. Sicut erat in princípio, et nunc, et semper, et in sæcula sæculórum."),
    QStringLiteral("Domine Iesu, dimitte nobis debita nostra, salva nos ab igne inferiori, perduc in cælum omnes animas, præsertim eas, quæ misericordiæ tuæ maxime indigent. "),
    QStringLiteral("Salve Regína, Mater misericórdiæ; Vita dulcédo, et spes nostra, salve. Ad te Clamámus éxsules fílii Evæ; Ad te Suspirámus, geméntes et flentes in hac lacrimárum valle. Eia ergo, Advocáta nostra, Illos tuos misericórdes óculos ad nos convérte: Et Iesum, benedíctum fructum ventris tui, Nobis post hoc exsílium osténde. O clemens, o pia, o dulcis Virgo María. V/. Ora pro nobis, Sancta Dei Génetrix. R/. Ut digni efficiámur promissionibus Christi."),
    QStringLiteral("In nómine Patris, et Fílii, et Spíritus Sancti."),
};

const PrayerTexts kSpanish = {
    QStringLiteral("Dios te salve, Maria. Llena eres de gracia: El Señor es contigo. Bendita tú ere entre todas las mujeres. Y bendito es el fruto de tu vientre: Jesús. Santa María, Madre de Dios, ruega por nosotros pecadores, ahora y en la hora de nuestra muerte. "),
    QStringLiteral("Creo en Dios, Padre todopoderoso, creador del Cielo y de la Tierra. Creo en Jesucristo su único Hijo, Nuestro Señor, que fue concebido por obra y garcia del Espíritu Santo; nació de Santa María Virgen; padeció bajo el poder de Poncio Pilato; fue crucificado, muerto y sepultado; descendió a los infiernos; al tercer día resucitó de entre los muertos; subió a los cielos y está a la diestra de Dios Padre; desde allí ha de venir a juzgar a los vivos y a los muertos. Creo en el Espíritu Santo, en la Santa Iglesia Católica, la comumión de los Santos en el perdon de los pecados la resurrección de los muertos y la vida eterna. "),
    QStringLiteral("Padre nuestro, que estás en el cielo. Santificado sea tu nombre. Venga tu reino. Hágase tu voluntad en la tierra como en el cielo. Danos hoy nuestro pan de cada día. Perdona nuestras ofensas, como también nosotros perdonamos a los que nos ofenden. No nos dejes caer en tentación y líbranos del mal. "),
    QStringLiteral("Gloria al Padre, al Hijo y al Espíritu Santo. Como era en el principio, ahora y siempre, por los siglos de los siglos. "),
    QStringLiteral("Oh mi Jesús, perdónanos nuestros pecados, líbranos del fuego del infierno, lleva todas las almas al cielo, especialmente las mas necesitadas de tu misericordia"),
    QStringLiteral("Dios te salve, Reina y Madre de misericordia, vida, dulzura y esperanza nuestra, Dios te salve. A ti clamamos los desterrados hijos de Eva. A ti suspiramos gimiendo y llorando en este valle de lágrimas. Ea, pues, Señora, abogada nuestra: vuelve a nosotros esos tus ojos misericordiosos. Y después de este destierro, muéstranos a Jesús, fruto bendito de tu vientre. Oh clemente, oh piadosa, oh dulce Virgen María. Ruega por nosotros, Santa Madre de Dios, para que seamos dignos de las promesas de Cristo. "),
    QStringLiteral("En el nombre del Padre, y del Hijo, y del Espíritu Santo."),
};
const std::array<MysterySetInfo, 3> kSets = {{
    {1, QStringLiteral("joyful"), QStringLiteral("Joyful Mysteries"), QStringLiteral("Joyful")},
    {2, QStringLiteral("sorrowful"), QStringLiteral("Sorrowful Mysteries"), QStringLiteral("Sorrowful")},
    {3, QStringLiteral("glorious"), QStringLiteral("Glorious Mysteries"), QStringLiteral("Glorious")},
}};

const std::array<std::array<MysteryInfo, 5>, 3> kMysteries = {{
    {{
        {QStringLiteral("The Annunciation"), QStringLiteral("imgAnnunciation")},
        {QStringLiteral("The Visitation"), QStringLiteral("imgVisitation")},
        {QStringLiteral("The Nativity"), QStringLiteral("imgNativity")},
        {QStringLiteral("The Presentation"), QStringLiteral("imgPresentation")},
        {QStringLiteral("The Finding in the Temple"), QStringLiteral("imgFinding")},
    }},
    {{
        {QStringLiteral("The Agony in the Garden"), QStringLiteral("imgAgony")},
        {QStringLiteral("The Scourging at the Pillar"), QStringLiteral("imgScourging")},
        {QStringLiteral("The Crowning with Thorns"), QStringLiteral("imgCrowning")},
        {QStringLiteral("The Carrying of the Cross"), QStringLiteral("imgCarrying")},
        {QStringLiteral("The Crucifixion"), QStringLiteral("imgCrucifixion")},
    }},
    {{
        {QStringLiteral("The Resurrection"), QStringLiteral("imgResurrection")},
        {QStringLiteral("The Ascension"), QStringLiteral("imgAscension")},
        {QStringLiteral("The Descent of the Holy Spirit"), QStringLiteral("imgHolyspirit")},
        {QStringLiteral("The Assumption of Mary"), QStringLiteral("imgAssumption")},
        {QStringLiteral("The Coronation of Mary"), QStringLiteral("imgCoronation")},
    }},
}};

const PrayerTexts *textsOf(qint16 language)
{
    switch (language) {
    case PrayerLanguage::English:
        return &kEnglish;
    case PrayerLanguage::Latin:
        return &kLatin;
    case PrayerLanguage::Spanish:
        return &kSpanish;
    default:
        return nullptr;
    }
}

} // namespace

const QString &PrayerTexts::text(PrayerSlot slot) const
{
    switch (slot) {
    case PrayerSlot::HailMary:
        return HailMaryText;
    case PrayerSlot::Creed:
        return CreedText;
    case PrayerSlot::OurFather:
        return OurFatherText;
    case PrayerSlot::GloryBe:
        return GloryBeText;
    case PrayerSlot::Fatima:
        return FatimaText;
    case PrayerSlot::HolyQueen:
        return HolyQueenText;
    case PrayerSlot::SignOfCross:
        break;
    }
    return SignOfCrossText;
}

namespace Catalogue {

void LoadPrayerTexts(PrayerTexts &slots, qint16 language)
{
    if (const PrayerTexts *texts = textsOf(language))
        slots = *texts;
}

QString displayName(PrayerSlot slot)
{
    switch (slot) {
    case PrayerSlot::HailMary:
        return QStringLiteral("Hail Mary");
    case PrayerSlot::Creed:
        return QStringLiteral("Apostles' Creed");
    case PrayerSlot::OurFather:
        return QStringLiteral("Our Father");
    case PrayerSlot::GloryBe:
        return QStringLiteral("Glory Be");
    case PrayerSlot::Fatima:
        return QStringLiteral("Fatima Prayer");
    case PrayerSlot::HolyQueen:
        return QStringLiteral("Hail Holy Queen");
    case PrayerSlot::SignOfCross:
        break;
    }
    return QStringLiteral("Sign of the Cross");
}

QString prayerText(qint16 language, PrayerSlot slot)
{
    const PrayerTexts *texts = textsOf(language);
    return texts ? texts->text(slot) : QString();
}

const MysterySetInfo *mysterySet(qint16 code)
{
    if (code < 1 || code > 3)
        return nullptr;
    return &kSets[code - 1];
}

const MysterySetInfo *mysterySetByTag(const QString &tag)
{
    for (const MysterySetInfo &set : kSets) {
        if (set.tag == tag)
            return &set;
    }
    return nullptr;
}

const MysteryInfo *mystery(qint16 set, qint16 decade)
{
    if (set < 1 || set > 3 || decade < 1 || decade > 5)
        return nullptr;
    return &kMysteries[set - 1][decade - 1];
}

QStringList pictureControls()
{
    QStringList names;
    for (const auto &set : kMysteries) {
        for (const MysteryInfo &m : set)
            names << m.pictureControl;
    }
    return names;
}

} // namespace Catalogue

#include "recitation/catalogue.h"

#include <QTest>

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadPrayerTexts_data();
    void loadPrayerTexts();
    void unknownCodesLeaveSlots_data();
    void unknownCodesLeaveSlots();
    void blanksBelongToTheTexts();
    void mysteries_data();
    void mysteries();
    void setsByTag_data();
    void setsByTag();
};

void TestCatalogue::loadPrayerTexts_data()
{
    QTest::addColumn<qint16>("language");
    QTest::addColumn<QString>("hailMaryStart");
    QTest::addColumn<QString>("signOfCross");

    QTest::newRow("English") << qint16(1) << QStringLiteral("Hail Mary, full of grace.")
                             << QStringLiteral("In the name of the Father, and of the Son, and of the Holy Spirit.");
    QTest::newRow("Latin") << qint16(2) << QStringLiteral("Ave María, grátia plena,")
                           << QStringLiteral("In nómine Patris, et Fílii, et Spíritus Sancti.");
    QTest::newRow("Spanish") << qint16(3) << QStringLiteral("Dios te salve, Maria.")
                             << QStringLiteral("En el nombre del Padre, y del Hijo, y del Espíritu Santo.");
}

void TestCatalogue::loadPrayerTexts()
{
    QFETCH(qint16, language);
    QFETCH(QString, hailMaryStart);
    QFETCH(QString, signOfCross);

    PrayerTexts slots;
    Catalogue::LoadPrayerTexts(slots, language);
    QVERIFY(slots.HailMaryText.startsWith(hailMaryStart));
    QCOMPARE(slots.SignOfCrossText, signOfCross);
    for (const QString *text : {&slots.CreedText, &slots.OurFatherText, &slots.GloryBeText,
                                &slots.FatimaText, &slots.HolyQueenText})
        QVERIFY(!text->isEmpty());

    const PrayerTexts first = slots;
    Catalogue::LoadPrayerTexts(slots, language);
    QVERIFY(slots == first);
}

void TestCatalogue::unknownCodesLeaveSlots_data()
{
    QTest::addColumn<qint16>("code");
    QTest::newRow("0") << qint16(0);
    QTest::newRow("4") << qint16(4);
    QTest::newRow("-1") << qint16(-1);
}

void TestCatalogue::unknownCodesLeaveSlots()
{
    QFETCH(qint16, code);
    PrayerTexts slots;
    Catalogue::LoadPrayerTexts(slots, PrayerLanguage::Latin);
    const PrayerTexts before = slots;
    Catalogue::LoadPrayerTexts(slots, code);
    QVERIFY(slots == before);
}

void TestCatalogue::blanksBelongToTheTexts()
{
    PrayerTexts slots;
    Catalogue::LoadPrayerTexts(slots, PrayerLanguage::English);
    QVERIFY(slots.GloryBeText.contains(QStringLiteral("Holy Spirit.  As it was")));

    Catalogue::LoadPrayerTexts(slots, PrayerLanguage::Latin);
    QVERIFY(slots.HailMaryText.endsWith(QStringLiteral("nostræ.")));
    QVERIFY(slots.CreedText.endsWith(QStringLiteral("ætérnam. ")));
    QVERIFY(slots.FatimaText.endsWith(QStringLiteral("indigent. ")));

    Catalogue::LoadPrayerTexts(slots, PrayerLanguage::Spanish);
    QVERIFY(slots.HailMaryText.endsWith(QStringLiteral("muerte. ")));
    QVERIFY(slots.FatimaText.endsWith(QStringLiteral("misericordia")));
}

void TestCatalogue::mysteries_data()
{
    QTest::addColumn<qint16>("set");
    QTest::addColumn<qint16>("decade");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");

    QTest::newRow("joyful 1") << qint16(1) << qint16(1) << "The Annunciation" << "imgAnnunciation";
    QTest::newRow("joyful 5") << qint16(1) << qint16(5) << "The Finding in the Temple" << "imgFinding";
    QTest::newRow("sorrowful 2") << qint16(2) << qint16(2) << "The Scourging at the Pillar" << "imgScourging";
    QTest::newRow("sorrowful 5") << qint16(2) << qint16(5) << "The Crucifixion" << "imgCrucifixion";
    QTest::newRow("glorious 3") << qint16(3) << qint16(3) << "The Descent of the Holy Spirit" << "imgHolyspirit";
    QTest::newRow("glorious 5") << qint16(3) << qint16(5) << "The Coronation of Mary" << "imgCoronation";
    QTest::newRow("decade 6") << qint16(3) << qint16(6) << QString() << QString();
    QTest::newRow("set 0") << qint16(0) << qint16(1) << QString() << QString();
}

void TestCatalogue::mysteries()
{
    QFETCH(qint16, set);
    QFETCH(qint16, decade);
    QFETCH(QString, title);
    QFETCH(QString, picture);

    const MysteryInfo *mystery = Catalogue::mystery(set, decade);
    QCOMPARE(mystery != nullptr, !title.isEmpty());
    if (mystery) {
        QCOMPARE(mystery->title, title);
        QCOMPARE(mystery->pictureControl, picture);
    }
}

void TestCatalogue::setsByTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<qint16>("code");
    QTest::addColumn<QString>("caption");

    QTest::newRow("joyful") << "joyful" << qint16(1) << "Joyful Mysteries";
    QTest::newRow("sorrowful") << "sorrowful" << qint16(2) << "Sorrowful Mysteries";
    QTest::newRow("glorious") << "glorious" << qint16(3) << "Glorious Mysteries";
    QTest::newRow("case matters") << "Joyful" << qint16(0) << QString();
    QTest::newRow("empty") << QString() << qint16(0) << QString();
}

void TestCatalogue::setsByTag()
{
    QFETCH(QString, tag);
    QFETCH(qint16, code);
    QFETCH(QString, caption);

    const MysterySetInfo *set = Catalogue::mysterySetByTag(tag);
    QCOMPARE(set ? set->code : qint16(0), code);
    if (set)
        QCOMPARE(set->frameCaption, caption);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

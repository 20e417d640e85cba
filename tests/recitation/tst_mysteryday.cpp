// SPDX-License-Identifier: GPL-3.0-or-later
// Which set each day of the week and each season gives, with and without
// the Luminous Mysteries.

#include "recitation/mysteryday.h"

#include <QTest>

class TestMysteryDay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void days_data();
    void days();
    void invalidDay();
};

void TestMysteryDay::days_data()
{
    QTest::addColumn<Qt::DayOfWeek>("day");
    QTest::addColumn<bool>("luminous");
    QTest::addColumn<MysterySet>("weekdaySet");

    struct Row
    {
        Qt::DayOfWeek day;
        const char *name;
        MysterySet without;
        MysterySet with;
    };
    const Row rows[] = {
        {Qt::Monday, "Monday", MysterySet::Joyful, MysterySet::Joyful},
        {Qt::Tuesday, "Tuesday", MysterySet::Sorrowful, MysterySet::Sorrowful},
        {Qt::Wednesday, "Wednesday", MysterySet::Glorious, MysterySet::Glorious},
        {Qt::Thursday, "Thursday", MysterySet::Joyful, MysterySet::Luminous},
        {Qt::Friday, "Friday", MysterySet::Sorrowful, MysterySet::Sorrowful},
        {Qt::Saturday, "Saturday", MysterySet::Glorious, MysterySet::Joyful},
        {Qt::Sunday, "Sunday", MysterySet::None, MysterySet::None},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s", row.name) << row.day << false << row.without;
        QTest::addRow("%s, Luminous", row.name) << row.day << true << row.with;
    }
}

// A weekday's set whatever the season; a Sunday's is its season's, with or
// without the Luminous Mysteries.
void TestMysteryDay::days()
{
    QFETCH(Qt::DayOfWeek, day);
    QFETCH(bool, luminous);
    QFETCH(MysterySet, weekdaySet);

    QCOMPARE(MysteryDay::ofWeekday(day, luminous), weekdaySet);
    const std::pair<Season, MysterySet> seasons[] = {{Season::AdventToLent, MysterySet::Joyful},
                                                     {Season::Lent, MysterySet::Sorrowful},
                                                     {Season::EasterToAdvent, MysterySet::Glorious}};
    for (const auto &[season, seasonSet] : seasons) {
        QCOMPARE(MysteryDay::ofSeason(season), seasonSet);
        QCOMPARE(MysteryDay::of(day, season, luminous), day == Qt::Sunday ? seasonSet : weekdaySet);
    }
}

// A date that is no date has no weekday; the chooser then asks for the season.
void TestMysteryDay::invalidDay()
{
    QCOMPARE(MysteryDay::ofWeekday(Qt::DayOfWeek(QDate().dayOfWeek()), true), MysterySet::None);
}

QTEST_GUILESS_MAIN(TestMysteryDay)
#include "tst_mysteryday.moc"

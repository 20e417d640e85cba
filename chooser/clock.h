#pragma once

#include <QDate>

// Source of today's date, so that the chooser's pre-selection can be driven
// through every weekday.
class Clock
{
public:
    virtual ~Clock();
    virtual QDate today() const = 0;
};

// The local date of this machine.
class SystemClock : public Clock
{
public:
    QDate today() const override;
};

// Always the same day: for tests, the benchmark and the screenshots, which
// need a chosen weekday whatever today is.
class FixedClock : public Clock
{
public:
    explicit FixedClock(QDate date)
        : m_date(date)
    {
    }
    QDate today() const override { return m_date; }

private:
    QDate m_date;
};

#include "clock.h"

Clock::~Clock() = default;

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

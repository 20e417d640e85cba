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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/catalogue.h"
#include "recitation/devotion.h"

#include <QDateTime>
#include <QString>
#include <optional>

// A recitation left unfinished, as it is kept between runs.
struct SavedPlace
{
    // A place saved before devotions were named is the rosary's.
    Devotion devotion = Devotion::Rosary;
    // The rosary's set; All the Mysteries keeps whether it has the Luminous.
    MysterySet set = MysterySet::Joyful;
    bool luminous = false;
    int presses = 0;
    PrayerLanguage language = PrayerLanguage::English;
    // The verse module in use; empty for the default one.
    QString modulePath;
    bool expandedView = true;
    int zoomPercent = 100;
    QDateTime savedAt;
    // The recitation's entry in the prayer journal; 0 for none yet.
    qint64 journalEntry = 0;
    // Its journal entry was deleted while it was prayed: nothing more of it is recorded.
    bool journalForgotten = false;
    // When its first prayer was said; invalid before, or as saved before it was kept.
    QDateTime started;

    DevotionChoice choice() const;
    bool operator==(const SavedPlace &) const = default;
};

// The one file that keeps the place: small, versioned JSON, replaced whole
// at each save so that a crash or a power cut leaves the old place or the
// new one, never half of either. Whatever is read back is checked field by
// field; a file that fails any check counts as no place at all.
class PlaceFile
{
public:
    static constexpr int Version = 1;
    // Far above any real place; a larger file is not read at all.
    static constexpr qint64 MaxBytes = 16 * 1024;
    static constexpr int MaxPathLength = 4096;
    static constexpr qint64 ResumeWithinSeconds = 24 * 60 * 60;
    // A clock set back a little, or another machine's a little ahead,
    // must not lose the place.
    static constexpr qint64 FutureToleranceSeconds = 5 * 60;

    explicit PlaceFile(const QString &path);

    // place.json in the program's own data folder.
    static QString defaultPath();
    QString path() const { return m_path; }

    bool save(const SavedPlace &place, QString *error = nullptr) const;
    std::optional<SavedPlace> load() const;

    // The file's text for a place; empty for a place that cannot be kept.
    static QByteArray toJson(const SavedPlace &place);
    // The place in a file's text, every field checked.
    static std::optional<SavedPlace> fromJson(const QByteArray &bytes);

    // A place saved after at least one press and before the last, less than
    // a day before now (and not more than a few minutes after it).
    static bool worthResuming(const SavedPlace &place, const QDateTime &now);

private:
    QString m_path;
};

/*
 * Fills an Mp3Tags from a recording's container facts and turns it into the converter's metadata
 * options. `of` never sets `origin`, so the origin reaches the arguments only when it is set on
 * the result before `converterArguments` is called.
 */
#include "Mp3Tags.h"

#include "Mp3Origin.h"
#include "PathRoutines.h"
#include "RecordingFacts.h"

Mp3Tags Mp3Tags::of(const RecordingFacts& facts, const QString& source, const QDateTime& modified,
                    const QDateTime& now)
{
    Mp3Tags tags;
    // A creation time from 1995 or earlier, or one later than `now`, gives way to the file's
    // modification time.
    tags.date = plausible(facts.created, now) ? facts.created : modified;
    // Without a container title, the file's name stands in, e.g. a source named "talk.m4a" gives
    // the title "talk".
    tags.title = facts.title.isEmpty()
                     ? PathRoutines::StripExtension(PathRoutines().FileNameOf(source))
                     : facts.title;
    tags.artist = facts.artist;
    tags.album = facts.album;
    tags.comment = facts.comment;
    return tags;
}

bool Mp3Tags::plausible(const QDateTime& created, const QDateTime& now)
{
    // The year is taken in UTC, so the local zone cannot move a time across the year boundary.
    return created.isValid() && created.toUTC().date().year() > 1995 && created <= now;
}

QStringList Mp3Tags::converterArguments() const
{
    // Nothing of the container is carried over by itself: what the tag holds is given here.
    QStringList arguments{QStringLiteral("-map_metadata"), QStringLiteral("-1")};
    // An empty value adds no option at all, so the tag gets no empty frame.
    const auto add = [&arguments](const char* key, const QString& value) {
        if (!value.isEmpty())
            arguments << QStringLiteral("-metadata")
                      << QLatin1String(key) + QLatin1Char('=') + value;
    };
    add("title", title);
    add("artist", artist);
    add("album", album);
    add("comment", comment);
    if (!origin.isEmpty())
        arguments << QStringLiteral("-metadata")
                  << Mp3Origin::frameName + QLatin1Char('=') + origin;
    // The local time is written without an offset, as the TDRC frame takes it.
    if (date.isValid())
        add("date", date.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    arguments << QStringLiteral("-id3v2_version") << QStringLiteral("4");
    return arguments;
}

#pragma once

#include "RunFixture.h"
#include "StandInConverter.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

// A run over small stub recordings with the stand-in converter, for everything the sound does
// not matter to. The stand-in "converts" into two MPEG audio frames at the asked bitrate (or
// the nearest lower one an encoder has) followed by the staged input's bytes, so a result
// tells which source it came from. A stub holding "fail" ends with exit code 1 and writes
// nothing; one holding "silent" ends well and writes nothing.
class StandInRun : public RunFixture
{
public:
    // `converters`: the setting for how many run at once (0: left unset).
    explicit StandInRun(int converters = 1);

    // Writes a stub (by default "#!AMR\n" and its name) into the source folder (or `folder`)
    // and lists it; gives its path as the list holds it.
    QString addStub(const QString& name, const QByteArray& bytes = {}, const QString& folder = {});
    static QByteArray stubBytes(const QString& name) { return "#!AMR\n" + name.toUtf8(); }

    // Every entry of a folder, hidden ones included, sorted by name.
    static QStringList entries(const QString& folder);
    QStringList outputs() const { return entries(outFolder()); }
    // What the stand-in writes for a source of these bytes at this bitrate.
    static QByteArray resultFor(const QByteArray& sourceBytes, int kbps = 128);
    // The source a result was made from: the bytes behind the frames.
    static QByteArray sourceOf(const QString& mp3);
    // Two layer III frames at the nearest bitrate an encoder offers, not above `kbps`.
    static QByteArray mp3Frames(int kbps);
    static int madeKbps(int asked);
    // The stand-in's work on one command line.
    static int convert(const QStringList& arguments);
    // The source the converter of a command line was given, read from its staged copy.
    static QString stagedName(const QStringList& command);

    StandInStarter converter;
};

#pragma once

#include <optional>
#include <QFile>
#include <QString>
#include <utility>

// The few file and process calls that keeping the user's files safe needs: putting a finished
// file in place in one step, and telling whether what a run left behind still has an owner.
namespace SafeFiles {

// Renames `from` to `to` in one step. With `mayReplace` false an existing `to` is never
// replaced. Returns an empty text on success, else the system's reason.
QString moveIntoPlace(const QString& from, const QString& to, bool mayReplace);

// Writes what the open file holds so far to the disk. Returns an empty text on success, else the
// system's reason.
QString syncToDisk(QFile& file);

// Opens a recording for reading without waiting on what it is: a pipe or a device put in its
// place after any look at it by name neither blocks nor is read. Opened, NotRegular (anything but
// a plain file, as the open file itself tells), or Failed with the system's reason.
enum class SourceOpening { Opened, NotRegular, Failed };
SourceOpening openSource(QFile& file, const QString& path, QString& reason);

// Makes the file named by `file` (which must not exist) for a result that takes the place of
// `older` (which may not exist), open for writing, with the owner, group and rights it will keep
// from the start: an older MP3 that is a plain file gives them (root may set the owner, another
// user a group of theirs), anything else, a link included, leaves the new file's defaults. No
// data is in it yet, so nobody who may not read the older file can read the new one in between.
// Empty on success, else the system's reason.
QString createResultFile(QFile& file, const QString& older);

// False when the folder's file system forbids running programs from it.
bool programsMayRun(const QString& folder);

// True when another user may replace what the folder holds: someone else owns it or a folder
// on its way from the root (the system's own are trusted), or others may write in one of them
// without the sticky bit that keeps each user's entries theirs. A converter made there could be
// swapped for another's between its writing and its start.
bool othersMayReplaceIn(const QString& folder);

// Ends at once every process of the user's that runs a program from inside `folder`: the
// converters a killed run left, which would burn the processor for a file nobody receives.
void endProgramsRunFrom(const QString& folder);

// True when the path (not followed if it is a link) belongs to the user running the program.
bool ownedByCurrentUser(const QString& path);

// What tells a file apart from every other (its device and number), following links; nothing
// when there is no file.
std::optional<std::pair<quint64, quint64>> fileIdentity(const QString& path);
// The same of a file that is open.
std::optional<std::pair<quint64, quint64>> fileIdentity(const QFile& file);

// True when the user may create files in the folder.
bool folderWritable(const QString& folder, QString* reason = nullptr);

// The system's own words for an error number.
QString reasonText(int error);

// The system's words for a signal that ended a process: the file size limit's as the error a
// write meets there ("File too large"), the others by their description. Empty for none.
QString signalText(int signal);

// Writes past the file size limit (ulimit -f) fail with an error the program reports, instead
// of killing it with SIGXFSZ; programs it starts get the signal back.
void ignoreFileSizeSignal();

} // namespace SafeFiles

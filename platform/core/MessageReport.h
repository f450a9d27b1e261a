#pragma once

#include <functional>
#include <QList>
#include <QString>

// What a report box says at the end of a long task: a lead, the entries it names (each leading
// with its name and reason, its folder after), a line after them, notes, and every entry again
// for "Show Details...". The box shows it to fit the screen; the plain text is what it reads as
// a whole.
struct MessageReport
{
    struct Entry
    {
        QString name;
        QString folder;
        QString reason;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    QString lead;
    QString heading;
    QList<Entry> named;
    QString more;
    QString notes;
    // For "Show Details...": a table of file, folder and reason; no button when empty.
    QList<Entry> details;
    // A button beside OK. One with a deed does it there and then and leaves the box open ("Open
    // Folder"); one without closes the box, and the box says it was chosen.
    struct Action
    {
        QString caption;
        std::function<void()> deed;
    };
    QList<Action> actions;

    // The first line of an entry: what it is and why.
    static QString entryLine(const Entry& entry);
    // The line after it, with the folder.
    static QString folderLine(const Entry& entry);
    // Everything the box says, lines apart with CR LF, paragraphs with an empty line.
    QString plainText() const;
};

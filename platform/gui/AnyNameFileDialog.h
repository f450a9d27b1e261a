#pragma once

#include <QFileDialog>
#include <QStringList>

// The file-open dialog of the classic kind that does not insist on existing files: a name the
// user types is taken as given even when no such file is there. Files that are there, folders
// (which are opened) and typed wildcards behave as in Qt's own dialog.
class AnyNameFileDialog : public QFileDialog
{
public:
    AnyNameFileDialog(QWidget* parent, const QString& title, const QString& filter,
                      bool multiSelect);

    // The files chosen when the dialog was accepted.
    QStringList chosenFiles() const { return m_chosen; }

    void accept() override;

private:
    void letTypedNamesOpen();

    QStringList m_chosen;
};

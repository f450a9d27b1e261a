#include "AnyNameFileDialog.h"

#include <algorithm>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool hasWildcard(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

AnyNameFileDialog::AnyNameFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                     bool multiSelect)
    : QFileDialog(parent, title, QString(), filter)
{
    // Only Qt's own dialog lets a typed name through; a desktop's dialog would refuse it.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    letTypedNamesOpen();
}

// Qt's dialog greys out "Open" while the typed name names no file; here such a name opens too.
void AnyNameFileDialog::letTypedNamesOpen()
{
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* openButton = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!name || !openButton)
        return;
    // Connected after the dialog's own handling of the text, so this has the last word.
    connect(name, &QLineEdit::textChanged, openButton, [name, openButton] {
        if (!name->text().trimmed().isEmpty() && !hasWildcard(name->text()))
            openButton->setEnabled(true);
    });
}

void AnyNameFileDialog::accept()
{
    const QStringList files = selectedFiles();
    const bool allThere = std::all_of(files.cbegin(), files.cend(),
                                      [](const QString& f) { return QFileInfo::exists(f); });
    const bool wildcard = std::any_of(files.cbegin(), files.cend(), hasWildcard);
    if (files.isEmpty() || allThere || wildcard) {
        m_chosen = files;
        QFileDialog::accept();
        return;
    }
    // A folder among them is opened, as Qt's dialog does.
    if (std::any_of(files.cbegin(), files.cend(),
                    [](const QString& f) { return QFileInfo(f).isDir(); })) {
        QFileDialog::accept();
        return;
    }
    m_chosen = files;
    QDialog::accept();
}

#include "QtFolderPicker.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

QString QtFolderPicker::pick(const QString& prompt, const QString& startFolder)
{
    // The caller's prompt stands above the folders, as in the classic browse-for-folder dialog;
    // Qt's folder dialog has no place for it, so it is set into a dialog of its own with it.
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(prompt);
    auto* text = new QLabel(prompt, &dialog);
    text->setObjectName(QStringLiteral("prompt"));
    text->setWordWrap(true);
    auto* folders = new QFileDialog(&dialog, prompt, startFolder);
    folders->setWindowFlags(Qt::Widget);
    folders->setOption(QFileDialog::DontUseNativeDialog);
    folders->setOption(QFileDialog::ShowDirsOnly);
    folders->setFileMode(QFileDialog::Directory);
    folders->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(folders);
    QObject::connect(folders, &QDialog::accepted, &dialog, &QDialog::accept);
    QObject::connect(folders, &QDialog::rejected, &dialog, &QDialog::reject);
    dialog.resize(folders->sizeHint() + QSize(0, text->sizeHint().height()));

    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString chosen = folders->selectedFiles().value(0);
    if (chosen.isEmpty())
        return QString();
    QString path = QDir::toNativeSeparators(QDir::cleanPath(chosen));
    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    while (path.size() > root.size() && path.endsWith(QDir::separator()))
        path.chop(1);
    return path;
}

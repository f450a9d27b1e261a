#pragma once

#include <QString>

// The keys of the program's section of the settings store.
namespace SettingsKeys {
inline const QString kbps = QStringLiteral("kbps");
inline const QString Option1 = QStringLiteral("Option1");
inline const QString Option2 = QStringLiteral("Option2");
inline const QString Text1 = QStringLiteral("Text1");
// "Even out loudness": "True" or "False", as the save options.
inline const QString EvenLoudness = QStringLiteral("EvenLoudness");
inline const QString LastFolder = QStringLiteral("LastFolder");
inline const QString LastFolderDot = QStringLiteral("LastFolderDot");
inline const QString Snapshot = QStringLiteral("Snapshot");
// The language of the window, as a code ("de", "pt_BR"); empty or absent follows the system.
inline const QString Language = QStringLiteral("Language");
} // namespace SettingsKeys

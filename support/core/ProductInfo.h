/*
 * The program's name, its maker, its home page and its support address, as fixed texts.
 */
#pragma once

#include <QString>

namespace ProductInfo {
inline const QString Name = QStringLiteral("Quillmere");
inline const QString Maker = QStringLiteral("Pellwick");
inline const QString HomePage = QStringLiteral("https://www.pellwick.example/quillmere/");
inline const QString SupportEmail = QStringLiteral("support@pellwick.example");
} // namespace ProductInfo

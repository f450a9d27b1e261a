#pragma once

#include <QString>
#include <stdexcept>

// A failure of an outside service, carrying the platform's own description and, where the
// program's logic tells failures apart, the classic error number.
class PlatformError : public std::runtime_error
{
public:
    enum Number : int {
        Unspecified = 0,
        InvalidArgument = 5,
        TypeMismatch = 13,
        PermissionDenied = 70,
        PathNotFound = 76,
        BufferTooSmall = 20476,
    };

    explicit PlatformError(const QString& description, int number = Unspecified)
        : std::runtime_error(description.toStdString()), m_description(description),
          m_number(number)
    {}

    QString description() const { return m_description; }
    int number() const { return m_number; }

private:
    QString m_description;
    int m_number;
};

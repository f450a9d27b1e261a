#pragma once

#include <QString>

class Desktop;
class Environment;
class RandomSource;
class QWidget;

// Questions about the environment, and the shell actions of start-up.
class ShellRoutines
{
public:
    ShellRoutines(Environment& environment, RandomSource& random, Desktop& desktop);

    // The folder of the running executable, without a trailing separator.
    QString ProgramFolder() const;
    // The desktop folder with one trailing separator. Throws when it cannot be determined.
    QString GetDesktopFolder() const;
    // On a draw of 7 out of 1..100 hands the home page to the desktop; true when it did.
    bool VisitHomePageAtRandom();
    // Gives the window the button-face colours and its style sheet when the skin file exists.
    void ApplySkin(QWidget* window) const;

    QString skinPath() const;

private:
    Environment& m_environment;
    RandomSource& m_random;
    Desktop& m_desktop;
};

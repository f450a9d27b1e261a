#pragma once

#include "MessageBoxes.h"

// Message boxes for a run without a window: each box becomes a line on standard error, and a
// question is answered No, since nobody is there to answer it.
class ConsoleMessages : public MessageBoxes
{
public:
    void inform(const QString& title, const QString& text) override;
    void warn(const QString& title, const QString& text) override;
    int report(const QString& title, const MessageReport& report) override;
    bool askYesNo(const QString& title, const QString& text) override;

    // True when standard error goes to a terminal, where a line may be redrawn.
    static bool errorIsTerminal();

    // Joins the console the program was started from, where the system does not do so by itself
    // (a windowed program on Windows), and sends there whatever output has no other place.
    static void useStartingConsole();
};

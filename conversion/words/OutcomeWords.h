#pragma once

#include "ConversionQueue.h"
#include "ConversionStage.h"
#include "Reason.h"
#include <QCoreApplication>
#include <QString>

// The one place where what a run found is put into words, in the person's language: for the
// window, its end box, the command line and the error report alike. Scripts read the codes and
// the fixed words of the command line, never these.
class OutcomeWords
{
    Q_DECLARE_TR_FUNCTIONS(OutcomeWords)

public:
    // Why, as a clause that follows a file's name: "it no longer exists".
    static QString reason(const Reason& reason);
    // Why an item did not convert, with what became of its MP3 (the earlier one kept, the part
    // that could be read saved...).
    static QString of(const ConversionQueue::Outcome& outcome);
    // Why a file was left as it was by a run that skips what is done.
    static QString alreadyDone();
    // Why a run could not begin: it converted nothing.
    static QString notBegun(const Reason& reason);
    // What a run tells of where it works, as a sentence of its own.
    static QString sentence(const Reason& reason);
    // What failed unexpectedly in a stage, for the error report: the system's words, or for a
    // stage whose failure has none, what could not be done.
    static QString stageFailure(ConversionStage stage, const QString& description);
    // A length as the reasons give it: "3.4 s", "12 min 5 s".
    static QString length(double seconds);

private:
    static QString notAFile(const QString& what);
};

#pragma once

#include <QMetaType>

// The parts of a run that can fail unexpectedly (the system refusing something the run did not
// foresee), so that whoever shows the run can say where.
enum class ConversionStage {
    LoadConverter,  // the converter taken out of the program
    Plan,           // what to do with an item, asked of the owner
    NameCheck,      // whether the item's name can be handed on
    ResultName,     // whether its result would replace a file of the run
    Copy,           // its copy into the private folder
    StartConverter, // the converter's start
    CheckResult,    // the check of what the converter made
    Deliver,        // its MP3 put in place
    CleanInput,     // its copy taken away again
    CleanOutput,    // what the converter wrote taken away
    RemovePrivateFolder,
};

Q_DECLARE_METATYPE(ConversionStage)

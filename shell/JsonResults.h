#pragma once

#include "ConversionQueue.h"
#include <QByteArray>

class RunSummary;

// The results of --convert --json as JSON Lines, for programs: one object per file in list
// order, then one with the counts. The field names, the statuses and the reason codes are the
// same in every language; only "reason_text" is for people.
namespace JsonResults {

// {"type":"file","source":...,"result":...,"status":"converted"|"partial"|"failed"|"skipped",
//  "reason":CODE,"reason_text":...,"seconds":...,"kbps":...,"sample_rate":...,"bytes":...}
QByteArray fileLine(const ConversionQueue::Outcome& outcome, const QString& reasonText);
// {"type":"counts","converted":N,"partial":N,"failed":N,"skipped":N}
QByteArray countsLine(int converted, int partial, int failed, int skipped);

} // namespace JsonResults

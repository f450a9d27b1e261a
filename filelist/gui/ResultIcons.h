#pragma once

#include "ResultMark.h"
#include <QIcon>

// The small pictures beside the list's entries after a run, drawn here so that they look the
// same under every style and theme, and tell apart by their shape, not their colour alone: a
// tick, a cross, a dash.
class ResultIcons
{
public:
    static QIcon of(ResultMark mark);

private:
    static QIcon drawn(ResultMark mark);
};

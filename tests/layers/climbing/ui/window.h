#pragma once
// Allowed: the window uses the core, the jobs and Qt Widgets.
#include "core/numbers.h"
#include "jobs/row.h"
#include <QWidget>

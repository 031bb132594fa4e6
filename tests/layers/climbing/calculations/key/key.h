#pragma once
// Allowed: a calculation uses the core.
#include "core/numbers.h"
// Climbs: a calculation's formulas sit below the jobs.
#include "jobs/row.h"

// Allowed: a calculation's job, in its folder, uses the jobs and the calculation.
#include "jobs/row.h"
#include "key.h"

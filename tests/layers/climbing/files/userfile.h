#pragma once
// Climbs: the file calls have no Qt and use nothing else of the program.
#include <QFile>
#include "core/numbers.h"

#pragma once
// Allowed: the jobs use the core.
#include "core/numbers.h"
// Climbs: the jobs have no Qt, nor the window.
#include <QString>
#include "ui/window.h"

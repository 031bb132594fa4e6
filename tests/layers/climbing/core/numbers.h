#pragma once
// Climbs: the core may not know a calculation, nor the window.
#include "calculations/key/key.h"
#include "ui/window.h"
// Allowed: from the core's own folder.
#include "rounding.h"

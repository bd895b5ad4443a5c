#pragma once
// The menu subsystem (shell/menu): menu engine, toolbar definition, desk menu, find dialog.
#include "menu/menu.h"

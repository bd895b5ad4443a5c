#pragma once
// The menu subsystem of the frame: the menu engine and its records, the toolbar definition, the
// desk menu, the find dialog and the frame's menu members.
#include "menu/clmenu.h"
#include "menu/cltoolbar.h"
#include "menu/cmenuitem.h"
#include "menu/frmdeskmenu.h"
#include "menu/frmfindmenuitem.h"
#include "menu/menu_frame.h"

class frmMdiDravonWindows;
// The frame's menu members (one per frame, created on first use).
MenuFrame& MenuDelFrame(frmMdiDravonWindows& frame);

#pragma once
// The telematic-file object of an import belongs to the suite (library KelRedGestTelem); the
// import reaches it through this interface.
#include "telem/file_telematico.h"

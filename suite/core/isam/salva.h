#pragma once
// Save: the rewrite of a record, and its add when there is none, with the answers of isamrw then
// isamwa (a record another process holds locked refuses it, a key taken on a unique secondary
// index answers isam::ChiaveDuplicata) and the same records stored, in one call and, outside a
// batch, one transaction. Inside the common batch a run of saves of new records, as an import into
// an empty archive makes, adds each with one statement, without reading it first.
#include "isam/isam.h"

int isamsv(int h, const char* rec);

#pragma once
// The earlier place of a test-support header, kept only so that tests written against it still
// build: include "test_support/posa_demo.h" (the `test_support` library) instead.
#include "test_support/posa_demo.h"

// The precompiled header of the window test targets.
#pragma once
#include "pch_test.h"
#include "../../cmake/pch_finestre.h"

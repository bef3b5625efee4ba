// The precompiled header of the window test targets.
#pragma once
#include "../../cmake/pch_finestre.h"
#include "pch_test.h"

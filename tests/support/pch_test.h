// The precompiled header of the test targets.
#pragma once
#include <QtCore>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

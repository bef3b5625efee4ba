// The precompiled header of the window targets: the Qt headers nearly every
// window includes.
#pragma once
#include <QtWidgets>
#include <functional>
#include <vector>

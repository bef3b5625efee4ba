#pragma once
// The main caption lives with the shell's computations.

#include "shell/motore/CaptionPrincipale.h"

#pragma once
#include "foundation/Text.h"
#include "surface/Drawing.h"

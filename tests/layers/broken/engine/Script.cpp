#include "engine/Script.h"
#include "engine/World.h"

#include "engine/World.h"
#include "engine/Script.h"

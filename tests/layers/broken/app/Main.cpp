#include "engine/World.h"
#include "images/Picture.h"

#pragma once
#include "images/Picture.h"

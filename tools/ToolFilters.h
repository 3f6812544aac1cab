#pragma once
// The line filter `ovtpack pack --script` applies: the room script loader's own, once the
// engine is there.
#include "foundation/ObfText.h"

namespace orv {
TLineFilter ScriptLineFilter();
}

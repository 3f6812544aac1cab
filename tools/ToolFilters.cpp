#include "tools/ToolFilters.h"

#include "engine/RoomScript.h"

namespace orv {
// Scripts are packed with the room script loader's own line filter: trimmed lines, the first
// word upper-cased and long keywords abbreviated.
TLineFilter ScriptLineFilter() { return PackScriptLine; }
}  // namespace orv

#include "tools/ToolFilters.h"

namespace orv {
// Until the room script loader exists, scripts are packed like any text.
TLineFilter ScriptLineFilter() { return nullptr; }
}

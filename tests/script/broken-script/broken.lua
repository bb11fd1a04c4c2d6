-- The third line is not Lua.
function Fine() end
local = 1

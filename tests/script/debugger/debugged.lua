-- The debugger tests stop at these lines: keep them where they are.
local greeting = "café"
local function double(n)
    local twice = n * 2
    return twice
end
function Startup()
    local items = {10, 20, name = "list"}
    local first = double(1)
    local second = double(2)
    print("debugged: " .. first .. " " .. second .. " " .. greeting)
    print("debugged: answer " .. tostring(answer))
end

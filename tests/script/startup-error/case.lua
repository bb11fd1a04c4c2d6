-- The start-up handler fails after its first line.
function Startup()
    print("case: startup begins")
    local missing = nil
    missing.field = 1
end

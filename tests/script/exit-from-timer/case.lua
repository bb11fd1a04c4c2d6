-- Three ticks, then the host's loop is asked to end.
function Startup()
    print("case: startup")
    ticks = 0
    timer = Timer.CreateInstance()
    timer:SetInterval(20)
    timer:AddCallBack(Tick)
    timer:Start()
end

function Tick()
    ticks = ticks + 1
    print("case: tick " .. ticks)
    if ticks == 3 then
        timer:Stop()
        ExitProgram()
    end
end

function Command(application, text)
    print("case: command " .. text .. " after " .. ticks .. " ticks")
end

function Exit()
    print("case: exit after " .. ticks .. " ticks")
end

-- A window that is not the main one closes while a timer still runs; the timer opens it
-- again, then closes it and stops: only then is nothing left that could wake the loop.
function Startup()
    ticks = 0
    note = GetTemplate("note"):CreateView("note")
    note:GetController():ShowWindow()
    print("case: shown")
    timer = Timer.CreateInstance()
    timer:SetInterval(20)
    timer:AddCallBack(Tick)
    timer:Start()
end

function Tick()
    ticks = ticks + 1
    if ticks == 1 then
        note:GetController():CloseWindow()
        print("case: closed")
    elseif ticks == 3 then
        note:GetController():ShowWindow()
        print("case: shown again")
    elseif ticks == 5 then
        note:GetController():CloseWindow()
        timer:Stop()
        print("case: closed again")
    end
end

function Exit()
    print("case: exit after " .. ticks .. " ticks")
end

-- The handlers of the hello application. They run in the module table "hello", so the
-- names they assign (card, timer, ticks) stay out of the global table.

-- OnStartup: build a view from the template, then let a timer count to three.
function Start()
    card = GetTemplate("card"):CreateView("hello card")
    local greeting = card:GetChild("greeting")
    greeting:SetValue("Hello, world")
    print("hello: made '" .. card:GetID() .. "' saying '" .. greeting:GetValue() .. "'")

    ticks = 0
    timer = Timer.CreateInstance()
    timer:SetInterval(200)
    timer:AddCallBack(Tick)
    timer:Start()
end

-- Every 200 ms; the third tick ends the program.
function Tick()
    ticks = ticks + 1
    print("hello: tick " .. ticks)
    if ticks == 3 then
        timer:Stop()
        ExitProgram()
    end
end

-- OnCommand: the host's text, for example snhost's --command.
function Command(application, text)
    print("hello: the host says '" .. text .. "'")
end

-- OnExit: the last handler that runs.
function Exit()
    print("hello: goodbye after " .. ticks .. " ticks")
end

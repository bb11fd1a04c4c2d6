-- The gallery's behaviour: three windows at start-up (the controls window is
-- scripts/controls.lua's), a 100 ms timer that drives the clock and the bar, and the mouse
-- handlers of views/gallery.xml.

Gallery = {}

-- Script integers are signed 32-bit: colours with alpha above 127 are written as such.
local function argb(value)
  if value >= 2147483648 then
    return value - 4294967296
  end
  return value
end

local TICK_MS = 100
local ticks = 0
-- Set by the command "demo": the application ends by itself after this many ticks, in
-- case nobody closes the window.
local quitAfterTicks = nil

-- The view at a path of child ids below a view: Find(main, "timer", "clock").
local function Find(view, ...)
  for _, id in ipairs({...}) do
    if not view then
      return nil
    end
    view = view:GetChild(id)
  end
  return view
end

local function Tick()
  ticks = ticks + 1
  local main = Gallery.main
  -- The gallery opens on the first tick, once the desktop is on screen, so that it lies
  -- above it.
  if ticks == 1 then
    Controls.Show()
    main:ShowWindow()
    Motion.Show()
  end
  local seconds = ticks * TICK_MS / 1000
  Find(main, "timer", "clock"):SetValue(string.format("%.1f s", seconds))
  Find(main, "timer", "ticks"):SetValue(string.format("%d ticks, %d a second", ticks, 1000 / TICK_MS))
  -- The bar fills the track in five seconds, then starts again.
  local track = Find(main, "timer", "track")
  local full = track:GetSize()
  local width = 12 + math.floor((full - 12) * ((ticks % 50) / 49))
  Find(main, "timer", "track", "bar"):SetSize(width, 12, true)
  if quitAfterTicks and ticks >= quitAfterTicks then
    ExitProgram()
  end
end

function Gallery.Start()
  Gallery.desktop = CreateView("views/desktop.xml")
  Gallery.main = CreateView("views/gallery.xml")
  if not Gallery.desktop or not Gallery.main then
    print("gallery: the views could not be read")
    ExitProgram()
    return
  end
  Gallery.desktop:ShowWindow()
  Controls.Start()
  Motion.Create()
  Gallery.timer = Timer.CreateInstance()
  Gallery.timer:SetInterval(TICK_MS)
  Gallery.timer:AddCallBack(Tick)
  Gallery.timer:Start()
end

function Gallery.Command(app, text)
  if text == "demo" then
    quitAfterTicks = 600
  end
end

-- The close button ---------------------------------------------------------------------

function Gallery.CloseHover(image)
  image:SetValue("images/close-hover.png")
end

function Gallery.CloseLeave(image)
  image:SetValue("images/close.png")
end

-- The button on the nine-grid card ------------------------------------------------------

local clicks = 0

function Gallery.ButtonEnter(view)
  view:GetChild("skin"):SetValue("images/button-hover.9.png")
end

function Gallery.ButtonLeave(view)
  view:GetChild("skin"):SetValue("images/button.9.png")
end

function Gallery.ButtonDown(view, x, y, button)
  if button == 1 then
    view:GetChild("skin"):SetValue("images/button-down.9.png")
  end
end

-- A release ends the hover too (the view hands the leave out with the release); the next
-- move over the button enters it again.
function Gallery.ButtonUp(view)
  view:GetChild("skin"):SetValue("images/button.9.png")
end

function Gallery.ButtonClick(view)
  clicks = clicks + 1
  view:GetChild("label"):SetValue(clicks == 1 and "Clicked once" or ("Clicked " .. clicks .. " times"))
end

-- The mouse pad ------------------------------------------------------------------------

local padClicks = 0

function Gallery.PadEnter(pad)
  pad:GetChild("bg"):SetValue("images/card-hover.9.png")
  pad:GetChild("hint"):SetValue("Hello, mouse!")
  pad:GetChild("hint"):SetColor(argb(0xFFB85A00))
end

function Gallery.PadLeave(pad)
  pad:GetChild("bg"):SetValue("images/tile.9.png")
  pad:GetChild("hint"):SetValue("Move the mouse here")
  pad:GetChild("hint"):SetColor(argb(0xFF37415A))
  Find(Gallery.main, "mouse", "where"):SetValue("x -, y -")
end

function Gallery.PadMove(pad, x, y)
  Find(Gallery.main, "mouse", "where"):SetValue(string.format("x %d, y %d inside the pad", x, y))
end

function Gallery.PadClick(pad, button)
  padClicks = padClicks + 1
  local which = button == 2 and "right" or "left"
  local count = padClicks == 1 and "1 click" or (padClicks .. " clicks")
  Find(Gallery.main, "mouse", "clicks"):SetValue(count .. ", the last one " .. which)
end

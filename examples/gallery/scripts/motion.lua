-- The motion window (views/motion.xml): a hover fade, a moving badge, a tool tip (all the
-- markup's doing) and a card that can be dragged out of the engine.

Motion = {}

local FADE_FRAMES = 15
-- The fade under way on the hover card, if any.
local fade = nil

-- A fade of the glow from its current blend value to the target. An animation a script
-- drops is destroyed once it is neither running nor referenced, so one per hover is fine.
local function FadeTo(glow, target)
  if fade then
    fade:Stop()
  end
  fade = Animation.BlendAnimation()
  fade:Bind(glow)
  fade:SetStart(glow:GetVisible() and glow:GetBlendValue() or 0)
  fade:SetEnd(target)
  fade:SetFrames(FADE_FRAMES)
  fade:Start()
end

function Motion.FadeIn(view)
  FadeTo(view:GetChild("glow"), 255)
end

function Motion.FadeOut(view)
  FadeTo(view:GetChild("glow"), 0)
end

function Motion.DragCard(card, x, y, button)
  if button == 1 then
    card:DragOut(x, y, "snEngine gallery: the draggable card")
  end
end

-- Reads the window; Motion.Show puts it on screen.
function Motion.Create()
  Motion.view = CreateView("views/motion.xml")
  if not Motion.view then
    print("gallery: views/motion.xml could not be read")
    return
  end
  -- The badge crosses its lane and comes back, for ever, slow at both ends.
  local lane = Motion.view:GetChild("lane")
  local badge = lane:GetChild("badge")
  local laneWidth = lane:GetSize()
  local badgeWidth = badge:GetSize()
  Motion.badge = Animation.MoveAnimation()
  Motion.badge:Bind(badge)
  Motion.badge:SetStart(6, 6)
  Motion.badge:SetEnd(laneWidth - badgeWidth - 6, 6)
  Motion.badge:SetFrames(150)
  Motion.badge:SetAcceleration(50)
  Motion.badge:SetAutoReverse(true)
  Motion.badge:SetRepeats(-1)
end

function Motion.Show()
  if Motion.view then
    Motion.view:ShowWindow()
    Motion.badge:Start()
  end
end

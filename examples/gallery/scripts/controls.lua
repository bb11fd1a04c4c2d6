-- The controls window (views/controls.xml): it fills its lists, and its handlers write what
-- the controls report.

Controls = {}

local FRUITS = {
  {"Apple", "0.40"}, {"Banana", "0.25"}, {"Cherry", "3.10"}, {"Date", "2.80"},
  {"Fig", "1.20"}, {"Grape", "2.20"}, {"Kiwi", "0.50"},
}
local COLOURS = {"Red", "Green", "Blue", "Gold"}

function Controls.Start()
  Controls.view = CreateView("views/controls.xml")
  if not Controls.view then
    print("gallery: views/controls.xml could not be read")
    return
  end
  local fruits = Controls.view:GetChild("fruits")
  for _, fruit in ipairs(FRUITS) do
    fruits:AddItem({Name = fruit[1], Price = fruit[2]})
  end
  local list = Controls.view:GetChild("colour"):GetChild("DropDownList")
  for _, colour in ipairs(COLOURS) do
    list:AddItem({Name = colour})
  end
  Controls.FillNotes(Controls.view:GetChild("notesCard"):GetChild("notes"))
end

-- Rich text through the selection's format: each piece is added in the effects set before.
local BOLD, ITALIC, UNDERLINE = 1, 2, 4
local SELECTION = 1

function Controls.FillNotes(notes)
  local pieces = {
    {BOLD, "Rich text"}, {0, " in one field: "}, {ITALIC, "italic"}, {0, ", "},
    {UNDERLINE, "underlined"}, {0, "."}, {0, "\r"},
    {0, "Type, select with the mouse, copy, paste and undo."},
  }
  notes:SetSel(0, -1)
  for _, piece in ipairs(pieces) do
    notes:SetFontEffect(piece[1], SELECTION)
    notes:AddText(piece[2])
  end
end

-- The field has no events of its own: its mouse events tell when a drag may have selected.
function Controls.NotesSelected(notes)
  local from, to = notes:GetSel()
  Controls.view:GetChild("notesLabel"):SetValue(
    from == to and "nothing selected" or ("selected " .. from .. " to " .. to))
end

function Controls.Show()
  if Controls.view then
    Controls.view:ShowWindow()
  end
end

local function Label(id, text)
  Controls.view:GetChild(id):SetValue(text)
end

local pushes = 0

function Controls.Pushed(view, button)
  pushes = pushes + 1
  Label("pushed", pushes == 1 and "pushed once" or ("pushed " .. pushes .. " times"))
end

-- The check box flips on the release; the click that follows sees the new state.
function Controls.Checked(view)
  Label("checkLabel", view:GetChecked() and "Check me (on)" or "Check me (off)")
end

function Controls.VolumeChanged(view, name)
  if name == "OnPositionChange" then
    Label("volumeLabel", "volume " .. view:GetPosition())
  end
end

function Controls.FadeChanged(view, name)
  if name == "OnPositionChange" then
    local blend = math.floor(255 - view:GetPosition() * 2.2)
    Controls.view:GetChild("emblem"):SetBlendValue(blend)
    Label("fadeLabel", "opacity " .. blend)
  end
end

-- A selected item shows its mark; the list reports the old one's end as well.
local function ShowSelection(list, value)
  list:GetItem(value.Index):GetChild("Mark"):SetVisible(value.Selected)
end

function Controls.FruitSelected(view, name, value)
  if name == "OnSelectItem" then
    ShowSelection(view, value)
  end
end

-- The combo box copies the item into its field itself; the script closes the list.
function Controls.ColourSelected(view, name, value)
  if name == "OnSelectItem" then
    ShowSelection(view, value)
    if value.Selected then
      view:SetVisible(false)
    end
  end
end

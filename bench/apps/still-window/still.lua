-- Opens the one window and leaves it alone.
Still = {}

function Still.Start()
  Still.view = CreateView("window.xml")
  Still.view:ShowWindow()
end

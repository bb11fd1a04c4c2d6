#pragma once

#include "snOrvix.h"

namespace Sarnic {

class View;

// The global script functions of applications:
//   CreateView(name)  a new view from the template of that name in TemplateMgr, or else
//                     from the markup file at that path; nil when neither gives a "View"
//                     element. The view is no root view; the script object that receives
//                     it holds its only reference.
//   GetTemplate(name) the template registered under the name, or nil.
//   GetRootView(id)   the first registered root view with the id, or nil.
//   ExitProgram()     asks the host's message loop to end and returns at once.
// Each name argument must be a string or a number (taken as its text).
//
// Registered into the global table; part of the library's fixed registration order
// (api/ScriptClasses.h).
void RegisterGlobalFunctions();

// A new view (one reference) read from the element when it is a "View" element, without
// callback; null for any other element. Nothing else is touched.
View* CreateViewFromElement(const snOrvixTag* element);

// CreateView's work: the template of the name, else the file at that path (read only when
// its root is a "View" element; a file that cannot be read or has another root gives null
// and leaves nothing behind).
View* CreateViewByName(const char* name);

} // namespace Sarnic

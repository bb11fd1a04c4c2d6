#pragma once

#include "script/ScriptEngine.h"

namespace Sarnic {

// The script registrations of the engine, made once while the library loads, in this
// fixed order:
//
//   "View", "Image", "Text",
//   "BlendAnimation", "MoveAnimation", "RectAnimation", "SizeAnimation" (each followed by
//       its constructor in the global table "Animation"),
//   "ListView", "CheckBox", "Window", "HorzScrollBar", "VertScrollBar", "ComboBox",
//   "Template", "Timer" (with the global table "Timer"),
//   the global functions "ExitProgram", "CreateView", "GetRootView", "GetTemplate",
//   "Edit".
//
// Each entry is a registrar defined beside its class (for a class:
// `RegisterScriptClass(C::TypeName, &C::RegisterMethods)`), declared here and called from
// the list below in its place. The list lives in this header and is compiled only by the
// library's load code, the one place that links every layer; lower layers never reference
// upper ones. Static constructors cannot do this job: the linker drops object files of
// static libraries that nothing references.
//
// Add a class by declaring its registrar here and calling it at its place in the list.

// object/View.h: the class "View".
void RegisterViewClass();
// elements/Image.h, elements/Text.h: the classes "Image" and "Text".
void RegisterImageScript();
void RegisterTextScript();
// animation/AnimationScript.h: the four animation classes and the global table "Animation".
void RegisterAnimationScript();
// controllers/ListViewController.h, CheckBoxController.h: "ListView", "CheckBox".
void RegisterListViewScript();
void RegisterCheckBoxScript();
// controllers/WindowController.h: the class "Window".
void RegisterWindowScript();
// controllers/ScrollBarController.h, ComboBoxController.h: "HorzScrollBar",
// "VertScrollBar", "ComboBox".
void RegisterHorzScrollBarScript();
void RegisterVertScrollBarScript();
void RegisterComboBoxScript();
// markup/Template.h: the class "Template".
void RegisterTemplateScript();
// object/Timer.h: the class "Timer" and the global table "Timer".
void RegisterTimerScript();
// elements/GlobalFunctions.h: "ExitProgram", "CreateView", "GetRootView", "GetTemplate".
void RegisterGlobalFunctions();
// elements/RichEdit.h: the class "Edit".
void RegisterEditScript();

inline void RegisterScriptClasses()
{
    // The state exists before the first registration, also while the list is still short.
    ScriptEngine::Instance();
    RegisterViewClass();
    RegisterImageScript();
    RegisterTextScript();
    RegisterAnimationScript();
    RegisterListViewScript();
    RegisterCheckBoxScript();
    RegisterWindowScript();
    RegisterHorzScrollBarScript();
    RegisterVertScrollBarScript();
    RegisterComboBoxScript();
    RegisterTemplateScript();
    RegisterTimerScript();
    RegisterGlobalFunctions();
    RegisterEditScript();
}

} // namespace Sarnic

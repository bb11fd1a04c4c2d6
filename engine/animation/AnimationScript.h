#pragma once

namespace Sarnic {

// Registers the script classes "BlendAnimation", "MoveAnimation", "RectAnimation" and
// "SizeAnimation", each followed by its constructor of that name in the global table
// "Animation" (Animation.MoveAnimation() makes a move animation). The script object a
// constructor answers is the animation's only owner until it is started: an animation that
// is neither running nor referenced is destroyed and gives its object back.
// Part of the library's fixed registration order (script/ScriptClasses.h).
void RegisterAnimationScript();

} // namespace Sarnic

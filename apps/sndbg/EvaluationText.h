#pragma once

#include <string>

#include "SnapshotIndex.h"

namespace sndbg {

// What the debugger sends the agent to evaluate an expression or statement in a frame.
//
// The agent runs the text in the environment of the stopped function and shows its effect
// only in the next snapshot. So the text finds the wanted frame itself (script frames
// counted as the snapshot counts them), lets the expression see that frame's locals and
// upvalues before its environment, writes assignments to them back, and leaves the results
// in the global kResultGlobal, which the next snapshot lists.
class EvaluationText {
public:
    static constexpr char kResultGlobal[] = "_SNDBG_RESULT";

    static std::string ForExpression(int frame, const std::string& expression);
    // Removes the result global again before the script runs on.
    static std::string Cleanup();

    // The result in a snapshot taken after the evaluation: "= values" or "error: message";
    // false when the snapshot does not list the result (its globals are cut at 256).
    static bool Result(const SnapshotIndex& snapshot, std::string& text,
                       const SnLuaDb::VariableRecord** value = nullptr);
};

} // namespace sndbg

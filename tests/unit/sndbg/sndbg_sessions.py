#!/usr/bin/env python3
"""Drives sndbg on snhost running tests/script/debugger and checks what it shows.

    sndbg_sessions.py EMULATOR BIN_DIR CASE_DIR SESSION

SESSION is one of the command-line sessions below (run with a command file) or "dap" (a
scripted Debug Adapter Protocol client). The expected lines must appear in order."""
import json
import os
import queue
import re
import subprocess
import sys
import tempfile
import threading

TIMEOUT = 60

# name: (commands, patterns that must appear in this order, patterns that must not appear)
SESSIONS = {
    "stepping": (
        ["break debugged.lua:9", "continue", "locals", "upvalues", "next", "step", "bt",
         "locals", "finish", "continue"],
        [r"breakpoint 1 at debugged\.lua:9",
         r"breakpoint: \? at debugged\.lua:9",
         r'items = \{1 = 10, 2 = 20, "name" = "list"\}',
         r"double = function: 0x[0-9a-f]{8}", r'greeting = "caf',
         r"stopped: \? at debugged\.lua:10",      # next: over the call of double
         r"stopped: double at debugged\.lua:4",   # step: into double
         r"#0 double at debugged\.lua:4", r"#1 \? at debugged\.lua:10",
         r"n = 2",
         r"stopped: \? at debugged\.lua:11",      # finish: the first line after the return
         r"process exited with code 0"],
        [r"first = 2\b"]),
    "evaluation": (
        ["break debugged.lua:11", "continue", "print first + second", "print _G.answer = 42",
         "globals", "print first = 100", "locals", "print no_such_function()",
         "print 1 +", "continue"],
        [r"breakpoint: \? at debugged\.lua:11",
         r"= 6",
         r"= \(no value\)", r"answer = 42",
         r"= \(no value\)", r"first = 100",
         r"error: .*attempt to call",
         r"error: .*unexpected symbol|error: .*near",
         r"debugged: 100 4 caf", r"debugged: answer 42",
         r"process exited with code 0"],
        [r"_SNDBG_RESULT"]),
    "terminate": (
        ["break debugged.lua:11", "continue", "quit"],
        [r"breakpoint: \? at debugged\.lua:11", r"process exited with code 0"],
        [r"debugged: ", r"answer"]),
    "mistakes": (
        ["locals", "break nowhere", "break x.lua:0", "delete 7", "frobnicate", "step",
         "locals 9", "frame", "continue"],
        [r"the program is not running yet", r'break needs FILE:LINE.*"nowhere"',
         r'break needs FILE:LINE.*"x\.lua:0"', r"no breakpoint 7",
         r'unknown command "frobnicate"',
         r"stopped: \? at debugged\.lua:2",         # step before the start: the first line
         r"no frame 9 \(there are 1, from 0\)", r"frame needs a number",
         r"process exited with code 0"],
        []),
}


def check_in_order(output, expected, rejected):
    failures = []
    at = 0
    for pattern in expected:
        found = re.compile(pattern).search(output, at)
        if not found:
            failures.append("missing (in order): " + pattern)
        else:
            at = found.end()
    for pattern in rejected:
        if re.search(pattern, output):
            failures.append("unexpected: " + pattern)
    return failures


def run_command_line(emulator, bin_dir, app, name):
    commands, expected, rejected = SESSIONS[name]
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
        file.write("\n".join(commands) + "\n")
        command_file = file.name
    try:
        done = subprocess.run(emulator + ["sndbg.exe", "-x", command_file, "snhost.exe", app],
                              cwd=bin_dir, capture_output=True, timeout=TIMEOUT)
    finally:
        os.unlink(command_file)
    output = done.stdout.decode("utf-8", "replace") + done.stderr.decode("utf-8", "replace")
    failures = check_in_order(output, expected, rejected)
    if done.returncode != 0:
        failures.append("sndbg exit status %d" % done.returncode)
    return failures, output


class DapClient:
    def __init__(self, emulator, bin_dir):
        self.process = subprocess.Popen(emulator + ["sndbg.exe", "--dap"], cwd=bin_dir,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.messages = queue.Queue()
        self.seq = 1
        self.log = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        stream = self.process.stdout
        while True:
            length = None
            while True:
                line = stream.readline()
                if not line:
                    self.messages.put(None)
                    return
                line = line.strip()
                if not line:
                    break
                if line.lower().startswith(b"content-length:"):
                    length = int(line.split(b":")[1])
            self.messages.put(json.loads(stream.read(length)))

    def request(self, command, **arguments):
        seq = self.seq
        self.seq += 1
        body = json.dumps({"seq": seq, "type": "request", "command": command,
                           "arguments": arguments}).encode()
        self.process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.process.stdin.flush()
        response = self.wait(lambda m: m.get("type") == "response" and m.get("request_seq") == seq)
        return response

    def wait(self, matches):
        while True:
            message = self.messages.get(timeout=TIMEOUT)
            if message is None:
                raise AssertionError("sndbg --dap ended early")
            self.log.append(message)
            if matches(message):
                return message

    def event(self, name):
        return self.wait(lambda m: m.get("type") == "event" and m.get("event") == name)


def run_dap(emulator, bin_dir, app):
    client = DapClient(emulator, bin_dir)
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    def top_line():
        frames = client.request("stackTrace", threadId=1)["body"]["stackFrames"]
        return frames[0]["line"] if frames else None

    def variables(reference):
        return {v["name"]: v for v in
                client.request("variables", variablesReference=reference)["body"]["variables"]}

    init = client.request("initialize", adapterID="sndbg")
    expect(init["success"] and init["body"]["supportsConfigurationDoneRequest"], "initialize")
    client.event("initialized")
    expect(client.request("launch", program="snhost.exe", args=[app])["success"], "launch")
    script = os.path.join(os.path.dirname(app), "debugged.lua")
    placed = client.request("setBreakpoints", source={"path": script},
                            breakpoints=[{"line": 9}])["body"]["breakpoints"]
    expect(placed and placed[0]["verified"], "setBreakpoints")
    expect(client.request("configurationDone")["success"], "configurationDone")
    stopped = client.event("stopped")
    expect(stopped["body"]["reason"] == "breakpoint", "stopped at the breakpoint")
    expect(client.request("threads")["body"]["threads"][0]["id"] == 1, "threads")
    expect(top_line() == 9, "stack at line 9")
    scopes = client.request("scopes", frameId=0)["body"]["scopes"]
    expect([s["name"] for s in scopes] == ["Locals", "Upvalues", "Environment", "Globals"], "scopes")
    local = variables(scopes[0]["variablesReference"])
    items = local.get("items", {})
    expect(items.get("variablesReference", 0) > 0, "items can be expanded")
    entries = variables(items.get("variablesReference", 0)) if items else {}
    expect(entries.get('"name"', {}).get("value") == '"list"' and entries.get("1", {}).get("value") == "10",
           "the entries of items")
    expect("greeting" in variables(scopes[1]["variablesReference"]), "upvalues")
    client.request("next", threadId=1)
    client.event("stopped")
    expect(top_line() == 10, "next: line 10")
    client.request("stepIn", threadId=1)
    client.event("stopped")
    expect(top_line() == 4, "stepIn: line 4")
    client.request("stepOut", threadId=1)
    client.event("stopped")
    expect(top_line() == 11, "stepOut: line 11")
    evaluated = client.request("evaluate", expression="first + second", frameId=0)
    expect(evaluated["success"] and evaluated["body"]["result"] == "6", "evaluate first + second")
    client.request("evaluate", expression="_G.answer = 42", frameId=0)
    globals_ = variables(1)
    expect(globals_.get("answer", {}).get("value") == "42", "the new global in the next snapshot")
    client.request("continue", threadId=1)
    exited = client.event("exited")
    expect(exited["body"]["exitCode"] == 0, "exit code 0")
    client.event("terminated")
    output = "".join(m["body"]["output"] for m in client.log
                     if m.get("type") == "event" and m.get("event") == "output")
    expect("debugged: answer 42" in output, "the program's output as output events")
    client.request("disconnect")
    client.process.stdin.close()
    client.process.wait(timeout=TIMEOUT)
    return failures, "\n".join(json.dumps(m) for m in client.log)


def run_dap_entry(emulator, bin_dir, app):
    """stopOnEntry stops at the first line; disconnect there ends the program through the
    agent, with exit code 0."""
    client = DapClient(emulator, bin_dir)
    failures = []
    client.request("initialize", adapterID="sndbg")
    client.request("launch", program="snhost.exe", args=[app], stopOnEntry=True)
    client.request("configurationDone")
    stopped = client.event("stopped")
    if stopped["body"]["reason"] != "entry":
        failures.append("the first stop's reason is entry")
    frames = client.request("stackTrace", threadId=1)["body"]["stackFrames"]
    if not frames or frames[0]["line"] != 2:
        failures.append("the first stop is at the first line that runs (2)")
    bad = client.request("variables", variablesReference=999999)
    if bad["success"]:
        failures.append("an unknown variablesReference is refused")
    if not client.request("disconnect")["success"]:
        failures.append("disconnect")
    exited = [m for m in client.log if m.get("event") == "exited"]
    if not exited or exited[0]["body"]["exitCode"] != 0:
        failures.append("disconnect at a stop ends the program with exit code 0")
    client.process.stdin.close()
    client.process.wait(timeout=TIMEOUT)
    return failures, "\n".join(json.dumps(m) for m in client.log)


def main():
    emulator = [sys.argv[1]] if sys.argv[1] else []
    bin_dir, case_dir, session = sys.argv[2], sys.argv[3], sys.argv[4]
    app = os.path.join(case_dir, "app.xml")
    if session == "dap":
        failures, transcript = run_dap(emulator, bin_dir, app)
    elif session == "dap-entry":
        failures, transcript = run_dap_entry(emulator, bin_dir, app)
    else:
        failures, transcript = run_command_line(emulator, bin_dir, app, session)
    print(transcript)
    if failures:
        print("\n".join(["FAILED:"] + failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

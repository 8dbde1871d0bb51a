# A script error names the line and ends the run with exit code 3.
#expect-exit: 3
#expect-stderr: script_error.zs:6: unknown command 'tapp'
#expect-trace: "kind":"end","exit":3
wait 0.5
tapp PlayButton

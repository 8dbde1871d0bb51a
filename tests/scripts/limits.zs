# A wait of a day and a half is a script error, not weeks of wall time.
#expect-exit: 3
#expect-stderr: limits.zs:5: at most 86400 seconds (24 hours of virtual time), not '1e9'
#expect-trace: "kind":"end","exit":3,"reason":"script error"
wait 1e9

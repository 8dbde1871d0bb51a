# Shaking the device: in the row the selected character wiggles and says its letter sound (a shake
# on the title is answered by nothing).
#expect-trace: "kind":"script","line":11,"command":"shake 1.5"
#expect-trace: "kind":"script","line":13,"command":"tap PlayButton"
#expect-trace: "kind":"script","line":15,"command":"shake 0.8"
#expect-trace: "cue":"a_letter_sound1"
#expect-trace: "kind":"script","line":16,"command":"wait 2"
#expect-no-trace: "level":"error"
#expect-no-trace: "level":"warning"
wait 5
shake 1.5
wait 1
tap PlayButton
wait 4
shake 0.8
wait 2

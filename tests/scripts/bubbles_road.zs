# One letter's bubbles game through the real input path: title -> interactive -> the letter's
# game buttons -> bubbles -> pop every bubble with the letter -> celebration -> back to the row
# with the first star lit. Each popped letter is said once the pop has sounded (0.1 s after it).
# The second run on the same data folder starts from the stored progress.
#second-run
#expect-trace: "kind":"event","name":"LOADED"
#expect-trace: "kind":"screen","name":"TitleScreen"
#expect-trace: "kind":"event","name":"GAME_MODE_STARTED"
#expect-trace: "kind":"screen","name":"GameScreen"
#expect-trace: "kind":"tap","name":"GameButton1"
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Bubbles","letter":"a"}
#expect-trace: "cue":"a_start_bubbles_sound"
#expect-trace: "kind":"tap","name":"Bubble_
#expect-trace: "cue":"bubble_correct"
#expect-trace: "cue":"a_letter_sound1","delay":0.1
#expect-trace: "cue":"a_letter_congrats1"
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Bubbles","letter":"a"}
#expect-no-trace: "level":"error"
#expect-trace-2: "kind":"progress","alphabet_a":"1000"
#expect-trace-2: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Bubbles","letter":"a"}
#expect-no-trace-2: "level":"error"
wait 5
tap PlayButton
wait 3
tap GameButton1
wait 5
screenshot bubbles-mid.png
tapeach "Bubble_* a" 0.4
wait 1
screenshot celebration.png
wait 8
screenshot row-after.png

# The trace shows the game's state and every save: a state line whenever the game state or the
# current letter changes (the arrows move the row 0 -> 1 -> 2 -> 1 -> 0), a store line for every
# write (the first start's defaults, the bubbles star). A second run on the same data writes
# nothing for the letter: its star is already stored.
#second-run
#expect-trace: "kind":"store","key":"alphabet_a","value":"0000","saved":true
#expect-trace: "kind":"store","key":"settings_play_paint_sounds","value":1,"saved":true
#expect-trace: "kind":"state","GameState":"None","CurrentId":0
#expect-trace: "kind":"state","GameState":"Interactive","CurrentId":0
#expect-trace: "kind":"state","GameState":"Interactive","CurrentId":1
#expect-trace: "kind":"state","GameState":"Interactive","CurrentId":2
#expect-trace: "kind":"state","GameState":"Interactive","CurrentId":1
#expect-trace: "kind":"state","GameState":"Interactive","CurrentId":0
#expect-trace: "kind":"state","GameState":"SubGame","CurrentId":0
#expect-trace: "kind":"store","key":"alphabet_a","value":"1000","saved":true
#expect-trace: "kind":"state","GameState":"Interactive","CurrentId":0
#expect-no-trace: "level":"error"
#expect-trace-2: "kind":"progress","alphabet_a":"1000"
#expect-trace-2: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Bubbles","letter":"a"}
#expect-no-trace-2: "kind":"store","key":"alphabet_a"
#expect-no-trace-2: "kind":"store","key":"settings_
#expect-no-trace-2: "level":"error"
wait 5
tap PlayButton
wait 3
tap NextButton
wait 2
tap NextButton
wait 2
tap PreviousButton
wait 2
tap PreviousButton
wait 2
tap GameButton1
wait 5
tapeach "Bubble_* a" 0.4
wait 10

# After back in a mini-game the row's buttons come back once the game has slid out and its scene
# is gone (1.2 s for paint), and home takes presses once it has fully popped in (0.55 s later):
# a tap while it pops in is not taken, one after it is.
#expect-trace: "kind":"event","name":"MINIGAME_QUIT","data":{"game":"Paint","letter":"a"}
#expect-trace: "command":"tap HomeButton"
#expect-trace: "command":"wait 0.5"
#expect-trace: "kind":"event","name":"GAME_MODE_QUIT"
#expect-trace: "kind":"screen","name":"TitleScreen"
#expect-no-trace: "level":"error"
wait 5
tap PlayButton
wait 3
tap GameButton2
wait 3
tap BackButton
wait 1.5
tap HomeButton
wait 0.5
tap HomeButton
wait 2

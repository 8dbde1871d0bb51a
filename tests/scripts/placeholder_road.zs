# The road of a mini-game whose real game is still to come: its placeholder's done button
# completes it, the progress is saved and the row comes back; back quits it the second time
# without saving.
#expect-trace: "kind":"event","name":"GAME_MODE_STARTED"
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Clouds","letter":"a"}
#expect-trace: "kind":"tap","name":"DoneButton"
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Clouds","letter":"a"}
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Clouds","letter":"a"}
#expect-trace: "kind":"tap","name":"BackButton"
#expect-trace: "kind":"event","name":"MINIGAME_QUIT","data":{"game":"Clouds","letter":"a"}
#expect-trace: "kind":"event","name":"GAME_MODE_QUIT"
#expect-trace: "kind":"screen","name":"TitleScreen"
#expect-no-trace: "level":"error"
#second-run
#expect-trace-2: "kind":"progress","alphabet_a":"0001"
wait 5
tap PlayButton
wait 3
tap GameButton4
wait 5
tap DoneButton
wait 6
tap GameButton4
wait 5
tap BackButton
wait 6
tap HomeButton
wait 3

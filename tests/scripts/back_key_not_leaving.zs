# The back key leaves the game only from the title itself: with the parents area open over the
# title, while the title is still coming in, and in the row (where it goes home) it asks nothing.
#expect-trace: "kind":"tap","name":"ParentsHomeButton"
#expect-trace: "kind":"event","name":"GAME_MODE_STARTED"
#expect-trace: "kind":"event","name":"GAME_MODE_QUIT"
#expect-trace: "kind":"screen","name":"TitleScreen"
#expect-no-trace: "kind":"quit"
#expect-no-trace: "level":"error"
wait 5
hold ParentsButton 2.2
wait 1.5
key escape
wait 1
tap ParentsHomeButton
wait 1
tap PlayButton
wait 3
key escape
wait 1
key escape
wait 3

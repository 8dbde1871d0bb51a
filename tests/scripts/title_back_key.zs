# The back key (Escape) on the title asks to leave the game, as the platform's back does on an
# app's first screen; a scripted run notes the request and goes on, so play still starts.
#expect-trace: "kind":"screen","name":"TitleScreen"
#expect-trace: "command":"key escape"
#expect-trace: "kind":"quit"
#expect-trace: "kind":"tap","name":"PlayButton"
#expect-trace: "kind":"event","name":"GAME_MODE_STARTED"
#expect-no-trace: "level":"error"
wait 5
key escape
wait 1
tap PlayButton
wait 3

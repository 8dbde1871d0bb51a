# On a portrait screen the game trailer's pop-up fits the screen, so its close button can be
# reached: the pop-up shrinks to the screen's width instead of reaching past its edges.
#args: --screen 800x1280
#expect-trace: "kind":"event","name":"TRAILER_OPENED"
#expect-trace: "kind":"tap","name":"GameTrailerCloseButton"
#expect-trace: "kind":"event","name":"TRAILER_CLOSED"
#expect-no-trace: "level":"error"
wait 3
tap TrailerButton
wait 1.5
screenshot portrait-trailer.png
tap GameTrailerCloseButton
wait 1

# The favourites game on a portrait tablet, through the real input path: every item is on screen
# and reachable (a tap on an item out of view is a script error), a drag released over the back
# button leaves the item in play and quits nothing, and back then leaves without saving.
#args: --screen 800x1280
#second-run
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Favorites","letter":"a"}
#expect-trace: "to":"BackButton"
#expect-trace: "cue":"fav_item_press"
#expect-trace: "kind":"tap","name":"fav-
#expect-trace: "kind":"tap","name":"BackButton"
#expect-trace: "kind":"event","name":"MINIGAME_QUIT","data":{"game":"Favorites","letter":"a"}
#expect-no-trace: "cue":"fav_item_correct"
#expect-no-trace: "name":"MINIGAME_COMPLETE"
#expect-no-trace: "level":"error"
#expect-no-trace-2: "alphabet_a":"0010"
wait 5
tap PlayButton
wait 3
tap GameButton3
wait 4.5
drag fav-a* BackButton 0.8
wait 1.5
tapeach fav-*n 0.6
wait 1.5
tap BackButton
wait 4

# One letter's favourites game through the real input path: title -> interactive -> a's game
# buttons -> favourites -> a favourite dragged onto the heart, a wrong thing dragged there once
# (it springs back and fades away), the other favourites tapped -> celebration -> back to the row
# with the third star lit. The second run starts from the stored progress.
# The names reach the right items whatever the shuffle: a's favourites all start with "a", and
# its wrong things all end in "n" (the favourites data says so in a's "note").
#second-run
#expect-trace: "kind":"event","name":"LOADED"
#expect-trace: "kind":"event","name":"GAME_MODE_STARTED"
#expect-trace: "kind":"tap","name":"GameButton3"
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Favorites","letter":"a"}
#expect-trace: "cue":"fav_heart_rise"
#expect-trace: "cue":"fav_item_appear"
#expect-trace: "cue":"a_start_favorites"
#expect-trace: "kind":"pointer","action":"drag","name":"fav-a
#expect-trace: "cue":"fav_item_press"
#expect-trace: "cue":"a_favorites_a
#expect-trace: "cue":"fav_item_correct"
#expect-trace: "cue":"a_favorites_correct_a
#expect-trace: "kind":"pointer","action":"drag","name":"fav-
#expect-trace: "cue":"fav_item_press"
#expect-trace: "cue":"a_favorites_
#expect-trace: "cue":"fav_item_wrong"
#expect-trace: "kind":"tap","name":"fav-a
#expect-trace: "cue":"fav_item_correct"
#expect-trace: "cue":"a_favorites_correct_a
#expect-trace: "cue":"game_end"
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Favorites","letter":"a"}
#expect-no-trace: "level":"error"
#expect-no-trace: "level":"warning"
#expect-trace-2: "kind":"progress","alphabet_a":"0010"
#expect-trace-2: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Favorites","letter":"a"}
#expect-no-trace-2: "level":"error"
wait 5
tap PlayButton
wait 3
tap GameButton3
wait 4.5
screenshot favourites-start.png
drag fav-a* DragTarget 0.8
wait 3
drag fav-*n DragTarget 0.8
wait 2
tapeach fav-a* 0.8
wait 2
screenshot favourites-complete.png
wait 8
screenshot row-after.png

# One letter's clouds game through the real input path: title -> interactive -> a's game buttons
# -> clouds -> three rounds, one wrong cloud chosen in the first (a little storm, the cycle goes
# on without it) and the right cloud in every round (a rainbow; the character jumps off and the
# camera climbs to the next round) -> after the third the congratulation and back to the row with
# the fourth star stored. The second run starts from the stored progress.
# The right cloud of the round in play is "Cloud*_True"; a wrong one is named by its letter, one
# of the six of a's first round in the configuration (p h, k i, b w): the first wrong cloud found
# takes the tap, and the others land in the pause that tap starts, so they count for nothing.
#second-run
#expect-trace: "kind":"event","name":"GAME_MODE_STARTED"
#expect-trace: "kind":"tap","name":"GameButton4"
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Clouds","letter":"a"}
#expect-trace: "cue":"clouds_jump"
#expect-trace: "cue":"a_start_clouds"
#expect-trace: _letter_sound1"
#expect-trace: "kind":"tap","name":"Cloud
#expect-trace: "cue":"clouds_wrong"
#expect-trace: _letter_sound1"
#expect-trace: "kind":"tap","name":"Cloud
#expect-trace: "cue":"clouds_correct"
#expect-trace: "cue":"clouds_level_up"
#expect-trace: _letter_sound1"
#expect-trace: "cue":"clouds_correct"
#expect-trace: "cue":"clouds_level_up"
#expect-trace: _letter_sound1"
#expect-trace: "cue":"clouds_correct"
#expect-trace: "kind":"store","key":"alphabet_a","value":"0001"
#expect-trace: "cue":"a_letter_congrats1"
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Clouds","letter":"a"}
#expect-no-trace: "level":"error"
#expect-no-trace: "level":"warning"
#expect-trace-2: "kind":"progress","alphabet_a":"0001"
#expect-trace-2: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Clouds","letter":"a"}
#expect-no-trace-2: "level":"error"
wait 5
tap PlayButton
wait 3
tap GameButton4
wait 9
screenshot clouds-round1.png
try tap "Cloud*_p"
try tap "Cloud*_h"
try tap "Cloud*_k"
try tap "Cloud*_i"
try tap "Cloud*_b"
try tap "Cloud*_w"
wait 0.4
screenshot clouds-storm.png
wait 4.6
tap "Cloud*_True"
wait 1
screenshot clouds-rainbow.png
wait 3.5
screenshot clouds-climb.png
wait 3.5
tap "Cloud*_True"
wait 7.5
tap "Cloud*_True"
wait 2.4
screenshot clouds-final.png
wait 7
screenshot row-after.png

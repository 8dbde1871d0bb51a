# One letter's paint game through the real input path: title -> interactive -> a's game buttons
# -> the paint button -> the frame drops in -> the picture coloured with two finger strokes
# (zig-zags over the lower and the upper half) -> the whole picture fades in, the completion line
# -> back to the row with the second star lit. The finished picture is kept in the gallery; the
# second run paints it again and keeps a second one beside it.
#second-run
#expect-trace: "kind":"event","name":"LOADED"
#expect-trace: "kind":"tap","name":"GameButton2"
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Paint","letter":"a"}
#expect-trace: "cue":"paint_frame_whoosh_down"
#expect-trace: "cue":"a_picture_catch"
#expect-trace: "cue":"a_start_picture"
#expect-trace: "kind":"pointer","action":"drag"
#expect-trace: "cue":"a_letter_sound1"
#expect-trace: "cue":"a_letter_sound1"
#expect-trace: "cue":"a_picture_complete_sound"
#expect-trace: "cue":"paint_frame_lift"
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Paint","letter":"a"}
#expect-trace: "cue":"paint_frame_whoosh_up"
#expect-no-trace: "level":"error"
#expect-no-trace: "level":"warning"
#expect-files: gallery/a-*.png 1
#expect-trace-2: "kind":"progress","alphabet_a":"0100"
#expect-trace-2: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Paint","letter":"a"}
#expect-no-trace-2: "level":"error"
#expect-files-2: gallery/a-*.png 2
wait 5
tap PlayButton
wait 3
tap GameButton2
wait 4
screenshot paint-start.png
drag 240 80 1110 80 1110 130 240 130 240 180 1110 180 1110 230 240 230 240 280 1110 280 1110 330 240 330 240 380 1110 380 4
wait 0.2
screenshot paint-half.png
drag 1110 380 1110 430 240 430 240 480 1110 480 1110 530 240 530 240 580 1110 580 1110 630 240 630 240 680 1110 680 4
wait 1
screenshot paint-reveal.png
wait 8
screenshot row-after.png

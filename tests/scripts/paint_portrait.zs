# The paint game on a portrait tablet, through the real input path: the picture frame fits the
# screen below the back button; a press that starts on the back button and slides onto the
# picture quits nothing (it may paint the picture, nothing else), a stroke that runs off the
# picture's side and back paints on, and back then leaves without saving and keeps no picture.
#args: --screen 800x1280
#second-run
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Paint","letter":"a"}
#expect-trace: "cue":"a_start_picture"
#expect-trace: "to":"PaintCanvas"
#expect-trace: "kind":"pointer","action":"drag","x":100.0,"y":500.0
#expect-trace: "cue":"a_letter_sound1"
#expect-trace: "kind":"tap","name":"BackButton"
#expect-trace: "cue":"paint_frame_lift"
#expect-trace: "kind":"event","name":"MINIGAME_QUIT","data":{"game":"Paint","letter":"a"}
#expect-no-trace: "name":"MINIGAME_COMPLETE"
#expect-no-trace: "cue":"a_picture_complete_sound"
#expect-no-trace: "level":"error"
#expect-no-trace: "level":"warning"
#expect-files: gallery/*.png 0
#expect-no-trace-2: "alphabet_a":"0100"
wait 5
tap PlayButton
wait 3
tap GameButton2
wait 4
drag BackButton PaintCanvas 0.8
wait 1
drag 100 500 780 500 790 700 100 700 -20 800 700 800 2
wait 1
screenshot paint-portrait.png
tap BackButton
wait 4

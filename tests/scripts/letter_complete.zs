# A letter finished with all four games through the real input path: a's bubbles, paint (the
# picture coloured with two zig-zag strokes), favourites and clouds. After the fourth
# the row shows a's four stars, a sings its song, and with autoplay on (the stored default) the
# row moves on to b, the next letter with a game to play.
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Bubbles","letter":"a"}
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Paint","letter":"a"}
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Favorites","letter":"a"}
#expect-trace: "kind":"event","name":"MINIGAME_STARTED","data":{"game":"Clouds","letter":"a"}
#expect-trace: "kind":"store","key":"alphabet_a","value":"1111"
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Clouds","letter":"a"}
#expect-trace: "cue":"az_letter_sound_a"
#expect-trace: "kind":"state","GameState":"Interactive","CurrentId":1
#expect-no-trace: "level":"error"
wait 5
tap PlayButton
wait 3
tap GameButton1
wait 5
tapeach "Bubble_* a" 0.4
wait 10
tap GameButton2
wait 4
drag 240 80 1110 80 1110 130 240 130 240 180 1110 180 1110 230 240 230 240 280 1110 280 1110 330 240 330 240 380 1110 380 4
drag 1110 380 1110 430 240 430 240 480 1110 480 1110 530 240 530 240 580 1110 580 1110 630 240 630 240 680 1110 680 4
wait 9
tap GameButton3
wait 4.5
tapeach fav-a* 0.8
wait 10
tap GameButton4
wait 9
tap "Cloud*_True"
wait 7.5
tap "Cloud*_True"
wait 7.5
tap "Cloud*_True"
wait 8
screenshot sings.png
wait 16
screenshot next-letter.png

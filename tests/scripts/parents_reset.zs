# After a finished bubbles game the grown-up resets all progress: the stored progress of "a" is
# "0000" again, and the next run starts from it. The rate prompt's question follows the reset
# (with its note) and is answered no.
#second-run
#expect-trace: "kind":"event","name":"MINIGAME_COMPLETE","data":{"game":"Bubbles","letter":"a"}
#expect-trace: "kind":"event","name":"GAME_MODE_QUIT"
#expect-trace: "kind":"event","name":"PARENTS_TAB_SETTINGS"
#expect-trace: "kind":"tap","name":"btnDeleteAll"
#expect-trace: "kind":"tap","name":"DeleteYes"
#expect-trace: "kind":"event","name":"PARENTS_RESET_PROGRESS"
#expect-trace: "kind":"tap","name":"AlertNo","x"
#expect-trace: "kind":"tap","name":"ParentsHomeButton","x"
#expect-no-trace: "level":"error"
#expect-trace-2: "kind":"progress","alphabet_a":"0000"
#expect-no-trace-2: "alphabet_a":"1000"
wait 5
tap PlayButton
wait 3
tap GameButton1
wait 5
tapeach "Bubble_* a" 0.4
wait 9
tap HomeButton
wait 3
hold ParentsButton 2.5
wait 1.5
tap tabSettings
wait 0.5
tap btnDeleteAll
wait 0.6
screenshot delete-question.png
tap DeleteYes
wait 1
screenshot reset-question.png
tap AlertNo
wait 0.5
tap ParentsHomeButton
wait 1.5

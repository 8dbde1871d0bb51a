# A grown-up holds the padlock, opens Settings and switches to letter names, closes the area and
# plays: a tap on the selected character speaks the letter's name.
#expect-trace: "kind":"pointer","action":"hold","name":"ParentsButton"
#expect-trace: "kind":"event","name":"PARENTS_SECTION"
#expect-trace: "kind":"event","name":"PARENTS_TAB_SETTINGS"
#expect-trace: "kind":"tap","name":"toggleLetterNameSounds"
#expect-trace: "kind":"event","name":"PARENTS_CHANGE_LETTER_MODE","data":{"mode":"sounds"}
#expect-trace: "kind":"tap","name":"ParentsHomeButton"
#expect-trace: "kind":"event","name":"GAME_MODE_STARTED"
#expect-trace: "kind":"tap","name":"a"
#expect-trace: "cue":"a_letter_name1"
#expect-no-trace: "cue":"a_letter_sound1"
#expect-no-trace: "level":"error"
wait 5
hold ParentsButton 2.5
wait 1.5
tap tabSettings
wait 0.5
tap toggleLetterNameSounds
wait 0.5
screenshot settings-names.png
tap ParentsHomeButton
wait 1.5
tap PlayButton
wait 4
tap a
wait 2

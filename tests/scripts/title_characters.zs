# The title's two characters: a tap on each, once the title has come in, makes its letter rise
# and says it; a tap while the title is still coming in is not taken.
#expect-trace: "kind":"screen","name":"TitleScreen"
#expect-trace: "kind":"skipped"
#expect-trace: "kind":"tap","name":"TitleCharacterA"
#expect-trace: "cue":"a_letter_sound1"
#expect-trace: "kind":"tap","name":"TitleCharacterB"
#expect-trace: "cue":"z_letter_sound1"
#expect-no-trace: "level":"error"
#expect-no-trace: "level":"warning"
wait 0.5
try tap TitleCharacterA
wait 3
tap TitleCharacterA
wait 1
screenshot title-a.png
tap TitleCharacterB
wait 2
quit

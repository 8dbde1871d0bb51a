# The game trailer behind the title's film button: the pop-up reports TRAILER_OPENED (at 3.033 s),
# plays the game's own clip, reports TRAILER_COMPLETED 38 s of virtual time later and only then wakes its store link,
# which opens the sum gate. The replay, with the same seed on a fresh data folder, types the
# traced answer: the sibling app's store page is opened and the pop-up goes.
#args: --seed 3
#gate-replay
#expect-trace: "kind":"tap","name":"TrailerButton"
#expect-trace: "kind":"event","name":"TRAILER_OPENED"
#expect-trace: "kind":"video","state":"playing","source":"Video/GameTrailer"
#expect-trace: "t":41.033,"frame":2462,"kind":"event","name":"TRAILER_COMPLETED"
#expect-trace: "kind":"tap","name":"GameTrailerStoreButton"
#expect-trace: "kind":"event","name":"TRAILER_LINK_CLICK"
#expect-trace: "kind":"gate","gate":"sum"
#expect-no-trace: "kind":"url"
#expect-no-trace: "level":"error"
#expect-no-trace: "level":"warning"
#expect-trace-2: "kind":"gate","gate":"sum"
#expect-trace-2: "kind":"event","name":"TRAILER_PARENT_GATE_SUCCESS"
#expect-trace-2: "kind":"url","url":"https://play.google.com/store/apps/details?id=com.glimmerkin.tallywick"
#expect-no-trace-2: "level":"error"
wait 3
tap TrailerButton
wait 2
screenshot game-trailer.png
wait 37
tap GameTrailerStoreButton
wait 1
screenshot sum-gate.png
#gate-keys
wait 1

# The downloaded trailer: with a content server on loopback (made by make-trailer-content and
# served by a stock static server), the title's trailer button appears, a tap opens the pop-up
# with the music muted and the served video playing, and the store button (awake after 20 s)
# opens a code gate whose digits are traced. The replay, with the same seed on a fresh data
# folder, types those digits: the Android store address of the trailer data is opened. Closing
# unmutes the music.
#content-server
#args: --seed 5
#gate-replay
#expect-trace: "kind":"screen","name":"TitleScreen"
#expect-trace: "kind":"tap","name":"DownloadedTrailerButton","x":1165.0,"y":685.0,"hit":"TrailerButtonRing"
#expect-trace: "kind":"music","muted":true
#expect-trace: "kind":"video","state":"prepared","source":"http://127.0.0.1:
#expect-trace: "kind":"video","state":"playing"
#expect-trace: "kind":"video","state":"ended"
#expect-trace: "kind":"tap","name":"TrailerStoreButton"
#expect-trace: "kind":"gate","gate":"code"
#expect-no-trace: "kind":"url"
#expect-no-trace: "level":"error"
#expect-no-trace: "level":"warning"
#expect-trace-2: "kind":"music","muted":true
#expect-trace-2: "kind":"gate","gate":"code"
#expect-trace-2: "kind":"tap","name":"Key
#expect-trace-2: "kind":"url","url":"https://play.google.com/store/apps/details?id=com.glimmerkin.tallywick"
#expect-trace-2: "kind":"tap","name":"TrailerCloseButton"
#expect-trace-2: "kind":"music","muted":false
#expect-no-trace-2: "level":"error"
wait 4.5
screenshot trailer-button.png
tap DownloadedTrailerButton
wait 2
screenshot downloaded-trailer.png
wait 19
tap TrailerStoreButton
wait 1
screenshot code-gate.png
#gate-keys
wait 2.5
tap TrailerCloseButton
wait 1

# The product family's web link is behind a sum gate. The first run types a wrong answer (99 is
# more than any sum): the gate flashes and draws a new sum, and nothing is opened. The replay,
# with the same seed on a fresh data folder, types the answer the trace recorded for that new
# sum: the address is opened (a scripted run only notes it) and the link is reported.
#args: --seed 11
#gate-replay
#expect-trace: "kind":"tap","name":"MoreInfoButton"
#expect-trace: "kind":"gate","gate":"sum","name":"ParentGateMathsSum"
#expect-trace: "kind":"tap","name":"Key9"
#expect-trace: "kind":"gate","gate":"sum","name":"ParentGateMathsSum"
#expect-no-trace: "kind":"url"
#expect-no-trace: "name":"PARENTS_LINK_CLICKED"
#expect-no-trace: "level":"error"
#expect-trace-2: "kind":"gate","gate":"sum"
#expect-trace-2: "kind":"tap","name":"Key
#expect-trace-2: "kind":"url","url":"https://www.glimmerkin.com/"
#expect-trace-2: "kind":"event","name":"PARENTS_LINK_CLICKED","data":{"url":"https://www.glimmerkin.com/"}
#expect-no-trace-2: "level":"error"
wait 5
hold ParentsButton 2.5
wait 1.5
tap tabGlimmerkin
wait 0.5
tap MoreInfoButton
wait 0.6
tap Key9
tap Key9
wait 1.5
#gate-keys
wait 1
screenshot web-link.png
tap ParentsHomeButton
wait 1.5

wait 1e9
hold A 2419200
tap 1e300 1

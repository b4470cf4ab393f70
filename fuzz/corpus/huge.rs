speed 1e30 18
speed inf 1
speed nan 1
speed 0 2147483648

title A\nB
title2
title3  x
speed 0 999
free_time 999.99 999
reset_0 999.99
known 0
speed 0 1
reset_0 999.99
